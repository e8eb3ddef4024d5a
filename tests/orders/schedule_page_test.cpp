/*
 * Drives the page of one order, and the form for a new one, as a signed-in user would, and checks
 * the screen, the local order book and the server's copy. The first fixture signs in, creates an
 * order and opens it; its tests may then swap the record underneath the open page. Typed edits
 * reach the local record at once but the server only through a queue, so the tests drain that
 * queue before they count posts.
 */
#include "driver/finger.h"
#include "order_journey.h"
#include "orders/new_order_page.h"
#include "orders/schedule_page.h"
#include "toolkit/theme_values.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

class SchedulePage : public OrderJourney {
protected:
    void open(const demo::Account& account = demo::staff) {
        user = &logIn(account);
        code = addOrder();
        openSchedule(local(code));
    }

    /// Puts a changed copy in the record's place, as live sync does.
    void replace(const std::function<void(档期信息&)>& change) const {
        // Changing a copy leaves the old object as it was for whoever still holds it, so a page
        // must look the order up again to see the change.
        const auto copy = std::make_shared<档期信息>(*local(code));
        change(*copy);
        saveInfo().总档期.put(copy);
    }

    Device* user = nullptr;
    QString code;
};

TEST_F(SchedulePage, ShowsTheOrderAndDials) {
    open();
    for (const char* text :
         {"2024/05/01 陈嘉树&林晚晴", "12800.00", "0.00", "意向", "2024年5月1日", "三月廿三", "11:30", "诺"})
        EXPECT_TRUE(user->sees(QString("软件次页面 > ") + text));
    user->drag("备注_手势滑动组件", {-190, 0});
    EXPECT_TRUE(user->has("备注标题Content > 备注2", "checked", true));
    user->tap("电话1");
    EXPECT_EQ(user->desktop.opened, QStringList{"tel:13900000003"});
}

TEST_F(SchedulePage, LeadsToItsBillsLikesAndDesigns) {
    open();
    for (const char* entry : {"喜欢列表", "设计效果图", "记一笔"}) {
        user->tap(entry);
        EXPECT_TRUE(user->misses("总滑动页面")) << entry;
        user->back();
    }
    user->tap("查看档期流水详情");
    EXPECT_TRUE(user->sees("账单记录详情"));
}

TEST_F(SchedulePage, StaffCannotOpenAnotherMembersOrder) {
    user = &logIn(demo::staff);
    code = addOrder();
    // This object predates the replacement and still names the staff member as its owner. Opening
    // it must fail all the same: the right to open depends on the record now in the order book.
    const auto held = local(code);
    replace([](档期信息& schedule) { schedule.归属账号 = demo::owner.phone; });
    EXPECT_EQ(openSchedule(held), nullptr);
    EXPECT_TRUE(user->sees("只有管理员和老板才可以查看他人订单！"));
}

TEST_F(SchedulePage, TheKeypadKeepsTo32BitsAndSavesOnTheCurrentRecord) {
    open();
    local(code)->报价表.快捷修改总报价(-5);
    user->tap({"修改报价", "键盘回删", "键盘数字区 > 确定"});
    EXPECT_TRUE(user->misses("键盘数字区"));
    EXPECT_EQ(local(code)->报价表.get报价总价(), 0);

    user->tap("修改报价");
    // Nine digits make 214748364; the 8 after them would give 2147483648, one more than a signed
    // 32-bit number holds. The amount must not wrap round, and ends at 2147483647.
    for (const QChar digit : QString("214748364871"))
        user->tap(QString("键盘数字区 > ") + digit);
    EXPECT_TRUE(user->reads("金额", "2147483647"));
    // The record is replaced while the keypad is open. Confirming must set the quote on the new
    // object, or this hotel would be lost.
    replace([](档期信息& schedule) { schedule.信息表.酒店 = "云顶"; });
    user->tap("键盘数字区 > 确定");
    EXPECT_TRUE(user->sees("2,147,483,647.00"));
    drain();
    EXPECT_EQ(stored(code)->报价表.get报价总价(), 2147483647);
    EXPECT_EQ(stored(code)->信息表.酒店, "云顶");
}

TEST_F(SchedulePage, OnlyTheEditedFieldsAreLaidOverAReplacedRecord) {
    open();
    user->tap("信息卡片Btn");
    user->type("联系人2名字", "许知意");
    EXPECT_EQ(local(code)->信息表.新娘, "许知意");
    // The copied record already holds the typed name, so the bride is set back, as if the copy
    // came from a device that never saw the edit. Saving must lay that one field over it and keep
    // the new hotel and the quote of 9000.
    replace([](档期信息& schedule) {
        schedule.信息表.新娘 = "林晚晴";
        schedule.信息表.酒店 = "云顶";
        schedule.报价表.快捷修改总报价(9000);
    });
    user->tap("保存");
    drain();
    EXPECT_EQ(posts(), 1);
    EXPECT_EQ(stored(code)->信息表.新娘, "许知意");
    EXPECT_EQ(stored(code)->信息表.酒店, "云顶");
    EXPECT_EQ(stored(code)->报价表.get报价总价(), 9000);
}

