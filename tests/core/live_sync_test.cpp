/*
 * Checks how a device takes in live-sync messages from colleagues, and how their changes hold
 * against a reload of the whole list that is still under way. `receive` hands a message to the
 * app's dispatcher as if it had come from the socket. The `LiveSync` tests add the local server
 * and a second peer, while the `Refresh` tests need only the data in memory and the calls recorded
 * by the screens. A parametrised suite crosses three reloadable lists with four kinds of change,
 * each arriving while the server holds back its reply.
 */
#include "core_fixture.h"
#include "data/notice.h"
#include "data/plan_overrides.h"
#include "link/agreement.h"
#include "link/enterprise_requests.h"
#include "link/recent_changes.h"
#include "link/script_queue.h"
#include "peer.h"
#include "platform/json/json.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;
using enum 企业版刷新分类;
using LiveSync = CoreTest;
using Refresh = DeviceTest;

constexpr auto liveSyncKind = AgreementType::TavO企业版刷新信息;
constexpr const char* orderTab = "根据当前打开的是日历还是流表刷新";

// The dispatcher is called directly, so changes made from the message alone can be checked as soon
// as this returns. Whatever needs a request to the server comes later and has to be awaited.
void receive(企业版刷新分类 category, const QStringList& texts = {}) {
    const auto body = 企业版Socket通讯内容Json::toAll(category, texts);
    Agreement::任务类型解析(Frame::withText(qint32(liveSyncKind), json::write(body)));
}

std::shared_ptr<账单流水> billOf(const QString& owner) {
    auto bill = std::make_shared<账单流水>();
    bill->账单所属账号 = owner;
    return bill;
}

QString membersWithRole(const demo::Account& account, int role) {
    // The trip through JSON makes separate records, so setting the role here leaves the app's own
    // member list alone.
    auto members = json::read<std::vector<tavoname>>(json::write(企业版信息::全部成员));
    std::ranges::find(members, QString(account.phone), &tavoname::tel)->企业权限 = role;
    // The list is sent in reverse, lowest roles first, so the receiver has to sort it.
    std::ranges::reverse(members);
    return json::write(members);
}

TEST_F(LiveSync, ASaveAppearsOnTheOtherDeviceAndIsNotEchoed) {
    logIn();
    Peer other(demo::owner.phone, password);
    const auto mine = std::make_shared<账单流水>();
    // Each of these characters would change in form data that is not escaped: the plus into a
    // space, the ampersand into a separator, %41 into an A.
    mine->备注 = "定金+&%41";
    mine->saveAndAnnounce();
    ASSERT_TRUE(eventually([&] { return !other.received(liveSyncKind).empty(); }));
    auto body = json::read<企业版Socket通讯内容Json>(other.received(liveSyncKind).first());
    EXPECT_EQ(json::read<账单流水>(body.关键信息.at(0)).备注, "定金+&%41");

    const 账单流水 theirs;
    // The body was captured from this device, so the sender's code is replaced to make it a
    // colleague's message.
    body.转发人员.发送者唯一码 = "peer";
    body.关键信息 = {json::write(theirs)};
    other.send(liveSyncKind, json::write(body));
    ASSERT_TRUE(eventually([&] { return game.SaveInfo.总账单流水.find(theirs.code()) != nullptr; }));
    EXPECT_EQ(logLines().filter("流水").size(), 1) << "an echo would have come first";
}

TEST_F(LiveSync, ChangedPlansAreReloadedBeforeThePagesHearOfIt) {
    logIn();
    receive(刷新DIy方案);
    // The plans must be fetched first, so nothing may reach the screens yet.
    EXPECT_TRUE(shown.calls.empty());
    ASSERT_TRUE(eventually([this] { return !shown.calls.empty(); }));
    EXPECT_THAT(shown.calls, ElementsAre("refreshTopPage 1010", "rebuildTransferList"));
}

