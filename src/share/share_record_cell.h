// One row of the share records. Its object outlives the page and serves the rows of its next opening.
#pragma once

#include "share/share_record.h"
#include "toolkit/cell.h"

namespace tavo {

class 查看分享记录页面;

class 分享记录cell : public ui::Cell {
public:
    分享记录cell(const ui::Item& parent, 查看分享记录页面* page, int tab);

private:
    const ShareRecord& record() const;

    void ScrollCellIndex(int row) override;
    void showSubject();
    void showValidity();
    void shareAgain();
    void confirmOpening();

    查看分享记录页面& page_;
    int tab_;

    ui::Label 类型 = child("类型");
    ui::Label 分享时间 = child("分享时间");
    ui::Label 内容1 = child("内容1");
    ui::Label 内容2 = child("内容2");
    ui::Label 素材数量 = child("素材数量");
    ui::Label 剩余时间 = child("剩余时间");
    ui::Label 剩余天数 = child("剩余天数");
    ui::Label 归属人 = child("归属人");
    ui::Button 分享 = child("分享");
    ui::Button 进入查看 = child("进入查看");
    ui::Image 首张预览图 = child("首张预览图");
};

} // namespace tavo
