/*
 * Checks the bills from the single keypad key to what another device and the server get to see.
 * The fixture puts entries straight into the local save, the tests then work the pages through a
 * device, and the results are read from the screen, the save and the requests the server received.
 * Several tests change an entry or order while a page that shows it is open, as live sync would.
 * The galleries at the end take screenshots, one of them with empty lists and oversized values.
 */
#include "link/refresh_handlers.h"
#include "order_journey.h"
#include "orders/bill_editor.h"
#include "orders/bill_rules.h"
#include "orders/bill_sheets.h"
#include "orders/bills_tab.h"
#include "orders/schedule_page.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

// Each character is one tap and '<' is the delete key, so "99.95<" leaves 99.9. On an entry that
// already has an amount the keys are appended: "0" turns 500 into 5000.
void typeAmount(User& user, const QString& keys) {
    for (const QChar key : keys)
        user.tap(key == '<' ? QString("键盘回删") : "键盘数字区 > " + QString(key));
}

TEST(BillKeypad, TakesOnlyKeysThatLeaveAnAmount) {
    // A key that does not fit leaves the amount as it was: the second point in "1.2.3", the third
    // decimal in "12.509". A leading zero gives way to the next digit. The length ends at eight
    // characters, and the point counts as one of them, which is why "1234567.8" loses its last
    // digit.
    const std::pair<QString, QString> cases[] = {
        {".", "0."}, {".5", "0.5"},     {"12.50", "12.50"}, {"12.509", "12.50"},       {"07", "7"},
        {"00", "0"}, {"1.2.3", "1.23"}, {"0.0", "0.0"},     {"123456789", "12345678"}, {"1234567.8", "1234567."},
    };
    for (const auto& [keys, expected] : cases) {
        QString amount;
        for (const QChar key : keys)
            amount = amountAfterKey(amount, key);
        EXPECT_EQ(amount, expected) << qPrintable(keys);
    }
}

class Bills : public OrderJourney {
protected:
    /// An expense when the amount is negative. Gives the entry's code.
    static QString addBill(double amount, const QString& order = "", DateTime time = DateTime::now(),
                           const char* holder = nullptr) {
        // The entry goes into the save without passing through a page and sends no request, so
        // saves() counts only what the pages send.
        const auto bill = std::make_shared<账单流水>();
        bill->金额 = std::abs(amount);
        // The sign lives in the type and the amount is stored without it. Zero would count as an
        // expense.
        bill->流水的类型 = amount > 0 ? 账单流水::流水类型::收入 : 账单流水::流水类型::支出;
        bill->所属档期码 = order;
        bill->操作时间 = time;
        if (holder)
            bill->账单所属账号 = holder;
        saveInfo().总账单流水.put(bill);
        return bill->code();
    }

    static std::shared_ptr<账单流水> bill(const QString& code) { return saveInfo().总账单流水.find(code); }

    List<账单流水> saves() {
        // Requests may still be under way after the last tap, so they are let through before the
        // server's list is read.
        drain();
        List<账单流水> sent;
        for (const auto& request : server.scriptRequests("SynchronizeBilling.php"))
            sent.push_back(std::make_shared<账单流水>(json::read<账单流水>(request.field("Json"))));
        return sent;
    }
};

