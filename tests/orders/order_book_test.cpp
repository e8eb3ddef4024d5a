/*
 * Checks how orders, their bills and their visits appear in the calendar, the date list, the link
 * page, the stage tabs and the visit cards. Many tests put orders straight into saveInfo() and
 * then read the screen by item names, while others call stageTabs or rowNearest and need no page.
 * A change made in memory needs a refresh, a return to the tab or a newly opened page before it
 * shows. Tests with a second device go through the server and wait for its state before they go
 * on. The expected months rest on a clock that stands in April 2024.
 */
#include "data/game_manager.h"
#include "data/screens.h"
#include "driver/scene.h"
#include "orders/customer_stages.h"
#include "orders/customer_stages_page.h"
#include "orders/date_list.h"
#include "orders/likes_records_page.h"
#include "orders/link_order_page.h"
#include "orders/order_journey.h"
#include "toolkit/component.h"
#include "toolkit/window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace tavo::test {
namespace {

// Adds builders for orders and bills that skip the pages and the server, so a test can set dates,
// owners and payments exactly.
class OrderBook : public OrderJourney {
protected:
    /// In this device's memory only.
    static 档期信息& listOrder(const QString& groom, DateTime date, double received = 0,
                               const demo::Account& owner = demo::staff) {
        const auto order = std::make_shared<档期信息>();
        order->信息表.新郎 = groom;
        order->档期办事日期 = date;
        order->归属账号 = owner.phone;
        order->归属人当前昵称 = owner.nickname;
        // The total is the same for every order made here, so the paid share follows from the
        // received sum alone: 5000 of 12000 is 41.67 percent, shown as 42%.
        order->报价表.快捷修改总报价(12000);
        saveInfo().总档期.push_back(order);
        // With nothing received no bill is made at all, and the order counts as unpaid.
        if (received > 0)
            addBill(*order, 账单流水::流水类型::收入, received);
        // This refers to the object that the list holds, so callers can go on changing the listed
        // order. The reference must not be used after the order is removed or replaced; tests that
        // do so keep its code.
        return *order;
    }

