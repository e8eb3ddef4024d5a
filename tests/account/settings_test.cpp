/*
 * Covers logging out, the switch for company messages and what a tapped push message opens, and
 * takes the screenshots of the account pages. Logging out and the switch both depend on the
 * XiuGaiJPushID request, so the tests let it fail once and check that the state on the device
 * stays as it was. Push messages are simulated, first as bare payloads and then as a tap that
 * comes before the notices are loaded.
 */
#include "account/entry_journey.h"
#include "account/push_binding.h"
#include "account/push_listener.h"
#include "data/enterprise.h"
#include "data/notice.h"
#include "data/stored_password.h"
#include "host/simulated_push.h"
#include "platform/error.h"
#include "upload/uploaded_plans_page.h"

#include <QDir>

namespace tavo::test {
namespace {

using AccountSettings = EntryJourney;
using EntryGallery = EntryJourney;

TEST_F(AccountSettings, LoggingOutNeedsTheServerButNotASavedConfiguration) {
    Device& user = logIn();
    openSettings(user);
    EXPECT_TRUE(user.misses("退出企业"));
    // Only the next request fails. The user must then still be logged in, with the password stored
    // and no restart, and a second attempt has to go through.
    server.fail("XiuGaiJPushID", 1);
    user.tap("退出登录");
    confirm(user, "是否要退出登录账号?");
    ASSERT_TRUE(eventually([&] { return !server.scriptRequests("XiuGaiJPushID").isEmpty(); }));
    user.tap("退出登录");
    EXPECT_EQ(user.desktop.restarts, 0);
    EXPECT_EQ(finish(storedPassword()), password);

    // A folder under this name keeps the configuration from being saved, which must not stop the
    // logout.
    ASSERT_TRUE(QDir(folderOf()).mkdir("Tavo.cfg缓存"));
    confirm(user, "是否要退出登录账号?");
    EXPECT_TRUE(eventually([&] { return user.desktop.restarts == 1; }));
    EXPECT_TRUE(finish(storedPassword()).isNull());
}

TEST_F(AccountSettings, ThePushToggleAlwaysEndsAtTheStoredChoice) {
    Device& user = logIn();
    // At rest the switch can be used again, and its position matches the stored choice.
    const auto toggleRestsAt = [&](bool on) {
        return user.has("开关企业消息", "enabled", true) && user.has("开关企业消息", "checked", on) &&
               enterpriseMessagesOn() == on;
    };
    openSettings(user);
    user.tap({"推送设置", "开关企业消息", "对话框 > 取消"});
    EXPECT_TRUE(toggleRestsAt(true));
    user.tap("开关企业消息");
    // Going back closes the dialog just as cancelling does; neither asks the server for anything.
    user.back();
    EXPECT_TRUE(toggleRestsAt(true));
    EXPECT_TRUE(server.scriptRequests("XiuGaiJPushID").isEmpty());

    user.tap({"开关企业消息", "对话框 > 确定"});
    EXPECT_TRUE(toggleRestsAt(false));
    // Switching off stores an empty ID, and switching on again stores that of the device.
    EXPECT_EQ(server.scriptRequests("XiuGaiJPushID").last().field("JPushID"), "");

    // After the failed request the switch returns to off; the next tap, which succeeds, turns it
    // on.
    server.fail("XiuGaiJPushID", 1);
    user.tap("开关企业消息");
    EXPECT_TRUE(toggleRestsAt(false));
    user.tap("开关企业消息");
    EXPECT_TRUE(toggleRestsAt(true));
    EXPECT_TRUE(server.scriptRequests("XiuGaiJPushID").last().field("JPushID").startsWith("desktop"));
}

TEST(PushPayload, NamesItsNoticeHoweverTheExtrasAreWrapped) {
    // The ID may be a string or a number, and the extras an object or a string around one. In the
    // third payload the inner quotes are not escaped, so it is not valid JSON as a whole, and it
    // must still give 7.
    for (const char* payload : {R"({"extras": {"通知ID": "7"}})", R"({"extras": {"通知ID": 7}})",
                                R"({"extras": "{"通知ID": "7"}"})", R"({"extras": "{\"通知ID\": \"7\"}"})"})
        EXPECT_EQ(极光推送监听::noticeIdOf(payload), "7") << payload;
    for (const char* payload : {"no JSON", "{}", R"({"extras": {}})"})
        EXPECT_THROW(极光推送监听::noticeIdOf(payload), Error) << payload;
}

struct PushTap : Journey {};

TEST_F(PushTap, AtAColdStartWaitsForTheData) {
    quit(logInOther(demo::owner, "phone"));
    // Holds the notices back, so the tap has to be remembered until they arrive. It then opens its
    // notice, which leaves two of the three unread.
    server.hang("GetAllNotice");
    Device& user = start("phone");
    SimulatedPush::tap(QString::number(demo::noticeCount));
    ASSERT_TRUE(user.sees("底部导航"));
    user.wait(3s);
    server.clearFaults();
    EXPECT_TRUE(eventually([] { return 企业版信息::未读通知.size() == 2; }));
    user.back();
    EXPECT_TRUE(user.has("底部导航 > 通知", "checked", true));

    // This payload is text and no ID, and leads to the page of uploaded plans.
    SimulatedPush::tap("方案上传完成");
    EXPECT_TRUE(eventually([] { return UIManager::Sl实例->top<上传的方案与隐藏管理页面>() != nullptr; }));
}

TEST_F(EntryGallery, BeforeTheLogin) {
    Device& user = start();
    // Confirming the empty form brings up its hints for the picture.
    user.tap({"注册", "协议开关", "确定BTN"});
    user.screenshot("注册");
    user.tap({"返回按钮", "忘记密码"});
    user.screenshot("重置密码");
    user.back();
    user.screenshot("登录页");

    submitLogin(user, demo::outsider.phone);
    ASSERT_TRUE(user.sees("我是设计师"));
    user.screenshot("创建或加入企业");
    user.tap("我是设计师");
    user.type("企业号", demo::owner.phone);
    user.type("您姓名", "孙晓");
    user.screenshot("申请加入企业");
    user.tap("申请btn");
    ASSERT_TRUE(user.sees("撤销btn"));
    user.screenshot("申请中");

    // Set after the pictures of the application are taken; the owner's login then ends at the page
    // that offers to dissolve the enterprise.
    server.setEnterpriseUsable(demo::owner.phone, false);
    user.tap({"返回按钮", "退出登录1"});
    submitLogin(user, demo::owner.phone);
    ASSERT_TRUE(user.sees("解散企业"));
    user.screenshot("企业无法使用");
}

TEST_F(EntryGallery, Settings) {
    Device& user = logIn(demo::staff);
    openSettings(user);
    EXPECT_TRUE(user.sees("企业信息查看"));
    user.screenshot("设置");
    user.tap("推送设置");
    user.screenshot("推送设置");
    user.back();
    user.tap("隐私btn");
    user.screenshot("隐私");
    // Each row holds the button, a text that shows the page has opened, and the name of the
    // picture. The wait for the text keeps the screenshot from coming too early.
    const std::tuple<QString, QString, QString> pages[] = {
        {"第三方SDKbtn", "*极光推送", "第三方SDK"},
        {"查看收集信息BTN", "*绑定手机号：12345678903", "已收集信息"},
        {"投诉与建议btn", "*运营方", "投诉与建议"},
    };
    for (const auto& [entry, text, name] : pages) {
        user.tap(entry);
        EXPECT_TRUE(user.sees(text));
        user.screenshot(name);
        user.back();
    }
}

} // namespace
} // namespace tavo::test