TEST_F(Bills, TheTabShowsTheMonthNewestFirstAndStaffOnlyTheirOwn) {
    Device& user = logIn(demo::staff);
    user.tap("账单");
    // An empty month reads with half-width colons and a bare 0, a filled one with full-width
    // colons and two decimals.
    EXPECT_TRUE(user.reads("收入与支出", "支出:0    收入:0"));
    EXPECT_TRUE(user.sees("账单列表视图 > 空状态"));

    // The two entries sit on the first and the last minute of April, and the ones further down
    // just outside it or in April of another year. Only 1,234.50 and 20.00 may be summed. No order
    // has the code GONE00, so that entry must read as one without an order.
    const QString early = addBill(1234.5, addOrder(), {2024, 4, 1}),
                  late = addBill(-20, "GONE00", {2024, 4, 30, 23, 59});
    const QString foreign = addBill(500, "", {2024, 4, 9}, demo::owner.phone);
    addBill(7, "", {2024, 3, 31, 23, 59});
    addBill(9, "", {2023, 4, 10});
    // The entries were added behind the page's back; leaving the tab and returning makes it show
    // them.
    user.tap({"订单", "账单"});
    EXPECT_TRUE(user.reads("收入与支出", "支出：20.00    收入：1,234.50"));
    EXPECT_LT(user.place(late).y(), user.place(early).y());
    EXPECT_TRUE(user.reads(early + " > 金额", "+1,234.50"));
    EXPECT_TRUE(user.reads(early + " > 日期标题", "2024/05/01"));
    EXPECT_TRUE(user.reads(late + " > 日期标题", "无关联订单"));
    EXPECT_TRUE(user.misses(foreign));

    // An administrator sees the entries of others, but still gets no buttons to edit or delete
    // them.
    GameManager::Sl实例->企业内权限 = 企业内权限::管理员;
    user.tap({"订单", "账单", qPrintable(foreign)});
    EXPECT_TRUE(user.reads("收入支出t", "+500.00"));
    EXPECT_TRUE(user.misses("流水账单详情 > 编辑"));
    EXPECT_TRUE(user.misses("流水账单详情 > 删除"));
    user.back();

    UIManager::Sl实例->账单流水页面->锁定账单位置(*bill(early));
    EXPECT_TRUE(user.sees(early + " > 定位效果"));
    // March holds only the 7 from its last minute, so the filter has to move the totals along with
    // the list.
    user.tap({"日期筛选btn", "月 > 3月", "确认"});
    EXPECT_TRUE(user.reads("日期ui显示", "2024-3"));
    EXPECT_TRUE(user.reads("收入与支出", "支出：0.00    收入：7.00"));
}

TEST_F(Bills, AnEntryIsSavedOnceAndOnlyTheFirstIncomeAnnouncesTheOrder) {
    OtherDevice& boss = logInOther(demo::owner);
    Device& user = logIn(demo::staff);
    const QString order = addOrder();
    user.tap({"账单", "创建新账单", "键盘数字区 > 0", "右上角保存"});
    EXPECT_EQ(user.toasts, QStringList{"金额至最小为0.01"});

    user.tap({"档期详情btn", "2024-05-01", "进入档期详情"});
    typeAmount(user, "99.95<");
    // Markup in a note has to appear as typed, not as formatting.
    user.type("备注", "<b>定金");
    EXPECT_TRUE(user.reads("总收入", "99.90"));
    账单详情& page = *UIManager::Sl实例->top<账单详情>();
    // The second call stands for a double tap. It must neither add a second entry nor send a
    // second request.
    page.完成流水编辑();
    page.完成流水编辑();
    EXPECT_TRUE(user.reads("收入与支出", "支出：0.00    收入：99.90"));
    EXPECT_TRUE(user.sees("<b>定金"));
    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]->金额, 99.9);
    EXPECT_EQ(sent[0]->所属档期码, order);

    // Another income for the same order: 99.90 + 7,000 = 7,099.90. The other device is told of
    // this one as income, while the order itself stays announced once, by the first.
    openPage<账单详情>().设置关联档期(*local(order));
    typeAmount(user, "7000");
    user.tap("确定");
    EXPECT_TRUE(user.reads("收入与支出", "支出：0.00    收入：7,099.90"));

    boss.tap("通知");
    EXPECT_TRUE(boss.sees("未读列表 > 新增收入 7000 元"));
    EXPECT_TRUE(boss.sees("未读列表 > 新增一个订单"));
    EXPECT_EQ(boss.count("未读列表 > 新增一个订单"), 1);
    boss.tap("账单");
    EXPECT_TRUE(boss.reads("收入与支出", "支出：0.00    收入：7,099.90"));
}

