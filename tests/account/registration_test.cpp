/*
 * Walks through registration and the password reset, which share most of their form. A helper
 * fills in the phone, the code from the simulated SMS and the password twice; the tests then add a
 * company name, spoil one field at a time or lose the connection. Bad input has to be stopped
 * before a 1002 frame is sent, and what only the server can judge comes back as a dialog.
 */
#include "account/entry_journey.h"
#include "data/game_manager.h"

namespace tavo::test {
namespace {

constexpr const char* newPhone = "13800001234";

class Registration : public EntryJourney {
protected:
    // The phone comes first, because the code is requested for the number in that field.
    void fill(User& user, const QString& phone, const QString& newPassword) {
        user.type("电话", phone);
        user.type("验证码", requestCode(user, phone));
        user.type("密码1", newPassword);
        user.type("密码2", newPassword);
    }
};

TEST_F(Registration, ACompanyNameLandsTheUserInANewEnterprise) {
    Device& user = start();
    user.tap("注册");
    fill(user, newPhone, "12345");
    user.type("公司名称", "良辰美景");
    EXPECT_TRUE(user.has("确定BTN", "enabled", false));
    user.tap({"协议开关", "确定BTN"});

    user.perform("loaded", {});
    EXPECT_EQ(GameManager::Sl实例->企业版所属账号, newPhone);
    EXPECT_EQ(GameManager::Sl实例->Cfg.公司名称, "良辰美景");
    EXPECT_TRUE(user.sees("方案看图 > 分享"));
    // A new enterprise starts without any data, so each tab shows its empty state.
    for (const QString tab : {"订单", "账单", "通知"}) {
        user.tap("底部导航 > " + tab);
        EXPECT_TRUE(user.sees(tab + "页 > 空状态"));
    }
}

TEST_F(Registration, WithoutACompanyNameTheUserIsAskedToJoinOne) {
    Device& user = start();
    user.tap("注册");
    fill(user, newPhone, "12345");
    user.tap({"协议开关", "确定BTN"});
    EXPECT_TRUE(user.sees("创建或加入企业"));
    // With no company name typed, the third field still carries a default and is not empty.
    EXPECT_EQ(splitFields(server.frames(1002).first().text()).at(2), "Zorvek智能Korun");
}

TEST_F(Registration, InvalidFieldsAreHintedAtAndNeverSent) {
    Device& user = start();
    user.tap({"注册", "获取验证码"});
    EXPECT_TRUE(user.sees("请输入正确电话号"));
    fill(user, newPhone, "12345");
    user.tap("协议开关");

    const std::tuple<QString, QString, QString> cases[] = {
        {"电话", "1380000123", "请输入正确电话号"}, {"验证码", "12345a", "请输入正确验证码"},
        {"密码1", "1234", "密码至少为5位数"},       {"密码1", fieldSeparator, "密码包含不允许的字符"},
        {"密码2", "54321", "2次密码输入不一致"},    {"公司名称", fieldSeparator, "公司名称包含不允许的字符"},
    };
    // The valid value is kept and put back after each case, so only one field is wrong at a time.
    // "1234" is one short of the five characters, and "54321" differs from the "12345" typed above
    // it.
    for (const auto& [field, typed, hint] : cases) {
        const QString valid = user.text(field);
        user.type(field, typed);
        user.tap("确定BTN");
        EXPECT_TRUE(user.reads(field + "行 > 错误提示", hint));
        user.type(field, valid);
    }
    // The one -1000 frame is the code request made while filling in the form; the tap with an
    // empty phone sent none.
    EXPECT_EQ(server.frames(-1000).size(), 1);
    EXPECT_TRUE(server.frames(1002).isEmpty());

    // A wrong code of the right shape passes the form's checks, so this refusal is the server's,
    // and it empties the form.
    user.type("验证码", otherThan(server.lastSmsCode(newPhone)));
    user.tap("确定BTN");
    confirm(user, "注册失败");
    EXPECT_EQ(user.text("电话"), "");
    EXPECT_TRUE(user.has("确定BTN", "enabled", false));

    // Long enough for the countdown on the button to run out, so that it shows its plain label
    // again.
    user.wait(300s);
    EXPECT_TRUE(user.reads("获取验证码", "获取验证码"));
    user.type("电话", demo::owner.phone);
    user.tap("获取验证码");
    // A refused request starts no countdown: the button can be used again at once.
    confirm(user, "验证码错误");
    EXPECT_TRUE(user.has("获取验证码", "enabled", true));
}

TEST_F(Registration, AReplyThatIsLostWithTheConnectionEndsTheWait) {
    Device& user = start();
    user.tap("忘记密码");
    fill(user, demo::staff.phone, "a new one");
    server.ignoreFrames(1003);
    user.tap("确定BTN");
    // The request must have arrived before the connection is cut, so that it is the reply that
    // gets lost. The second tap works only if the form has stopped waiting for it.
    ASSERT_TRUE(eventually([this] { return !server.frames(1003).isEmpty(); }));
    server.clearFaults();
    server.dropConnections();

    user.tap("确定BTN");
    confirm(user, QString(demo::staff.phone) + "的密码已重置");
    EXPECT_THAT(user.toasts, testing::Contains("网络连接已断开，请重试"));
}

TEST_F(Registration, AfterAResetTheNewPasswordLogsIn) {
    Device& user = start();
    user.tap("忘记密码");
    fill(user, demo::staff.phone, "a new one");
    EXPECT_TRUE(user.misses("公司名称"));
    user.tap("确定BTN");
    confirm(user, QString(demo::staff.phone) + "的密码已重置");

    submitLogin(user, demo::staff.phone, "a new one");
    EXPECT_TRUE(user.sees("底部导航"));
}

} // namespace
} // namespace tavo::test
