// One plan of the storefront's lists, to be previewed, edited, moved or deleted.
#pragma once

#include "data/storefront.h"
#include "toolkit/cell.h"

namespace tavo {

class 管理小程序页面;

class 小程序方案展示cell : public ui::Cell {
public:
    小程序方案展示cell(const ui::Item& parent, 管理小程序页面* page, int tab);

private:
    void ScrollCellIndex(int idx) override;
    void btn可用性(int i);
    /// Makes the move when it is first shown.
    void showMove(ui::Button& button, bool up, bool shown);
    Task<> 设置预览图();

    void preview();
    void edit();
    void confirmDeletion();
    void move(bool up);

    管理小程序页面& 管理小程序页面_;
    int tab_;
    std::shared_ptr<小程序方案data> 当前方案;

    ui::Label 方案名 = child("方案名");
    ui::Image 预览图 = child("预览图");
    ui::Item 同步情况 = child("同步情况");
    ui::Button 向上; ///< Each made when a row first offers it.
    ui::Button 向下;
};

} // namespace tavo
