/*
 * Opens dialogs, a spinner, toasts, a date picker and simulated shares in a test window and checks
 * what using or closing them sets off. In the dialog tests, callbacks append a word to a shared
 * list that taken reads and empties, so each check covers what ran since the last one. The other
 * tests look at the overlay, the recorded shares or the scripted desktop.
 */
#include "host_fixture.h"
#include "platform/files.h"
#include "platform/picture.h"

namespace tavo::test {

using namespace 设备硬件调用;

class Dialogs : public HostTest {
protected:
    Action note(const QString& what) {
        return [this, what] { ran.append(what); };
    }
    QString taken() {
        // The wait lets a callback that comes late or a second time show up in the result too.
        user.wait(2s);
        return std::exchange(ran, {}).join(' ');
    }

    QStringList ran;
};

TEST_F(Dialogs, OneButtonRunsItsDismissalHoweverItCloses) {
    const auto open = [&] { 确认弹窗_单("标题", "内容", note("confirmed"), "好", note("dismissed")); };
    open();
    EXPECT_TRUE(user.misses("对话框 > 取消"));
    user.tap("对话框 > 确定");
    EXPECT_EQ(taken(), "confirmed dismissed");

    open();
    user.back();
    EXPECT_EQ(taken(), "dismissed");

    open();
    user.tapAt({5, 5});
    EXPECT_EQ(taken(), "dismissed");
    EXPECT_TRUE(user.misses("对话框"));
}

TEST_F(Dialogs, TwoButtonsRunOneActionOrNone) {
    const auto open = [&] {
        确认弹窗_双("删除方案", "删除后无法恢复，确定吗？", "删除", "取消", note("yes"), note("no"));
    };
    open();
    user.screenshot("对话框");
    user.tap("对话框 > 取消");
    EXPECT_EQ(taken(), "no");

    open();
    const ui::Button yes = window.overlay().child("确定");
    // Clicked directly and twice with no wait between, where user.tap would first look for a
    // button at rest. The second click must not run the action again.
    yes.click();
    yes.click();
    EXPECT_EQ(taken(), "yes");

    open();
    open();
    user.back();
    EXPECT_TRUE(user.sees("对话框")) << "the back key closes only the top one";
    user.back();
    EXPECT_TRUE(user.misses("对话框"));
    // Unlike the single button's dismissal, the back key runs neither action here.
    EXPECT_EQ(taken(), "");
}

TEST_F(Dialogs, TheSpinnerStaysUntilItIsReleasedAndAToastGoesByItself) {
    auto spinner = host->showSpinner("加载中", "获取存档信息...");
    user.back();
    EXPECT_TRUE(user.reads("加载框 > 内容", "获取存档信息..."));
    user.screenshot("加载框");
    spinner.reset();
    EXPECT_TRUE(user.misses("加载框"));

    发送吐司("已保存");
    发送吐司("已保存");
    EXPECT_EQ(window.overlay().child("吐司栏").children().size(), 1u);
    user.screenshot("吐司");
    user.wait(3s);
    EXPECT_FALSE(window.overlay().find("吐司"));
}

TEST_F(Dialogs, TheDatePickerKeepsTheDayWithinTheMonth) {
    setWallClock(DateTime(2028, 1, 31, 9, 30));
    DateTime picked;
    选择日期([&](DateTime date) { picked = date; });
    // The wheel counts from 0, so 1 is February. The 31st then has to fall back to the 29th, the
    // last day of that month in the leap year 2028.
    ui::Wheel(window.overlay().child("月")).setCurrent(1);
    user.screenshot("日期选择");
    user.tap("日期选择 > 确定");
    user.settle();
    EXPECT_EQ(picked, DateTime(2028, 2, 29));
}

TEST_F(Dialogs, AShareIsShownAndRecordedUnlessWeChatIsMissing) {
    const QByteArray cover = encodeJpeg(readPicture(fixture("red_left.heic")));
    分享小程序自定页到微信好友("朱砂良缘", "中式婚礼", QString(小程序单方案分享路径) + "42", cover);
    EXPECT_TRUE(user.reads("模拟卡片 > 标题", "朱砂良缘"));
    EXPECT_TRUE(eventually([&] { return !ui::Image(window.overlay().child("图片")).picture().isNull(); }));
    user.screenshot("模拟卡片");
    const auto shares = Outbox::records("share-mini-program");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["page"].toString(), "pages/project-view?scene=42");
    // The record names a file in the outbox folder, which must hold the very bytes that were
    // shared.
    EXPECT_EQ(readFile(Outbox::folder() + "/" + shares[0]["picture"].toString()), cover);

    host->simulation().weChatInstalled = false;
    打开小程序(小程序主页路径);
    EXPECT_TRUE(user.reads("对话框 > 内容", "您当前未安装微信"));
    EXPECT_TRUE(Outbox::records("open-mini-program").empty());
}

TEST_F(Dialogs, OnlyWebAddressesAndNumbersReachTheSystem) {
    host->openLink("https://example.com/privacy");
    host->openLink("file:///bin/sh");
    host->openLink("/bin/sh");
    host->dial("139 0000-0003");
    重启app();
    // Of the three links only the https one gets through, and the number loses its space and
    // hyphen. Two toasts are expected, as many as there are links held back.
    EXPECT_EQ(desktop.opened, QStringList({"https://example.com/privacy", "tel:13900000003"}));
    EXPECT_EQ(toasts.size(), 2);
    EXPECT_EQ(desktop.restarts, 1);
}

} // namespace tavo::test
