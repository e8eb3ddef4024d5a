/*
 * Checks the personal page: the figures of a month or a year, the entries that lead on from it,
 * the nickname and the company's details with its logo. The figures come from orders and bills put
 * straight into the saved data under a fixed clock, so they can be worked out by hand. The tests
 * of the nickname and the logo hold back or fail the server's answer to see that nothing is
 * announced too early, and one uses a second device to see the change arrive.
 */
#include "data/game_manager.h"
#include "host/outbox.h"
#include "journey/journey.h"
#include "shell/company_logo.h"
#include "shell/ui_manager.h"

namespace tavo::test {
namespace {

class Personal : public Journey {
protected:
    Personal() : Journey(Seed::Accounts) {}

    // The order counts by its creation date, and by its payment only if `paid` is given. The bill
    // is always 1234.5, whatever the quote, so sums of quotes and sums of income cannot be
    // confused.
    static void addOrder(const demo::Account& holder, int quote, DateTime created, std::optional<DateTime> paid = {}) {
        const auto order = std::make_shared<档期信息>();
        order->归属账号 = holder.phone;
        order->档期创建时间 = created;
        order->报价表.快捷修改总报价(quote);
        saveInfo().总档期.push_back(order);
        if (!paid)
            return;
        const auto bill = std::make_shared<账单流水>();
        bill->流水的类型 = 账单流水::流水类型::收入;
        bill->所属档期码 = order->code();
        bill->操作时间 = *paid;
        bill->金额 = 1234.5;
        saveInfo().总账单流水.push_back(bill);
    }

