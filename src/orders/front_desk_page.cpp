/*
 * Shows one visit with its liked pictures and the order linked to it, and lets the visit's owner
 * link, change or unlink that order. The page stores the visit's code alone and finds the visit
 * and the order through it whenever they are needed. Opening the page makes the visit the current
 * one, and `endsBrowsing_` decides what closing it or pressing the main button does to that.
 */
#include "orders/front_desk_page.h"

#include "data/game_manager.h"
#include "orders/link_order_page.h"
#include "orders/schedule_page.h"
#include "orders/stage_tag.h"
#include "orders/visit_links.h"
#include "share/content_share_page.h"
#include "shell/menus.h"

namespace tavo {

前台订单详情::前台订单详情(const std::shared_ptr<浏览记录>& 浏览记录_, bool 结束浏览, Action 如果有档期删除了的刷新回调)
    : UiBase("主页订单/前台订单详情"), code_(浏览记录_->code()), orderDeleted_(std::move(如果有档期删除了的刷新回调)) {
    有订单.onClick([this] { openOrder(); });
    更多菜单.onClick([this] { 设置更多菜单(); });
    无订单_创建btn.onClick([this] { linkOrder(); });
    分享.onClick([this] { 分享浏览记录(); });
    结束or继续_浏览.onClick([this] { leaveForBrowsing(); });
    初始化(结束浏览);
}

void 前台订单详情::默认关闭命令() {
    // Closing a page that offers to resume leaves no visit current, while one that offers to end
    // the browsing keeps its visit current.
    if (alive() && !endsBrowsing_)
        GameManager::Sl实例->当前正在浏览("");
    UiBase::默认关闭命令();
}

void 前台订单详情::初始化(bool 结束浏览) {
    endsBrowsing_ = 结束浏览;
    结束or继续_浏览.setText(结束浏览 ? "结束浏览" : "继续浏览");
    showOrder();
    喜欢的图.初始化(visit());
    GameManager::Sl实例->当前正在浏览(code_);
}

// Sets every visibility before the early return, so a page whose order has gone falls back to the
// create button. Others than the visit's owner see that button disabled.
void 前台订单详情::showOrder() {
    const auto order = 找到的档期();
    有订单.setVisible(order != nullptr);
    更多菜单.setVisible(order && ownsVisit());
    无订单_创建btn.setVisible(!order);
    无订单_创建btn.setEnabled(ownsVisit());
    结束or继续_浏览.setVisible(ownsVisit());
    if (!order)
        return;
    const auto [first, second] = order->根据表单类型获取2个主要人名();
    日期.setText(order->档期时间未定() ? "未定档期" : order->档期办事日期.toString("D"));
    人名.setText(first + "  " + second);
    酒店.setText(order->信息表.酒店);
    打开小标签(order, 有订单.child("小标签"));
}

std::shared_ptr<浏览记录> 前台订单详情::visit() const {
    return saveInfo().总浏览记录.find(code_);
}

std::shared_ptr<档期信息> 前台订单详情::找到的档期() const {
    const auto record = visit();
    return record ? saveInfo().scheduleOf(*record) : nullptr;
}

// False for a visit that no longer exists, so callers may dereference `visit()` right after a true
// result.
bool 前台订单详情::ownsVisit() const {
    const auto record = visit();
    return record && record->归属账号 == GameManager::Sl实例->用户账号();
}

void 前台订单详情::openOrder() {
    // The order may have been deleted since it was shown, in which case the page only refreshes
    // itself.
    const auto order = 找到的档期();
    if (!order)
        return showOrder();
    // Deleting the order closes this page too, and then tells whoever opened it.
    const Action deleted = guard([this] {
        透明关闭();
        if (orderDeleted_)
            orderDeleted_();
    });
    if (UiBase* page = openSchedule(order, deleted))
        page->Add添加返回回调(lifetime(), [this] { showOrder(); });
}

void 前台订单详情::分享浏览记录() {
    if (const auto order = 找到的档期())
        openPage<档期内容分享页面>(*order);
    else
        设备硬件调用::inform("分享失败", "请先点击顶部创建/关联一个订单后在分享");
}

void 前台订单详情::leaveForBrowsing() {
    // Worked out first, because clearing the pages may destroy this one along with its members.
    // The current visit is set last, so that a closing page can't overwrite it.
    const QString next = endsBrowsing_ ? "" : code_;
    UIManager::Sl实例->清空所有次页();
    GameManager::Sl实例->当前正在浏览(next);
}

void 前台订单详情::设置更多菜单() {
    const MenuEntries entries{{"取消关联订单", [this] { 取消关联订单(); }},
                              {"更换关联订单", [this] { 更换关联订单(); }}};
    ui::create<次页面更多菜单弹出>(lifetime(), entries).重置位置(40, 65);
}

void 前台订单详情::取消关联订单() {
    if (ownsVisit())
        unlinkVisit(*visit());
    初始化(true);
}

void 前台订单详情::更换关联订单() {
    // The page stays open here and shows the new order in place, now with the button that ends the
    // browsing.
    openPage<关联订单档期>(找到的档期(), guard([this](const std::shared_ptr<档期信息>& picked) {
                               if (ownsVisit())
                                   linkVisit(visit(), *picked);
                               初始化(true);
                           }));
}

void 前台订单详情::linkOrder() {
    openPage<关联订单档期>(nullptr, guard([this](const std::shared_ptr<档期信息>& picked) {
                               if (!ownsVisit())
                                   return showOrder();
                               // Held locally, as the members mustn't be used once the pages are
                               // cleared. The link is made before the new page opens, so that page
                               // finds the order at once.
                               const auto record = visit();
                               UIManager::Sl实例->清空所有次页();
                               linkVisit(record, *picked);
                               openPage<前台订单详情>(record, false);
                           }));
}

} // namespace tavo
