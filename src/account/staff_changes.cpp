/*
 * Shows a change of role or of the material manager at once, then asks the server and settles on
 * its answer. The public functions start a coroutine on the app's lifetime, which sets the value
 * through an Unconfirmed, redraws, awaits the script and ends the request. The Unconfirmed objects
 * and listsAnnounced are shared by all changes in flight, so each begin() needs its end(). Other
 * devices are told only after the answer.
 */
#include "account/staff_changes.h"

#include "account/staff_page.h"
#include "data/game_manager.h"
#include "data/members.h"
#include "data/stored_password.h"
#include "link/messages.h"
#include "link/notices.h"
#include "link/scripts.h"

namespace tavo {
namespace {

/// A value that is changed ahead of the server, perhaps again before the first answer is in.
template <typename T>
class Unconfirmed {
public:
    // Only the first of several overlapping requests saves the old value, since later ones would
    // save an unconfirmed one. Role 0 changed to 1 and back to 0 before any answer keeps
    // confirmed_ at the first 0.
    void begin(T& value, const T& wanted) {
        if (requests_++ == 0)
            confirmed_ = value;
        value = wanted;
    }

    /// After the last answer, the value is what the server took last.
    void end(T& value, const T& wanted, bool taken) {
        if (taken)
            confirmed_ = wanted;
        // While another request is out, the value stays at the newest wish. If 0 to 1 is taken and
        // the following 1 to 0 fails, confirmed_ is 1 and the value returns to 1.
        if (--requests_ == 0)
            value = confirmed_;
    }

private:
    T confirmed_{};
    int requests_ = 0;
};

std::map<QString, Unconfirmed<int>> roles;
Unconfirmed<QString> materialManager;
int listsAnnounced = 0;

GameManager& game() {
    return *GameManager::Sl实例;
}

void redraw() {
    if (auto* page = UIManager::Sl实例->find<企业人员管理页面>())
        page->获取全部成员以及成员的权限最后登录日期_回调();
    screens().account->redrawPersonalPage();
}

void showUndone() {
    redraw();
    设备硬件调用::发送吐司("设置失败，请稍后重试");
}

// The notice of a new administrator goes to all and passes 0 as lowestRole; those sent to
// administrators keep 1.
通知 staffNotice(const QString& title, const tavoname& member, const QString& news, int lowestRole = 1) {
    return 通知::fromMe(通知::通知类型枚举::人员类, title, member.企业内昵称 + member.tel + news, "新增", lowestRole);
}

/// None when the request fails, which is logged.
Task<std::optional<QString>> ask(QString script, Form form) {
    try {
        co_return co_await 功能相关::访问Php(script, form);
    } catch (const std::exception&) {
        // An exception leaving here would skip the caller's end() and leave its request counted,
        // so a failure becomes an empty reply.
        co_return std::nullopt;
    }
}

// The member is taken by value because the coroutine runs on after its caller's reference may have
// ended.
Task<> changeRole(tavoname member, int role) {
    // Looked up anew at each use, as the member list may be replaced during an await. A member no
    // longer listed falls back to the coroutine's own copy.
    const auto listedRole = [&]() -> int& {
        const auto listed = findMember(member.tel);
        return listed ? listed->企业权限 : member.企业权限;
    };
    // If this is 0 and another member's change raises the counter to 1 before this answer, that
    // list held this unconfirmed role. A refusal here must then announce the members again.
    const int announcedBefore = listsAnnounced;
    roles[member.tel].begin(listedRole(), role);
    redraw();

    const QString password = co_await storedPassword();
    const auto reply = co_await ask("Zvtavo/QiYe/ManagePeople/SeMmemberLevel.php", {{"企业tel", game().企业版所属账号},
                                                                                    {"当前登录账号", game().用户账号()},
                                                                                    {"登录账号的密码", password},
                                                                                    {"成员tel", member.tel},
                                                                                    {"等级", QString::number(role)}});
    // A reply without the word for success counts as a refusal, just like a failed request.
    const bool taken = reply && reply->contains("成功");
    roles[member.tel].end(listedRole(), role, taken);
    // The list that announced another change meanwhile carried this one too, and needs putting right.
    if (taken || listsAnnounced != announcedBefore) {
        ++listsAnnounced;
        announceMembers();
    }
    if (!taken)
        co_return showUndone();

    if (role == 0)
        企业版Socket通知内容::toAdmins(staffNotice("设为成员", member, " 已被设为成员")).send();
    else
        企业版Socket通知内容::toAll(staffNotice("新增管理员", member, " 已经成为管理员", 0)).send();
}

Task<> moveMaterialRight(tavoname member) {
    materialManager.begin(game().素材管理员, member.tel);
    redraw();

    const auto reply = co_await ask("Zvtavo/QiYe/ManagePeople/SuCaiEdito.php",
                                    {{"企业tel", game().企业版所属账号}, {"转移tel", member.tel}});
    materialManager.end(game().素材管理员, member.tel, reply.has_value());
    if (!reply)
        co_return showUndone();

    企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新人员信息, {"设置为素材管理者", member.tel}).send();
    企业版Socket通知内容::toAdmins(staffNotice("素材管理权限更新", member, " 已成为素材管理员")).send();
}

} // namespace

void 设置为管理员(const tavoname& L) {
    appLifetime().start(changeRole(L, 1));
}

void 设置为员工(const tavoname& L) {
    appLifetime().start(changeRole(L, 0));
}

void 设置为素材管理者(const tavoname& L) {
    appLifetime().start(moveMaterialRight(L));
}

void removeMember(const tavoname& L) {
    // The removal is sent before the material right is looked at. The right moves only if this
    // member holds it and the owner is in the member list.
    sendMemberRemoval(L.tel, L.企业内昵称);
    if (L.tel != game().素材管理员)
        return;
    if (const auto owner = findMember(game().企业版所属账号))
        设置为素材管理者(*owner);
}

} // namespace tavo
