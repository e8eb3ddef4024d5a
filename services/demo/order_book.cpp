/*
 * Builds the demo's orders and works out its bills from them. Event dates are held as days from
 * today, so the book moves along with the day of seeding. A fixed table comes first and
 * pseudo-random orders extend it; billsOf then turns each paid order into payments and costs, adds
 * the company's own, and pads the list if asked.
 */
#include "services/demo/order_book.h"

#include <QRandomGenerator>

namespace tavo::services::demo {
namespace {

using enum Occasion;

// clang-format off
constexpr Order orders[orderCount] = {
    confirmedOrder, prospectOrder, imminentOrder, todaysOrder, unsettledOrder, lostOrder, undatedOrder, babyOrder,
    {9,  Birthday,   "郑德昌", "郑晓峰", "知味楼",         -3,   9800,  9800,  administrator},
    {10, Party,      "方可",   "罗一鸣", "运河天台",       5,    12800, 6000,  owner},
    {11, Exhibition, "蒋文博", "曹颖",   "滨江会展中心",   34,   68000, 20000, administrator},
    {12, Other,      "谢明轩", "邓佳",   "良渚艺术中心",   15,   8800,  0,     staff},
    {13, Wedding,    "程亦川", "夏语冰", "西溪悦庄",       0,    39800, 30000, administrator},
    {14, Wedding,    "徐朗",   "白若溪", "湖畔花园酒店",   1,    33600, 20000, owner},
    {15, Wedding,    "高远",   "姜予安", "云顶宴会中心",   21,   58800, 20000, staff},
    {16, Wedding,    "梁叙",   "孟栀",   "青山湖草坪",     28,   42000, 15000, owner},
    {17, Wedding,    "傅言",   "乔思远", "钱江国际酒店",   49,   76000, 30000, owner},
    {18, Wedding,    "秦柏",   "尹初夏", "南山礼堂",       63,   31800, 0,     owner},
    {19, Wedding,    "魏来",   "余笙",   "千岛湖度假村",   126,  88000, 26000, administrator},
    {20, Wedding,    "贺知秋", "黎曼",   "望湖宾馆",       {},   26800, 5000,  staff},
    {21, Baby,       "糯米",   "潘悦",   "桂语山房",       -9,   5800,  5800,  owner},
    {22, Wedding,    "袁启",   "钟灵",   "湖畔花园酒店",   -14,  35800, 35800, owner},
    {23, Wedding,    "邵阳",   "丁香",   "云顶宴会中心",   -20,  29800, 29800, staff},
    {24, Birthday,   "吴桂兰", "吴敏",   "知味楼",         -27,  7600,  0,     owner},
    {25, Wedding,    "杜衡",   "施晴",   "青山湖草坪",     -35,  48600, 48600, administrator},
    {26, Party,      "卢卡",   "金小鹿", "运河天台",       -42,  15800, 12000, staff},
    {27, Wedding,    "任嘉禾", "范思琪", "钱江国际酒店",   -56,  62800, 62800, owner},
    {28, Exhibition, "马骏",   "田恬",   "滨江会展中心",   -70,  45000, 45000, owner},
    {29, Wedding,    "石磊",   "柳依依", "西溪悦庄",       -84,  38800, 38800, staff},
    {30, Wedding,    "崔浩然", "毛晓彤", "南山礼堂",       -86,  27600, 27600, administrator},
    {31, Other,      "汪洋",   "冯雪",   "良渚艺术中心",   -105, 11800, 11800, administrator},
    {32, Wedding,    "章远山", "阮星",   "千岛湖度假村",   -133, 72000, 72000, owner},
};
// clang-format on

struct Expense {
    const char* note;
    double amount;
};

constexpr Expense runningCosts[] = {{"工作室房租", 6500}, {"仓库水电", 486.5}, {"样品花材", 738.8}, {"平台推广", 1200}};
constexpr Expense sundries[] = {{"运输费", 380}, {"布场餐费", 216.5}, {"喷绘物料", 640}, {"停车费", 45}};

// The sequence of draws is part of the result: braced initialisers run left to right, so the calls
// of any() in the return also draw in a fixed order.
Order inventedOrder(int number, QRandomGenerator& random) {
    const auto any = [&]() -> const Order& { return orders[random.bounded(orderCount)]; };
    const int daysAhead = random.bounded(-900, 200);
    const int quote = random.bounded(60, 800) * 100;
    const int luck = random.bounded(10);
    // Luck 0 or 1 means nothing paid. A past event is paid in full from luck 3 up; the rest have
    // paid a third, rounded down to a hundred: 10,000 / 300 * 100 gives 3,300.
    const int received = luck < 2 ? 0 : daysAhead < 0 && luck > 2 ? quote : quote / 300 * 100;
    const Order& model = any();
    return {number,    model.occasion, model.firstName, any().secondName, any().venue,
            daysAhead, quote,          received,        any().holder};
}

} // namespace

QString Order::code() const {
    return codeOf('D', number);
}

QString Order::visitCode() const {
    return codeOf('V', number);
}

std::vector<Order> orderBook(int count) {
    std::vector<Order> book(std::begin(orders), std::end(orders));
    // The fixed seed makes a larger count extend the same list instead of changing it. A count
    // below orderCount still gives the whole table.
    QRandomGenerator random(1);
    for (int number = orderCount + 1; number <= count; ++number)
        book.push_back(inventedOrder(number, random));
    return book;
}

int bookedDaysAgo(const Order& order) {
    const int daysAhead = order.daysAhead.value_or(365);
    // Events over a week off, and undated ones, were booked 1 to 24 days ago; nearer and past ones
    // 30 to 69 days before the event. Order 9, three days past, gives 30 + 63 % 40 + 3 = 56.
    return daysAhead > 7 ? 1 + order.number * 7 % 24 : 30 + order.number * 7 % 40 - daysAhead;
}

std::vector<Bill> billsOf(const Seeding& seeding, const std::vector<Order>& book, int leastCount) {
    std::vector<Bill> bills;
    const auto add = [&](int daysAgo, bool income, double amount, const char* note, const Order* order = nullptr) {
        // Numbers follow the order of the calls, and the max moves a date still to come to today.
        const int number = int(bills.size()) + 1;
        bills.push_back({number, seeding.daysAgo(std::max(daysAgo, 0), 90 + number * 47), income, amount, note,
                         order ? order->code() : "", order ? order->holder : owner});
    };
    for (const Order& order : book) {
        if (order.received == 0)
            continue;
        const int daysAhead = order.daysAhead.value_or(365);
        // From a week before the event onwards, the deposit is a third of the quote, rounded down
        // to a thousand, and the remainder becomes a second payment: order 9 splits 9,800 into
        // 3,000 and 6,800. Further off, all that was received is the deposit.
        const int deposit = daysAhead > 7 ? order.received : std::min(order.received, order.quote / 3000 * 1000);
        add(bookedDaysAgo(order), true, deposit, "定金", &order);
        if (order.received == order.quote)
            add(-daysAhead, true, order.received - deposit, "尾款", &order);
        else if (order.received > deposit)
            add(8 - daysAhead, true, order.received - deposit, "中期款", &order);
        // Costs in whole hundreds.
        const int flowers = order.quote / 700 * 100;
        const int lighting = order.quote / 900 * 100;
        if (daysAhead < 25)
            add(std::max(4 - daysAhead, 1), false, flowers, "花材", &order);
        if (daysAhead <= 0)
            add(-daysAhead, false, lighting, "灯光与搭建", &order);
    }
    for (int week = 0; week < 24; ++week) {
        // The week / 2 below makes the gaps 7 and 8 days in turn, so each of the four costs
        // returns every 30 days.
        const Expense& cost = runningCosts[week % std::size(runningCosts)];
        add(2 + week * 7 + week / 2, false, cost.amount, cost.note);
    }
    add(10, true, 1500, "道具出租");
    // Starts at the first invented order, or wraps to the table's first row if there is none.
    // Table orders lend only their booking date; the bill then names no order.
    for (size_t next = orderCount; std::ssize(bills) < leastCount; ++next) {
        const Order& order = book[next % book.size()];
        const Expense& cost = sundries[next % std::size(sundries)];
        add(bookedDaysAgo(order), false, cost.amount, cost.note, order.number > orderCount ? &order : nullptr);
    }
    // Bills capped at now can share a time, so the number breaks the tie. Numbers are not
    // reassigned and need not rise with time.
    std::ranges::sort(bills, {}, [](const Bill& bill) { return std::pair(bill.time, bill.number); });
    return bills;
}

} // namespace tavo::services::demo