TEST_F(SchedulePage, ATapOnARowsCaptionGoesToItsField) {
    open();
    user->tap({"信息卡片Btn", "联系人1昵称"});
    EXPECT_TRUE(user->has("联系人1名字", "activeFocus", true));
    const QRectF field = user->place("酒店");
    user->tapAt({field.left() - 30, field.center().y()});
    EXPECT_TRUE(user->has("酒店", "activeFocus", true));
    EXPECT_TRUE(user->has("联系人1名字", "activeFocus", false));
}

TEST_F(SchedulePage, ASaveSendsNothingWithoutAChangeOrAfterATransfer) {
    open();
    user->tap("信息卡片Btn");
    // Typing a digit and clearing it leaves the record as it was, so the first save has nothing to
    // send. The second has a real change, but the order belongs to another account by then.
    user->type("联系人2电话", "1");
    user->type("联系人2电话", "");
    user->tap({"保存", "信息卡片Btn"});
    user->type("联系人2名字", "许知意");
    replace([](档期信息& schedule) { schedule.归属账号 = demo::owner.phone; });
    user->tap("保存");
    EXPECT_TRUE(user->sees("不能编辑别人的订单！"));
    drain();
    EXPECT_EQ(posts(), 0);
}

TEST_F(SchedulePage, ADeletedNoteComesBackOnTheServerWhenTheEditIsGivenUp) {
    open();
    const 基础信息 before = local(code)->信息表;
    user->tap("编辑备注");
    user->type("新备注#1 > 备注内容 > 内容", "二十桌");
    // Confirming a deletion sends the notes without a save, including the text typed just before,
    // so the server is left with 备注2 alone.
    user->tap({"新备注#0 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(user->misses("新备注#1"));
    drain();
    EXPECT_EQ(stored(code)->信息表.备注, (OrderedMap<QString, QString>{{"备注2", "二十桌"}}));
    user->tap("新备注#0 > 删除");
    EXPECT_TRUE(user->sees("至少需要一个备注"));
    user->tap("对话框 > 确定");

    // Even an unchanged copy is a new object. Giving up the edit must restore the notes on that
    // one, and send them again because the deletion has already reached the server.
    replace([](档期信息&) {});
    user->back();
    EXPECT_TRUE(user->misses("备注卡片版"));
    drain();
    EXPECT_EQ(local(code)->信息表, before);
    EXPECT_EQ(stored(code)->信息表, before);
}

TEST_F(SchedulePage, NotesKeepTheirPlaceAndDistinctTitlesUpToFive) {
    open();
    user->tap({"编辑备注", "添加新备注", "添加新备注", "添加新备注"});
    EXPECT_TRUE(user->has("添加新备注", "enabled", false));
    user->type("新备注#0 > 名称 > 内容", "备注4");
    // The new title is already taken by an added note, so the clock's time of 10:00 is appended to
    // it. The renamed note still stays first.
    EXPECT_EQ(local(code)->信息表.备注.keys(),
              (std::vector<QString>{"备注410/00/00", "备注2", "备注3", "备注4", "备注5"}));
}

TEST_F(SchedulePage, ClosesItselfOnceTheOrderIsDeleted) {
    open();
    user->tap({"更多3个点", "删除订单", "对话框 > 确定"});
    EXPECT_TRUE(user->misses("总滑动页面"));
    EXPECT_FALSE(local(code));
    EXPECT_FALSE(stored(code));
}

TEST_F(SchedulePage, AFailedListingOfItsFilesLeavesTheOrderAndSaysSo) {
    open();
    server.fail("Getmuluwenjian", 1);
    user->tap({"更多3个点", "删除订单", "对话框 > 确定"});
    EXPECT_TRUE(user->sees("删除失败"));
    user->tap("对话框 > 确定");
    EXPECT_TRUE(user->sees("总滑动页面"));
    EXPECT_TRUE(user->misses("删除中..."));
    drain();
    EXPECT_TRUE(local(code));
    EXPECT_TRUE(stored(code));
}

TEST_F(SchedulePage, AnOrderTransferredFromTheSearchIsMaskedThere) {
    user = &logIn(demo::staff);
    addOrder();
    user->tap({"订单", "搜索档期"});
    user->type("搜索框", "陈");
    user->key(Qt::Key_Return);
    user->tap({"软件次页面 > 进入档期详情", "更多3个点", "转移订单", demo::administrator.nickname, "对话框 > 确定"});
    EXPECT_TRUE(user->sees("软件次页面 > 已收 ***"));
}

TEST_F(SchedulePage, TheDateAndTheTimeArePicked) {
    open();
    user->tap({"信息卡片Btn", "修改档期日期"});
    EXPECT_TRUE(user->sees("日历 > 2024年5月"));
    user->drag("日历 > Container", {-0.48 * user->place("日历 > Container").width(), 0});
    EXPECT_TRUE(user->sees("日历 > 2024年6月"));
    // 27 May is a leading day on June's page. Tapping it must turn back to May, since the 18th,
    // tapped next, is not on June's page.
    user->tap({"Calendar2 > 2024-05-27", "Calendar2 > 2024-05-18", "确认日期"});
    EXPECT_TRUE(user->reads("档期日期", "2024年05月18日"));
    user->tap({"修改仪式时间", "小时 > 09", "全屏弹窗 > 确认", "保存"});
    EXPECT_TRUE(user->sees("总滑动页面 > 09:30"));
    drain();
    EXPECT_EQ(stored(code)->档期办事日期, DateTime(2024, 5, 18));
    // The time is kept on a fixed date, 1 January 2024, apart from the order's own. Picking hour
    // 09 leaves the minutes of 11:30 alone.
    EXPECT_EQ(stored(code)->仪式时间, DateTime(2024, 1, 1, 9, 30));

    user->tap({"信息卡片Btn", "修改档期日期", "设置为未定", "保存"});
    EXPECT_TRUE(user->sees("未定档期 陈嘉树&林晚晴"));
    EXPECT_EQ(local(code)->档期办事日期, DateTime::max());
}

using ScheduleGallery = SchedulePage;

TEST_F(ScheduleGallery, DetailEditsAndNewOrder) {
    open();
    user->screenshot("订单详情");
    user->tap("修改报价");
    user->screenshot("修改报价");
    user->tap({"全屏弹窗 > 取消", "信息卡片Btn"});
    user->screenshot("修改基本信息");
    user->tap("修改档期日期");
    user->screenshot("档期日期选择");
    user->tap({"确认日期", "保存", "编辑备注"});
    user->screenshot("修改备注");
    openPage<新建订单>();
    user->type("软件次页面 > 报价", "28800");
    user->screenshot("新建订单");
}

using NewOrder = OrderJourney;

// The form opens with a dozen fields, and a box that none of them shows costs as much as a label.
TEST_F(NewOrder, ItsFieldsMakeNoBoxThatTheyHide) {
    logIn(demo::staff);
    const auto& page = openPage<新建订单>();
    int fields = 0;
    for (const QQuickItem* item : page.root().quickItem()->findChildren<QQuickItem*>()) {
        if (!item->inherits("QQuickTextField"))
            continue;
        ++fields;
        const auto* box = item->property("background").value<QQuickItem*>();
        EXPECT_TRUE(!box || box->isVisible()) << item->objectName().toStdString();
    }
    // Without this the loop would pass even if it had found no fields to check.
    EXPECT_GE(fields, 12);
}

// The rows press on the control's own background; one that leads nowhere, and hands a tap to its field, stays plain.
TEST_F(NewOrder, OnlyARowThatLeadsSomewhereLooksPressed) {
    Device& user = logIn(demo::staff);
    const auto& page = openPage<新建订单>();
    const auto colourWhilePressed = [&](const char* name, double left) {
        const QQuickItem* item = page.root().quickItem()->findChild<QQuickItem*>(name);
        // The date entry is itself the row, while a text field sits two levels below the row whose
        // background is read.
        const QQuickItem* row = item->objectName() == "修改档期日期" ? item : item->parentItem()->parentItem();
        const QRectF place = user.place(name);
        const QPointF point(place.left() + left, place.center().y());
        finger::press(point);
        // The colour is read while the finger is still down; lifting it afterwards lets the next
        // press start afresh.
        pass(300ms);
        const auto colour = row->property("background").value<QQuickItem*>()->property("color").value<QColor>();
        finger::release(point);
        return colour;
    };
    EXPECT_EQ(colourWhilePressed("联系人1电话", -30).alpha(), 0);
    EXPECT_EQ(colourWhilePressed("修改档期日期", 20), ui::themeValues().press);
}

TEST_F(NewOrder, IsMadeOnceAndTakesOnlySoundAmounts) {
    Device& user = logIn(demo::staff);
    int created = 0;
    auto& page = openPage<新建订单>([&](const auto&) { ++created; });
    user.type("报价", "12000.5");
    user.type("收入", "99.9");
    user.type("支出", "-300");
    const ui::Button create = page.child("创建档期");
    create.click();
    create.click();
    EXPECT_TRUE(user.misses("创建档期"));

    EXPECT_EQ(created, 1);
    ASSERT_EQ(saveInfo().总档期.size(), 1U);
    // Only the income of 99.9 becomes a bill. The expense of -300 makes none, and the quote of
    // 12000.5, not being a whole number, is stored as 0.
    ASSERT_EQ(saveInfo().总账单流水.size(), 1U);
    EXPECT_EQ(saveInfo().总账单流水[0]->金额, 99.9);
    const 档期信息& order = *saveInfo().总档期[0];
    EXPECT_EQ(order.报价表.get报价总价(), 0);
    EXPECT_EQ(order.档期办事日期, DateTime(2024, 4, 20));
    EXPECT_EQ(order.信息表.备注, 基础信息().备注);
}

} // namespace
} // namespace tavo::test
