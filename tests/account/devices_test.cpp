/*
 * Drives the login of an account that already has three bound devices and the removal of one of
 * them behind an SMS code. The shared step fills the server's store before the app starts, so each
 * test lands on the list of devices after submitLogin. From there the tests take the code dialog
 * through short, wrong and right input, or close and reopen it, and check both the screen and the
 * frames that reached the server.
 */
#include "account/entry_journey.h"
#include "services/store/store.h"

namespace tavo::test {
namespace {

class Devices : public EntryJourney {
protected:
    Device& logInAsFourthDevice() {
        server.withStore([](services::Store& store) {
            store.accounts.bindDevice(demo::staff.phone, {.code = "a", .name = "前台平板", .model = "T10", .type = 4});
            store.accounts.bindDevice(demo::staff.phone, {.code = "b", .name = "旧手机", .model = "P7", .type = 1});
            store.accounts.bindDevice(demo::staff.phone, {.code = "c", .name = "工作室电脑", .model = "D2", .type = 0});
        });
        Device& user = start();
        submitLogin(user, demo::staff.phone);
        return user;
    }
};
using EntryDevicesGallery = Devices;

TEST_F(EntryDevicesGallery, AFourthDeviceRemovesAnotherAndLogsInWithoutRetyping) {
    Device& user = logInAsFourthDevice();
    EXPECT_TRUE(user.sees("a > Android 平板"));
    user.screenshot("设备管理");
    user.tap("b > 移除");
    const QString code = requestCode(user, demo::staff.phone, "发送验证码");
    EXPECT_TRUE(user.sees("验证码已发送到 123****8903"));
    // Five characters are not yet enough to enable the confirm button.
    user.type("验证码输入框", code.left(5));
    EXPECT_TRUE(user.has("短信解锁验证 > 确定", "enabled", false));
    user.screenshot("短信验证");

    user.type("验证码输入框", otherThan(code));
    user.tap("短信解锁验证 > 确定");
    confirm(user, "验证码不正确！");
    user.type("验证码输入框", code);
    user.tap("短信解锁验证 > 确定");
    confirm(user, "验证成功");
    // Passing the code check sends no 1012 frame by itself; the row has to be tapped again and the
    // removal confirmed.
    EXPECT_TRUE(server.frames(1012).isEmpty());

    user.tap("b > 移除");
    confirm(user, "是否要移除设备:旧手机");
    EXPECT_TRUE(user.misses("旧手机"));
    user.tap("重新登陆");
    EXPECT_TRUE(user.sees("底部导航"));
}

TEST_F(Devices, ThePopupClaimsACodeOnlyWhenOneLives) {
    // This answer replaces the stored bindings. Type "7" shows as the bare number, while the
    // stored type 4 reads as a name.
    server.answer("GetMyMobileDevice", R"([{"唯一码": "b", "设备昵称": "甲", "硬件名": "乙", "设备类型": "7"}])");
    Device& user = logInAsFourthDevice();
    EXPECT_TRUE(user.reads("b > 平台", "7"));
    user.tap("b > 移除");
    requestCode(user, demo::staff.phone, "发送验证码");
    user.tap({"短信解锁验证 > 取消", "b > 移除", "发送验证码"});
    confirm(user, "*未过期");
    EXPECT_TRUE(user.has("验证码输入框", "enabled", true));
    EXPECT_TRUE(user.sees("*验证码已发送到"));

    // With these frames unanswered, the refusal pushed below is the only reply.
    server.ignoreFrames(-1000);
    user.tap({"短信解锁验证 > 取消", "b > 移除", "发送验证码"});
    server.push(demo::staff.phone, Frame::withFlag(-1000, false, joinFields({"本地权限", "发送失败"})));
    confirm(user, "发送失败");
    EXPECT_TRUE(user.misses("*验证码已发送到"));

    user.tap({"短信解锁验证 > 取消", "返回按钮", "登录"});
    EXPECT_TRUE(user.reads("提示文字", "请先阅读，并同意用户协议！"));
}

} // namespace
} // namespace tavo::test
