// Presents one plan to a customer: its cover, and its pictures, video and panoramas on three tabs.
#pragma once

#include "browse/plan_thumbnails.h"
#include "shell/page.h"
#include "shell/swipe_pager.h"

#include <deque>

namespace tavo {

class 方案预览 : public UiBase {
public:
    方案预览(std::shared_ptr<方案信息类> Fa, const Picture& 顶部图, bool _允许点赞);

    void 手动设置更多菜单的显示(bool shown) { 更多.setVisible(shown); }

    // For the cells.
    const std::shared_ptr<方案信息类>& plan() const { return 当前展示方案; }
    bool Get点赞权限() const { return 允许点赞; }
    PlanThumbnails& thumbnails() { return thumbnails_; }
    void 刷新点赞();
    /// A viewer has closed, and may have changed any like.
    void 刷新loop_scrollView();

private:
    /// A page of the pager. Only a kind of which the plan has something gets one.
    struct MediaList {
        查看素材类型 kind;
        ui::Toggle tab;
        ui::List list;
    };

    void onShow() override;
    void onDestroy() override;

    void wireButtons();
    void addList(查看素材类型 kind, const ui::Toggle& tab);
    void showList(int page);
    ui::List& Get当前列表() { return lists_.at(手势滑动组件.当前的孩子索引()).list; }

    void 得到顶部图高();
    void 顶部图滚动();
    double headerCollapse();

    tavo::手势滑动组件 手势滑动组件 = child("手势滑动组件");
    ui::Image _顶部图 = child("_顶部图");
    ui::Item 客户喜欢位 = child("客户喜欢位");
    ui::Button 查看该浏览记录; ///< Made with the first like, and 点赞数量 with it.
    ui::Label 点赞数量;
    ui::Button 分享 = child("分享");
    ui::Button 更多 = child("更多");
    ui::Button PSD打印图; ///< Only for a plan whose print files are for sale.

    std::shared_ptr<方案信息类> 当前展示方案;
    bool 允许点赞;
    PlanThumbnails thumbnails_;
    std::deque<MediaList> lists_;
    /// How much of the list has to scroll by until the header is gone; none while the header stays.
    std::optional<double> max百分比;
};

} // namespace tavo
