/*
 * Turns an order into the texts of a card's face and opens the detail page from a card. The user's
 * rights steer both: they decide what is masked, and which lists are refreshed once the page has
 * closed.
 */
#include "orders/order_face.h"

#include "browse/search_page.h"
#include "data/game_manager.h"
#include "orders/order_face_item.h"
#include "orders/order_page.h"
#include "orders/schedule_access.h"
#include "orders/schedule_page.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

void refreshSearch() {
    if (auto* search = UIManager::Sl实例->find<主页搜素页面>())
        search->刷新搜索();
}

} // namespace

void OrderFace::处理档期信息(const std::shared_ptr<档期信息>& schedule) const {
    auto* face = qobject_cast<OrderFaceItem*>(进入档期详情.quickItem());
    if (!face)
        return;
    const bool open = mayViewSchedule(*schedule);
    const auto [first, second] = schedule->根据表单类型获取2个主要人名();
    // Without the right to view, the stage is empty and the quote and share become asterisks,
    // while the date, names, owner and hotel are still passed. A masked face also disables itself.
    OrderFaceItem::Shown shown{
        .date = schedule->档期时间未定() ? "未定档期" : schedule->档期办事日期.toString("D"),
        .lunar = schedule->档期办事日期_农历(),
        .firstName = first.simplified(),
        .secondName = second.simplified(),
        .owner = lastLetter(schedule->归属人当前昵称),
        .stage = open ? schedule->检查小标签() : QString(),
        .hotel = schedule->信息表.酒店.simplified(),
        .quote = open ? QString::number(schedule->报价表.get报价总价()) : "***",
        .share = open ? "已收 " + schedule->计算收款比例() : "已收 ***",
        .masked = !open,
    };
    shown.spokenName = shown.date + ' ' + shown.firstName + ' ' + shown.secondName;
    face->show(shown);
}

void OrderFace::showUnlinked(const QString& ownerName) const {
    if (auto* face = qobject_cast<OrderFaceItem*>(进入档期详情.quickItem()))
        face->show(
            {.date = "未关联订单", .named = false, .owner = lastLetter(ownerName), .spokenName = "未关联订单  "});
}

void openFromCard(const std::shared_ptr<档期信息>& schedule, Action ownClosed) {
    档期详情主页* page = openSchedule(schedule, refreshSearch);
    // No page was opened, so there is no closing to wait for.
    if (!page)
        return;
    const Lifetime& tab = UIManager::Sl实例->订单页面->lifetime();
    page->Add添加返回回调(tab, [code = schedule->code(), ownClosed = std::move(ownClosed)] {
        // Looked up again by code, since the order may have changed hands or been deleted while
        // the page was open. If it is gone, or is another's but still viewable, nothing is
        // refreshed.
        const auto current = saveInfo().总档期.find(code);
        if (current && ownsSchedule(*current))
            ownClosed();
        else if (current && !mayViewSchedule(*current))
            refreshSearch(); // It has been handed over, and its card there still shows the figures.
    });
}

} // namespace tavo
