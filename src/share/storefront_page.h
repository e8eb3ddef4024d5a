// Manages the enterprise's storefront in the mini program: its plans, and the way to edit, share and publish it.
#pragma once

#include "data/storefront.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 管理小程序页面 : public UiBase {
public:
    管理小程序页面();

    /// Null while the page is not open.
    static 管理小程序页面* 实例() { return UIManager::Sl实例->find<管理小程序页面>(); }

    /// Every edit calls this with false. Only a sync makes the storefront synced.
    static void Set同步(bool synced);

    // For the cells.
    bool 没搜索() const { return !searching_; }
    int 获取分类数量(int tab) const { return static_cast<int>(rows_.at(tab).size()); }
    std::shared_ptr<小程序方案data> 分类获取方案(int tab, int index) const { return rows_.at(tab).at(index); }
    Task<Picture> 获取封面图(std::shared_ptr<小程序方案data> Fa);
    void 改变位置刷新UI();
    void 删除后刷新页面并且滚动到当前位置(int 当前位置);

private:
    enum Tab { 全部, 已同步, 未同步 };

    void onShow() override;

    Task<> load();
    Task<> fetch();
    void showHeader();
    void showSyncTime();
    void showSyncButton();

    /// Made when the search first opens.
    void makeSearchBar();
    void 搜索开启与关闭(bool 开启);
    /// Fills the three lists: with the matches while searching, and otherwise with every plan.
    void 搜索筛选();

    void 跳转主页方案添加小程序();
    Task<> shareCard();
    Task<> 立即同步func();

    std::array<List<小程序方案data>, 3> rows_;
    UI缩略图缓存 图片缓存;
    bool searching_ = false;
    bool plansLoaded_ = false; ///< A sync of plans that never came would delete their media.

    ui::Field 搜索输入框; ///< With the search bar, which the first search makes.
    ui::Label 同步时间 = child("同步时间");
    ui::Label 公司名称 = child("公司名称");
    ui::Button 立即同步 = child("立即同步");
    ui::Button 搜索清空X;
    ui::Image 小程序logoRaW = child("小程序logoRaW");
    TabbedLists lists_{child("分类"), child("滑动组件"), [this](int tab) { return 获取分类数量(tab); }};
};

} // namespace tavo
