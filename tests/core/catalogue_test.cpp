/*
 * Checks how the device's own plans and the official ones are merged into one catalogue: which are
 * listed, in what order, and which id a new plan gets. The tests fill the lists in `game`
 * directly, without a server, and call the functions that read them.
 */
#include "core_fixture.h"
#include "data/plan_overrides.h"
#include "plan_fixture.h"
#include "platform/error.h"

namespace tavo::test {
namespace {

using Catalogue = DeviceTest;
using Order = Config::方案排序方法;
using testing::ElementsAre;

TEST_F(Catalogue, ListsFinishedPlansAndHidesByBusinessAndId) {
    const auto unfinished = ownPlan(-1, 8);
    unfinished->上传完成 = false;
    game.SaveInfo.Local方案信息类 = {{2, {ownPlan(2, 20), ownPlan(2, 5)}},
                                     {-1, {ownPlan(-1, 5), unfinished, ownPlan(-1, 1)}}};
    game.Cfg.Server方案信息类 = List<方案信息类>{officialPlan(5), officialPlan(9)};
    game.SaveInfo.隐藏的方案记录 = {std::make_shared<隐藏方案记录>(隐藏方案记录{-1, 5, ""})};

    // Business -1 comes first with its own 5 and 1, then the official 5 and 9, then business 2.
    // The unfinished 8 is left out, but nothing is hidden in the full list.
    EXPECT_THAT(idsOf(Config::总方案信息类(Config::全部方案案标识)), ElementsAre(5, 1, 5, 9, 20, 5));
    // The one hiding record takes out both plans with id 5, the own and the official.
    EXPECT_THAT(idsOf(Config::总方案信息类("-1")), ElementsAre(1, 9));
    // With both flags off the official plans are missing and the hidden 5 is back.
    EXPECT_THAT(idsOf(Config::总方案信息类("-1", false, false)), ElementsAre(5, 1));
    EXPECT_THAT(idsOf(Config::总方案信息类("2")), ElementsAre(20, 5));
    EXPECT_THAT(Config::总方案信息类("3"), testing::IsEmpty());
    EXPECT_THROW(Config::总方案信息类("婚礼"), Error);

    // Finding one plan goes through them in the same order, without hiding any, and skips the unfinished one.
    const List<方案信息类> all = Config::总方案信息类(Config::全部方案案标识);
    // The 5 occurs three times and the first must win; 8 is unfinished and 3 does not exist, so
    // both give null.
    for (const int id : {5, 1, 9, 20, 8, 3}) {
        const auto first = std::ranges::find(all, id, &方案信息类::id);
        EXPECT_EQ(Config::firstPlan([id](const 方案信息类& plan) { return plan.id == id; }),
                  first == all.end() ? nullptr : *first)
            << id;
    }
}

TEST_F(Catalogue, SortsByInitialByIdOrOwnFirst) {
    List<方案信息类> plans{ownPlan(1, 3, "中式"),   officialPlan(2, ""),       ownPlan(1, 7, "白色"),
                           officialPlan(9, "blue"), officialPlan(4, "爱琴海"), officialPlan(5, "💍")};
    // Chinese names sort by their pinyin: 爱 under A, 白 under B beside blue, 中 under Z. The emoji
    // goes before them all.
    EXPECT_THAT(idsOf(Config::排序(plans, Order::综合)), ElementsAre(5, 4, 7, 9, 3, 2));
    EXPECT_THAT(idsOf(Config::排序(plans, Order::最新)), ElementsAre(9, 7, 5, 4, 3, 2));
    EXPECT_THAT(idsOf(Config::排序(plans, Order::自定义)), ElementsAre(7, 3, 9, 5, 4, 2));
    // The 自定义 order takes the official plans out of the list it is given, so it has to run after
    // the two orders that need all six.
    EXPECT_THAT(idsOf(plans), ElementsAre(3, 7));
    EXPECT_THROW(Config::排序(plans, Order(3)), std::out_of_range);
}

TEST_F(Catalogue, ANewPlanTakesTheSmallestFreeId) {
    game.SaveInfo.Local方案信息类 = {{2, {ownPlan(2, 3), ownPlan(2, 0), ownPlan(2, 1)}}};
    const auto plan = ownPlan(2, 99);
    plan->初始化1个当前ID(2);
    // 0, 1 and 3 are taken, which leaves 2. Business 4 has no plans yet, so the count starts at 0
    // and its entry is created.
    EXPECT_EQ(plan->id, 2);
    plan->初始化1个当前ID(4);
    EXPECT_EQ(plan->id, 0);
    EXPECT_TRUE(game.SaveInfo.Local方案信息类.contains(4));

    const auto official = officialPlan(99);
    official->初始化1个当前ID(2);
    EXPECT_EQ(official->id, 99);
    EXPECT_TRUE(logged("请先设置Diy ID"));
}

} // namespace
} // namespace tavo::test
