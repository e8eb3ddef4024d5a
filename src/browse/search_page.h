// Finds plans by name, and orders by name or phone, while the user types.
#pragma once

#include "data/plan.h"
#include "shell/list_sources.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 主页搜素页面 : public UiBase, public i接口_获取List当前查看方案, public i接口_获取List档期信息 {
public:
    /// Without `搜索方案` it looks for orders only.
    explicit 主页搜素页面(bool 搜索方案);

    void 刷新搜索() { 开始搜索(搜索框.text()); }

    /// Orders that live sync has changed, handed over or deleted show as they are now.
    void socket同步信息刷新页面(企业版刷新分类 category) override;

    std::shared_ptr<方案信息类> Get当前查看方案(int ind) const override { return _当前查看方案.at(ind); }
    std::shared_ptr<档期信息> Get档期信息(int ind) const override { return 滚动条页面下的档期.at(ind); }
    UI缩略图缓存* GetUI缩略图缓存() override { return &thumbnails_; }

private:
    /// Also when a page above it has closed, since live sync tells only the top page.
    void onShow() override { refreshOrders(); }

    void 开始搜索(const QString& s);
    /// Searches the orders again and stays where the lists are scrolled to.
    void refreshOrders();
    void showCounts();
    qsizetype resultCount(int tab) const;

    ui::Field 搜索框 = child("搜索框");
    ui::Button 清空搜索内容 = child("清空搜索内容");
    TabbedLists results_{child("开关组"), child("滑动组件"), [this](int tab) { return resultCount(tab); }};

    int 方案索引; ///< The plans' tab; -1 when there is none.
    int 订单索引 = 0;
    List<方案信息类> _当前查看方案;
    List<档期信息> 滚动条页面下的档期;
    UI缩略图缓存 thumbnails_;
};

} // namespace tavo
