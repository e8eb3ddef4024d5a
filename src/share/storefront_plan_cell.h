// One plan of the storefront's lists, to be previewed, edited, moved or deleted. Its object outlives the page and
// serves the next opening, so that only the first one makes rows.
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
    ui::Button 向上 = child("向上");
    ui::Button 向下 = child("向下");
};

} // namespace tavo