TEST_F(LiveSync, APromotionFetchesAllBills) {
    logIn(demo::staff);
    server.answer("Get_zongZhangDanLiuShui", json::write(List<账单流水>{billOf("a"), billOf("b")}));
    // The staff member goes from role 0 to 1, which entitles the device to everybody's bills and
    // starts the request for them.
    receive(刷新人员信息, {"全部成员", membersWithRole(demo::staff, 1)});
    EXPECT_EQ(game.企业内权限, 企业内权限::管理员);
    // Reversed, the list arrives as staff 1, administrator 1, owner 2. Sorted by falling role with
    // equals left in order, it becomes owner, staff, administrator.
    EXPECT_EQ(企业版信息::全部成员[1]->tel, demo::staff.phone) << "equals keep the order received";
    ASSERT_TRUE(eventually([this] { return game.SaveInfo.总账单流水.size() == 2; }));
    EXPECT_EQ(server.scriptRequests("Get_zongZhangDanLiuShui").first().field("管理员"), "True");
}

TEST_F(LiveSync, TheOwnBillsAskedForBeforeAPromotionDoNotReplaceEverybodys) {
    logIn(demo::staff);
    // Holds back one reply, that to the request made with the staff role. It is released only
    // after the administrator's reply has been taken in.
    server.hang("Get_zongZhangDanLiuShui", 1);
    Lifetime before;
    bool answered = false;
    before.start([&]() -> Task<> {
        co_await reload::bills();
        answered = true;
    });
    ASSERT_TRUE(eventually([this] { return server.scriptRequests("Get_zongZhangDanLiuShui").size() == 1; }));

    const List<账单流水> everybodys{billOf("a"), billOf("b")};
    // Replaces the answer for the next request, the one that the promotion sets off.
    server.answer("Get_zongZhangDanLiuShui", json::write(everybodys), 1);
    receive(刷新人员信息, {"全部成员", membersWithRole(demo::staff, 1)});
    ASSERT_TRUE(eventually([this] { return game.SaveInfo.总账单流水.size() == 2; }));
    // Lets the older reply through. It finishes its own reload but must leave the two bills in
    // place.
    server.clearFaults();
    ASSERT_TRUE(eventually([&] { return answered; }));
    ASSERT_EQ(game.SaveInfo.总账单流水.size(), 2U);
    EXPECT_EQ(game.SaveInfo.总账单流水[1]->code(), everybodys[1]->code());
}

/// A list that a reload replaces, and the one text of its records that a colleague changes.
struct ReloadedList {
    const char* name;
    Task<> (*reload)();
    const char* script;
    企业版刷新分类 news;  ///< Of a change, or of a new record.
    const char* deletion; ///< What a deletion names.
    /// Saves a record through the queue, and gives its code.
    std::function<QString()> saveOwn;
    /// The JSON of the record with the text changed, of a new record when the code is empty; and its code.
    std::function<std::pair<QString, QString>(const QString& code, const QString& text)> colleagues;
    /// The text of the record in memory, or none when the list lacks it.
    std::function<std::optional<QString>(const QString& code)> textOf;
    /// The same for the nickname of the record's owner.
    std::function<std::optional<QString>(const QString& code)> nicknameOf;
};

void PrintTo(const ReloadedList& list, std::ostream* out) {
    *out << list.name;
}

// Builds one row of the table from pointers to members, so that the test can handle the three
// record types alike. The closures look up the list at each call and hold no reference to it: the
// table exists before any test has made its game, and a reload may replace the list.
template <typename Record>
ReloadedList reloaded(const char* name, Task<> (*reload)(), const char* script, 企业版刷新分类 news,
                      const char* deletion, RecordList<Record> SaveInfo::* list, QString& (*text)(Record&),
                      QString Record::* nickname, std::function<QString()> saveOwn) {
    const auto records = [list]() -> RecordList<Record>& { return saveInfo().*list; };
    const auto fieldOf = [records](auto field) {
        return [records, field](const QString& code) -> std::optional<QString> {
            const auto record = records().find(code);
            // A missing record gives no value, which is what the test expects after a deletion.
            return record ? std::optional(field(*record)) : std::nullopt;
        };
    };
    return {
        name,
        reload,
        script,
        news,
        deletion,
        std::move(saveOwn),
        [records, text](const QString& code, const QString& changed) {
            // Works on a copy, so the record in memory changes only when the message is received.
            // With an empty code a new record is made, which brings its own code.
            Record record = code.isEmpty() ? Record() : *records().find(code);
            text(record) = changed;
            return std::pair(json::write(record), record.code());
        },
        fieldOf(text),
        fieldOf([nickname](Record& record) { return record.*nickname; }),
    };
}

