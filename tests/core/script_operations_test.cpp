/*
 * Runs operations that reach past the local data, against a test server and recorded screens:
 * notices, handovers, saved businesses, plans and the storefront. Tests set the server's replies
 * or faults, start an operation, wait with finish or eventually where it needs time, and then
 * compare local data, requests and announcements.
 */
#include "core_fixture.h"
#include "data/storefront.h"
#include "data/transfer_list.h"
#include "link/notices.h"
#include "link/script_queue.h"
#include "platform/json/json.h"

namespace tavo::test {
namespace {

using namespace testing;
using ScriptOperationsTest = CoreTest;

// Joins the names into one text, so with one-letter names a single comparison such as "cad" covers
// both content and order.
template <typename Plan>
QString namesOf(const List<Plan>& plans) {
    QString names;
    for (const auto& plan : plans)
        names += plan->名称;
    return names;
}

TEST_F(ScriptOperationsTest, ANoticeIsRelayedOnlyWithTheIdThatTheServerGaveIt) {
    logIn();
    const auto notice = 企业版Socket通知内容::toAll(通知::fromMe(通知::通知类型枚举::人员类, "标题", "内容"));
    // Not a number, so there is no id: the call throws and relays nothing, which is why only one
    // message is counted below.
    server.answer("AddNotice", "数据库错误", 1);
    EXPECT_THROW(finish(功能相关::同步发送通知(notice)), Error);
    server.answer("AddNotice", "57", 1);
    finish(功能相关::同步发送通知(notice));

    const QStringList relayed = sent(AgreementType::TavO企业版解析通知);
    ASSERT_EQ(relayed.size(), 1);
    EXPECT_EQ(json::read<企业版Socket通知内容>(relayed[0]).通知.Id, 57);

    // Unlike a reply of 访问Php, this one keeps its byte-order marks, the first one included.
    const QString replies[] = {QStringLiteral("\uFEFF\uFEFFok\uFEFF"), "", "ok"};
    for (const QString& reply : replies) {
        server.answer("SetYiDuNotice", reply, 1);
        // Optional, since an empty reply is valid too: this tells "" handed over from a callback
        // that has not come yet.
        std::optional<QString> handed;
        功能相关::把通知设置为已读发送php("57", [&](const QString& text) { handed = text; });
        ASSERT_TRUE(eventually([&] { return handed.has_value(); }));
        EXPECT_EQ(*handed, reply);
    }
    EXPECT_THAT(server.scriptRequests("SetYiDuNotice")[0].fields,
                ElementsAre(Pair("id", "57"), Pair("已读tel", demo::owner.phone)));
}

TEST_F(ScriptOperationsTest, AHandoverMovesAllButPastOrders) {
    logIn();
    setWallClock(DateTime(2026, 5, 2, 15));
    const QString departed = "13900000000";
    // The day decides, not the hour: at 15:00 on 2 May, an order of that day's midnight is still
    // handed over, as is an undated one, while 1 May stays behind.
    for (const DateTime day : {DateTime(2026, 5, 1, 23), DateTime(2026, 5, 2), DateTime::max()}) {
        const auto schedule = std::make_shared<档期信息>();
        schedule->归属账号 = departed;
        schedule->档期办事日期 = day;
        saveInfo().总档期.push_back(schedule);
    }
    for (const QString& owner : {departed, QString(demo::owner.phone)}) {
        const auto visit = std::make_shared<浏览记录>();
        visit->归属账号 = owner;
        saveInfo().总浏览记录.push_back(visit);
    }
    企业版信息::已离职未交接 = {std::make_shared<已离职未转移>(departed, "小张")};

    功能相关::离职交接(*企业版信息::已离职未交接[0], {demo::staff.phone, "赵一诺", 0, {}});

    const auto owned = [](const QString& phone) { return Pointee(Field(&档期信息::归属账号, phone)); };
    // Checked without waiting: the local records change within the call, and only the requests and
    // announcements need time.
    EXPECT_THAT(saveInfo().总档期.all(),
                ElementsAre(owned(departed), owned(demo::staff.phone), owned(demo::staff.phone)));
    EXPECT_EQ(saveInfo().总浏览记录[0]->归属人当前昵称, "赵一诺");
    EXPECT_EQ(saveInfo().总浏览记录[1]->归属账号, demo::owner.phone);
    EXPECT_THAT(企业版信息::已离职未交接, IsEmpty());
    ASSERT_TRUE(eventually([&] { return server.scriptRequests("/change/").size() == 3 && announced().size() == 4; }));
    EXPECT_THAT(announced(),
                Contains(Field(&企业版Socket通讯内容Json::关键信息, ElementsAre("移除已离职未交接", departed))));
}

TEST_F(ScriptOperationsTest, TheBusinessSaveIsAnnouncedOnlyOnceItIsStored) {
    logIn();
    saveInfo().尝试获取自定义业务(-1);
    const QString businesses = json::write(saveInfo().自定义业务);
    server.fail(".php");
    功能相关::修改业务与标签保存();
    ASSERT_TRUE(eventually([&] { return shown.retryPanels.size() == 1; }));
    EXPECT_THAT(announced(), IsEmpty());

    server.clearFaults();
    // Repeats the save that failed. By the time the panel is closed, the text is stored and the
    // announcement is out.
    shown.retryPanels[0]->retry();
    ASSERT_TRUE(eventually([&] { return shown.retryPanels[0]->closed; }));
    EXPECT_EQ(server.runScript("Zvtavo/QiYe/Save/Get_DiyYeWu.php", {{"tel", demo::owner.phone}}), businesses);
    EXPECT_THAT(announced(), ElementsAre(FieldsAre(_, 企业版刷新分类::刷新自定义义业务_标签, ElementsAre(businesses))));
}

TEST_F(ScriptOperationsTest, OnlyTheMaterialManagerSavesBusinesses) {
    actAs(demo::administrator);
    功能相关::修改业务与标签保存();
    ASSERT_EQ(shown.dialogs.size(), 1);
    EXPECT_EQ(shown.dialogs[0].text, "你不是素材管理员,不允许发送保存企业标签");
    EXPECT_FALSE(Php传输任务流::Php总任务流().isExecutingBackgroundTasks());
}

// Gives one member of the reply, a name with its "Json" and "上传完成", without the outer braces that
// the callers add. The plan is JSON inside a JSON string, hence written twice.
QString planRow(const QString& name, const QString& business, int id, int day, const QString& uploaded = "1") {
    方案信息类 plan;
    plan.名称 = name;
    plan.diyID = business + "/";
    plan.id = id;
    plan.创建时间 = DateTime(2026, 5, day);
    return json::write(name) + ':' + json::write(Form{{"Json", json::write(plan)}, {"上传完成", uploaded}});
}

TEST_F(ScriptOperationsTest, ReloadedPlansAreGroupedAndMatchedWithTheUploads) {
    actAs();
    const auto reload = [&](const QString& reply) {
        server.answer("Get_DiyFangAn", reply, 1);
        bool done = false;
        finish(功能相关::Get获取全部Diy方案([&] { done = true; }));
        EXPECT_TRUE(done);
    };
    传输列表信息::传输中 = {std::make_shared<传输任务>("b", "-1/1", nullptr)};
    // Business 12 has c of 2 May first, then a and d of 1 May in the order of the reply: "cad".
    // Neither b nor c is uploaded: b is tied to its running transfer "-1/1", while c has none and
    // is listed as failed under "12/2".
    const QStringList rows{planRow("a", "12", 1, 1), planRow("b", "-1", 1, 1, "0"), planRow("c", "12", 2, 2, "0"),
                           planRow("d", "12", 3, 1)};
    reload('{' + rows.join(',') + '}');

    auto& plans = saveInfo().Local方案信息类;
    // In order of first appearance in the reply; sorted by number, -1 would come first.
    EXPECT_THAT(plans.keys(), ElementsAre(12, -1));
    EXPECT_EQ(namesOf(plans[12]), "cad");
    EXPECT_FALSE(plans[-1][0]->上传完成);
    EXPECT_EQ(传输列表信息::传输中[0]->关联信息, plans[-1][0]);
    EXPECT_THAT(传输列表信息::传输失败, ElementsAre(Pointee(FieldsAre("c", "12/2", NotNull()))));

    // An empty reply changes nothing. A business that is no number throws and keeps the old plans,
    // though the row before it was good; "[]" is what empties them.
    reload("");
    EXPECT_THROW(reload('{' + rows[0] + ',' + planRow("e", "x", 1, 1) + '}'), Error);
    EXPECT_EQ(namesOf(plans[12]), "cad");
    reload("[]");
    EXPECT_TRUE(plans.empty());
}

TEST_F(ScriptOperationsTest, StorefrontPlansFollowTheStoredOrder) {
    actAs();
    saveInfo().小程序数据 = std::make_shared<小程序数据>();
    std::vector<小程序方案data> listed(3);
    for (char name = 'a'; 小程序方案data & plan : listed) {
        plan.名称 = plan.方案数据->小程序方案id = QChar(name++);
        plan.方案数据->地址位置_ = 方案信息类::地址位置::本地;
    }
    server.answer("Get_zongSRFangAn.php", json::write(listed));

    // A plan without a place in the order comes before those with one, which follow by rising
    // number: {"a":1} leaves b and c in front. With an empty order the listed sequence stays.
    const std::pair<QString, QString> cases[] = {{"", "abc"}, {R"({"a":2,"b":1})", "cba"}, {R"({"a":1})", "bca"}};
    for (const auto& [order, names] : cases) {
        server.answer("PaiXu", order, 1);
        finish(功能相关::Get获取小程序方案());
        EXPECT_EQ(namesOf(saveInfo().小程序数据->小程序方案s), names);
    }
    // Listed as 本地, but turned into 本地上传Oss when loaded.
    EXPECT_EQ(saveInfo().小程序数据->小程序方案s[0]->方案数据->地址位置_, 方案信息类::地址位置::本地上传Oss);
}

} // namespace
} // namespace tavo::test
