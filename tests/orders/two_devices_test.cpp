// The order book as a staff member works it, with the enterprise's owner looking on from another device.
#include "link/agreement_type.h"
#include "order_journey.h"
#include "orders/customer_stages_page.h"
#include "platform/json/value.h"
#include "shell/ui_manager.h"

namespace tavo::test {
namespace {

// The staff member works on the device of this process, so local() and UIManager show that side
// only; the owner's side can be checked only through what that device displays. Both are signed in
// before a test's body runs, so each change made there can reach the owner live.
class TwoDevices : public OrderJourney {
protected:
    static void showMayDay(User& user) { user.tap({"底部导航 > 订单", "Calendar2 > 2024-05-01"}); }

    // Finds the order in the list of the chosen day, so showMayDay() has to come first for the
    // same user.
    static void openOrder(User& user, const QString& groom = "陈嘉树") { user.tap("日期日历 > " + groom); }

    /// Waits until the server has stored so many notices, and gives their titles.
    QStringList notices(qsizetype count) {
        QStringList titles;
        // Waits for at least that many but lists all that have arrived, so a surplus notice makes
        // the caller's comparison fail.
        EXPECT_TRUE(eventually([&] { return relayed().size() >= count; }));
        for (const auto& frame : relayed())
            titles << json::Value::parse(frame.text())["通知"]["标题"].as<QString>();
        return titles;
    }

    QList<services::ReceivedFrame> relayed() { return server.frames(int(AgreementType::TavO企业版解析通知)); }
    qsizetype liveSyncs() { return server.frames(1011).size(); }