// For visits the changed text and the nickname are the same field; the other two lists use
// separate ones.
const ReloadedList reloadedLists[] = {
    reloaded<档期信息>(
        "schedules", reload::schedules, "Get_zongdangqi", 档期数据同步, "档期", &SaveInfo::总档期,
        [](档期信息& schedule) -> QString& { return schedule.信息表.酒店; }, &档期信息::归属人当前昵称,
        [] { return 档期信息::创建一个档期信息()->code(); }),
    reloaded<浏览记录>(
        "visits", reload::visits, "Get_zongliulanjilu", 浏览记录同步, "浏览记录", &SaveInfo::总浏览记录,
        [](浏览记录& visit) -> QString& { return visit.归属人当前昵称; }, &浏览记录::归属人当前昵称,
        [] { return GameManager::Sl实例->Get_浏览记录()->code(); }),
    reloaded<账单流水>(
        "bills", reload::bills, "Get_zongZhangDanLiuShui", 刷新流水账单, "流水账单", &SaveInfo::总账单流水,
        [](账单流水& bill) -> QString& { return bill.备注; }, &账单流水::账单所属账号_昵称,
        [] {
            const auto bill = std::make_shared<账单流水>();
            // The bill is put into the list by hand before it is announced, so that the later
            // lookups by code find it.
            saveInfo().总账单流水.push_back(bill);
            bill->saveAndAnnounce();
            return bill->code();
        }),
};

/// `renames`: the owner of the record takes another nickname.
enum class Colleague { changes, deletes, adds, renames };

// Indexed by the value of `Colleague`, so the order must be the same as in the enumeration.
constexpr const char* colleagueNames[] = {"Changed", "Deleted", "Added", "Renamed"};

void PrintTo(Colleague colleague, std::ostream* out) {
    *out << colleagueNames[int(colleague)];
}

// Each case is one row of the list table together with one kind of change.
class ReloadDuringLiveSync : public CoreTest,
                             public testing::WithParamInterface<std::tuple<ReloadedList, Colleague>> {};

// The reply was read on the server before the colleague's write reached it, since live sync tells of a change at once.
TEST_P(ReloadDuringLiveSync, WhatLiveSyncBroughtAfterTheRequestWentOutStands) {
    const auto& [list, colleague] = GetParam();
    logIn();
    QString code = list.saveOwn();
    // The own record must have left the queue before the reload is asked for, or the server's
    // reply could lack it for a reason that is not under test.
    ASSERT_TRUE(eventually([] { return !Php传输任务流::Php总任务流().isExecutingBackgroundTasks(); }));
    // The script may have been asked already, so the wait below looks for one request more than
    // this.
    const auto asked = server.scriptRequests(list.script).size();
    server.hang(list.script, 1);
    Lifetime reloading;
    bool reloaded = false;
    reloading.start([&]() -> Task<> {
        co_await list.reload();
        reloaded = true;
    });
    ASSERT_TRUE(eventually([&] { return server.scriptRequests(list.script).size() > asked; }));

    // Stays without a value for a deletion, where the record must be missing both before and after
    // the reply.
    std::optional<QString> expected;
    auto textOf = list.textOf;
    if (colleague == Colleague::deletes) {
        receive(删除档期或浏览记录或账单, {list.deletion, code});
    } else if (colleague == Colleague::renames) {
        receive(刷新个人修改信息, {json::write(刷新个人修改信息_Json{game.用户账号(), "同事改的"})});
        // A rename touches the owner's nickname and not the record's text, so another field is
        // read from here on.
        textOf = list.nicknameOf;
        expected = "同事改的";
    } else {
        if (colleague == Colleague::adds)
            code.clear();
        QString record;
        std::tie(record, code) = list.colleagues(code, "同事改的");
        receive(list.news, {record});
        expected = "同事改的";
    }
    // The change must be visible at once, while the reply is still held back. Otherwise the check
    // after the reply would say nothing about whether it survived.
    ASSERT_EQ(textOf(code), expected);
    // Releases the held reply, which does not know of the change; the reload has to bring the two
    // together.
    server.clearFaults();
    ASSERT_TRUE(eventually([&] { return reloaded; }));
    EXPECT_EQ(textOf(code), expected);
    // Changes are remembered only as long as a request is open, so the store must be empty once
    // the last reply is in.
    EXPECT_EQ(RecentChanges::instance().size(), 0U) << "no reply is on its way that could lack the change";
}

