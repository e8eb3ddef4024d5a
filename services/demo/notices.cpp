/*
 * Fills the demo's notice list from a table of rows, then stores each row as a record. Names,
 * dates and sums are taken from two orders of the order book, the confirmed one and the imminent
 * one, so the notices agree with the orders they talk about.
 */
#include "platform/frame.h"
#include "services/demo/order_book.h"
#include "services/record_text.h"

namespace tavo::services::demo {
namespace {

struct Notice {
    int daysAgo;
    Account sender;
    const char* kind;
    QString title;
    QString text;
    QString target;
    Role audience = Role::Administrator;
};

} // namespace

void seedNotices(Seeding& seeding) {
    // Dereferences daysAhead, so it takes dated orders only.
    const auto about = [&](const Order& order, const QString& datePattern, const QString& joiner) {
        return seeding.now.addDays(*order.daysAhead).toString(datePattern) + order.firstName + joiner +
               order.secondName;
    };
    const auto link = [](const char* page, const Order& order) { return joinFields({page, order.code()}); };
    const Order& order = confirmedOrder;
    const int booked = bookedDaysAgo(order);
    // Sized by noticeCount, so a row beyond that count does not compile.
    const Notice notices[noticeCount] = {
        {booked, owner, "订单类", "新增一个订单",
         format("{0}新增了一个订单—{1}", owner.nickname, about(order, "yyyy.MM.dd ", "&&")), link("订单详情", order)},
        {booked, owner, "账单收支类", format("新增收入 {0} 元", order.received),
         format("{0} 订单收入 {1} 元", about(order, "yy-MM-dd", "&&"), order.received), codeOf('B', 1)},
        {4, owner, "订单类", "新增设计图",
         format("{0}新增设计图—{1}", owner.nickname, about(order, "yyyy.MM.dd ", "&")), link("订单设计图", order)},
        {2, staff, "订单类", "备注更新",
         format("{0}修改了订单备注—{1}", staff.nickname, about(imminentOrder, "yyyy.MM.dd ", "&")),
         link("订单详情", imminentOrder)},
        {1, administrator, "人员类", "新增管理员",
         format("{0}{1} 已经成为管理员", administrator.nickname, administrator.phone), "新增", Role::Staff},
        {1,
         administrator,
         "公司信息",
         "公司信息更新",
         format("{0} {1} 已更新了企业基本信息", administrator.nickname, administrator.phone),
         {},
         Role::Staff},
    };
    // Each row falls 37 minutes later in its day than the row above: the first at 137 minutes
    // after nine, 11:17, the sixth at 322, 14:22. Rows of the same day thus keep their order.
    int minutes = 100;
    for (const Notice& notice : notices) {
        // The sender counts as having read the notice. A null target, as in the last row, is
        // stored as JSON null instead of a string.
        seeding.store.notices.add({
            {"Id", 0},
            {"企业账号", owner.phone},
            {"发送人", notice.sender.phone},
            {"类型", notice.kind},
            {"标题", notice.title},
            {"内容", notice.text},
            {"跳转信息", notice.target.isNull() ? QJsonValue() : notice.target},
            {"已读人员", format("{0};", notice.sender.phone)},
            {"发出时间", recordTime(seeding.daysAgo(notice.daysAgo, minutes += 37).toQDateTime())},
            {"权限", int(notice.audience)},
        });
    }
}

} // namespace tavo::services::demo