    // The bill is tied to the order by the code alone, and the order object is not written. The
    // time defaults to now, which puts the payment in the current month.
    static void addBill(const 档期信息& order, 账单流水::流水类型 kind, double amount,
                        DateTime time = DateTime::now()) {
        const auto bill = std::make_shared<账单流水>();
        bill->所属档期码 = order.code();
        bill->流水的类型 = kind;
        bill->金额 = amount;
        bill->操作时间 = time;
        saveInfo().总账单流水.push_back(bill);
    }
};

TEST_F(OrderBook, ADayCountsItsOrdersAndMasksThoseOfOthers) {
    Device& user = logIn(demo::staff);
    // The groom's name looks like markup and has to come back letter for letter.
    档期信息& order = listOrder("<b>陈", {2024, 5, 1}, 5000);
    order.信息表.酒店 = "湖畔";
    // The colleague's order is later on the same day, which makes it the second card.
    listOrder("周", {2024, 5, 1, 18}, 100, demo::owner);
    user.tap({"订单", "2024-05-01"});
    // The 2 counts both orders, the colleague's included, although that one's figures are masked.
    EXPECT_EQ(user.texts("2024-05-01"), (QStringList{"2", "1", "劳动节"}));
    EXPECT_TRUE(user.has("2024-05-01", "badgeColor", QColor(0, 255, 0)));
    for (const char* text : {"2024年5月1日", "三月廿三", "报价确认", "<b>陈", "诺", "湖畔", "12000", "已收 42%"})
        EXPECT_TRUE(user.texts("订单卡片#0").contains(text)) << text;
    EXPECT_TRUE(user.sees("订单卡片#1 > 已收 ***"));
    EXPECT_TRUE(user.misses("订单卡片#1 > 小标签"));
    EXPECT_TRUE(user.has("进入档期详情#1", "enabled", false));

    // The order moves to the next day through the reference, which tells the page nothing, hence
    // the explicit refresh.
    order.档期办事日期 = {2024, 5, 2};
    screens().orders->根据当前打开的是日历还是流表刷新();
    EXPECT_TRUE(user.has("2024-05-02", "orders", 1));
    // The selection stays on the first of May, where the colleague's order is now the one left.
    // Whatever the former first card showed has to be gone.
    EXPECT_TRUE(user.has("2024-05-01", "selected", true));
    for (const char* former : {"湖畔", "酒店图标", "12000", "小标签"})
        EXPECT_TRUE(user.misses(former));
}

/// What a screen reader says of an item: the object that its template's `Accessible` lines make.
QObject* accessibleOf(const QQuickItem& item) {
    // Qt keeps an attached object among the children of its item. Its class is private to Qt, so
    // it is recognised by name.
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    // An item whose template sets no accessible property has no such object; the caller asserts on
    // that.
    return nullptr;
}

TEST_F(OrderBook, ACardIsNamedByItsDateAndNamesOnceForEachOrderThatItShows) {
    Device& user = logIn(demo::staff);
    listOrder("陈", {2024, 5, 1});
    listOrder("周", {2024, 5, 1, 18});
    listOrder("林", {2024, 5, 2});
    user.tap({"订单", "2024-05-01"});
    // A signal spy can be neither copied nor moved, so each sits behind a pointer while the vector
    // grows.
    std::vector<std::pair<QObject*, std::unique_ptr<QSignalSpy>>> names;
    for (QQuickItem* card : scene::find("进入档期详情")) {
        QObject* accessible = accessibleOf(*card);
        ASSERT_TRUE(accessible);
        // The names for the first of May are already set when the spies start, so they count only
        // what the move to the next day changes.
        names.emplace_back(accessible, std::make_unique<QSignalSpy>(accessible, SIGNAL(nameChanged())));
    }
    ASSERT_EQ(names.size(), 2);

    user.tap("2024-05-02");
    // The changes are summed over both cards. The next day has one order, so a total of one also
    // means that the card no longer needed was not renamed.
    qsizetype changes = 0;
    QStringList shown;
    for (const auto& [accessible, spy] : names) {
        changes += spy->size();
        shown << accessible->property("name").toString();
    }
    EXPECT_TRUE(shown.contains("2024年5月2日 林 ")) << qPrintable(shown.join('|'));
    // Its date and its groom both differ from the order it showed before, and they make one name.
    EXPECT_EQ(changes, 1);
}

TEST_F(OrderBook, ChangesMadeWhileTheTabWasHiddenShowOnItsReturn) {
    Device& user = logIn(demo::staff);
    // The two taps lead to the calendar at today and to the date list, so both views go through
    // the same steps.
    for (const char* view : {"跳转至今日", "切换到流表"}) {
        const QString code = listOrder("陈", DateTime::today()).code();
        user.tap({"订单", view});
        EXPECT_TRUE(user.sees("陈"));
        user.tap("账单");
        // No refresh is called here, so coming back to the tab has to bring the view up to date by
        // itself.
        saveInfo().总档期.remove(code);
        user.tap("订单");
        EXPECT_TRUE(user.misses("陈"));
        EXPECT_TRUE(user.sees("空状态"));
    }
}

TEST_F(OrderBook, TheDateListOpensNearTodayAndHeadsItsMonthsAndDays) {
    Device& user = logIn(demo::staff);
    // The maximum date stands for an undecided one. These ten sort behind the dated orders and
    // make the list long enough to scroll.
    for (int count = 0; count < 10; ++count)
        listOrder("未定", DateTime::max());
    listOrder("过去", {2024, 4, 19, 18});
    listOrder("最近", {2024, 4, 20, 10});
    listOrder("同日", {2024, 4, 20, 10});
    listOrder("五月", {2024, 5, 1});
    // Sorted by date, row 0 is the order of 19 April and rows 1 and 2 share one time; the first of
    // the two is the answer.
    EXPECT_EQ(rowNearest(byEventDate(saveInfo().总档期.all()), DateTime::today()), 1);

    user.tap({"订单", "切换到流表"});
    EXPECT_TRUE(user.reads("流_年月", "2024年04月"));
    EXPECT_TRUE(user.misses("过去"));
    // The weekday stands on the first order of a day. The second order at the same time goes
    // without it, and its row has the plain height of 124.
    EXPECT_TRUE(user.sees("2024/4/20 10:00:00#0 > 周六"));
    EXPECT_TRUE(user.misses("2024/4/20 10:00:00#1 > 周六"));
    EXPECT_EQ(user.place("2024/4/20 10:00:00#1").height(), 124);
    // This is the first row of a new month, so it carries the month's heading as well.
    EXPECT_TRUE(user.sees("2024/5/1 0:00:00 > 2024年05月"));

    // The finger goes up from 700 to 150, which brings the undated orders to the top. Their
    // heading has to be a text, not the year and month of the maximum date.
    user.drag(QPointF(200, 700), {200, 150});
    EXPECT_TRUE(user.reads("流_年月", "档期未定"));
    user.tap("滚到今天");
    EXPECT_TRUE(user.reads("流_年月", "2024年04月"));
}

TEST_F(OrderBook, APullFetchesTheOrdersAnew) {
    Device& user = logIn(demo::staff);
    user.tap("订单");
    // The server does not know this order, so a list fetched anew comes without it.
    listOrder("陈", DateTime::today());
    user.tap("跳转至今日");
    user.drag("陈", {0, 320});
    EXPECT_TRUE(user.misses("陈"));
}

TEST_F(OrderBook, APullKeepsWhatIsStillOnItsWayToTheServer) {
    Device& user = logIn(demo::staff);
    const QString code = addOrder();
    user.tap({"订单", "2024-05-01"});
    // The edit's request is held, so a pull made now reads the server's copy with the old hotel.
    server.hang("xiugaidangqi");
    local(code)->信息表.酒店 = "云顶";
    local(code)->saveAndAnnounce();
    const auto created = 档期信息::创建一个档期信息();
    created->档期办事日期 = {2024, 5, 1};
    created->saveAndAnnounce();
    screens().orders->根据当前打开的是日历还是流表刷新();

    const auto pull = [&] {
        // Requests are counted before the drag, so the wait below ends on one that this pull made
        // and not on an earlier one.
        const auto fetches = server.scriptRequests("Get_zongliulanjilu").size();
        user.drag("陈嘉树", {0, 320});
        ASSERT_TRUE(eventually([&] { return server.scriptRequests("Get_zongliulanjilu").size() > fetches; }));
        // The request has been seen but its answer may still be coming; the pause gives the page
        // time to take it in.
        user.wait(100ms);
    };
    pull();
    EXPECT_EQ(local(code)->信息表.酒店, "云顶");
    EXPECT_TRUE(local(created->code()));
    EXPECT_TRUE(user.has("2024-05-01", "orders", 2));
    EXPECT_TRUE(user.sees("订单卡片 > 云顶"));

    server.clearFaults();
    drain();
    // The server now delivers both orders itself. The count of 2 below shows that they merge with
    // the local ones and are not listed twice.
    pull();
    EXPECT_EQ(stored(code)->信息表.酒店, "云顶");
    EXPECT_EQ(stored(created->code())->档期办事日期, DateTime(2024, 5, 1));
    EXPECT_TRUE(user.has("2024-05-01", "orders", 2));
}

TEST_F(OrderBook, AnEditFromTheOtherDeviceDuringAPullStandsAndTheNextSaveHereKeepsIt) {
    Device& phone = logIn(demo::staff);
    const QString code = addOrder();
    phone.tap({"订单", "2024-05-01"});
    OtherDevice& tablet = logInOther(demo::staff, "tablet");
    tablet.tap({"订单", "2024-05-01", "日期日历 > 陈嘉树"});
    // Live sync tells of the tablet's edit at once, so the pull's copy is read before the edit reaches the server.
    const auto asked = [&](const char* script) { return server.scriptRequests(script).size(); };
    // Both counts are taken before anything is held, as the marks against which the later waits
    // measure progress.
    const auto schedulesAsked = asked("Get_zongdangqi");
    const auto visitsAsked = asked("Get_zongliulanjilu");
    server.hang("Get_zongdangqi", 1);
    server.hang("xiugaidangqi");
    phone.drag("陈嘉树", {0, 320});
    // The pull must have asked for the orders before the tablet saves; otherwise it could fetch
    // the new hotel and the test would prove nothing.
    ASSERT_TRUE(eventually([&] { return asked("Get_zongdangqi") > schedulesAsked; }));
    tablet.tap("信息卡片Btn");
    tablet.type("湖畔花园酒店", "云顶");
    tablet.tap("保存");
    // The phone learns of the new hotel by live sync, while the tablet's write to the server is
    // still held.
    ASSERT_TRUE(eventually([&] { return local(code)->信息表.酒店 == "云顶"; }));

    // Releasing the requests brings in the pull's copy, which still has the old hotel and must not
    // replace the newer one.
    server.clearFaults();
    ASSERT_TRUE(eventually([&] { return asked("Get_zongliulanjilu") > visitsAsked; }));
    phone.wait(100ms);
    EXPECT_EQ(local(code)->信息表.酒店, "云顶");
    EXPECT_TRUE(phone.sees("订单卡片 > 云顶"));
    ASSERT_TRUE(eventually([&] {
        tablet.wait(100ms); // Its queue of writes runs on its frame clock.
        return stored(code)->信息表.酒店 == "云顶";
    }));

    // The phone edits another field of the same order. Had it kept the old hotel, this save would
    // carry it back to the server.
    phone.tap({"日期日历 > 陈嘉树", "信息卡片Btn"});
    phone.type("联系人2名字", "许知意");
    phone.tap("保存");
    drain();
    EXPECT_EQ(stored(code)->信息表.酒店, "云顶");
    EXPECT_EQ(stored(code)->信息表.新娘, "许知意");
}

TEST_F(OrderBook, OnlyAnotherOrderOfOnesOwnCanBeLinked) {
    Device& user = logIn(demo::owner);
    // Three cases are set up: the order being linked from, a colleague's on the same day, and an
    // own one in the next month.
    const QString current = listOrder("现在", DateTime::today(), 0, demo::owner).code();
    listOrder("同事", DateTime::today());
    const QString wanted = listOrder("想要", {2024, 5, 20}, 0, demo::owner).code();
    QStringList picked;
    openPage<关联订单档期>(saveInfo().总档期.find(current), [&](auto order) { picked << order->code(); });

    EXPECT_TRUE(user.sees("订单卡片#0 > 当前档期"));
    // Neither card of today can be picked: one is the current order itself, the other belongs to a
    // colleague.
    for (const char* card : {"进入档期详情#0", "进入档期详情#1"})
        EXPECT_TRUE(user.has(card, "enabled", false));
    // A swipe to the left by just under half the screen turns the calendar to May, where the
    // wanted order lies.
    user.drag("Container", {-0.47 * screenSize().width(), 0});
    user.tap("想要");
    EXPECT_TRUE(user.misses("关联订单"));
    EXPECT_EQ(picked, QStringList{wanted});
}

// A page's cards wait for the next page of such cards when it closes, which then need not make them.
TEST_F(OrderBook, TheCardsOfAClosedPageServeTheNextOneAndKeepNothingOfIt) {
    Device& user = logIn(demo::owner);
    const QString linked = listOrder("原来", DateTime::today(), 0, demo::owner).code();
    listOrder("同事", DateTime::today());
    // Waiting cards may still be found under the window, so those that are invisible or have no
    // parent item are left out. Sorting by address makes two results comparable whatever order the
    // search finds them in.
    const auto shownCards = [] {
        QList<QQuickItem*> shown;
        for (QQuickItem* card :
             ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>("订单卡片")) {
            if (card->isVisible() && card->parentItem())
                shown << card;
        }
        std::ranges::sort(shown);
        return shown;
    };
    QStringList first, second;
    openPage<关联订单档期>(saveInfo().总档期.find(linked), [&](auto order) { first << order->code(); });
    ASSERT_TRUE(user.sees("订单卡片#0 > 当前档期"));
    const QList<QQuickItem*> cards = shownCards();
    ASSERT_EQ(cards.size(), 2);
    user.back();
    ASSERT_TRUE(user.misses("关联订单"));
    // A waiting card holds nothing of its page: no component, which would hold its order, and no connection.
    const auto within = [&] {
        user.settle();
        // Objects marked for later deletion would still be counted. Delivering those events now
        // leaves the ones that really stay.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int objects = 0, components = 0;
        for (const QQuickItem* card : cards) {
            for (QObject* object : card->findChildren<QObject*>()) {
                ++objects;
                components += dynamic_cast<ui::Component*>(object) != nullptr;
            }
        }
        return std::pair{objects, components};
    };
    EXPECT_EQ(within().second, 0);

    // This time the page opens with no current order, so the mark of the first opening has no card
    // to belong to.
    openPage<关联订单档期>(nullptr, [&](auto order) { second << order->code(); });
    ASSERT_TRUE(user.sees("订单卡片 > 原来"));
    // The same addresses mean that the very same items were used again.
    EXPECT_EQ(shownCards(), cards);
    EXPECT_TRUE(user.misses("当前档期"));
    user.tap("同事");
    EXPECT_TRUE(user.sees("关联订单")) << "a colleague's order cannot be picked";
    // This card was the linked order of the first page and could not be picked there. Now it has
    // to answer, and to the second callback alone: first stays empty.
    user.tap("原来");
    EXPECT_TRUE(user.misses("关联订单"));
    EXPECT_EQ(first, QStringList());
    EXPECT_EQ(second, QStringList{linked});
    // The baseline is taken after the second closing. One more opening and closing then has to end
    // with equal counts, so anything left by each round would show.
    const auto waiting = within();
    EXPECT_EQ(waiting.second, 0);
    openPage<关联订单档期>(nullptr, [](auto) {});
    ASSERT_TRUE(user.sees("订单卡片 > 原来"));
    user.back();
    EXPECT_EQ(within(), waiting) << "each opening left something behind";
}

// The mark would stay hidden on every other list, whose cards are made by the dozen.
TEST_F(OrderBook, OnlyTheLinkPagesCardsCarryTheLinkedMark) {
    Device& user = logIn(demo::owner);
    const QString current = listOrder("现在", DateTime::today(), 0, demo::owner).code();
    listOrder("另一", DateTime::today(), 0, demo::owner);
    // The search also finds hidden items, so a mark that was made but not shown would count.
    const auto marks = [] {
        return ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>("当前档期").size();
    };
    openPage<我的订单四个客户类型>(0);
    ASSERT_TRUE(user.sees("订单卡片 > 现在"));
    EXPECT_EQ(marks(), 0);
    openPage<关联订单档期>(saveInfo().总档期.find(current), [](auto) {});
    EXPECT_TRUE(user.sees("订单卡片#0 > 当前档期"));
    EXPECT_EQ(marks(), 1); // The other cards of the page make none either.
}

TEST_F(OrderBook, TheStageTabsHoldTheRightOrdersAtTheirBoundaries) {
    logIn(demo::staff);
    // Letters serve as grooms. a and b stand on two sides of a limit: b's date is one day later
    // and its creation one second earlier, so a is in all three tabs of the first case and b in
    // one.
    const DateTime M = DateTime::today();
    using enum 设计图集::进度;
    listOrder("a", M.addDays(90)).档期创建时间 = M.addDays(-30);
    listOrder("b", M.addDays(91)).档期创建时间 = M.addDays(-30) - 1s;
    listOrder("c", M).档期创建时间 = M.addDays(1);
    // An expense alone does not make an order paid, so d stays among the prospects.
    addBill(listOrder("d", DateTime::max()), 账单流水::流水类型::支出, 1);
    listOrder("e", M, 1).设计图.设计图进度(设计中);
    listOrder("f", {2024, 4, 30}, 1).设计图.设计图进度(已完成);
    // The expense of 31 March is g's first bill, which keeps g out of the tab of orders signed
    // this month although its income is dated now.
    addBill(listOrder("g", {2024, 5, 1}, 1), 账单流水::流水类型::支出, 1, {2024, 3, 31});
    listOrder("h", M.addDays(-1), 1);
    // i was viewed last and therefore leads its lists; the others tie and stay in the order of
    // listing.
    listOrder("i", {2024, 3, 31}, 1).档期最后查看时间 = M;
    // The two orders of the other account: x appears in the first tab of 完成订单 and nowhere else, y
    // in none.
    listOrder("x", M.addDays(-1), 1, demo::owner).设计图.设计图进度(设计中);
    listOrder("y", M.addDays(1), 0, demo::owner);

    // Each string holds one tab's grooms in row order. In the second tab of 完成订单, h is left: i's
    // date lies in March. In the third tab of 已签单, f on 30 April is in and g on 1 May is out.
    const std::tuple<客户类型, DateTime, QStringList> cases[] = {
        {客户类型::意向客户区, M, {"abcd", "ac", "a"}},  {客户类型::意向客户区, M.addMonths(-1), {"abcd", "abc", ""}},
        {客户类型::已签单区, M, {"iefgh", "iefh", "f"}}, {客户类型::场布设计, M, {"ef", "e", "f"}},
        {客户类型::完成订单, M, {"ihx", "h"}},
    };
    for (const auto& [stage, month, expected] : cases) {
        // All tabs of a stage are gathered before comparing, so a missing or additional tab fails
        // too.
        QStringList tabs;
        for (const StageTab& tab : stageTabs(stage, month)) {
            tabs.emplace_back();
            for (const auto& order : tab.rows)
                tabs.last() += order->信息表.新郎;
        }
        EXPECT_EQ(tabs, expected);
    }
}

// Every change that may move an order between stages: the stages list what a plain filter and sort of all orders
// would, whatever they have listed before.
TEST_F(OrderBook, TheStagesFollowEveryChangeOfTheOrdersAndTheirBills) {
    // The orders made below belong to the staff account while the owner is logged in, so the plain
    // rule can take all orders without looking at whose they are.
    logIn(demo::owner);
    const DateTime M = DateTime::today();
    using enum 设计图集::进度;
    using Kind = 账单流水::流水类型;
    // Each stage's first tab, and the one tab that asks for the bills' times, by the plain rule.
    const auto paid = [](const 档期信息& d) { return d.是否收款(); };
    const auto thisMonth = [&](DateTime time) { return GameManager::比较_年月_是否相等(time, M); };
    const std::tuple<客户类型, int, std::function<bool(const 档期信息&)>> lists[] = {
        {客户类型::意向客户区, 0, [&](const 档期信息& d) { return !paid(d); }},
        {客户类型::已签单区, 0, paid},
        {客户类型::已签单区, 1, [&](const 档期信息& d) { return paid(d) && thisMonth(d.获取第一次收款时间()); }},
        {客户类型::场布设计, 0, [](const 档期信息& d) { return d.设计图.设计图进度() != 未开始; }},
        {客户类型::完成订单, 0, [&](const 档期信息& d) { return d.档期办事日期 < M && paid(d); }},
    };
    // Latest view first. The sort has to be stable, because orders viewed at the same time are
    // expected in the order of the list itself.
    const auto plain = [](const auto& keeps) {
        List<档期信息> all;
        std::ranges::copy_if(saveInfo().总档期.all(), std::back_inserter(all),
                             [&](const auto& d) { return keeps(*d); });
        std::ranges::stable_sort(all, std::greater(), [](const auto& d) { return d->档期最后查看时间; });
        QStringList rows;
        for (const auto& d : all)
            rows += d->信息表.新郎;
        return rows.join(' ');
    };
    const auto listed = [&](客户类型 stage, int tab) {
        QStringList rows;
        // The tabs are asked for again on each call, so anything stageTabs keeps between calls has
        // to hold after every change.
        const std::vector<StageTab> tabs = stageTabs(stage, M);
        for (const auto& d : tabs.at(tab).rows)
            rows += d->信息表.新郎;
        return rows.join(' ');
    };
    const auto order = [](const char* groom) {
        // The order is looked up at every use, since some of the changes put a new object in its
        // place. The groom must exist, as the result is dereferenced unchecked.
        return *std::ranges::find(saveInfo().总档期.all(), groom, [](auto& d) { return d->信息表.新郎; });
    };
    const auto billOf = [](const char* groom) {
        const auto& bills = saveInfo().总账单流水.all();
        // The first match wins. For c that is the income, because it is added before the expense.
        return *std::ranges::find_if(bills, [&](const auto& bill) { return bill->标题名字().startsWith(groom); });
    };
    const auto fill = [&] {
        for (const char* groom : {"a", "b", "c", "d", "e"})
            listOrder(groom, M.addDays(-10)).档期最后查看时间 = M.addDays(-1); // All equal: kept in list order.
        // The start is thus b first and then a, c, d, e. Only c is paid, and its first bill lies
        // two months back, which keeps it out of this month's tab.
        order("b")->档期最后查看时间 = M;
        addBill(*order("c"), Kind::收入, 1);
        addBill(*order("c"), Kind::支出, 1, M.addMonths(-2)); // Its first, in an earlier month.
        addBill(*order("d"), Kind::支出, 1);
        order("e")->设计图.设计图进度(设计中);
    };
    fill();

    // The changes build on one another, and nothing is reset until the new login near the end.
    // Several write a field of a listed object in place and tell nobody, so a list that reacts
    // only to additions and removals would fall behind. For example, removing c's income leaves it
    // with an expense alone, and it returns to the unpaid orders.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as listed", [] {}},
        {"paid", [&] { addBill(*order("a"), Kind::收入, 5); }},
        {"an expense", [&] { addBill(*order("b"), Kind::支出, 5); }},
        {"a bill removed", [&] { saveInfo().总账单流水.remove(billOf("c")->code()); }},
        {"a bill edited into an income",
         [&] {
             // The expense becomes an income in the same object, so the number of bills does not
             // change.
             const auto bill = billOf("d");
             bill->流水的类型 = Kind::收入;
             saveInfo().总账单流水.put(bill);
         }},
        {"its first bill dated a month before",
         [&] {
             // With its one bill in the month before, d stays paid but leaves this month's tab.
             const auto bill = billOf("d");
             bill->操作时间 = M.addMonths(-1);
             saveInfo().总账单流水.put(bill);
         }},
        {"a bill moved to another order", [&] { billOf("a")->所属档期码 = order("e")->code(); }},
        {"saved, so first", [&] { order("d")->档期最后查看时间 = DateTime::now(); }},
        {"saved at the same time as another", [&] { order("c")->档期最后查看时间 = order("b")->档期最后查看时间; }},
        {"dated earlier", [&] { order("e")->档期办事日期 = M.addDays(-400); }},
        {"its design done", [&] { order("a")->设计图.设计图进度(已完成); }},
        {"deleted", [&] { saveInfo().总档期.remove(order("b")->code()); }},
        {"replaced by live sync",
         [&] {
             // The copy has the same code but is another object, so a pointer kept from an earlier
             // listing would show the old time.
             const auto synced = std::make_shared<档期信息>(*order("c"));
             synced->档期最后查看时间 = M.addDays(-30);
             saveInfo().总档期.put(synced);
         }},
        {"reloaded in another order",
         [&] {
             // The orders stay the same and only their places change, which shows in the order of
             // the ties.
             List<档期信息> reloaded = saveInfo().总档期.all();
             std::ranges::reverse(reloaded);
             saveInfo().总档期 = reloaded;
         }},
        // Ties keep the list's order, which a kept order that is merely not rising does not prove.
        {"saved a day after one listed before it",
         [&] { order("a")->档期最后查看时间 = order("e")->档期最后查看时间.addDays(1); }},
        {"then at the same time as that one", [&] { order("a")->档期最后查看时间 = order("e")->档期最后查看时间; }},
        {"one deleted and one added, at the time of another",
         [&] {
             // One goes and one comes, so the number of orders is the same as before and cannot
             // reveal the change.
             saveInfo().总档期.remove(order("e")->code());
             listOrder("f", M.addDays(-10)).档期最后查看时间 = order("c")->档期最后查看时间;
         }},
        {"after a new login",
         [&] {
             // New objects appear with the same grooms as before the reset, so nothing kept from
             // the former session may be taken for them.
             saveInfo() = {};
             fill();
             std::swap(order("a")->档期最后查看时间, order("e")->档期最后查看时间);
         }},
    };
    for (const auto& [change, make] : changes) {
        // After each step all five lists are compared, including those that the step should leave
        // alone. This also means that every stage has been listed just before the next change.
        make();
        for (const auto& [stage, tab, keeps] : lists)
            EXPECT_EQ(listed(stage, tab), plain(keeps)) << change << ", stage " << int(stage) << ", tab " << tab;
    }
}