    // The clock makes May 2027 the current month. The payments on 1 May and on 31 May at 23:59 lie
    // at its two edges. Call this before opening the page, which is how both tests do it.
    void addOrders() {
        setClock({2027, 5, 15});
        addOrder(demo::owner, 2'000'000'001, {2027, 5, 1}, DateTime(2027, 5, 31, 23, 59));
        addOrder(demo::owner, 2'000'000'000, {2027, 5, 2});
        addOrder(demo::staff, 300, {2027, 4, 30}, DateTime(2027, 5, 1));
        addOrder(demo::staff, 50, {2026, 5, 3}, DateTime(2027, 1, 1));
    }
};

TEST_F(Personal, TheOwnerSeesTheEnterprisesMonthOrYear) {
    Device& user = logIn();
    addOrders();
    user.tap("我的");
    EXPECT_TRUE(user.reads("职位详情", "花间喜事 | 所有者"));
    EXPECT_TRUE(user.reads("第一个昵称字", "明"));
    // The orders paid in May add up to 2,000,000,001 + 300. Those created in May make
    // 4,000,000,001, more than a signed 32-bit number holds. Two bills of 1,234.50 give 2,469.00.
    EXPECT_TRUE(user.sees("2,000,000,301.00"));
    EXPECT_TRUE(user.sees("4,000,000,001.00"));
    EXPECT_TRUE(user.sees("2,469.00"));
    user.tap("年");
    // The year adds the order of 50, created in 2026 but paid in January 2027, and with it a third
    // bill.
    EXPECT_TRUE(user.sees("2,000,000,351.00"));
    EXPECT_TRUE(user.sees("3,703.50"));
    // Coming back to the tab starts at the month again.
    user.tap({"通知", "我的"});
    EXPECT_TRUE(user.sees("2,469.00"));
}

TEST_F(Personal, StaffSeeTheirOwnMonthAndNoMaterialEntries) {
    Device& user = logIn(demo::staff);
    addOrders();
    GameManager::Sl实例->企业内昵称 = "";
    user.tap("我的");
    // Of the staff member's own orders, the one of 300 was paid in May and none was created in
    // May, hence the zero.
    EXPECT_TRUE(user.sees("300.00"));
    EXPECT_TRUE(user.sees("0.00"));
    EXPECT_TRUE(user.reads("第一个昵称字", ""));
    for (const char* hidden : {"收入", "年月切换", "上传方案", "标签业务编辑", "传输列表", "打开小程序后台"})
        EXPECT_TRUE(user.misses(hidden));
}

TEST_F(Personal, PreviewsAndSharesTheMiniProgramEvenWithoutASharePicture) {
    Device& user = logIn();
    user.tap({"我的", "预览小程序", "对话框 > 确定", "模拟卡片 > 确定", "分享小程序"});
    ASSERT_TRUE(eventually([] { return !Outbox::records("share-mini-program").empty(); }));
    EXPECT_TRUE(user.sees(QString("*pages/index?scene=") + demo::owner.phone));
    EXPECT_EQ(Outbox::records("open-mini-program").size(), 1u);
}

TEST_F(Personal, EveryEntryLeadsToAPageAndTheGuardedOnesCheckTheRightAgain) {
    Device& user = logIn();
    user.tap("我的");
    // Each entry must put exactly one page on the stack; clearing it afterwards gives the next
    // entry the same start.
    for (const char* entry : {"意向客户", "完成订单", "上传方案", "公司方案", "标签业务编辑", "传输列表",
                              "打开小程序后台", "打开分享记录", "打开客户点赞记录"}) {
        user.tap(QString("我的页 > ") + entry);
        EXPECT_EQ(UIManager::Sl实例->UI菜单().size(), 1u) << entry;
        UIManager::Sl实例->清空所有次页();
    }
    // The right moves to someone else while the page is open and the entry still shows, so the
    // check has to happen at the tap.
    GameManager::Sl实例->设置企业素材管理员(demo::staff.phone);
    user.tap("我的页 > 上传方案");
    EXPECT_TRUE(user.sees("当前没有素材管理权限,请联系企业创始人！"));
}

using Nickname = Journey;

TEST_F(Nickname, ReachesTheUsersRecordsOnlyOnceTheServerHasIt) {
    Device& user = logIn(demo::staff);
    const auto holder = [] { return saveInfo().总档期.find(demo::imminentOrder.code())->归属人当前昵称; };
    // While the answer is held back, the page already shows the new nickname but the orders keep
    // the old one.
    server.hang("XiuGaiqiyenicheng");
    user.tap({"我的", "个人信息编辑"});
    user.type("企业内昵称", "");
    EXPECT_TRUE(user.has("保存", "enabled", false));
    user.type("企业内昵称", "赵小诺");
    user.tap("保存");
    EXPECT_TRUE(user.reads("昵称", "赵小诺"));
    EXPECT_NE(holder(), "赵小诺");

    server.clearFaults();
    EXPECT_TRUE(eventually([&] { return holder() == "赵小诺" && !server.frames(1011).isEmpty(); }));
}

class Company : public Personal {
protected:
    // The picture is wider than high, so the stored 128 × 128 shows that it was made square. The
    // pick has to be queued before the tap that asks for it.
    void pickGreenLogo(Device& user) {
        Picture picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::green);
        picture.save(folder.filePath("logo.png"));
        user.desktop.picks.push_back({folder.filePath("logo.png")});
        user.tap("更换企业LOGO");
    }

    static bool showsGreenLogo(User& user) {
        // Scaling to one pixel averages the whole logo. JPEG does not keep colours exactly, so the
        // test allows some distance from pure green.
        const QColor colour = user.property("公司LOGO", "picture").value<QImage>().scaled(1, 1).pixelColor(0, 0);
        return colour.green() > 240 && colour.red() < 20;
    }
};

TEST_F(Company, DetailsAndLogoReachAStaffMemberWhoCannotChangeThem) {
    Device& owner = logIn();
    OtherDevice& staff = logInOther(demo::staff);
    owner.tap({"我的", "进入设置页面", "企业信息设置"});
    pickGreenLogo(owner);
    owner.tap("确定");
    ASSERT_TRUE(eventually([&] { return !server.frames(1011).isEmpty(); }));
    EXPECT_TRUE(eventually([&] { return showsGreenLogo(owner); }));
    // Read only after the 1011 frame, which is sent once the upload is done. The bytes FF D8 open
    // every JPEG, although a PNG was picked.
    const QByteArray stored = server.object(logoKey()).value();
    EXPECT_TRUE(stored.startsWith("\xFF\xD8"));
    EXPECT_EQ(decodePicture(stored).size(), QSize(128, 128));

    // A signature with the separator would break the joined fields. It is refused with a dialog,
    // so the single 1006 frame below is that of the second signature.
    owner.type("公司签名", "a" + fieldSeparator);
    owner.tap({"保存btn", "对话框 > 确定"});
    owner.type("公司签名", "把心意办成喜事");
    owner.tap("保存btn");

    staff.tap({"通知", "未读列表 > 公司信息更新"});
    EXPECT_TRUE(staff.sees("把心意办成喜事"));
    EXPECT_TRUE(eventually([&] { return showsGreenLogo(staff); }));
    EXPECT_TRUE(staff.has("花间喜事", "readOnly", true));
    EXPECT_TRUE(staff.has("更换企业LOGO", "enabled", false));
    EXPECT_TRUE(staff.misses("照相机"));
    EXPECT_TRUE(staff.reads("保存btn", "返回"));

    const Config& config = GameManager::Sl实例->Cfg;
    ASSERT_EQ(server.frames(1006).size(), 1);
    EXPECT_EQ(server.frames(1006)[0].text(), joinFields({"花间喜事", "把心意办成喜事", config.电话, config.地址, ""}));
}

TEST_F(Company, AFailedLogoUploadIsToldAndNotAnnounced) {
    Device& user = logIn();
    user.tap({"我的", "进入设置页面", "企业信息设置"});
    // Fails the upload itself; neither the logo nor a frame about it may follow.
    server.fail("PUT /");
    pickGreenLogo(user);
    user.tap("确定");
    EXPECT_TRUE(user.sees("上传失败"));
    user.tap({"对话框 > 确定", "保存btn"});
    EXPECT_TRUE(user.misses("公司LOGO"));
    EXPECT_TRUE(server.frames(1011).isEmpty());
    EXPECT_TRUE(server.frames(1006).isEmpty());
}

} // namespace
} // namespace tavo::test
