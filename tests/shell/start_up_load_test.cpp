/*
 * Drives a whole login against the fixture's server and checks the load that follows it: which
 * scripts are called and in what order, what the app's data then holds, and how a failed load is
 * retried or ends the app. The tests judge by the requests the server received and by what the
 * device shows.
 */
#include "data/game_manager.h"
#include "data/notice.h"
#include "journey/journey.h"

namespace tavo::test {
namespace {

class StartUp : public Journey {
protected:
    // Reduces each request's path to its script name: the part after the last slash, less the four
    // characters of ".php".
    QStringList scriptsCalled() const {
        QStringList names;
        for (const auto& request : server.scriptRequests())
            names << request.path.section('/', -1).chopped(4);
        return names;
    }
};

TEST_F(StartUp, SendsItsRequestsInOrderAndFillsTheData) {
    logIn(demo::staff);
    const QStringList expected{
        "Get_zongdangqi",          "Get_zongliulanjilu", "Get_DiyFangAn", "Get_DiyYeWu",  "Get_zongZhangDanLiuShui",
        "Get_DiyGuanFangBiaoQian", "Get_YinCangFangAn",  "AllMembers",    "GetAllNotice", "Get_SRinfo"};
    // Compares just the first ten calls, so whatever is requested after them is free to change.
    EXPECT_EQ(scriptsCalled().mid(0, 10), expected);
    EXPECT_FALSE(saveInfo().总档期.empty());
    EXPECT_EQ(企业版信息::全部成员.front()->tel, demo::owner.phone);
    for (const auto& bill : saveInfo().总账单流水)
        EXPECT_EQ(bill->账单所属账号, demo::staff.phone);
    for (const auto& notice : 企业版信息::全部通知)
        EXPECT_EQ(notice->权限, 0);
}

TEST_F(StartUp, StartsOverAfterAFailure) {
    server.answer("Get_SRinfo", R"(["too few"])", 1);
    Device& user = start();
    submitLogin(user, demo::owner.phone);
    EXPECT_TRUE(user.sees("失败1 次，5秒后重试...."));
    user.wait(5s);
    user.perform("loaded", {});
    // Get_SRinfo is the tenth call and Get_zongdangqi the first, so a second Get_zongdangqi shows
    // that a retry repeats the whole sequence, not merely the call that failed.
    EXPECT_EQ(scriptsCalled().count("Get_zongdangqi"), 2);
    EXPECT_TRUE(user.misses("加载框"));
}

TEST_F(StartUp, TheFourthFailureEndsTheAppHoweverItsDialogIsLeft) {
    server.fail("Get_zongdangqi");
    Device& user = start();
    ASSERT_TRUE(logInWhileLoadsFail(user));
    user.back();
    EXPECT_TRUE(eventually([&] { return user.desktop.quits > 0; }));
}

TEST_F(StartUp, PagesKeepClearOfANotchAndAGestureBar) {
    Device& user = start("phone", true, {.notch = {0, 40, 0, 30}});
    submitLogin(user, demo::owner.phone);
    user.perform("loaded", {});
    // The 40 of the notch plus 16 more.
    EXPECT_EQ(user.place("软件页面 > 内容区").top(), 56);
    EXPECT_LE(user.place("底部导航 > 我的").bottom(), screenSize().height() - 30);
    user.tap({"底部导航 > 我的", "打开分享记录"});
    EXPECT_GE(user.place("返回按钮").top(), 56);
}

} // namespace
} // namespace tavo::test