TEST_F(Bills, EditingShowsTheTotalsAsTheyWillBeAndMovesTheEntryToThisMonth) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), edited = addBill(100, order, {2024, 3, 5}), other = addBill(200, order);
    addBill(-40, order);
    账单详情& page = openPage<账单详情>();
    page.修改流水(*bill(edited));
    // The edited 100 counts as 150 before it is saved: 150 + 200 = 350. As an expense it leaves
    // 200 of income and joins the 40 spent: 190.
    ui::Label(page.child("金额")).setText("150"); // While the totals still count up.
    user.settle();
    EXPECT_EQ(user.text("总收入"), "350.00");
    EXPECT_EQ(user.text("报价表金额"), "12,800.00");
    user.tap("支出开关");
    EXPECT_TRUE(user.reads("总收入", "200.00"));
    EXPECT_TRUE(user.reads("总支出", "190.00"));

    user.tap({"档期下订单", qPrintable(other + " > 删除"), "对话框 > 确定"});
    EXPECT_TRUE(user.misses(other));
    user.back();
    EXPECT_TRUE(user.reads("总收入", "0.00"));

    // The save now holds another object under the same code, so the editor's own pointer no longer
    // is the saved entry. Saving has to reach the new one.
    saveInfo().总账单流水.put(std::make_shared<账单流水>(*bill(edited))); // As live sync does.
    user.tap({"更多", "取消订单关联", "确定", "账单"});
    EXPECT_TRUE(user.reads(edited + " > 金额", "-150.00"));
    EXPECT_TRUE(user.reads(edited + " > 日期标题", "无关联订单"));
    // One request, for the edit; the deletion does not go through this script. The edited entry
    // and the expense of 40 remain.
    EXPECT_EQ(saves().size(), 1U);
    EXPECT_EQ(saveInfo().总账单流水.size(), 2U);
}

TEST_F(Bills, SavingBringsBackNeitherADeletedEntryNorADeletedOrder) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), code = addBill(100, order);
    user.tap({"账单", qPrintable(code), "编辑"});
    // The entry vanishes while its editor is open. Saving must report that and not put it back.
    saveInfo().总账单流水.remove(code);
    user.tap("确定");
    EXPECT_TRUE(user.sees("账目不存在"));
    user.tap("对话框 > 确定");
    EXPECT_TRUE(user.reads("收入与支出", "支出:0    收入:0"));

    openPage<账单详情>().设置关联档期(*local(order));
    typeAmount(user, "5");
    // The same for a new entry whose order vanishes before it is saved: nothing is stored and
    // nothing sent.
    saveInfo().总档期.remove(order);
    user.tap("确定");
    EXPECT_TRUE(user.sees("订单不存在"));
    EXPECT_TRUE(saves().empty());
    EXPECT_TRUE(saveInfo().总账单流水.empty());
}

