/*
 * Follows visits, schedules and bills from a change in memory, through the script queue, to the
 * server's requests and the live-sync messages. The fixture logs in, acts as the native host to
 * note which stored files are to be deleted, and can let the queue run dry. Tests then compare
 * requests, messages and the lists in memory. Many of them swap a record for an equal copy midway,
 * or hold the queue, because work that is still waiting has to cope with both.
 */
#include "core_fixture.h"
#include "link/enterprise_requests.h"
#include "link/notices.h"
#include "link/script_queue.h"
#include "platform/json/json.h"
#include "platform/native.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordSync : public CoreTest, public native::Host {
protected:
    void SetUp() override {
        logIn();
        // The host is the fixture itself, so TearDown has to take it out again before the object
        // is gone.
        native::install(this);
    }
    void TearDown() override { native::install(nullptr); }

    // Only the keys of a file deletion are noted; any other call passes without a trace.
    Promise<> begin(const QString&, const QString& method, const QVariantList& arguments) override {
        if (method == "删除oss文件s")
            deletedKeys << arguments.at(0).toStringList();
        return {};
    }

    static void drain() {
        ASSERT_TRUE(eventually([] { return !Php传输任务流::Php总任务流().isExecutingBackgroundTasks(); }));
    }

    /// Lets the queue run dry, and forgets what the server has heard so far.
    void settle() {
        drain();
        flush();
        server.forgetReceived();
    }

    /// Each live-sync message as its category, or for a deletion as what it names.
    QStringList news() {
        QStringList lines;
        for (const auto& body : announced()) {
            const bool deletion = body.分类 == 企业版刷新分类::删除档期或浏览记录或账单;
            lines << (deletion ? body.关键信息.join(' ') : QString::number(int(body.分类)));
        }
        return lines;
    }

    // Puts the bill into memory only; a test that wants it on the server has to save it.
    std::shared_ptr<账单流水> addIncome(const QString& scheduleCode) {
        const auto bill = std::make_shared<账单流水>();
        bill->所属档期码 = scheduleCode;
        bill->流水的类型 = 账单流水::流水类型::收入;
        bill->金额 = 1500;
        data.总账单流水.push_back(bill);
        return bill;
    }

    // The list then holds another object with the same code, so work that still has the old
    // pointer must find its record by code.
    template <typename Record>
    static void replaceAsLiveSyncWould(RecordList<Record>& list, const Record& record) {
        list.put(std::make_shared<Record>(record));
    }

    SaveInfo& data = game.SaveInfo;
    QStringList deletedKeys;
};

TEST_F(RecordSync, AVisitIsBegunOnceAndAnnouncedWhenTheServerHasIt) {
    const auto visit = game.Get_浏览记录();
    // The second call returns the visit already begun, so the server gets one post and the others
    // one message.
    EXPECT_EQ(game.Get_浏览记录(), visit);
    EXPECT_THAT(visit->code().toStdString(), testing::MatchesRegex("[0-9A-Z]{6}"));
    drain();
    const auto posts = server.scriptRequests("Up_zongliulanjilu");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].field("json"), json::write(List<浏览记录>{visit}));
    EXPECT_EQ(posts[0].field("归属人"), demo::owner.phone);
    EXPECT_THAT(news(), ElementsAre("999"));
}

TEST_F(RecordSync, OnlyAnOwnVisitThatStillExistsIsCurrent) {
    const auto own = game.Get_浏览记录();
    const auto foreign = std::make_shared<浏览记录>();
    foreign->归属账号 = demo::staff.phone;
    // The foreign visit is in the list, so it is turned down for its owner and not for being
    // unknown.
    data.总浏览记录.push_back(foreign);
    settle();
    int changes = 0;
    game.正在浏览修改完成后回调.listen(appLifetime(), [&] { ++changes; });
    // The clock moves on after the own visit was begun, so the later stamp can only come from
    // ending it.
    setWallClock(DateTime(2030, 1, 1));

    // Choosing a foreign visit still ends the own one: it is stamped and announced, and no visit
    // is current.
    game.当前正在浏览(foreign->code());
    EXPECT_TRUE(game.没有在浏览());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(own->浏览时间, DateTime(2030, 1, 1));
    EXPECT_THAT(news(), ElementsAre("999"));

    game.当前正在浏览(own->code());
    EXPECT_EQ(game.当前正在浏览(), own->code());
    // Removing the record is enough. Its code was current a moment ago, but without a record
    // behind it no visit counts as current.
    data.总浏览记录.remove(own->code());
    EXPECT_TRUE(game.没有在浏览());
    EXPECT_NE(game.Get_浏览记录(), own);
}

