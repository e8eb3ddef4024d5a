#include "orders/wiring.h"

#include "data/screens.h"
#include "orders/order_page.h"

namespace tavo {
namespace {

struct OrderPages : OrderScreens {
    void 根据当前打开的是日历还是流表刷新() override {
        UIManager::Sl实例->订单页面->根据当前打开的是日历还是流表刷新();
    }
};

} // namespace

void wireOrders() {
    static OrderPages pages;
    screens().orders.wire(ui::create<订单页面>().lifetime(), pages);
}

} // namespace tavo