TEST_F(Bills, TheSheetSumsUpTheOrderAndDeletesTheEntry) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), expense = addBill(-300, order);
    addBill(5000, order);
    user.tap({"账单", qPrintable(expense)});
    // The sheet opened from one entry sums up its whole order: 5,000.00 came in, while the entry
    // itself is the -300.00.
    EXPECT_TRUE(user.reads("仪式日期", "2024年5月1日    三月廿三"));
    EXPECT_TRUE(user.reads("总收入t", "5,000.00"));
    EXPECT_TRUE(user.reads("收入支出t", "-300.00"));
    user.tap("收起");
    EXPECT_TRUE(user.misses("总收入t"));

    user.tap({"流水账单详情 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(user.reads("收入与支出", "支出：0.00    收入：5,000.00"));
    drain();
    ASSERT_EQ(server.scriptRequests("DeleteBilling.php").size(), 1);
    EXPECT_EQ(server.scriptRequests("DeleteBilling.php")[0].field("唯一码"), expense);
}

TEST_F(Bills, AnEntryOpensNoWayIntoAnOrderThatWasHandedOver) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), own = addBill(100, order);
    const QString foreign = addBill(900, order, DateTime::now(), demo::owner.phone);
    // From here the order belongs to someone else, while the staff member's own entry stays in
    // their list. The entry still opens, but the order's totals are masked and its bill list and
    // schedule stay shut.
    local(order)->归属账号 = demo::owner.phone;
    user.tap({"账单", qPrintable(own)});
    EXPECT_TRUE(user.reads("总收入t", "***"));
    user.tap("编辑");
    typeAmount(user, "0");
    EXPECT_TRUE(user.reads("总收入", "***"));
    EXPECT_TRUE(user.misses("档期下订单"));
    user.tap("档期详情btn");
    EXPECT_TRUE(user.sees("暂无权限"));
    user.tap({"对话框 > 确定", "返回按钮"});

    GameManager::Sl实例->企业内权限 = 企业内权限::管理员;
    user.tap({qPrintable(own), "编辑"});
    // The masks are gone for an administrator: 100 + 900. The 0 typed earlier was dropped on
    // leaving the editor; kept, it would have made 1,900.
    EXPECT_TRUE(user.reads("总收入", "1,000.00"));
    EXPECT_TRUE(user.misses("修改报价"));
    user.tap("档期下订单");
    // The other member's entry is listed but can neither be opened nor deleted.
    EXPECT_TRUE(user.has("账单记录详情 > " + foreign, "enabled", false));
    EXPECT_TRUE(user.misses(foreign + " > 删除"));
}

TEST_F(Bills, TheEditorChangesTheQuoteLoadsAnotherEntryAndClosesWithItsOrder) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), expense = addBill(-40, order);
    openPage<账单详情>().设置关联档期(*local(order));
    // One press of the delete key takes the last digit off the quote: 12,800 becomes 1,280.
    user.tap({"修改报价", "全屏弹窗 > 键盘回删", "全屏弹窗 > 确定"});
    EXPECT_TRUE(user.reads("报价表金额", "1,280.00"));

    user.tap({"档期下订单", qPrintable(expense)});
    EXPECT_TRUE(user.has("支出开关", "checked", true));
    // Picking an entry from the list loads it into the editor that is already open, so no second
    // page is stacked on the first.
    EXPECT_EQ(UIManager::Sl实例->UI菜单().size(), 1U);

    user.tap({"档期详情btn", "更多3个点", "删除订单", "对话框 > 确定"});
    // Deleting the order closes the pages above it a little later, hence the wait. The entry
    // outlives the order and merely loses its link.
    EXPECT_TRUE(eventually([] { return UIManager::Sl实例->UI菜单().empty(); }));
    EXPECT_EQ(bill(expense)->所属档期码, "");
}

// Most entries have no order, so the buttons for one are made with the first order linked, and kept. The amount's bold
// font waits for the first key.
TEST_F(Bills, AnEntryMakesWhatAnOrderOrAnAmountNeedsOnlyOnceItHasOne) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder();
    auto& page = openPage<账单详情>();
    // Looked up in the object tree, where a hidden button would be found too, so this shows that
    // none has been made.
    for (const char* button : {"档期下订单", "修改报价"})
        EXPECT_FALSE(page.root().quickItem()->findChild<QQuickItem*>(button)) << button;
    EXPECT_TRUE(user.has("金额", "bold", false));
    typeAmount(user, "5");
    EXPECT_TRUE(user.has("金额", "bold", true));

    page.设置关联档期(*local(order));
    // Unlinking only hides the buttons. Linking again must bring back ones that still work.
    page.取消关联订单();
    EXPECT_TRUE(user.misses("修改报价"));
    page.设置关联档期(*local(order));
    user.tap({"修改报价", "全屏弹窗 > 键盘回删", "全屏弹窗 > 确定"});
    EXPECT_TRUE(user.reads("报价表金额", "1,280.00"));
}

TEST_F(Bills, TheOrderShowsWhatWasEditedFromItsBillList) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), code = addBill(500, order);
    openSchedule(local(order));
    user.tap({"查看档期流水详情", qPrintable(code)});
    typeAmount(user, "0");
    user.tap("确定");
    EXPECT_TRUE(user.reads("已收", "5000.00"));
}

