// The card that edits a schedule's notes: one to five texts, each under a title of its own.
#pragma once

#include "orders/schedule_edit.h"
#include "toolkit/component.h"

namespace tavo {

/// Stands behind a template's `NotesCard`. Until `初始化` it holds one empty note, and writes nowhere.
class 备注卡片版 : public ui::Component {
public:
    using Notes = OrderedMap<QString, QString>;

    explicit 备注卡片版(const ui::Item& root);

    /// Shows the schedule's notes and passes every change on to it. The edit outlasts the card.
    void 初始化(ScheduleEdit& edit);

    const Notes& Get本地备注() const { return 本地备注; }

private:
    void showNotes();
    void addBlock(const QString& title, const QString& text);
    Notes::value_type& noteOf(const ui::Item& block);

    void Add备注页面();
    void rename(const ui::Item& block, QString title);
    void askToDelete(const ui::Item& block);
    void remove(const ui::Item& block);
    void 检测备注新建();
    void passOn();
    void 保存();

    ui::Item blocks_ = child("备注列表"); ///< In the order of the notes.
    ui::Button 添加新备注 = child("添加新备注");

    ScheduleEdit* dqxx = nullptr;
    Notes 本地备注 = 基础信息().备注;
};

} // namespace tavo