TEST_F(RecordSync, ANewScheduleEndsTheCurrentVisitAndTakesTheGivenOneOrANewOne) {
    const auto earlier = game.Get_浏览记录();
    // The last two characters are taken, and the flower, which fills two UTF-16 units, counts as
    // one. Cutting by units would leave the flower alone.
    game.企业内昵称 = "林小🌸";
    const auto fresh = 档期信息::创建一个档期信息();
    EXPECT_EQ(fresh->归属人当前昵称, "小🌸");
    EXPECT_NE(fresh->Get浏览记录(), earlier);
    EXPECT_EQ(fresh->Get浏览记录(), game.currentVisit());
    EXPECT_FALSE(fresh->信息表.isNull() || fresh->报价表.isNull() || fresh->设计图.isNull());

    // With a code given, the schedule takes that visit and begins no other, so there are still two
    // visits in all.
    const auto linked = 档期信息::创建一个档期信息(earlier->code());
    EXPECT_EQ(linked->Get浏览记录(), earlier);
    EXPECT_TRUE(game.没有在浏览());
    EXPECT_EQ(data.总浏览记录.size(), 2U);
    EXPECT_EQ(game.当前档期, linked);

    // Both changes are made before the queue drains. One save goes out, and it carries the later
    // hotel, so a waiting save is written with the record as it is when sent.
    for (const char* hotel : {"旧", "新"}) {
        linked->信息表.酒店 = hotel;
        linked->档期php数据同步();
    }
    drain();
    EXPECT_EQ(server.scriptRequests("Up_zongdangqi").size(), 2);
    const auto saves = server.scriptRequests("xiugaidangqi");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].field("json"), json::write(linked));
}

TEST_F(RecordSync, DeletingAScheduleTakesItsFilesAndVisitAndUnlinksItsBills) {
    const auto schedule = 档期信息::创建一个档期信息();
    const auto bill = addIncome(schedule->code());
    const QString files = "ZvTavO/用户/" + game.企业版所属账号 + "/企业版/档期数据/" + schedule->code();
    server.putObject(files + "/1.jpg", "own");
    // This folder begins with the same code, so a listing by the bare code would catch it too.
    server.putObject(files + "X/1.jpg", "another's");
    settle();

    bool done = false;
    schedule->删除档期并清空数据_彻底删除([&] { done = true; });
    // A copy arrives while the deletion is under way; the list still has to end up empty.
    replaceAsLiveSyncWould(data.总档期, *schedule);
    ASSERT_TRUE(eventually([&] { return done; }));
    drain();

    EXPECT_THAT(deletedKeys, ElementsAre(files + "/1.jpg"));
    EXPECT_TRUE(data.总档期.empty() && data.总浏览记录.empty() && !game.当前档期);
    EXPECT_FALSE(bill->档期码存在());
    EXPECT_THAT(news(), ElementsAre("1014", "档期 " + schedule->code(), "浏览记录 " + schedule->浏览记录码));
    QStringList scripts;
    for (const auto& request : server.scriptRequests("/Save/"))
        scripts << request.path.section('/', -1);
    EXPECT_THAT(scripts, ElementsAre("Deletedangqi.php", "SynchronizeBilling.php", "Deleteliulanjilu.php",
                                     "Deleteliulanjilu.php"));
}

TEST_F(RecordSync, TwoSchedulesWithoutAVisitAreBothDeleted) {
    // With the first deletion held, all that follows it waits in the queue side by side.
    server.hang("Deletedangqi", 1);
    // All three deletions have to report back, although they look alike apart from the schedule's
    // code.
    int done = 0;
    List<账单流水> bills;
    for (int count = 0; count < 3; ++count) {
        const auto schedule = std::make_shared<档期信息>();
        data.总档期.push_back(schedule);
        bills.push_back(addIncome(schedule->code()));
        schedule->删除档期并清空数据_彻底删除([&] { ++done; });
    }
    // The bills are unlinked while the server still holds the first deletion; the schedules leave
    // memory only after it has answered.
    ASSERT_TRUE(eventually([&] { return std::ranges::none_of(bills, &账单流水::档期码存在); }));
    EXPECT_EQ(data.总档期.size(), 3U);
    server.clearFaults();
    ASSERT_TRUE(eventually([&] { return done == 3; }));
    EXPECT_TRUE(data.总档期.empty());
    EXPECT_THAT(deletedKeys, IsEmpty());
}

TEST_F(RecordSync, AFailedListingDeletesNothing) {
    const auto schedule = 档期信息::创建一个档期信息();
    settle();
    // Every script fails from here on, the listing of the schedule's files first. The deletion
    // stops there with one failure report, one request and the schedule still in memory.
    server.fail(".php");
    const auto lines = logLines().size();
    int failures = 0;
    schedule->删除档期并清空数据_彻底删除([] { ADD_FAILURE(); }, [&] { ++failures; });
    ASSERT_TRUE(eventually([&] { return logLines().size() > lines; }));
    EXPECT_EQ(failures, 1);
    drain();
    EXPECT_EQ(server.scriptRequests().size(), 1);
    EXPECT_EQ(data.总档期.size(), 1U);
}

