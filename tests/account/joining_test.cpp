/*
 * Plays both sides of joining an enterprise: an outsider who applies, withdraws or is refused, and
 * the enterprise that hears of it. Where both are needed, the owner logs in first and the
 * applicant runs as a second device; the tests then read the owner's lists directly and poll them,
 * since each change arrives over the connection. The remaining tests use one device for the form's
 * own checks, for a pending application and for an enterprise that can no longer be used.
 */
#include "account/entry_journey.h"
#include "data/game_manager.h"
#include "data/notice.h"
#include "link/messages.h"
#include "platform/native.h"
#include "toolkit/window.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {
namespace {

class Joining : public EntryJourney {
protected:
    // The defaults make a valid application, so a caller passes only what it wants to be
    // different.
    static void apply(User& user, const QString& enterprise = demo::owner.phone, const QString& name = "孙晓") {
        user.type("企业号", enterprise);
        user.type("您姓名", name);
        user.tap("申请btn");
    }

    // Needs the login form on the screen, and ends at the text of the pending application.
    static void applyAsOutsider(User& user) {
        submitLogin(user, demo::outsider.phone);
        user.tap("我是设计师");
        apply(user);
        EXPECT_TRUE(user.sees("设计师：孙晓\n您已经申请加入企业[12345678901]\n请等待管理员批准"));
    }

    /// Whether the window holds such an object, shown or not.
    static bool made(const QString& name) {
        return ui::Window::instance().quickWindow().contentItem()->findChild<QQuickItem*>(name) != nullptr;
    }
};

TEST_F(Joining, TheOwnerApprovesFromTheNoticeAndTheApplicantIsIn) {
    Device& owner = logIn();
    OtherDevice& applicant = startOther();
    applyAsOutsider(applicant);

    owner.tap({"底部导航 > 通知", "成员申请加入", "申请列表 > 去处理", "同意加入"});
    confirm(applicant, "您已被管理员批准加入企业");
    applicant.perform("loaded", {});
    EXPECT_TRUE(applicant.sees("底部导航"));
}

TEST_F(Joining, AWithdrawalIsAnnouncedAndARefusalBringsTheFormBack) {
    logIn();
    OtherDevice& applicant = startOther();
    applyAsOutsider(applicant);
    // The owner must hold the application before it is withdrawn; otherwise the wait for an empty
    // list could succeed before anything had arrived.
    ASSERT_TRUE(eventually([] { return 企业版信息::申请成员.size() == 1; }));

    applicant.tap("撤销btn");
    EXPECT_TRUE(applicant.reads("企业号", ""));
    ASSERT_TRUE(eventually([] { return 企业版信息::申请成员.empty(); }));
    EXPECT_EQ(企业版信息::未读通知.front()->内容, "孙晓 12345678904 已取消加入企业申请");

    apply(applicant);
    ASSERT_TRUE(eventually([] { return 企业版信息::申请成员.size() == 1 && 企业版信息::未读通知.size() == 3; }));
    sendJoinDecision(false, demo::outsider.phone, "孙晓");
    confirm(applicant, "加入12345678901的申请已被拒绝");
    EXPECT_TRUE(applicant.sees("申请btn"));
    EXPECT_EQ(server.frames(1013).size(), 3);
}

TEST_F(Joining, APendingApplicationComesBackAndNeverTrapsTheUser) {
    Device& user = start();
    applyAsOutsider(user);
    // Runs the handler for a return to the foreground by hand. It logs in again, hence the second
    // 1001 frame, and the application must still be on the screen.
    native::returnedToForeground()();
    EXPECT_TRUE(user.sees("撤销btn"));
    EXPECT_EQ(server.frames(1001).size(), 2);

    user.back();
    user.back();
    user.tap("退出登录1");
    EXPECT_TRUE(user.misses("创建或加入企业"));

    // The application was never withdrawn, but with this query failing the user gets the form and
    // not a dead end.
    server.fail("IsHaveApplicationlist");
    submitLogin(user, demo::outsider.phone);
    user.tap("我是设计师");
    EXPECT_TRUE(user.sees("申请btn"));
}

TEST_F(Joining, TheFormRefusesWhatCannotBeSent) {
    Device& user = start();
    submitLogin(user, demo::outsider.phone);
    // An account without an enterprise is offered nothing to leave.
    ASSERT_TRUE(user.sees("我要创建企业"));
    for (const char* button : {"退出登录2", "解散企业", "退出企业"})
        EXPECT_FALSE(made(button)) << button;
    user.tap("我是设计师");
    // Each case pairs one bad field with a good one. The third is the applicant's own number: well
    // formed, yet refused as an enterprise.
    const std::tuple<QString, QString, QString> cases[] = {
        {"123", "孙晓", "请输入正确的企业号"},
        {demo::owner.phone, "", "请输入姓名"},
        {demo::outsider.phone, "孙晓", "请输入正确的企业号"},
        {demo::owner.phone, "孙;晓", "姓名不能包含分号"},
    };
    for (const auto& [enterprise, name, hint] : cases) {
        apply(user, enterprise, name);
        EXPECT_TRUE(user.sees(hint));
    }
    EXPECT_TRUE(server.scriptRequests("ApplyJoin").isEmpty());

    // This number passes the form's checks, so the refusal comes as a dialog and the field is
    // emptied.
    apply(user, "13800000000");
    confirm(user, "申请失败");
    EXPECT_EQ(user.text("企业号"), "");
}

TEST_F(Joining, AnUnusableEnterpriseIsLeftOrDissolvedAfterAnAutomaticLogin) {
    // Logging in and quitting leaves a login stored under "phone", so the start below needs no
    // typing and meets the enterprise already unusable.
    quit(logInOther(demo::staff, "phone"));
    server.setEnterpriseUsable(demo::owner.phone, false);
    Device& user = start("phone");
    user.tap("退出企业");
    confirm(user, "确定要退出企业吗?");
    user.tap("退出登录1");

    submitLogin(user, demo::owner.phone);
    user.tap("解散企业");
    confirm(user, "解散企业");
    EXPECT_TRUE(user.misses("解散企业"));
    EXPECT_TRUE(eventually([&] { return server.frames(1015).size() == 3; }));
}

} // namespace
} // namespace tavo::test
