// A plan's card in the home and search lists: its cover and name, leading to the preview and to sharing.
#pragma once

#include "shell/list_sources.h"
#include "toolkit/cell.h"

namespace tavo {

/// `list.setCells<方案展示cell>(std::cref(page))`. Its object is named after its cover's address.
class 方案展示cell : public ui::Cell {
public:
    方案展示cell(const ui::Item& parent, const i接口_获取List当前查看方案& owner);

private:
    void ScrollCellIndex(int idx) override;
    Task<> 加载封面图();
    void 方案按钮调用();
    void 分享调用();

    ui::Label Text = child("Text");
    ui::Image R = child("R");
    ui::Button 分享 = child("分享");
    ui::Button 方案按钮 = child("方案按钮");

    const i接口_获取List当前查看方案& 用来获取方案列表Index;
    std::shared_ptr<方案信息类> fa_方案信息类;
};

} // namespace tavo
