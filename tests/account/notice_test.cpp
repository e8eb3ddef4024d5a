/*
 * Follows notices from their arrival to the page that a tap on them opens. Tests build a notice,
 * hand it to the notice page and tap its row by Id, then look at the screen, at the stack of pages
 * or at the log, where a type without a target leaves a line. Reading is checked on both ends, in
 * the unread list and in the requests that reach the server.
 */
#include "account/notice_cell.h"
#include "data/game_manager.h"
#include "data/screens.h"
#include "journey/journey.h"
#include "shell/page.h"

namespace tavo::test {
namespace {

class Notices : public Journey {
protected:
    // The Id grows with the list: with five notices present it is 905. Add a notice before making
    // the next one, or both get the same Id and their rows cannot be told apart.
    static std::shared_ptr<通知> notice(const QString& type, const QString& jump, const QString& sender = "系统") {
        auto made = std::make_shared<通知>();
        made->Id = 900 + static_cast<int>(企业版信息::全部通知.size());
        made->类型 = type;
        made->跳转信息 = jump;
        made->发送人 = sender;
        return made;
    }

    // Needs the notice page open at its unread tab, since the row is looked up there.
    static void receiveAndTap(User& user, const QString& type, const QString& jump) {
        const auto received = notice(type, jump);
        screens().notices->添加1个通知(received);
        user.tap(format("未读列表 > {0}", received->Id));
    }

    qsizetype readMarks() const { return server.scriptRequests("SetYiDuNotice").size(); }
};

TEST_F(Notices, AreMarkedReadOnceEach) {
    Device& user = logIn();
    user.tap("通知");
    EXPECT_TRUE(user.sees("通知(3)"));
    user.tap({"未读列表 > 公司信息更新", "返回按钮"});
    EXPECT_TRUE(user.sees("通知(2)"));

    // The drag goes left by 46% of the width plus 20, so by 204 on a screen 400 wide. It starts on
    // a row and must still turn the page to the other tab.
    user.drag("未读列表 > 备注更新", {-0.46 * screenSize().width() - 20, 0});
    EXPECT_TRUE(user.has("分页 > 全部", "checked", true));
    // Opening a notice that was read before sends nothing. One mark came from the first tap and
    // two come from marking the rest, which makes the three below.
    user.tap({"全部列表 > 公司信息更新", "返回按钮", "全部已读"});
    EXPECT_TRUE(user.misses("通知数量"));
    EXPECT_TRUE(user.has("全部已读", "enabled", false));
    EXPECT_TRUE(eventually([&] { return readMarks() == 3; }));

    const auto own = notice("小程序", {});
    // A notice that lists the user among its readers goes to the full list and never counts as
    // unread.
    own->已读人员 = demo::owner.phone + QString(";");
    screens().notices->添加1个通知(own);
    EXPECT_TRUE(user.sees(format("全部列表 > {0}", own->Id)));
    EXPECT_TRUE(企业版信息::未读通知.empty());
}

TEST_F(Notices, EachRowReadsTheListThatItSitsIn) {
    Device& user = logIn();
    // The two made-up types have no target, so opening a row logs its type. That tells which
    // notice the row really took.
    const auto unread = notice("未读的", {});
    screens().notices->添加1个通知(unread);
    const auto read = notice("已读的", {});
    read->已读人员 = demo::owner.phone + QString(";");
    screens().notices->添加1个通知(read);

    user.tap({"通知", "分页 > 全部"});
    user.tap(format("全部列表 > {0}", read->Id));
    EXPECT_TRUE(logged("已读的 并不在"));
    EXPECT_FALSE(logged("未读的 并不在"));
    user.tap("分页 > 未读");
    user.tap(format("未读列表 > {0}", unread->Id));
    EXPECT_TRUE(logged("未读的 并不在"));
}

TEST_F(Notices, StaffReachTheirOwnOrdersOnly) {
    Device& user = logIn(demo::staff);
    const auto jumpTo = [](const QString& code) { return 通知::orderJump(订单类跳转细分::订单详情, code); };
    user.tap("通知");

    receiveAndTap(user, "订单类", jumpTo(demo::confirmedOrder.code()));
    EXPECT_TRUE(user.sees("只有管理员和老板才可以查看他人订单！"));
    user.tap("对话框 > 确定");
    // None of these may open a page: an order that is gone, a jump without a code, a number as the
    // type and an unknown word. The word is logged, the number is not.
    receiveAndTap(user, "订单类", jumpTo("GONE00"));
    EXPECT_TRUE(logged("未找到档期! GONE00"));
    receiveAndTap(user, "订单类", "订单详情");
    receiveAndTap(user, "7", {});
    receiveAndTap(user, "天气", {});
    EXPECT_TRUE(logged("天气 并不在"));
    EXPECT_FALSE(logged("7 并不在"));
    EXPECT_EQ(UIManager::Sl实例->top(), nullptr);

    receiveAndTap(user, "订单类", jumpTo(demo::imminentOrder.code()));
    EXPECT_TRUE(user.sees(demo::imminentOrder.venue));
}

TEST_F(Notices, LeadToTheBillEntryAndTheDesignPictures) {
    Device& user = logIn();
    user.tap("通知");
    receiveAndTap(user, "账单收支类", "GONE00");
    EXPECT_TRUE(logged("该流水已经不存在!"));
    receiveAndTap(user, "账单收支类", "B00001");
    EXPECT_TRUE(user.sees("流水信息"));
    user.back();

    user.tap({"分页 > 全部", "全部列表 > 新增设计图"});
    EXPECT_TRUE(user.sees("设计CG"));
    EXPECT_EQ(UIManager::Sl实例->UI菜单().size(), 2u);
}

TEST_F(Notices, TheLetterFallsBackFromTheSenderToTheRecord) {
    logIn();
    // The sender "111" is known only from this list of people who left; the letter is the last one
    // of the name, 多 from 钱多.
    企业版信息::已离职未交接 = {std::make_shared<已离职未转移>(已离职未转移{"111", "钱多"})};
    const QString order = 通知::orderJump(订单类跳转细分::订单详情, demo::prospectOrder.code());
    // "222" belongs to nobody, so the letter comes from the order or the bill that the jump names,
    // and is 系统 where it names none. A notice sent by 系统 keeps that even with an order at hand.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"订单类", order, demo::staff.phone, "诺"},
        {"订单类", order, "系统", "系统"},
        {"订单类", order, "111", "多"},
        {"订单类", order, "222", "芳"},
        {"订单类", "订单详情", "222", "系统"},
        {"账单收支类", "B00001", "222", "明"},
        {"人员类", "新增", "222", "系统"},
    };
    for (const auto& [type, jump, sender, letter] : cases)
        EXPECT_EQ(senderLetter(*notice(type, jump, sender)), letter) << qPrintable(type + sender);
}

} // namespace
} // namespace tavo::test
