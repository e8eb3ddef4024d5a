// One notice in a list.
#pragma once

#include "data/notice.h"
#include "toolkit/cell.h"

#include <array>

namespace tavo {

/// The unread notices and all of them, as their lists were last filled: the rows hold however the originals change.
using NoticeRows = std::array<List<通知>, 2>;

class 通知_子集_cell : public ui::Cell {
public:
    通知_子集_cell(const ui::Item& parent, const NoticeRows& rows, int tab);

    /// Marks the notice read and opens what it is about.
    static void 点击通知任务处理(std::shared_ptr<通知> T);

private:
    void ScrollCellIndex(int idx) override;

    const List<通知>& rows_;
    ui::Button 本体 = root();
    ui::Label 昵称 = child("昵称");
    ui::Label 标题 = child("标题");
    ui::Label 内容 = child("内容");
    ui::Label 时间 = child("时间");
};

/// The last letter of the sender's nickname, or "系统" where none is known.
QString senderLetter(const 通知& notice);

} // namespace tavo
