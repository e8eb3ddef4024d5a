/*
 * Covers consent, the legal pages and the deletion of an account. Consent is a stored preference
 * that has to exist before anything connects, and withdrawing it or deleting the account ends with
 * the app quitting, which the simulated desktop merely counts, so a test can go on afterwards. The
 * legal texts are also checked for being laid out once at their final width, by watching the text
 * items themselves.
 */
#include "account/entry_journey.h"
#include "account/legal_pages.h"
#include "data/stored_password.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQuick/private/qquicktext_p_p.h>

namespace tavo::test {
namespace {

class Privacy : public EntryJourney {
protected:
    /// Gives the code that was sent.
    QString reachDeletionForm(User& user, const QString& phone) {
        openSettings(user);
        user.tap({"隐私btn", "注销账号btn"});
        EXPECT_TRUE(user.has("阅读完成", "enabled", false));
        user.screenshot("注销须知");
        // Stops as soon as the button is enabled, and after 20 drags of 300 at the latest, so a
        // notice that never unlocks it fails the test and does not hang it.
        for (int drags = 0; drags < 20 && !user.property("阅读完成", "enabled").toBool(); ++drags)
            user.drag("滚动阅读", {0, -300}, 150ms);
        user.tap("阅读完成");
        return requestCode(user, phone);
    }

    static void submitDeletion(User& user, const QString& code) {
        user.type("输入的验证码", code);
        user.tap("提交注销");
        confirm(user, "再次确认注销");
    }
};
using EntryPrivacyGallery = Privacy;

TEST_F(EntryPrivacyGallery, NothingConnectsBeforeTheAgreementIsAccepted) {
    Device& user = start("phone", false);
    user.back();
    user.screenshot("用户协议弹窗");

    // The link lies inside the text and is tapped by position, 230 to the right and 10 down from
    // the corner. Other wording or another font moves it.
    const QRectF summary = user.place("用户协议弹窗 > 内容");
    user.tapAt(summary.topLeft() + QPointF(230, 10));
    EXPECT_TRUE(user.sees("*本协议是您与"));
    user.screenshot("用户协议");
    user.back();

    // The quit is only counted here, so the popup stays and can be accepted further down.
    user.tap("用户协议弹窗 > 拒绝");
    EXPECT_EQ(user.desktop.quits, 1);
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_FALSE(preferences::has("用户协议"));

    user.tap("用户协议弹窗 > 同意");
    EXPECT_TRUE(user.sees("暂时不登陆"));
    EXPECT_EQ(preferences::get("用户协议"), 1);
}

TEST_F(Privacy, ALegalTextIsLaidOutAtTheWidthOfItsColumnAlone) {
    Device& user = start();
    const std::pair<QString, QString> pages[] = {{"用户协议", "*本协议是您与"}, {"第三方SDK", "*极光推送"}};
    for (const auto& [name, words] : pages) {
        const QQuickItem* text = 根据字符串执行不同的跳转(name)->child("c").quickItem();
        // The spy has to be in place before the wait for the words, or it would miss the layouts.
        // A narrower column wraps into more lines and so gives a height above the final one.
        const QSignalSpy heights(text, SIGNAL(contentHeightChanged(qreal)));
        ASSERT_TRUE(user.sees(words));
        ASSERT_FALSE(heights.isEmpty()) << qUtf8Printable(name);
        const double height = text->property("contentHeight").toDouble();
        for (const QVariantList& laidOut : heights)
            EXPECT_LE(laidOut.first().toDouble(), height) << qUtf8Printable(name) << ": laid out narrower first";
        user.back();
    }
}

// A text that something asks for its implicit size is laid out on a single line as well, at every layout: for the
// notice, a third of what the page cost to open.
TEST_F(Privacy, TheDeletionNoticeIsLaidOutAtItsWidthAlone) {
    Device& user = logIn();
    openSettings(user);
    user.tap({"隐私btn", "注销账号btn"});
    ASSERT_TRUE(user.sees("*账号注销须知"));
    auto* notice = qobject_cast<QQuickText*>(UIManager::Sl实例->top()->child("须知").quickItem());
    ASSERT_NE(notice, nullptr);
    // Qt sets this flag when the implicit width of the text is read, and offers it only through
    // the private header.
    EXPECT_FALSE(QQuickTextPrivate::get(notice)->requireImplicitSize);
}

TEST_F(Privacy, OtherLinksGoToTheBrowser) {
    Device& user = start();
    // A name is looked up among the links, while a full address is opened as it is.
    settings().links["Okhttp"] = "https://example.com/client";
    根据字符串执行不同的跳转("Okhttp");
    根据字符串执行不同的跳转("https://example.com/other");
    EXPECT_EQ(user.desktop.opened, (QStringList{"https://example.com/client", "https://example.com/other"}));
}

TEST_F(Privacy, WithdrawingConsentQuitsEvenWhenTheConfigurationCannotBeSaved) {
    Device& user = logIn();
    openSettings(user);
    // A folder that takes the name of the file makes saving the configuration fail. The consent
    // and the stored password must be gone all the same.
    ASSERT_TRUE(QDir(folderOf()).mkdir("Tavo.cfg缓存"));
    user.tap({"隐私btn", "撤回授权btn"});
    confirm(user, "撤回软件授权");
    EXPECT_TRUE(eventually([&] { return user.desktop.quits == 1; }));
    EXPECT_TRUE(logged("保存Config 失败"));
    EXPECT_FALSE(preferences::has("用户协议"));
    EXPECT_TRUE(finish(storedPassword()).isNull());
}

TEST_F(EntryPrivacyGallery, OnlyTheRightCodeDeletesTheAccount) {
    // The staff member is online beforehand, to be told when the owner's deletion removes the
    // enterprise.
    OtherDevice& other = logInOther(demo::staff);
    Device& user = logIn();
    const QString code = reachDeletionForm(user, demo::owner.phone);
    user.screenshot("注销验证");
    submitDeletion(user, otherThan(code));
    confirm(user, "验证码不正确！");
    EXPECT_TRUE(server.frames(1015).isEmpty() && server.frames(1016).isEmpty());

    submitDeletion(user, code);
    ASSERT_TRUE(user.sees("您已成功销户"));
    EXPECT_EQ(user.count("对话框"), 1);
    EXPECT_EQ(server.frames(1015).size(), 3);
    EXPECT_EQ(server.frames(1016).size(), 1);
    user.back();
    EXPECT_TRUE(eventually([&] { return user.desktop.quits == 1; }));
    EXPECT_TRUE(other.sees("您已被移除企业!"));

    // To a later login, the deleted account looks the same as a wrong password.
    OtherDevice& again = startOther("third");
    submitLogin(again, demo::owner.phone);
    EXPECT_TRUE(again.sees("*密码错误"));
}

} // namespace
} // namespace tavo::test