// A month runs from its first instant to the second before the next one; the last month of all runs to the end.
TEST_F(OrderBook, TheSignedThisMonthTabEndsWhereTheMonthEnds) {
    logIn(demo::staff);
    const auto signedThisMonth = [](DateTime M) {
        QString grooms;
        // Tab 1 holds the orders whose first payment falls in the month of M; M may be any moment
        // of that month.
        const std::vector<StageTab> tabs = stageTabs(客户类型::已签单区, M);
        for (const auto& order : tabs.at(1).rows)
            grooms += order->信息表.新郎;
        return grooms;
    };
    // The second month is the last one of the year 9999, which has no following month to end at.
    const DateTime first(2025, 3, 1), last(9999, 12, 1);
    const std::pair<const char*, DateTime> payments[] = {
        {"a", first - 1s}, {"b", first}, {"c", first.addMonths(1) - 1s}, {"d", first.addMonths(1)},
        {"e", last - 1s},  {"f", last},  {"g", DateTime::max()},
    };
    // All the orders share one event date, so the time of the payment alone decides.
    for (const auto& [groom, paid] : payments)
        addBill(listOrder(groom, first), 账单流水::流水类型::收入, 1, paid);

    // Asked in the middle of March 2025, b at its first instant and c at its last second are in. a
    // is one second too early, and d falls on the first instant of April.
    EXPECT_EQ(signedThisMonth(first.addDays(14)), QString("bc"));
    EXPECT_EQ(signedThisMonth(first.addMonths(1)), QString("d"));
    // The maximum date g still belongs to December 9999, while e, one second before it begins,
    // does not.
    EXPECT_EQ(signedThisMonth(last.addDays(30)), QString("fg"));
}

