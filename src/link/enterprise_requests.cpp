/*
 * Fetches the enterprise's lists from PHP scripts and puts them into the shared in-memory state.
 * Replies are parsed before anything is assigned, so an exception leaves the old data standing.
 * Schedules, visits and bills go through fetchRecords(), which merges the reply with changes that
 * the server may not have seen; the other lists are simply replaced. Storefront details are filled
 * in field by field instead.
 */
#include "link/enterprise_requests.h"

#include "data/game_manager.h"
#include "data/notice.h"
#include "data/plan_overrides.h"
#include "data/storefront.h"
#include "data/write_tasks.h"
#include "link/script_queue.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/json/json.h"

namespace tavo::reload {
namespace {

GameManager& game() {
    return *GameManager::Sl实例;
}

Form enterprise() {
    return {{"tel", game().企业版所属账号}};
}

// The script and form are taken by value because the coroutine outlives the caller's temporaries.
// The target is held by pointer and must still exist when the reply arrives. The default form is
// built at each call, so it carries the account of that moment.
template <typename Reply, typename Target>
Task<> fetchInto(Target* target, QString script, Form form = enterprise()) {
    const QString reply = co_await 功能相关::访问Php(script, form);
    if (!reply.isEmpty())
        *target = json::read<Reply>(reply);
}

using TasksOf = QStringList (*)(const QString& code);

/// A copy from the server lacks the writes that the queue still owes it, and perhaps the changes made while the copy
/// was on its way: those of this device that reached the server, and those that live sync brought from another. For
/// the records that they concern, what this device holds stands: its version, or its deletion.
template <typename Record>
List<Record> keepNewerState(List<Record> fetched, const RecordList<Record>& own, const QSet<QString>& owed,
                            TasksOf tasksOf) {
    if (owed.isEmpty())
        return fetched;
    // One record can have several task names; a single one among the owed is enough to protect it.
    const auto isOwed = [&](const QString& code) {
        return std::ranges::any_of(tasksOf(code), [&](const QString& name) { return owed.contains(name); });
    };
    List<Record> records;
    QSet<QString> taken;
    // Say the server sends A, B and C, this device holds A, B and D, and B, C and D are owed. A
    // comes from the server, B from this device in the server's position, and C is dropped as
    // deleted here. D is added by the second loop.
    for (const auto& record : fetched) {
        if (!isOwed(record->code()))
            records.push_back(record);
        else if (const auto kept = own.find(record->code()); kept && !taken.contains(kept->code())) {
            // Keeps a code that the server lists twice from being added twice, and the second loop
            // from adding it again.
            taken.insert(kept->code());
            records.push_back(kept);
        }
    }
    // A record that the server lacks stays only if it is owed; otherwise it was deleted elsewhere
    // and goes.
    for (const auto& kept : own) {
        if (!taken.contains(kept->code()) && isOwed(kept->code()))
            records.push_back(kept);
    }
    return records;
}

/// `stillWanted` may turn the reply down once it has come.
template <typename Record>
Task<> fetchRecords(RecordList<Record>* target, QString script, TasksOf tasksOf, Form form = enterprise(),
                    std::function<bool()> stillWanted = {}) {
    // Must be taken before the request is sent, so that owedSince() also covers changes made while
    // the reply was on its way.
    const auto reading = RecentChanges::instance().read();
    const QString reply = co_await 功能相关::访问Php(script, form);
    // The target's records are read here, after the wait, so the merge sees changes made
    // meanwhile.
    if (!reply.isEmpty() && (!stillWanted || stillWanted()))
        *target = keepNewerState(json::read<List<Record>>(reply), *target,
                                 Php传输任务流::Php总任务流().owedSince(reading), tasksOf);
}

// For lists whose reply has the target's own type. No owed writes are considered: the reply
// replaces the whole target.
template <typename Target>
Task<> fetch(Target* target, QString script) {
    return fetchInto<Target>(target, std::move(script));
}

template <typename Person>
Task<List<Person>> fetchPeople(QString script) {
    const QString reply = co_await 功能相关::访问Php(script, {{"企业tel", game().企业版所属账号}});
    co_return reply.isEmpty() ? List<Person>() : json::read<List<Person>>(reply);
}

// A notice with 权限 1 is hidden from a role numbered 0. Anyone but the owner also misses what was
// sent up to the moment they joined.
bool visibleToUser(const 通知& notice) {
    const 企业内权限 role = game().企业内权限;
    return notice.权限 <= static_cast<int>(role) &&
           (role == 企业内权限::所有者 || notice.发出时间 > game().加入企业时间);
}

} // namespace

Task<> schedules() {
    co_await fetchRecords(&saveInfo().总档期, "Zvtavo/QiYe/Save/Get_zongdangqi.php", writeTasks::ofSchedule);
    // Comes after the fetch because that replaces the list; it is skipped if the fetch throws.
    saveInfo().prepareLookups();
}

Task<> visits() {
    co_await fetchRecords(&saveInfo().总浏览记录, "Zvtavo/QiYe/Save/Get_zongliulanjilu.php", writeTasks::ofVisit);
    saveInfo().prepareLookups();
}

Task<> businesses() {
    return fetch(&saveInfo().自定义业务, "Zvtavo/QiYe/Save/Get_DiyYeWu.php");
}

Task<> bills() {
    // Fixed before the request, so the role that was sent can be compared with the role held when
    // the reply arrives.
    const bool everybodys = game().企业内权限 != 企业内权限::员工;
    co_await fetchRecords(
        &saveInfo().总账单流水, "Zvtavo/QiYe/Save/BillFlow/Get_zongZhangDanLiuShui.php", writeTasks::ofBill,
        {{"tel", game().企业版所属账号}, {"归属人", game().用户账号()}, {"管理员", everybodys ? "True" : "False"}},
        // The role may have changed while the request was under way: a reply for the other one would show a staff
        // member everybody's figures, or leave a manager with only their own.
        [everybodys] { return everybodys == (game().企业内权限 != 企业内权限::员工); });
    saveInfo().prepareLookups();
}

Task<> officialTags() {
    return fetch(&saveInfo().修改的官方标签, "Zvtavo/QiYe/Save/DiyFangAn/Get_DiyGuanFangBiaoQian.php");
}

Task<> hiddenPlans() {
    return fetch(&saveInfo().隐藏的方案记录, "Zvtavo/QiYe/Save/DiyFangAn/Get_YinCangFangAn.php");
}

Task<> storefrontDetails() {
    const QString reply = co_await 功能相关::访问Php("Zvtavo/QiYe/Save/SmallRoutine/Get_SRinfo.php", enterprise());
    // Looked up after the wait; without a storefront the reply is dropped.
    const auto storefront = saveInfo().小程序数据;
    if (reply.isEmpty() || !storefront)
        co_return;
    const auto texts = json::read<QStringList>(reply);
    // Checked before the first assignment, so a short reply leaves no half-updated storefront.
    if (texts.size() < 6)
        throw Error("小程序信息不完整");
    // An empty field takes the fallback: an empty first text makes the company's name the
    // storefront's. The two pictures fall back to their present values instead.
    const auto textOr = [&](int index, const QString& fallback) {
        return texts[index].isEmpty() ? fallback : texts[index];
    };
    const Config& config = game().Cfg;
    storefront->name = textOr(0, config.公司名称);
    storefront->introduce = textOr(1, config.签名);
    storefront->address = textOr(2, config.地址);
    storefront->tel = textOr(3, config.电话);
    storefront->ads_logo = textOr(4, storefront->ads_logo);
    storefront->ads_bg = textOr(5, storefront->ads_bg);
}

Task<> members() {
    const QString reply =
        co_await 功能相关::访问Php("Zvtavo/QiYe/ManagePeople/AllMembers.php", {{"企业tel", game().企业版所属账号}});
    // An empty reply is read as null, so both take the error path below and the old member list
    // survives.
    auto list = json::read<Nullable<List<tavoname>>>(reply.isEmpty() ? "null" : reply);
    if (list.isNull())
        throw Error("没有获取到企业人员");
    // Higher role numbers come first, and the stable sort keeps the server's order among equals.
    std::ranges::stable_sort(list, std::greater(), &tavoname::企业权限);
    企业版信息::全部成员 = std::move(list);
}

Task<> applicants() {
    企业版信息::申请成员 = co_await fetchPeople<企业版申请加入列表>("Zvtavo/QiYe/ManagePeople/GetApplicant.php");
}

Task<> departed() {
    企业版信息::已离职未交接 = co_await fetchPeople<已离职未转移>("Zvtavo/QiYe/ManagePeople/AllyiLizhi.php");
}

Task<> notices() {
    auto list = json::read<List<通知>>(
        co_await 功能相关::访问Php("Zvtavo/QiYe/Notice/GetAllNotice.php", {{"企业tel", game().企业版所属账号}}));
    std::erase_if(list, [](const auto& notice) { return !visibleToUser(*notice); });
    // Sorted before the copy below, so the unread list inherits the order without a sort of its
    // own.
    std::ranges::stable_sort(list, std::greater(), &通知::发出时间);
    企业版信息::全部通知 = list;
    std::erase_if(list, [](const auto& notice) { return !notice->unreadBy(game().用户账号()); });
    企业版信息::未读通知 = std::move(list);
}

} // namespace tavo::reload