    Device& staff = logIn(demo::staff);
    // A pointer, because a test may quit this device and go on with another one in its place.
    OtherDevice* owner = &logInOther(demo::owner);
};

TEST_F(TwoDevices, AnOrderIsCreatedPaidAndCompleted) {
    showMayDay(staff);
    staff.tap("创建档期");
    EXPECT_TRUE(staff.reads("档期日期", "2024年5月1日"));
    staff.type("联系人1名字", "陈嘉树");
    staff.type("联系人2名字", "林晚晴");
    staff.type("软件次页面 > 报价", "12000");
    staff.type("软件次页面 > 收入", "5000");
    staff.type("软件次页面 > 支出", "300");
    staff.type("支出备注", "花材");
    staff.tap("创建订单");

    const auto expectOrder = [](User& user) {
        EXPECT_TRUE(user.sees("2024-05-01 > 劳动节"));
        EXPECT_TRUE(user.has("2024-05-01 > 单量", "color", QColor(Qt::green)));
        // 5000 received of 12000 is 41.7%, shown as 42%; the expense of 300 does not lower it.
        for (const char* text : {"2024年5月1日", "三月廿三", "报价确认", "已收 42%"})
            EXPECT_TRUE(user.sees(QString("进入档期详情 > ") + text));
        EXPECT_EQ(user.count("进入档期详情"), 1);
    };
    EXPECT_TRUE(staff.misses("创建订单"));
    expectOrder(staff);
    owner->tap("底部导航 > 通知");
    for (const char* title : {"新增收入 5000 元", "新增支出 300 元", "新增一个订单"})
        EXPECT_TRUE(owner->sees(title));
    showMayDay(*owner);
    expectOrder(*owner);

    // The new device was not there for the live notices, so it depends on what the server has
    // stored. Draining first makes sure that everything has arrived before it signs in.
    drain();
    quit(*owner);
    owner = &logInOther(demo::owner, "tablet");
    showMayDay(*owner);
    expectOrder(*owner);

    openOrder(staff);
    staff.tap({"记一笔", "键盘数字区 > 7", "键盘数字区 > 0", "键盘数字区 > 0", "键盘数字区 > 0", "右上角保存"});
    // Matches count from 0, so this asks for a second 12000.00 beside the quote: the sum received,
    // 5000 + 7000.
    EXPECT_TRUE(staff.sees("总滑动页面 > 12000.00#1"));
    EXPECT_TRUE(staff.misses("右上角保存"));
    staff.back();
    staff.tap("底部导航 > 账单");
    EXPECT_TRUE(staff.reads("日期ui显示", "2024-4"));
    EXPECT_TRUE(staff.reads("收入与支出", "支出：300.00    收入：12,000.00"));
    staff.tap({"*花材", "流水账单详情 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(staff.reads("收入与支出", "支出：0.00    收入：12,000.00"));
    drain();
    owner->tap("底部导航 > 账单");
    EXPECT_TRUE(owner->reads("收入与支出", "支出：0.00    收入：12,000.00"));

    // Nobody edits the order here. It is paid in full, and the coming of its day alone turns its
    // stage to 完成.
    setClock({2024, 5, 1, 9, 0});
    staff.tap("底部导航 > 订单");
    EXPECT_TRUE(staff.sees("进入档期详情 > 完成"));
    openOrder(staff);
    EXPECT_TRUE(staff.reads("小标签组", "完成"));
}

TEST_F(TwoDevices, AnEditIsSentOnlyWhenItIsSaved) {
    const QString code = addOrder();
    showMayDay(*owner);
    openOrder(*owner);
    showMayDay(staff);
    openOrder(staff);
    // Forgets what opening the pages requested, so that the counts below cover the edits alone.
    server.forgetReceived();

    staff.tap("信息卡片Btn");
    staff.type("湖畔花园酒店", "云顶");
    // The edit is in the local record before any save, so going back has to undo it there as well
    // as on the page.
    EXPECT_EQ(local(code)->信息表.酒店, "云顶");
    staff.back();
    EXPECT_TRUE(staff.misses("保存"));
    EXPECT_TRUE(staff.reads("酒店地址", "湖畔花园酒店"));
    EXPECT_EQ(local(code)->信息表.酒店, "湖畔花园酒店");
    drain();
    EXPECT_EQ(server.scriptRequests().size(), 1) << "only the one that drained the queue";

    staff.tap({"编辑备注", "添加新备注"});
    staff.type("新备注#2 > 备注内容 > 内容", "加一个签到台");
    staff.tap("保存");
    EXPECT_TRUE(staff.sees("备注标题Content > 备注3"));
    EXPECT_TRUE(owner->sees("备注标题Content > 备注3"));
    EXPECT_TRUE(owner->has("编辑备注", "enabled", false));
    drain();
    EXPECT_EQ(notices(1), QStringList{"备注更新"});
    EXPECT_EQ(posts(), 1);
    EXPECT_EQ(liveSyncs(), 1);
}

TEST_F(TwoDevices, ATransferredOrderIsClosedToItsFormerOwner) {
    const QString code = addOrder();
    showMayDay(staff);
    openOrder(staff);
    staff.tap({"更多3个点", "转移订单", demo::administrator.nickname, "对话框 > 确定"});
    // The transfer closes the order's page by itself, which leaves no page on top of the main one.
    EXPECT_TRUE(eventually([] { return !UIManager::Sl实例->top(); }));
    EXPECT_TRUE(staff.sees("已收 ***"));
    EXPECT_TRUE(staff.has("进入档期详情", "masked", true));
    staff.tapAt(staff.place("进入档期详情").center());
    EXPECT_EQ(UIManager::Sl实例->top(), nullptr);
    drain();
    EXPECT_EQ(stored(code)->归属账号, demo::administrator.phone);
    EXPECT_EQ(local(code)->Get浏览记录()->归属账号, demo::administrator.phone);
    owner->tap("底部导航 > 通知");
    EXPECT_TRUE(owner->sees("一诺的—个订单已转让给了李芳—陈嘉树&林晚晴"));
}

TEST_F(TwoDevices, FoundOrdersThatTheOwnerTakesAwayGreyInTheSearch) {
    addOrder();
    addOrder("陈以安");
    const auto handOver = [&](const QString& groom) {
        showMayDay(*owner);
        openOrder(*owner, groom);
        owner->tap({"更多3个点", "转移订单", demo::administrator.nickname, "对话框 > 确定"});
        EXPECT_TRUE(owner->reads("归属人昵称", "芳"));
        owner->back();
    };
    const auto card = [](int row) { return QString("软件次页面 > 进入档期详情#%1").arg(row); };
    staff.tap({"底部导航 > 订单", "搜索档期"});
    staff.type("搜索框", "陈");
    // Opening the second result covers the search while the first order is handed over. The search
    // must have caught up when it is uncovered; the second handover then happens with it in view.
    staff.tap(card(1));
    handOver("陈嘉树");
    staff.back();
    EXPECT_TRUE(staff.has(card(0), "masked", true)) << "taken away while another page covered the search";
    EXPECT_TRUE(staff.sees(card(0) + " > 已收 ***"));
    EXPECT_TRUE(staff.has(card(1), "masked", false));

    handOver("陈以安");
    EXPECT_TRUE(staff.has(card(1), "masked", true));
    staff.tapAt(staff.place(card(1)).center());
    EXPECT_TRUE(staff.sees("主页搜索"));
    EXPECT_TRUE(staff.misses("总滑动页面"));
}

TEST_F(TwoDevices, AnOrderThatTheOwnerTakesAwayLeavesTheStaffMembersStages) {
    addOrder();
    openPage<我的订单四个客户类型>(0);
    EXPECT_TRUE(staff.sees("全部(1)"));
    showMayDay(*owner);
    openOrder(*owner);
    owner->tap({"更多3个点", "转移订单", demo::administrator.nickname, "对话框 > 确定"});
    // The open page has to recount by itself, from 1 to 0, as the staff member touches nothing
    // after the transfer.
    EXPECT_TRUE(staff.sees("全部(0)"));
    EXPECT_TRUE(staff.misses("陈嘉树"));
}

TEST_F(TwoDevices, AnOrderThatTheOwnerTakesAwayClosesOnTheStaffMember) {
    addOrder();
    // The two devices are of different types, so the list names their common base for the loop to
    // take both.
    for (User* user : std::initializer_list<User*>{&staff, owner}) {
        showMayDay(*user);
        openOrder(*user);
    }
    owner->tap({"更多3个点", "转移订单", demo::administrator.nickname, "对话框 > 确定"});
    EXPECT_TRUE(owner->reads("归属人昵称", "芳"));
    EXPECT_TRUE(staff.sees("暂无权限"));
    EXPECT_TRUE(staff.misses("总滑动页面"));
}

TEST_F(TwoDevices, SavingDoesNotBringADeletedOrderBack) {
    addOrder();
    const QString code = addOrder("周以安");
    showMayDay(staff);
    openOrder(staff, "周以安");
    staff.tap("信息卡片Btn");
    staff.type("联系人2名字", "许知意");

    showMayDay(*owner);
    openOrder(*owner, "周以安");
    owner->tap({"更多3个点", "删除订单", "对话框 > 确定"});
    EXPECT_TRUE(owner->misses("*周以安"));
    // The deletion must have reached this process before the save is tapped, or the save could
    // still find the order and post it.
    ASSERT_TRUE(eventually([&] { return !local(code); }));

    staff.tap("保存");
    EXPECT_TRUE(staff.sees("该订单已被删除!"));
    EXPECT_TRUE(staff.misses("*周以安"));
    drain();
    // No post at all is the point: one sent with the unsaved name could store the order anew.
    EXPECT_EQ(posts(), 0);
    EXPECT_FALSE(stored(code));
}

} // namespace
} // namespace tavo::test
