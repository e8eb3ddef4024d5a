// The live-sync handlers for what concerns the members: nicknames, roles, applicants and the departed.
#include "data/game_manager.h"
#include "data/members.h"
#include "data/notice.h"
#include "data/screens.h"
#include "data/write_tasks.h"
#include "link/enterprise_requests.h"
#include "link/payload.h"
#include "link/recent_changes.h"
#include "link/refresh_handlers.h"
#include "link/scripts.h"

namespace tavo {
namespace {

// Serves lists of different record types through two member pointers: `owner` selects the phone to
// compare and `nickname` the field to overwrite. `*record.*owner` reads as `(*record).*owner`,
// because the records are held by pointer. `renamed` runs for the changed records alone.
template <typename Records, typename Record, typename Renamed>
void rename(Records& records, QString Record::* owner, QString Record::* nickname, const 刷新个人修改信息_Json& change,
            Renamed renamed) {
    for (const auto& record : records) {
        if (*record.*owner == change.人员tel) {
            *record.*nickname = change.新昵称;
            renamed(*record);
        }
    }
}

/// A reload whose copy was asked for before the rename must not bring the old nickname back.
auto noteChangeOf(QString (*write)(const QString& code)) {
    // `write` turns a record's code into the entry that is noted, so each list passes the write
    // task of its own kind.
    return [write](const auto& record) { RecentChanges::instance().note(write(record.code())); };
}

// Used when this user's role drops to 0. Bills of other accounts leave memory, and if the open
// order page belongs to someone else, the dialog's action closes the pages on top.
void withdrawOthersRecords() {
    GameManager& game = *GameManager::Sl实例;
    List<账单流水> own;
    std::ranges::copy_if(game.SaveInfo.总账单流水, std::back_inserter(own),
                         [&](const auto& bill) { return bill->账单所属账号 == game.用户账号(); });
    game.SaveInfo.总账单流水 = std::move(own);

    if (const auto owner = screens().orders->detailPageOwner(); owner && *owner != game.用户账号())
        screens().dialogs->确认弹窗_单("权限错误", "您已被设为成员,无权查看他人订单！",
                                       [] { screens().shell->清空所有次页(); });
}

// Keeps notices whose level is at most `role`: role 1 keeps levels 0 and 1 and drops 2. The rest
// are put newest first, and the stable sort leaves notices of the same time in their order.
void keepNoticesOfRole(List<通知>& notices, int role) {
    std::erase_if(notices, [role](const auto& notice) { return notice->权限 > role; });
    std::ranges::stable_sort(notices, std::greater(), &通知::发出时间);
}

void takeRole(int role) {
    // Stores the new role and compares the old one in a single step. Member lists arrive
    // repeatedly, and an unchanged role must not start another reload or redraw.
    if (std::exchange(GameManager::Sl实例->企业内权限, 企业内权限(role)) == 企业内权限(role))
        return;
    if (role > 0)
        appLifetime().start(reload::bills());
    else
        withdrawOthersRecords();
    // Both lists are trimmed before the unread count and the notice page are refreshed from them.
    keepNoticesOfRole(企业版信息::全部通知, role);
    keepNoticesOfRole(企业版信息::未读通知, role);
    screens().shell->刷新未读消息数();
    screens().notices->刷新全部与未读();
}

// Highest role first. The new list must be in place before the two erasures, since they ask
// findMember who belongs now: a person who has become a member can no longer be an applicant or a
// departed one.
void replaceMembers(List<tavoname> members) {
    std::ranges::stable_sort(members, std::greater(), &tavoname::企业权限);
    企业版信息::全部成员 = std::move(members);
    std::erase_if(企业版信息::申请成员, [](const auto& row) { return findMember(row->申请账号) != nullptr; });
    std::erase_if(企业版信息::已离职未交接, [](const auto& row) { return findMember(row->离职账号) != nullptr; });

    // When this user is not in the list, the role and the orders page stay as they are.
    if (const auto me = findMember(GameManager::Sl实例->用户账号())) {
        takeRole(me->企业权限);
        screens().orders->根据当前打开的是日历还是流表刷新();
    }
}

void removeApplicant(const QString& tel) {
    std::erase_if(企业版信息::申请成员, [&](const auto& row) { return row->申请账号 == tel; });
}

void putApplicant(const std::shared_ptr<企业版申请加入列表>& applicant) {
    // Someone who applies twice gets one row, with the latest data, at the end of the list.
    removeApplicant(applicant->申请账号);
    企业版信息::申请成员.push_back(applicant);
}

void setMaterialManager(const QString& tel) {
    GameManager::Sl实例->设置企业素材管理员(tel);
    screens().account->redrawPersonalPage();
    screens().account->获取全部成员以及成员的权限最后登录日期_回调();
}

} // namespace

void 其他用户修改调用刷新功能::刷新个人修改信息(const QStringList& 关键信息) {
    const auto change = *readRequired<刷新个人修改信息_Json>(requiredField(关键信息, 0));
    // An empty nickname is no rename, and applying it would blank the name on all of that person's
    // records.
    if (change.新昵称.isEmpty())
        return;
    SaveInfo& saved = saveInfo();
    // Members have no write task to note, hence the empty handler. The three lists below note each
    // record they change.
    rename(企业版信息::全部成员, &tavoname::tel, &tavoname::企业内昵称, change, [](const tavoname&) {});
    rename(saved.总档期, &档期信息::归属账号, &档期信息::归属人当前昵称, change,
           noteChangeOf(writeTasks::saveSchedule));
    rename(saved.总浏览记录, &浏览记录::归属账号, &浏览记录::归属人当前昵称, change,
           noteChangeOf(writeTasks::saveVisit));
    rename(saved.总账单流水, &账单流水::账单所属账号, &账单流水::账单所属账号_昵称, change,
           noteChangeOf(writeTasks::saveBill));
}

void 其他用户修改调用刷新功能::刷新人员信息(const QStringList& 关键信息) {
    const QString& key = requiredField(关键信息, 0);
    // Read on demand, so the second field is required just for the keys handled below. An unknown
    // key is ignored without an error, even when it comes alone.
    const auto value = [&] { return requiredField(关键信息, 1); };
    if (key == "全部成员")
        replaceMembers(json::read<List<tavoname>>(value()));
    else if (key == "申请成员")
        putApplicant(readRequired<企业版申请加入列表>(value()));
    else if (key == "取消申请成员")
        removeApplicant(value());
    else if (key == "已离职未交接")
        企业版信息::已离职未交接 = json::read<List<已离职未转移>>(value());
    else if (key == "移除已离职未交接")
        std::erase_if(企业版信息::已离职未交接, [tel = value()](const auto& row) { return row->离职账号 == tel; });
    else if (key == "设置为素材管理者")
        setMaterialManager(value());
}

} // namespace tavo
