/*
 * Walks the user through a legal notice, a code check and a last question, then deletes the
 * account. Reaching the end of the notice enables the button that swaps the first step for the
 * second. Only a verified code starts the deletion, and that runs on the app's lifetime, so it
 * does not depend on this page staying open.
 */
#include "account/deletion_page.h"

#include "account/legal_pages.h"
#include "data/game_manager.h"
#include "data/stored_password.h"
#include "link/messages.h"
#include "platform/native.h"

#include <QScopeGuard>

namespace tavo {
namespace {

Task<> deleteAndQuit() {
    const auto overlay = 等待("注销账号中...");
    co_await deleteAccount();
    co_await forgetStoredPassword();
    co_await delay(2s);

    // However the dialog is left: without the account, nothing in the app works.
    const Promise<> told;
    设备硬件调用::确认弹窗_单("注销成功", "您已成功销户", {}, "确认", [told] { told.resolve(); });
    co_await told;
    native::host().quit();
}

} // namespace

注销账号::注销账号() : UiBase("协议/注销账号") {
    showLegalText(child("须知"), "协议/注销须知");
    滚动阅读.onScrolled([this] {
        if (滚动阅读.atEnd())
            阅读完成.setEnabled(true);
    });
    阅读完成.onClick([this] {
        流程1.hide();
        流程2.show();
    });

    已发.setText("请确认注销账户\n" + GameManager::Sl实例->用户账号());
    获取验证码.onClick([this] { start(check_.requestCode()); });
    check_.codeSent.listen(lifetime(), [this](const QString& phone) { 已发.setText("已发送验证码至   " + phone); });
    提交注销.onClick([this] {
        设备硬件调用::确认弹窗_双("注销账户", "再次确认注销", "注销", "取消", guard([this] { start(func提交注销()); }));
    });
}

Task<> 注销账号::func提交注销() {
    加载中.show();
    // The guard holds its own copy of the item, so the veil is hidden however the coroutine ends,
    // also when verify() throws because the reply was lost.
    const auto unveil = qScopeGuard([veil = 加载中] { veil.hide(); });
    if (co_await check_.verify())
        appLifetime().start(deleteAndQuit());
    else
        IdentityCheck::tellWrongCode();
}

} // namespace tavo