// Each stage has a pager with a list for each of its tabs, which cost more than all else on the page.
TEST_F(OrderBook, AStageMakesItsTabsOnlyOnceItIsShown) {
    Device& user = logIn(demo::staff);
    listOrder("五月", {2024, 5, 25}, 1);
    // Hidden pagers are counted as well, so one made ahead of its stage would show here.
    const auto pagers = [] {
        return ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>("滑动组件").size();
    };
    openPage<我的订单四个客户类型>(1);
    ASSERT_TRUE(user.sees("全部(1)"));
    EXPECT_EQ(pagers(), 1);
    user.tap("场布设计");
    EXPECT_TRUE(user.sees("全部(0)"));
    user.tap("已签单");
    EXPECT_TRUE(user.sees("五月"));
    // Two stages have been shown and each has its pager. Going back to the first one made no
    // third.
    EXPECT_EQ(pagers(), 2);
}

// Most visits stay on a stage's first tab: the lists of the others are made as they are first shown, and then kept.
TEST_F(OrderBook, AStageTabsListIsMadeWhenTheTabIsFirstShown) {
    Device& user = logIn(demo::staff);
    listOrder("五月", {2024, 5, 25}, 1);
    // The lists are recognised by the text they show when empty. Items without that property give
    // an empty string and drop out.
    const auto lists = [] {
        std::vector<const QQuickItem*> found;
        for (const QQuickItem* item : ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>()) {
            if (item->property("emptyText").toString() == "这里还没有订单")
                found.push_back(item);
        }
        return found;
    };
    openPage<我的订单四个客户类型>(1);
    ASSERT_TRUE(user.sees("全部(1)"));
    EXPECT_EQ(lists().size(), 1);
    // The tab's caption already has its count although its list does not exist yet, so the count
    // must not depend on the list.
    EXPECT_TRUE(user.sees("本月签单(1)"));

    user.tap("本月签单");
    EXPECT_TRUE(user.has("本月签单", "checked", true));
    EXPECT_TRUE(user.sees("五月"));
    ASSERT_EQ(lists().size(), 2);
    const auto made = lists();
    user.tap({"全部", "本月签单"});
    // Comparing the items themselves, and not just their number, shows that going back and forth
    // kept both lists.
    EXPECT_EQ(lists(), made);
}

