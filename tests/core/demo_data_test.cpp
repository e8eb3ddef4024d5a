/*
 * Compares the demo records that the local services' scripts return with what the app itself reads
 * and writes. Most scripts are checked by reading the reply with the app's reader, writing each
 * record again and looking for that text in the reply. The named orders are loaded into the game's
 * SaveInfo together with the bills, found by their codes and asked for their stage. No socket link
 * is involved, since the scripts are run directly on the server object.
 */
#include "core_fixture.h"
#include "data/bill.h"
#include "data/business.h"
#include "data/notice.h"
#include "data/save_info.h"
#include "data/schedule.h"
#include "data/share.h"
#include "data/storefront.h"
#include "data/visit.h"
#include "platform/json/json.h"

namespace tavo::test {
namespace {

/// The services spell their records out by themselves, so the app's own reader and writer keep them honest.
class DemoDataTest : public DeviceTest {
protected:
    QString fetch(const QString& script) {
        const QString phone = demo::owner.phone;
        // Asks as the owner with administrator rights; the owner's phone is both the user's and
        // the enterprise's number.
        return server.runScript("Zvtavo/" + script + ".php", {{"tel", phone}, {"企业tel", phone}, {"管理员", "True"}});
    }

    template <typename Record>
    void expectWrittenAsByTheApp(const QString& script) {
        const QString text = fetch(script);
        const auto records = json::read<List<Record>>(text);
        // With an empty list the loop below would check nothing and the test would pass.
        EXPECT_FALSE(records.empty());
        // Only the text of single records is compared, not their order or what stands between
        // them.
        for (const auto& record : records)
            ASSERT_TRUE(text.contains(json::write(record).trimmed())) << json::write(record).toStdString();
    }

    void loadOrders() {
        game.SaveInfo.总档期 = json::read<List<档期信息>>(fetch("QiYe/Save/Get_zongdangqi"));
        game.SaveInfo.总账单流水 = json::read<List<账单流水>>(fetch("QiYe/Save/BillFlow/Get_zongZhangDanLiuShui"));
    }

    QTemporaryDir folder;
    // The server works in `folder`, so it is declared after it and is destroyed before the folder
    // is removed.
    services::LocalServices server{folder.path(), seeded(services::Seed::Demo)};
};

TEST_F(DemoDataTest, RecordsAreWhatTheAppWouldHaveWritten) {
    loadOrders();
    expectWrittenAsByTheApp<档期信息>("QiYe/Save/Get_zongdangqi");
    expectWrittenAsByTheApp<账单流水>("QiYe/Save/BillFlow/Get_zongZhangDanLiuShui");
    expectWrittenAsByTheApp<浏览记录>("QiYe/Save/Get_zongliulanjilu");
    expectWrittenAsByTheApp<方案信息类>("GetHLFA");
    expectWrittenAsByTheApp<小程序方案data>("QiYe/Save/Get_zongSRFangAn");

    const QString businesses = fetch("QiYe/Save/Get_DiyYeWu");
    // The map keeps its order, so here the whole reply must survive reading and writing unchanged.
    EXPECT_EQ(json::write(json::read<OrderedMap<int, std::shared_ptr<业务信息>>>(businesses)), businesses);
    EXPECT_EQ(json::read<List<通知>>(fetch("QiYe/Notice/GetAllNotice")).size(), demo::noticeCount);
    // A share carries its content as JSON inside a string, which takes a second read.
    for (const auto& share : json::read<List<Tavo分享>>(fetch("QiYe/Save/SmallRoutine/Get_FenXiang")))
        EXPECT_FALSE(json::read<Share>(share->Json).UserName.isEmpty());
}

TEST_F(DemoDataTest, TheNamedOrdersAreInTheirStages) {
    loadOrders();
    // The stage is worked out by the app from the loaded data, so the demo orders must carry what
    // leads to each of these.
    const std::pair<demo::Order, QString> cases[] = {
        {demo::confirmedOrder, "报价确认"}, {demo::prospectOrder, "意向"},    {demo::imminentOrder, "待执行"},
        {demo::todaysOrder, "完成"},        {demo::unsettledOrder, "未结清"}, {demo::lostOrder, "流失"},
        {demo::undatedOrder, "意向"},       {demo::babyOrder, "报价确认"},
    };
    for (const auto& [order, stage] : cases) {
        const auto schedule = game.SaveInfo.根据唯一码_总档期查找一个档期(order.code());
        // The record is dereferenced next, so a missing order has to end the test.
        ASSERT_TRUE(schedule);
        EXPECT_EQ(schedule->检查小标签(), stage);
        EXPECT_EQ(schedule->根据表单类型获取2个主要人名(),
                  std::pair(QString(order.firstName), QString(order.secondName)));
    }
}

} // namespace
} // namespace tavo::test