TEST_F(Bills, AnOrderThatIsTakenAwayLeavesNoFiguresOnScreen) {
    Device& user = logIn(demo::staff);
    const QString order = addOrder(), code = addBill(500, order);
    // Sends a changed copy through the handler for live sync. Changing the local order itself
    // would alter it before the pages hear of it.
    const auto handTo = [&](const demo::Account& member) {
        档期信息 copy = *local(order);
        copy.归属账号 = member.phone;
        其他用户修改调用刷新功能::apply(
            企业版Socket通讯内容Json::toAll(企业版刷新分类::档期数据同步, {json::write(copy)}));
    };
    openPage<账单详情>().修改流水(*bill(code));
    EXPECT_TRUE(user.reads("报价表金额", "12,800.00"));
    handTo(demo::owner);
    // The open editor has to mask the quote at once, without being opened anew.
    EXPECT_TRUE(user.reads("报价表金额", "***"));
    user.back();

    handTo(demo::staff);
    openSchedule(local(order));
    user.tap("查看档期流水详情");
    EXPECT_TRUE(user.sees("账单记录详情"));
    handTo(demo::owner);
    // The bill list has nothing left that may be shown, so it closes instead of masking its
    // figures.
    EXPECT_TRUE(user.misses("账单记录详情"));
}

using BillsGallery = Journey;

// Runs on the fixture's own demo data, which includes the entry B00001.
TEST_F(BillsGallery, Pages) {
    Device& user = logIn();
    user.tap("账单");
    user.screenshot("账单");
    ui::create<流水账单详情>(*saveInfo().总账单流水.find("B00001"));
    user.screenshot("账目");
    user.tap("编辑");
    user.screenshot("修改账目");
    user.tap("档期下订单");
    user.screenshot("账单记录");
    user.back();
    user.back();
    user.tap("创建新账单");
    user.screenshot("记一笔");
}

using ExtremesGallery = Bills;

TEST_F(ExtremesGallery, EmptyListsAndLongTexts) {
    Device& user = logIn(demo::staff);
    user.tap("账单");
    user.screenshot("空-账单");
    user.tap("订单");
    user.screenshot("空-日历");
    user.tap("切换到流表");
    user.screenshot("空-流表");

    const QString text = QString("阿卜杜热合曼·买买提艾力").repeated(4), code = addOrder(text);
    档期信息& order = *local(code);
    order.档期办事日期 = {2024, 12, 28};
    // The largest 32-bit integer, for the widest quote. The entries below use 99999999, the most
    // that the keypad's eight characters can hold.
    order.报价表.快捷修改总报价(2147483647);
    order.信息表.新娘 = order.信息表.酒店 = order.信息表.新娘地址 = text;
    order.信息表.备注 = {{text, text.repeated(3)}, {text + "2", ""}, {"三" + text, ""}};
    const QString entry = addBill(99999999, code);
    bill(entry)->备注 = bill(entry)->账单所属账号_昵称 = text;
    addBill(-99999999, code);

    // The order was changed in place, so switching the view away and back makes the list show the
    // new values.
    user.tap({"切换到日历", "切换到流表"});
    user.screenshot("长-流表");
    user.tap("进入档期详情");
    user.screenshot("长-详情");
    user.tap("更多3个点");
    user.screenshot("长-更多");
    user.tap("转移订单");
    user.screenshot("长-转让");
    user.back();
    user.tap("编辑备注");
    user.screenshot("长-备注");
    user.back();
    user.tap("信息卡片Btn");
    user.screenshot("长-基本信息");
    user.back();
    user.tap("查看档期流水详情");
    user.screenshot("长-账单记录");
    user.back();
    user.back();
    user.tap("账单");
    user.screenshot("长-账单");
    user.tap(entry);
    user.screenshot("长-账目");
    user.tap({"编辑", "更多"});
    user.screenshot("长-修改账目");
}

} // namespace
} // namespace tavo::test