TEST_F(RecordSync, ADeletedVisitLeavesItsScheduleAtOnceAndMemoryOnceTheServerAnswers) {
    const auto schedule = 档期信息::创建一个档期信息();
    const auto visit = schedule->Get浏览记录();
    settle();
    visit->删除该浏览记录();
    // The copy takes the visit's place before the server answers, and the deletion has to remove
    // that copy as well.
    replaceAsLiveSyncWould(data.总浏览记录, *visit);
    // The link is cut at once, but the visit stays current until the queue has drained. The
    // schedule is saved once more for the lost link.
    EXPECT_EQ(schedule->浏览记录码, "");
    EXPECT_FALSE(game.没有在浏览());
    drain();
    EXPECT_TRUE(data.总浏览记录.empty());
    EXPECT_EQ(server.scriptRequests("xiugaidangqi").size(), 1);
    EXPECT_THAT(news(), ElementsAre("1000", "浏览记录 " + visit->code()));
}

TEST_F(RecordSync, AReloadKeepsWhatTheQueueStillOwesTheServer) {
    const auto edited = 档期信息::创建一个档期信息();
    const auto kept = addIncome(edited->code());
    const auto deleted = addIncome(edited->code());
    kept->saveAndAnnounce();
    deleted->saveAndAnnounce();
    // The server has to know all three records before the edit, or the reload would have nothing
    // to bring back.
    settle();

    // The edit's save is held, so the new schedule and the deleted bill wait behind it. The reload
    // meets three debts: a change, a creation and a deletion.
    server.hang("xiugaidangqi", 1);
    edited->信息表.酒店 = "云顶";
    edited->档期php数据同步();
    const auto created = 档期信息::创建一个档期信息();
    deleted->删除该账目();
    finish(reload::schedules());
    finish(reload::bills());
    // The same pointers as before: the server's older copy does not replace the edit, and a
    // schedule it has not yet been told of does not vanish.
    EXPECT_EQ(data.总档期.find(edited->code()), edited);
    EXPECT_EQ(data.总档期.find(created->code()), created);
    EXPECT_FALSE(data.总账单流水.find(deleted->code()));
    ASSERT_TRUE(data.总账单流水.find(kept->code()));
    EXPECT_NE(data.总账单流水.find(kept->code()), kept) << "the server's copy, for nothing of it is owed";

    server.clearFaults();
    drain();
    // With nothing owed any more, the server's copies come in. The pointer differs, yet the hotel
    // is the edited one, so the save did arrive.
    finish(reload::schedules());
    finish(reload::bills());
    EXPECT_NE(data.总档期.find(edited->code()), edited);
    EXPECT_EQ(data.总档期.find(edited->code())->信息表.酒店, "云顶");
    EXPECT_TRUE(data.总档期.find(created->code()));
    EXPECT_EQ(data.总账单流水.size(), 1U);
}

TEST_F(RecordSync, ABillIsSavedAndThenDeletedOnlyOnce) {
    setWallClock(DateTime(2024, 5, 1, 9));
    const auto bill = addIncome("");
    bill->saveAndAnnounce();
    replaceAsLiveSyncWould(data.总账单流水, *bill);
    // Both calls go to the old object, which the list no longer holds. The waiting first deletion
    // has to make the second one do nothing, so there are two posts: one save and one deletion.
    bill->删除该账目();
    bill->删除该账目();
    drain();
    EXPECT_TRUE(data.总账单流水.empty());
    const auto posts = server.scriptRequests("BillFlow");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].field("Json"), json::write(bill));
    EXPECT_EQ(posts[0].field("time"), "2024/5/1 9:00:00");
    EXPECT_EQ(posts[1].field("唯一码"), bill->code());
    EXPECT_THAT(news(), ElementsAre("1014", "流水账单 " + bill->code()));
}

TEST_F(RecordSync, TheNoticeOfANewBillNamesItsOrder) {
    const auto schedule = 档期信息::创建一个档期信息();
    schedule->信息表.新郎 = "A";
    schedule->信息表.新娘 = "B";
    const auto bill = addIncome(schedule->code());
    // Settles first, so that the only notice found is the one sent here. texts is filled inside
    // the wait, because the notice arrives some time after the call.
    const auto notice = [&] {
        settle();
        bill->新建流水发送通知信息();
        QStringList texts;
        EXPECT_TRUE(eventually([&] { return !(texts = sent(AgreementType::TavO企业版解析通知)).isEmpty(); }));
        const 通知 told = json::read<企业版Socket通知内容>(texts.value(0)).通知;
        EXPECT_EQ(told.跳转信息, bill->code());
        return (told.标题 + "|" + told.内容).toStdString();
    };
    EXPECT_EQ(notice(), "新增收入 1500 元|档期未定A&&B 订单收入 1500 元");
    // Without a date the text reads 档期未定; with one, 1 May 2024 is written as 24-05-01.
    schedule->档期办事日期 = DateTime(2024, 5, 1);
    EXPECT_EQ(notice(), "新增收入 1500 元|24-05-01A&&B 订单收入 1500 元");
    // No schedule has this code, so the bill counts as unlinked although its code is not empty.
    // The amount keeps its half, while 1500 is written without decimals.
    bill->所属档期码 = "GONE00";
    bill->流水的类型 = 账单流水::流水类型::支出;
    bill->金额 = 99.5;
    EXPECT_EQ(notice(), "新增支出 99.5 元|未关联订单 订单支出 99.5 元");
}

} // namespace
} // namespace tavo::test