TEST_F(OrderBook, TheStageListsFollowTheirTabsAndTheChosenMonth) {
    Device& user = logIn(demo::staff);
    // Both orders are paid now, in April, but take place in different months, so the tabs for
    // signing and for execution disagree about them.
    listOrder("四月", {2024, 4, 25}, 1);
    listOrder("五月", {2024, 5, 25}, 1);
    user.tap("订单");
    openPage<我的订单四个客户类型>(1);
    EXPECT_TRUE(user.sees("全部(2)"));
    user.tap("本月待执行(1)");
    EXPECT_TRUE(user.misses("五月"));

    user.tap({"月份选择", "月 > 5月", "确认"});
    EXPECT_TRUE(user.reads("月份选择", "5月"));
    EXPECT_TRUE(user.sees("五月"));
    // The swipe to the right goes back one tab, to the orders signed in the chosen month. Both
    // were signed in April, so with May chosen it is empty.
    user.drag("滑动组件", {0.49 * screenSize().width(), 0});
    EXPECT_TRUE(user.has("本月签单", "checked", true));
    EXPECT_TRUE(user.sees("空状态"));

    user.tap({"完成订单", "月份选择", "年 > 2025年", "确认"});
    // The month is still April here although 已签单 was set to May, so each stage keeps a choice of
    // its own. Seen from 2025 both orders are past, and the count below becomes 2.
    EXPECT_TRUE(user.reads("月份选择", "2025年4月"));
    EXPECT_TRUE(user.sees("全部(2)"));

    user.back();
    EXPECT_TRUE(user.reads("标题时间", "2024年4月")) << "the swipe must not reach the covered calendar";
}