// Joins both parts into names such as schedulesDeleted. GoogleTest requires each to be unique and
// free of spaces.
std::string caseName(const testing::TestParamInfo<ReloadDuringLiveSync::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + colleagueNames[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Lists, ReloadDuringLiveSync,
                         testing::Combine(testing::ValuesIn(reloadedLists),
                                          testing::Values(Colleague::changes, Colleague::deletes, Colleague::adds,
                                                          Colleague::renames)),
                         caseName);

TEST_F(Refresh, ADemotionTakesAwayWhatIsNotTheUsers) {
    actAs(demo::administrator);
    game.SaveInfo.总账单流水 = {billOf(demo::owner.phone), billOf(demo::administrator.phone)};
    // The first notice needs role 1 and the second role 0, so only the second may outlast the
    // demotion, in both lists.
    企业版信息::全部通知 = 企业版信息::未读通知 = json::read<List<通知>>("[{'Id':1,'权限':1},{'Id':2,'权限':0}]");
    // The open detail page belongs to the owner, whose records the demoted user may no longer see.
    shown.detailOwner = demo::owner.phone;
    receive(刷新人员信息, {"全部成员", membersWithRole(demo::administrator, 0)});

    ASSERT_EQ(game.SaveInfo.总账单流水.size(), 1);
    EXPECT_EQ(game.SaveInfo.总账单流水[0]->账单所属账号, demo::administrator.phone);
    ASSERT_EQ(企业版信息::未读通知.size(), 1);
    EXPECT_EQ(企业版信息::全部通知.at(0)->Id, 2);
    // The test runs the dialog's confirmation itself, before it compares the calls.
    shown.dialogs.at(0).confirmed();
    EXPECT_THAT(shown.calls, ElementsAre("刷新未读消息数", orderTab, "清空所有次页"));
}

TEST_F(Refresh, ApplicantsAndTheDepartedFollowTheMemberList) {
    actAs();
    // The messages build on each other. Account 1 applies twice and the later entry replaces the
    // earlier; 3 withdraws. Of the departed 2 and 4, 4 is removed. The member list then names 2,
    // which takes it out of the applicants and the departed, so only applicant 1 is left.
    receive(刷新人员信息, {"申请成员", "{'申请账号':'1','昵称':'旧'}"});
    receive(刷新人员信息, {"申请成员", "{'申请账号':'2'}"});
    receive(刷新人员信息, {"申请成员", "{'申请账号':'3'}"});
    receive(刷新人员信息, {"申请成员", "{'申请账号':'1','昵称':'新'}"});
    receive(刷新人员信息, {"取消申请成员", "3"});
    receive(刷新人员信息, {"已离职未交接", "[{'离职账号':'2'},{'离职账号':'4'}]"});
    receive(刷新人员信息, {"移除已离职未交接", "4"});
    receive(刷新人员信息, {"全部成员", "[{'tel':'2'}]"});

    ASSERT_EQ(企业版信息::申请成员.size(), 1);
    EXPECT_EQ(企业版信息::申请成员[0]->昵称, "新");
    EXPECT_TRUE(企业版信息::已离职未交接.empty());
    EXPECT_EQ(game.企业内权限, 企业内权限::所有者) << "a list without the user changes no role";
    EXPECT_TRUE(shown.calls.empty());
}

TEST_F(Refresh, SchedulesAreAppendedReplacedRenamedAndDeleted) {
    actAs();
    const 浏览记录 visit;
    档期信息 schedule;
    // Ties the order to the visit, which is why deleting the order at the end removes the visit as
    // well.
    schedule.浏览记录码 = visit.code();
    schedule.归属账号 = demo::staff.phone;
    receive(浏览记录同步, {json::write(visit)});
    receive(档期数据同步, {json::write(schedule)});
    // The exchange empties the recorded calls, so the next comparison starts afresh.
    EXPECT_THAT(std::exchange(shown.calls, {}), ElementsAre("refreshAllPages 999", orderTab));

    shown.detailOwner = demo::staff.phone;
    // The same code arrives again, so the order is replaced and not added. Its owner's detail page
    // is open now and is refreshed too.
    receive(档期数据同步, {json::write(schedule)});
    EXPECT_THAT(std::exchange(shown.calls, {}), ElementsAre("refreshDetailPage 1000", "refreshTopPage 1000", orderTab));
    ASSERT_EQ(game.SaveInfo.总档期.size(), 1);

    for (const char* nickname : {"小赵", ""})
        receive(刷新个人修改信息, {json::write(刷新个人修改信息_Json{demo::staff.phone, nickname})});
    // Two messages were received, and the nickname of the first one stands.
    EXPECT_EQ(game.SaveInfo.总档期[0]->归属人当前昵称, "小赵");
    EXPECT_EQ(企业版信息::全部成员[2]->企业内昵称, "小赵");

    // The open detail page now belongs to somebody else, so the deletion may refresh the order tab
    // only.
    shown.detailOwner = demo::owner.phone;
    shown.detailOnTop = true;
    receive(删除档期或浏览记录或账单, {"档期", schedule.code()});
    EXPECT_THAT(shown.calls, ElementsAre(orderTab));
    EXPECT_TRUE(game.SaveInfo.总档期.empty());
    EXPECT_TRUE(game.SaveInfo.总浏览记录.empty());
}

TEST_F(Refresh, DeletingTheOpenVisitEndsIt) {
    actAs();
    const QString code = game.Get_浏览记录()->code();
    receive(删除档期或浏览记录或账单, {"浏览记录", code});
    EXPECT_TRUE(game.没有在浏览());
}

TEST_F(Refresh, PlansAreHiddenOnceAndRetagged) {
    receive(刷新隐藏方案, {"-1", "7", "True", ""});
    // The flag is read without regard to case, and a record equal to an existing one is not added.
    // The third message differs in its last text and counts separately, which makes two.
    receive(刷新隐藏方案, {"-1", "7", "true", ""});
    receive(刷新隐藏方案, {"-1", "7", "True", "-1/"});
    EXPECT_EQ(game.SaveInfo.隐藏的方案记录.size(), 2);
    // Showing the plan again goes by business and plan id: both records go, although the last text
    // matches neither.
    receive(刷新隐藏方案, {"-1", "7", "False", "other"});
    EXPECT_TRUE(game.SaveInfo.隐藏的方案记录.empty());

    game.Cfg.Server方案信息类 = json::read<List<方案信息类>>("[{'id':7}]");
    receive(刷新修改的官方标签, {"7", "{'自定义风格':'中式'}"});
    // The new style is applied to the plan in memory and also kept as a record of its own.
    EXPECT_EQ(game.Cfg.Server方案信息类[0]->风格, "中式");
    EXPECT_EQ(game.SaveInfo.修改的官方标签.size(), 1);
}

TEST_F(Refresh, MalformedMessagesAreLoggedAndChangeNothing) {
    // In turn: a number that is no category, no text at all, a null record, broken JSON, a member
    // list without its content, and a business id that is not a number.
    const std::vector<std::pair<企业版刷新分类, QStringList>> cases{
        {企业版刷新分类(3), {}}, {档期数据同步, {}},           {档期数据同步, {"null"}},
        {刷新流水账单, {"{"}},   {刷新人员信息, {"全部成员"}}, {刷新隐藏方案, {"x", "1", "True", ""}},
    };
    for (const auto& [category, texts] : cases)
        receive(category, texts);
    // Each case must leave exactly one line, so none passes silently and none stops those after
    // it.
    EXPECT_EQ(logLines().filter("刷新信息错误：\n").size(), std::ssize(cases));
    EXPECT_TRUE(game.SaveInfo.总档期.empty());
    EXPECT_TRUE(shown.calls.empty());
}

} // namespace
} // namespace tavo::test
