// The side panel in which one plan's tags are chosen: `ui::create<上传方案选标签页面>(business, tags, guard(…))`.
#pragma once

#include "data/business.h"
#include "shell/popup.h"

namespace tavo {

class Home_FilterBar;

/// It changes no record.
class 上传方案选标签页面 : public Popup {
public:
    /// Gets one entry a category, with its chosen values.
    using Chosen = std::function<void(List<标签信息>)>;

    /// The values of `当前筛选的标签信息` start as chosen. `回调` runs on "确认" only, and may be empty.
    上传方案选标签页面(int 业务索引, const List<标签信息>& 当前筛选的标签信息, Chosen 回调);

private:
    void 初始化业务();
    void addBar(const 标签信息& category, const QString& colon);
    List<标签信息> 应用当前筛选() const;
    void 清除();
    void Open素材标签管理();

    ui::Item Content = child("分类");
    ui::Button 确认 = child("确认");
    ui::Button 设置 = child("设置");
    ui::Button 清除BTN = child("清除BTN");
    ui::Label 标题 = child("面板标题");

    int 当前业务索引;
    std::vector<Home_FilterBar*> bars_;
};

} // namespace tavo