TEST_F(OrderBook, AnOrderCreatedOnTheWayIsLinkedOrListedAtOnce) {
    Device& user = logIn(demo::staff);
    std::shared_ptr<档期信息> linked;
    // The link page is opened without a current order, and its callback should receive the order
    // that is created on the way.
    openPage<关联订单档期>(nullptr, [&](auto order) { linked = order; });
    user.tap({"2024-05-01", "创建档期", "创建订单"});
    ASSERT_TRUE(user.sees("底部导航"));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->档期办事日期, DateTime(2024, 5, 1));

    // The page opens on its fourth stage, but a new order is unpaid and belongs to the first, so
    // the page has to switch. The count of 2 includes the order created above.
    openPage<我的订单四个客户类型>(3);
    user.tap({"新建订单", "创建订单"});
    EXPECT_TRUE(user.has("意向客户", "checked", true));
    EXPECT_TRUE(user.sees("全部(2)"));
}

TEST_F(OrderBook, ANewOrderReachesTheOtherDeviceOutlastsALoginAndGreysOnceHandedOver) {
    Device& owner = logIn(demo::owner);
    owner.tap({"订单", "2024-05-01"});
    OtherDevice& first = logInOther(demo::staff);
    first.tap({"订单", "2024-05-01", "创建档期"});
    first.type("报价", "12000");
    first.type("收入", "5000");
    first.type("支出", "300");
    first.tap("创建订单");
    // The device that made the order and the owner's have to agree. The expense of 300 does not
    // lower the paid share: 5000 of 12000 is still 42%.
    for (User* user : std::initializer_list<User*>{&first, &owner}) {
        EXPECT_TRUE(user->has("2024-05-01", "orders", 1));
        EXPECT_TRUE(user->sees("已收 42%"));
        EXPECT_TRUE(user->sees("报价确认"));
    }
    EXPECT_TRUE(owner.reads("通知数量", "3"));
    const QString code = saveInfo().总档期[0]->code();
    // An order may be stored before its date is, so both are awaited. Quitting the device earlier
    // could lose writes still in its queue.
    ASSERT_TRUE(eventually([&] {
        first.wait(100ms); // Its queue of writes runs on its frame clock.
        return stored(code) && !stored(code)->档期时间未定();
    }));
    quit(first);

    // The clock moves to the day of the event, when an order with 7000 still open is marked as
    // unsettled.
    setClock({2024, 5, 1, 10});
    OtherDevice& staff = logInOther(demo::staff, "second");
    // This device logs in after the first has quit, so what it shows came from the server.
    staff.tap("订单");
    EXPECT_TRUE(staff.sees("已收 42%"));
    EXPECT_TRUE(staff.sees("未结清"));

    // Once the owner takes the order over, it is a colleague's order for the staff account, and
    // the open page has to mask it without a reload.
    owner.tap({"进入档期详情", "更多3个点", "转移订单", demo::owner.nickname, "确认"});
    EXPECT_TRUE(staff.sees("已收 ***"));
    EXPECT_TRUE(staff.has("进入档期详情", "masked", true));
    EXPECT_TRUE(staff.has("进入档期详情", "enabled", false));
}

