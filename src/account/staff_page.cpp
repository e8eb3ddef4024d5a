/*
 * Lists members, applicants and departed members in three tabs and offers the actions that the
 * viewer's role allows. The constructor starts load(), which fetches the lists one after another,
 * draws them and then selects the tab asked for meanwhile. Each redraw builds the rows and their
 * menus from the shared enterprise lists, so a menu is as current as the last redraw. A plain
 * employee keeps the members' tab alone.
 */
#include "account/staff_page.h"

#include "account/person_row.h"
#include "account/staff_changes.h"
#include "data/game_manager.h"
#include "data/members.h"
#include "link/enterprise_requests.h"
#include "link/handover.h"
#include "link/messages.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tavo {
namespace {

constexpr const char* hintClosedKey = "企业人员管理页面_提示";

GameManager& game() {
    return *GameManager::Sl实例;
}

bool managesStaff() {
    return game().企业内权限 != 企业内权限::员工;
}

void 同意加入(const 企业版申请加入列表& S, bool 同意) {
    sendJoinDecision(同意, S.申请账号, S.昵称);
}

} // namespace

企业人员管理页面::企业人员管理页面() : UiBase("我的页面/信息/企业人员管理") {
    ui::Button(child("关闭提示")).onClick([this] { 关闭提示(); });
    提示显示();
    // Done before loading, so that a plain employee doesn't see the other tabs while the lists are
    // on their way.
    if (!managesStaff())
        keepToMembersTab();
    start(load());
}

Task<> 企业人员管理页面::load() {
    try {
        // A failure skips the reloads after it. The page is still drawn from whatever the lists
        // hold, and the waiting tab is still selected.
        co_await reload::members();
        co_await reload::applicants();
        co_await reload::departed();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        设备硬件调用::发送吐司("人员信息加载失败，显示的可能不是最新的");
    }
    获取全部成员以及成员的权限最后登录日期_回调();
    加载中.hide();
    // The exchange empties tabAfterLoad_ before 跳转到 runs; otherwise that call would only store the
    // tab again.
    跳转到(std::exchange(tabAfterLoad_, std::nullopt).value_or(0));
}

void 企业人员管理页面::跳转到(int F) {
    // Once a plain employee's pager is down to one page, a request for tab 1 or 2 ends here.
    if (F < 0 || F >= tabs_.pager().总页面数())
        return;
    if (tabAfterLoad_)
        tabAfterLoad_ = F;
    else
        tabs_.select(F, true);
}

void 企业人员管理页面::提示显示() {
    // Only the key's presence counts, not its value.
    提示.setVisible(!preferences::has(hintClosedKey));
}

void 企业人员管理页面::关闭提示() {
    preferences::set(hintClosedKey, 1);
    提示显示();
}

void 企业人员管理页面::keepToMembersTab() {
    root().set("managing", false);
    tabs_.select(0);
    // Page 1 is deleted until one is left, as the next page moves into its place. Further calls
    // find one page and delete nothing.
    while (tabs_.pager().总页面数() > 1)
        tabs_.pager().删除一页(1);
}

void 企业人员管理页面::获取全部成员以及成员的权限最后登录日期_回调() {
    刷新申请和离职numUI();
    members_.clear();
    for (const auto& member : 企业版信息::全部成员)
        设置企业人员(*member);
    // Asked again at each redraw, as the viewer's role may have changed while the page was open.
    if (!managesStaff())
        return keepToMembersTab();

    applicants_.clear();
    for (const auto& applicant : 企业版信息::申请成员) {
        if (applicant->拒绝 != "1")
            addApplicant(*applicant);
    }
    // Comes after the member rows are made, because it removes some of them.
    刷新离职页面();
}

void 企业人员管理页面::刷新申请和离职numUI() {
    const auto pending = std::ranges::count(企业版信息::申请成员, QString("0"), &企业版申请加入列表::拒绝);
    tabs_.tab(1).set("badge", static_cast<int>(pending));
    tabs_.tab(2).set("badge", static_cast<int>(企业版信息::已离职未交接.size()));
}

void 企业人员管理页面::设置企业人员(const tavoname& ry) {
    const ui::Button row = addPersonRow(members_, ry.tel, ry.企业内昵称);
    const bool owner = roleOf(ry) == 企业内权限::所有者;
    if (owner)
        row.setIndex(0);
    row.set("owner", owner);
    row.set("materialManager", ry.tel == game().素材管理员);
    ui::Label(row.child("职位")).setText(roleName(roleOf(ry)));

    const MenuEntries menu = menuFor(ry);
    // A row without any action can't be pressed, so an empty menu isn't opened.
    row.setEnabled(!menu.empty());
    row.onClick([this, menu] { ui::create<底边栏菜单>(lifetime(), menu); });
}

// An owner can change the role of others and remove them, and can give the material right to
// anyone who lacks it, also to themselves. An administrator can only remove plain employees: on
// another administrator's row the menu is empty.
MenuEntries 企业人员管理页面::menuFor(const tavoname& ry) {
    const bool viewerOwns = game().企业内权限 == 企业内权限::所有者;
    const bool another = ry.tel != game().用户账号();
    const bool plain = roleOf(ry) == 企业内权限::员工;

    MenuEntries menu;
    if (viewerOwns && another && !plain)
        menu.emplace_back("设置为员工", [ry] { 设置为员工(ry); });
    if (viewerOwns && another && plain)
        menu.emplace_back("设置为管理员", [ry] { 设置为管理员(ry); });
    if (viewerOwns && ry.tel != game().素材管理员)
        menu.emplace_back("设置为素材管理员", [ry] { 设置为素材管理者(ry); });
    if (managesStaff() && another && (viewerOwns || plain))
        menu.emplace_back("移出成员", [this, ry] { 设为离职(ry); });
    return menu;
}

void 企业人员管理页面::设为离职(const tavoname& L) {
    // A staff notice may reopen the page while the dialog is up; the removal goes ahead all the same.
    设备硬件调用::确认弹窗_双("移出成员", format("确认将{0}从企业中移出", L.企业内昵称), "移出", "取消", [L] {
        removeMember(L);
        // The page is looked up when the dialog is answered, not captured, since the one that
        // opened the dialog may be gone.
        if (const auto* page = UIManager::Sl实例->find<企业人员管理页面>())
            page->members_.find(L.tel).destroy();
    });
}

void 企业人员管理页面::addApplicant(const 企业版申请加入列表& S) {
    addPersonRow(applicants_, S.申请账号, S.昵称).onClick([this, S] {
        ui::create<底边栏菜单>(
            lifetime(), MenuEntries{{"同意加入", [S] { 同意加入(S, true); }}, {"不同意", [S] { 同意加入(S, false); }}});
    });
}

void 企业人员管理页面::删除申请账号UI(const QString& 申请tel) {
    applicants_.find(申请tel).destroy();
}

void 企业人员管理页面::刷新离职页面() {
    departed_.clear();
    for (const auto& departed : 企业版信息::已离职未交接) {
        // Someone who left and has joined again is in both lists, and keeps the member row.
        if (!findMember(departed->离职账号))
            members_.find(departed->离职账号).destroy();
        addPersonRow(departed_, departed->离职账号, departed->离职时的昵称).onClick([departed] {
            pickSuccessor(*departed);
        });
    }
}

} // namespace tavo
