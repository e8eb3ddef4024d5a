/*
 * Covers the login form, the automatic login after a restart and the way out by the back key. The
 * tests of a restart first log in and quit under the name "phone", change the server or the clock
 * while nothing runs, and then start the same name again. Whether a login was attempted is read
 * from the 1001 frames that the server received.
 */
#include "journey/journey.h"
#include "link/messages.h"
#include "services/store/store.h"

#include <QDirIterator>

namespace tavo::test {
namespace {

class Login : public Journey {
protected:
    Login() : Journey(Seed::Accounts) {}
};

TEST_F(Login, HintsAtWhatIsWrongAndThenLetsTheUserIn) {
    Device& user = start();
    // The order of the checks shows here: with both fields empty the account is named first. The
    // third phone has ten digits, and the fourth has eleven characters of which the last is a
    // letter.
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "", "账号不能为空"},
        {demo::owner.phone, "", "密码不能为空"},
        {"1234567890", "x", "手机号格式不正确！"},
        {"1234567890a", "x", "手机号格式不正确！"},
        {demo::owner.phone, "a" + fieldSeparator, "密码包含不允许的字符"},
    };
    for (const auto& [phone, typed, hint] : cases) {
        submitLogin(user, phone, typed);
        EXPECT_TRUE(user.reads("提示文字", hint));
    }
    EXPECT_TRUE(server.frames(1001).isEmpty());

    submitLogin(user, demo::owner.phone, "wrong");
    EXPECT_TRUE(user.sees("*密码错误"));
    user.screenshot("登录");

    submitLogin(user, demo::owner.phone);
    EXPECT_TRUE(user.sees("底部导航"));
    EXPECT_TRUE(user.misses("登录与注册"));
}

TEST_F(Login, ASecondIsNotSentWhileOneIsUnderWay) {
    Device& user = start();
    // An unanswered first login stays under way, so the second meets it for certain.
    server.ignoreFrames(1001);
    submitLogin(user, demo::owner.phone);
    submitLogin(user, demo::owner.phone, "wrong");
    sendMessage(AgreementType::心跳检测, {"1"}); // It follows whatever else was sent.
    // Once this frame is in, a second 1001 would be in too, so the count below is final and not
    // merely early.
    ASSERT_TRUE(eventually([this] { return !server.frames(-1001).isEmpty(); }));
    EXPECT_EQ(server.frames(1001).size(), 1);
}

TEST_F(Login, ARestartNeedsNoTypingAndNoFileHoldsThePassword) {
    quit(logInOther(demo::staff, "phone"));
    // Drops what the first login sent, so that the checks see the restart alone.
    server.forgetReceived();

    start("phone").perform("loaded", {});
    EXPECT_TRUE(server.scriptRequests("GetHLFA.php").isEmpty());
    for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.readAll().contains(password))
            << qPrintable(file.fileName());
    }
}

TEST_F(Login, ARefusedAutomaticLoginShowsTheFormAgain) {
    quit(logInOther(demo::staff, "phone"));
    // The password changes while the device is off, which makes the stored one wrong. The single
    // 1001 frame below shows that the refusal is not followed by another try.
    server.withStore([](services::Store& store) { store.accounts.setPassword(demo::staff.phone, "another"); });
    server.forgetReceived();
    Device& user = start("phone");
    EXPECT_TRUE(user.sees("*密码错误"));
    EXPECT_TRUE(user.has("暂时不登陆", "enabled", true));
    EXPECT_EQ(server.frames(1001).size(), 1);
}

TEST_F(Login, AfterTwoDaysTheFormAsksAgain) {
    quit(logInOther(demo::staff, "phone"));
    // After 48 hours the stored login no longer counts: the account is still filled in, the
    // password is not.
    setClock(DateTime::now() + 48h);
    Device& user = start("phone");
    EXPECT_TRUE(user.sees("暂时不登陆"));
    EXPECT_EQ(user.text("账号inp"), demo::staff.phone);
    EXPECT_EQ(user.text("密码inp"), "");
}

TEST_F(Login, TwoQuickBackPressesQuit) {
    Device& user = start();
    ASSERT_TRUE(user.sees("暂时不登陆"));
    user.tap("用户协议");
    user.back();
    EXPECT_TRUE(user.misses("页面标题"));
    EXPECT_TRUE(user.toasts.isEmpty());

    // Two presses a second apart are too slow and bring the toast twice. The third follows the
    // second at once, and quits.
    user.back();
    user.wait(1s);
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.toasts, QStringList(2, "再按一次退出ZorvekKorun"));
    EXPECT_EQ(user.desktop.quits, 0);
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.desktop.quits, 1);
}

} // namespace
} // namespace tavo::test