using OrderBookGallery = Journey;

TEST_F(OrderBookGallery, Pages) {
    Device& user = logIn();
    const auto confirmed = saveInfo().总档期.find(demo::confirmedOrder.code());
    user.tap("订单");
    // Week by week, since the grid may end before the day.
    for (const int before : {14, 7, 0})
        user.tap(confirmed->档期办事日期.addDays(-before).toString("yyyy-MM-dd"));
    user.screenshot("订单日历");
    user.tap("打开年月选择");
    user.screenshot("年月选择");
    user.tap({"取消", "切换到流表"});
    user.screenshot("订单流表");
    openPage<关联订单档期>(saveInfo().总档期.find(demo::todaysOrder.code()), [](auto) {});
    user.screenshot("关联订单");
    user.back();
    openPage<我的订单四个客户类型>(1);
    user.screenshot("已签单");
}

TEST_F(OrderBookGallery, VisitCardsShowTheirFirstLikeAndKeepNothingOfAFormerRow) {
    Device& user = logIn();
    auto& page = openPage<点赞记录页面>();
    user.screenshot("点赞卡片");
    user.tap("未归档");
    EXPECT_TRUE(user.sees(QString(demo::ownersLooseVisit) + " > 未关联订单"));
    EXPECT_TRUE(user.sees(QString(demo::ownersLooseVisit) + " > 点赞首图"));
    // Over the picture that has come, the plates darken to stand out from it.
    const QList<QQuickItem*> plates = scene::find(QString(demo::ownersLooseVisit) + " > 底部遮罩");
    ASSERT_EQ(plates.size(), 1);
    EXPECT_EQ(plates[0]->property("color").value<QColor>(), QColor(0x3A, 0x3A, 0x3A, 0x80));
    user.screenshot("点赞卡片-未关联");

    // The visits stay the same objects and lose only their likes. The sync call then binds the
    // cards again, and the parts that showed a like must not survive that.
    for (const auto& visit : saveInfo().总浏览记录)
        visit->喜欢.clear();
    page.socket同步信息刷新页面(企业版刷新分类::浏览记录同步);
    EXPECT_TRUE(user.sees("暂无记录"));
    for (const char* former : {"点赞首图", "点赞数量", "点赞时间"})
        EXPECT_TRUE(user.misses(former));
}

