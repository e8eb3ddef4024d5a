/*
 * Connects the app's order screens to the pages, which are looked up in UIManager at each call,
 * since a detail page may not be open.
 */
#include "orders/wiring.h"

#include "data/screens.h"
#include "orders/bills_tab.h"
#include "orders/order_face_item.h"
#include "orders/order_page.h"
#include "orders/schedule_page.h"

namespace tavo {
namespace {

struct OrderPages : OrderScreens {
    void 根据当前打开的是日历还是流表刷新() override {
        UIManager::Sl实例->订单页面->根据当前打开的是日历还是流表刷新();
    }

    std::optional<QString> detailPageOwner() const override {
        const auto* page = UIManager::Sl实例->find<档期详情主页>();
        // An empty optional means that no detail page is open.
        return page ? std::optional(page->Get档期信息()->归属账号) : std::nullopt;
    }
    bool detailPageOnTop() const override { return UIManager::Sl实例->top<档期详情主页>(); }
    void refreshDetailPage(企业版刷新分类 category) override {
        if (auto* page = UIManager::Sl实例->find<档期详情主页>())
            page->socket同步信息刷新页面(category);
    }
};

} // namespace

void registerOrderTypes() {
    // The initializer of a static runs once, so repeated calls register the types a single time.
    static const bool registered = [] {
        registerOrderFace("Tavo.Orders");
        return true;
    }();
    Q_UNUSED(registered);
}

void wireOrders() {
    // Static, so that the object outlives this call.
    static OrderPages pages;
    screens().orders.wire(ui::create<订单页面>().lifetime(), pages);
    ui::create<账单目录>();
}

} // namespace tavo
