#include "orders/order_face.h"

#include "browse/search_page.h"
#include "data/game_manager.h"
#include "orders/order_page.h"
#include "orders/schedule_access.h"
#include "orders/schedule_page.h"
#include "orders/stage_tag.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

void refreshSearch() {
    if (auto* search = UIManager::Sl实例->find<主页搜素页面>())
        search->刷新搜索();
}

} // namespace

void OrderFace::处理档期信息(const std::shared_ptr<档期信息>& schedule) const {
    const bool open = mayViewSchedule(*schedule);
    const auto [first, second] = schedule->根据表单类型获取2个主要人名();
    const QString date = schedule->档期时间未定() ? "未定档期" : schedule->档期办事日期.toString("D");
    const QString firstName = first.simplified(), secondName = second.simplified();
    日期.setText(date);
    农历.setText(schedule->档期办事日期_农历());
    人名.show();
    firstName_.setText(firstName);
    secondName_.setText(secondName);
    进入档期详情.set("spokenName", date + ' ' + firstName + ' ' + secondName);
    档期归属人.setText(lastLetter(schedule->归属人当前昵称));
    打开小标签(open ? schedule : nullptr, 小标签);
    进入档期详情.set("hotel", schedule->信息表.酒店.simplified());
    进入档期详情.set("quote", open ? QString::number(schedule->报价表.get报价总价()) : "***");
    进入档期详情.set("share", open ? "已收 " + schedule->计算收款比例() : "已收 ***");
    setMasked(!open);
}

void OrderFace::showUnlinked(const QString& ownerName) const {
    日期.setText("未关联订单");
    农历.setText("");
    人名.hide();
    firstName_.setText("");
    secondName_.setText("");
    进入档期详情.set("spokenName", QString("未关联订单  "));
    档期归属人.setText(lastLetter(ownerName));
    打开小标签(nullptr, 小标签);
    setMasked(false);
}

void OrderFace::setMasked(bool masked) const {
    进入档期详情.set("masked", masked);
    进入档期详情.setEnabled(!masked);
}

void openFromCard(const std::shared_ptr<档期信息>& schedule, Action ownClosed) {
    档期详情主页* page = openSchedule(schedule, refreshSearch);
    if (!page)
        return;
    const Lifetime& tab = UIManager::Sl实例->订单页面->lifetime();
    page->Add添加返回回调(tab, [code = schedule->code(), ownClosed = std::move(ownClosed)] {
        const auto current = saveInfo().总档期.find(code);
        if (current && ownsSchedule(*current))
            ownClosed();
        else if (current && !mayViewSchedule(*current))
            refreshSearch(); // It has been handed over, and its card there still shows the figures.
    });
}

} // namespace tavo