// The plates over a card's likes are pale over the bare ground, and dark over a picture. A card rebound to a visit
// whose picture cannot come shows that visit's likes over the bare ground again.
TEST_F(OrderBookGallery, AVisitCardsPlatesDarkenOnlyOverThePictureOfTheVisitShown) {
    Device& user = logIn();
    server.hang("图片_朱砂良缘_"); // the liked pictures of the loose visits
    auto& page = openPage<点赞记录页面>();
    user.tap("未归档");
    // The card of the tab shown; the other tabs keep their own.
    const QString own = QString("未归档_滚动条 > ") + demo::ownersLooseVisit;
    ASSERT_TRUE(user.sees(own + " > 点赞数量"));
    // The result lists the top plate first and then the bottom one. For one card it has two
    // colours, so a missing or doubled plate fails the comparison too.
    const auto shades = [](const QString& visit) {
        QList<QColor> shown;
        for (const char* plate : {" > 顶部遮罩", " > 底部遮罩"}) {
            for (const QQuickItem* item : scene::find(visit + plate))
                shown << item->property("color").value<QColor>();
        }
        return shown;
    };
    const QColor pale(0xA1, 0xA0, 0xA0, 0x64), dark(0x3A, 0x3A, 0x3A, 0x80);
    // A picture that does not come gives no signal to wait for, so a fixed pause gives it the
    // chance to appear wrongly.
    user.wait(200ms);
    EXPECT_EQ(shades(own), (QList{pale, pale}));
    EXPECT_TRUE(user.misses(own + " > 点赞首图"));

    // The held pictures now arrive, and the plates have to change without the card being bound
    // again.
    server.clearFaults();
    EXPECT_TRUE(user.sees(own + " > 点赞首图"));
    EXPECT_EQ(shades(own), (QList{dark, dark}));

    // A refill binds the card anew to its visit, now with one like of a plan that no longer exists.
    const auto visit = saveInfo().总浏览记录.find(demo::ownersLooseVisit);
    ASSERT_TRUE(visit);
    // The former picture has been loaded by now, so the card must drop both it and the dark
    // plates.
    visit->喜欢 = {std::make_shared<like>("已删方案", 999, 方案信息类::地址位置{}, 0, 查看素材类型::图片, "")};
    page.socket同步信息刷新页面(企业版刷新分类::浏览记录同步);
    ASSERT_TRUE(user.reads(own + " > 点赞数量", "1"));
    user.wait(200ms);
    EXPECT_EQ(shades(own), (QList{pale, pale}));
    EXPECT_TRUE(user.misses(own + " > 点赞首图"));
    EXPECT_TRUE(user.reads(own + " > 点赞时间", visit->浏览时间.toString("D")));
}

// A visit card shows its likes where an order card shows its figures, and makes neither their texts nor their fonts.
TEST_F(OrderBookGallery, VisitCardsMakeNoFiguresUntilTheyAreAskedFor) {
    Device& user = logIn();
    auto& page = openPage<点赞记录页面>();
    ASSERT_TRUE(user.sees("新郎"));
    QQuickItem* root = page.root().quickItem();
    // Parts that exist but are hidden count as made, so checking what is visible would not be
    // enough here.
    const auto made = [root](const char* part) { return root->findChildren<QQuickItem*>(part).size(); };
    for (const char* part : {"酒店图标", "酒店", "报价", "已收百分比"})
        EXPECT_EQ(made(part), 0) << part;

    // Asked for later, they show what the card was given.
    const auto faces = root->findChildren<QQuickItem*>("进入档期详情");
    ASSERT_FALSE(faces.empty());
    // Setting the property stands for the later request. It makes the parts on every card,
    // including those whose visit has no order.
    for (QQuickItem* face : faces)
        face->setProperty("figures", true);
    const auto shares = root->findChildren<QQuickItem*>("已收百分比");
    EXPECT_EQ(shares.size(), faces.size());
    // One visible share is enough, since not every visit is linked to an order whose figures could
    // be shown.
    EXPECT_TRUE(std::ranges::any_of(shares, [](QQuickItem* share) {
        return share->property("text").toString().startsWith("已收 ") && share->isVisible();
    }));
}

// A card's first liked picture is hidden until it has come, so it makes no placeholder of its own.
TEST_F(OrderBookGallery, AVisitCardsFirstPictureMakesNoPlaceholder) {
    Device& user = logIn();
    auto& page = openPage<点赞记录页面>();
    ASSERT_TRUE(user.sees("点赞首图"));
    // The picture item itself is searched for children, because a placeholder would be one of them
    // even while hidden.
    const auto pictures = page.root().quickItem()->findChildren<QQuickItem*>("点赞首图");
    ASSERT_FALSE(pictures.empty());
    for (const QQuickItem* picture : pictures)
        EXPECT_TRUE(picture->childItems().empty());
}

// Nor does a card make the mark of a visit without likes before it knows that its visit has none.
TEST_F(OrderBookGallery, AVisitCardMakesTheMarkOfNoLikesOnlyForAVisitWithout) {
    Device& user = logIn();
    auto& page = openPage<点赞记录页面>();
    ASSERT_TRUE(user.sees("新郎"));
    // This card is added by hand and bound to no visit, which is the state before a card knows
    // about likes.
    const ui::Item card = page.root().add("主页订单/点赞卡片");
    const auto marks = [&] { return card.quickItem()->findChildren<QQuickItem*>("暂无记录").size(); };
    EXPECT_EQ(marks(), 0);
    card.set("unliked", true);
    EXPECT_EQ(marks(), 1);
}

// Most visits to the page stay on its first tab: the other two make their lists when first shown.
TEST_F(OrderBookGallery, TheVisitTabsMakeTheirListsWhenFirstShown) {
    Device& user = logIn();
    auto& page = openPage<点赞记录页面>();
    ASSERT_TRUE(user.sees("新郎"));
    QQuickItem* root = page.root().quickItem();
    const auto made = [root](const char* list) { return root->findChildren<QQuickItem*>(list).size(); };
    EXPECT_EQ(made("全部_滚动条"), 1);
    // The two counts are added, so either list made too early fails the check.
    EXPECT_EQ(made("已归档_滚动条") + made("未归档_滚动条"), 0);
    user.tap("未归档");
    EXPECT_TRUE(user.sees(QString("未归档_滚动条 > ") + demo::ownersLooseVisit));
    // Going straight to the last tab must not make the list of the tab that was skipped.
    EXPECT_EQ(made("已归档_滚动条"), 0);
}

TEST_F(OrderBookGallery, AsStaff) {
    Device& user = logIn(demo::staff);
    user.tap({"订单", "切换到流表"});
    user.screenshot("订单流表-员工");
}

} // namespace
} // namespace tavo::test
