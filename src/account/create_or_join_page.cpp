/*
 * Lets the user apply to an enterprise, leave or dissolve the present one, or log out. The view
 * follows the root's "member" and "owner", which showMembership() derives from GameManager, so it
 * has to run again after the membership changes.
 */
#include "account/create_or_join_page.h"

#include "account/apply_page.h"
#include "account/join_requests.h"
#include "data/game_manager.h"
#include "data/stored_password.h"
#include "link/messages.h"
#include "platform/await.h"

#include <QScopeGuard>

namespace tavo {

创建或加入企业页面::创建或加入企业页面() : UiBase("注册与重置/创建或加入企业", Kind::Fixed) {
    ui::Button(child("我是设计师")).onClick(我是设计师);
    ui::Button(child("退出登录1")).onClick([this] { 退出登录(); });
    // The buttons inside this part are looked up only once it has loaded.
    child("旧企业").on("loaded", [this] { bindOldEnterprise(); });
    showMembership();
    start(resumeApplication());
}

Task<> 创建或加入企业页面::resumeApplication() {
    // Ends the loading state on every way out, also when the request throws.
    const auto reveal = qScopeGuard([page = root()] { page.set("loading", false); });
    if (co_await fetchJoinApplication()) {
        // The apply page puts the enterprise applied to into 企业版所属账号, so a filled account alone
        // does not prove membership.
        root().set("member", false);
        我是设计师();
    }
}

void 创建或加入企业页面::showMembership() {
    const GameManager& game = *GameManager::Sl实例;
    root().set("member", !game.企业版所属账号.isEmpty());
    // An enterprise's account is its owner's phone: a user 1380 in enterprise 1380 owns it, and in
    // 1390 is a member only.
    root().set("owner", game.企业版所属账号 == game.用户账号());
}

void 创建或加入企业页面::bindOldEnterprise() {
    ui::Button(child("退出登录2")).onClick([this] { 退出登录(); });
    ui::Button(child("解散企业")).onClick([this] {
        设备硬件调用::确认弹窗_双("解散企业", "解散后所有成员将被移除，确定要解散企业吗?", "解散", "取消",
                                  guard([this] { start(dissolve()); }));
    });
    ui::Button(child("退出企业")).onClick([this] {
        设备硬件调用::确认弹窗_双("退出企业", "确定要退出企业吗?", "退出", "取消", guard([this] { leave(); }));
    });
}

void 创建或加入企业页面::我是设计师() {
    openPage<申请加入企业>();
}

void 创建或加入企业页面::退出登录() {
    透明关闭();
    // Runs on the app's lifetime and captures nothing of this page, which has just been closed.
    appLifetime().start([]() -> Task<> {
        co_await forgetStoredPassword();
        screens().login->show();
        screens().login->初始化();
    });
}

Task<> 创建或加入企业页面::dissolve() {
    const auto overlay = 等待();
    co_await onBehalfOfApp(dissolveEnterprise());
    showMembership();
}

void 创建或加入企业页面::leave() {
    GameManager& game = *GameManager::Sl实例;
    // Cleared first, so showMembership() below switches the view at once, without waiting for a
    // reply to the removal.
    game.企业版所属账号 = "";
    sendMemberRemoval(game.用户账号(), game.企业内昵称);
    showMembership();
}

} // namespace tavo
