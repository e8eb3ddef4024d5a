/*
 * Drives the filter panel, the tag picker and the search page as a user would and compares what
 * they list with the demo data. Filter results are read back from the home page's own rows, in
 * their order. Several tests first change the businesses in saveInfo() in memory and then open the
 * page that has to follow them. The picker is opened both directly, with a callback that takes its
 * result, and from a plan's menu, where the result ends in the plan's own tags.
 */
#include "browse/browse_journey.h"
#include "upload/tag_picker.h"

#include <gmock/gmock.h>

namespace tavo::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Filter : public BrowseJourney {
protected:
    // Settles first, because the count and the rows are read at once and a list still reloading
    // would give the old ones.
    static QStringList listed(User& user) {
        user.settle();
        QStringList names;
        for (int row = 0, count = user.property("方案列表", "count").toInt(); row < count; ++row)
            names << home().Get当前查看方案(row)->名称;
        return names;
    }
};

using Search = BrowseJourney;
using TagPicker = BrowseJourney;
using FilterGallery = BrowseJourney;

// Values of different categories narrow each other: 中式 alone leaves three plans, and 红色 on top of
// it two of those.
TEST_F(Filter, APlanNeedsAValueOfEveryCategoryAndClearingRestoresTheList) {
    Device& user = logIn();
    const QStringList all = listed(user);
    user.tap({"标签侧边栏", "-9999_风格 > 中式", "方案筛选 > 确认"});
    EXPECT_THAT(listed(user), UnorderedElementsAre("朱砂良缘", "花好月圆", "江南烟雨"));

    user.tap("标签侧边栏");
    EXPECT_TRUE(user.has("-9999_风格 > 中式", "checked", true));
    user.tap({"-9998_色系 > 红色", "方案筛选 > 确认"});
    EXPECT_THAT(listed(user), UnorderedElementsAre("朱砂良缘", "花好月圆"));

    // Clearing and then going back changes nothing, so two plans stay listed. The same clearing
    // takes effect once it is confirmed.
    user.tap({"标签侧边栏", "清除BTN", "方案筛选 > 返回"});
    EXPECT_EQ(listed(user).size(), 2);
    user.tap({"标签侧边栏", "清除BTN", "方案筛选 > 确认"});
    EXPECT_EQ(listed(user), all);
    EXPECT_TRUE(user.has("软件页面", "x", 0));
}

TEST_F(Filter, TheAllChipIsOnExactlyWhileNoValueIs) {
    Device& user = logIn();
    // 全部 is on from the start, and a tap on it must not turn it off. A value turns it off, taking
    // the last value away turns it on again, and tapping it drops the values chosen.
    user.tap({"标签侧边栏", "-9999_风格 > 全部"});
    EXPECT_TRUE(user.has("-9999_风格 > 全部", "checked", true));
    user.tap("-9999_风格 > 中式");
    EXPECT_TRUE(user.has("-9999_风格 > 全部", "checked", false));
    user.tap("-9999_风格 > 中式");
    EXPECT_TRUE(user.has("-9999_风格 > 全部", "checked", true));
    user.tap({"-9999_风格 > 中式", "-9999_风格 > 全部"});
    EXPECT_TRUE(user.has("-9999_风格 > 中式", "checked", false));
}

TEST_F(Filter, OffersTheVisibleBusinessesAndCategoriesAndAppliesThePageInView) {
    Device& user = logIn();
    auto& businesses = saveInfo().自定义业务;
    // Business 5 is visible and 6 is not, so 年会 appears among the types and 寿宴 does not.
    businesses.add(5, std::make_shared<业务信息>("年会"));
    businesses.add(6, std::make_shared<业务信息>("寿宴"));
    businesses[6]->业务可见 = false;
    业务信息& wedding = *businesses[weddingBusiness];
    wedding.标签信息s[wedding.根据id找_标签信息s_对应索引(colourTag)]->标签可见 = false;

    user.tap({"标签侧边栏", "-9999_风格 > 中式"});
    EXPECT_THAT(user.texts("业务类型"), ElementsAre("婚礼", "年会", "宝宝宴"));
    EXPECT_TRUE(user.misses("-9998_色系"));
    // 中式 was chosen on the wedding's page and is still set there, but confirming applies the page
    // in view, so the one baby plan tagged 百日 remains.
    user.tap({"业务类型 > 宝宝宴", "0_主题 > 百日", "方案筛选 > 确认"});
    EXPECT_THAT(listed(user), ElementsAre(demo::ownBabyPlan.name));
    EXPECT_TRUE(user.reads("标签侧边栏", "宝宝宴"));

    // With no business left to show, confirming must still work and leave 当前业务 at 0.
    for (const auto& [key, business] : businesses)
        business->业务可见 = false;
    user.tap({"标签侧边栏", "清除BTN", "方案筛选 > 确认"});
    EXPECT_EQ(home().当前业务, 0);
}

TEST_F(TagPicker, GivesTheValuesOwnIdsAndOnlyOnConfirming) {
    Device& user = logIn();
    const auto business = std::make_shared<业务信息>("年会");
    business->新建一个分类("场地_大小");
    business->新建一个分类("空");
    标签信息& sizes = *business->标签信息s[0];
    for (const char* name : {"A", "B", "C"})
        sizes.新建一个标签内容(name);
    // The earlier choice is a copy with a list of its own, taken while A, B and C had the ids 0, 1
    // and 2. Dropping its last value leaves A and B chosen. A is then deleted from the business,
    // so the picker offers B and C, and A must not come back in the result.
    const List<标签信息> before{std::make_shared<标签信息>(sizes)};
    before[0]->标签内容s.pop_back();
    sizes.删除某个标签内容(sizes.标签内容s[0]);
    saveInfo().自定义业务.add(5, business);

    // Empty until the callback runs, which tells a page left without confirming from one confirmed
    // with no values.
    std::optional<List<标签信息>> result;
    const auto open = [&] { ui::create<上传方案选标签页面>(5, before, [&](List<标签信息> tags) { result = tags; }); };
    open();
    EXPECT_TRUE(user.sees("年会 标签选择"));
    user.tap({"C", "上传方案选标签 > 返回"});
    ASSERT_TRUE(user.misses("上传方案选标签"));
    EXPECT_FALSE(result);

    open();
    user.tap({"C", "上传方案选标签 > 确认"});
    // B stays chosen and C is added, so the ids are 1 and 2; positions in the shortened list would
    // be 0 and 1. The category without values is returned too, with an empty list.
    ASSERT_EQ(result.value().size(), 2);
    const 标签信息& chosen = *result->front();
    EXPECT_EQ(chosen.显示标签类型名, "场地_大小");
    ASSERT_EQ(chosen.标签内容s.size(), 2);
    EXPECT_EQ(chosen.标签内容s[0]->内容ID, 1);
    EXPECT_EQ(chosen.标签内容s[1]->内容ID, 2);
    EXPECT_TRUE(result->back()->标签内容s.empty());
}

TEST_F(TagPicker, RetagsAPlanFromItsMenu) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    user.tap({"更多", "编辑标签"});
    EXPECT_TRUE(user.has("-9999_风格 > 中式", "checked", true));
    EXPECT_EQ(user.count("-9999_风格"), 1);
    user.screenshot("标签选择");
    // Clearing takes 中式 and the colour away. The plan then holds its style as a list closed by a
    // semicolon, and an empty text for the colour.
    user.tap({"清除BTN", "-9999_风格 > 法式", "上传方案选标签 > 确认"});
    EXPECT_TRUE(saveInfo().修改的官方标签.contains(demo::fullPlan.id));
    const auto plan = *std::ranges::find(GameManager::Sl实例->Cfg.Server方案信息类, demo::fullPlan.id, &方案信息类::id);
    EXPECT_EQ(plan->风格, "法式;");
    EXPECT_EQ(plan->色系, "");
}

// Hiding takes the plan off the home list, one fewer than before, but the search still has to find
// it. An emptied search box gives no results instead of every plan.
TEST_F(Search, FindsAPlanThatWasHiddenFromItsMenu) {
    Device& user = logIn();
    const int shown = user.property("方案列表", "count").toInt();
    openPlan(user, demo::fullPlan);
    user.tap({"更多", "隐藏方案", "关闭"});
    user.back();
    EXPECT_TRUE(user.has("方案列表", "count", shown - 1));

    user.tap("索框");
    EXPECT_TRUE(user.has("搜索框", "activeFocus", true));
    user.type("搜索框", "朱砂");
    EXPECT_TRUE(user.has("方案结果", "count", 1));
    EXPECT_TRUE(user.sees(QString("方案结果 > ") + demo::fullPlan.name));
    user.tap("清空搜索内容");
    EXPECT_TRUE(user.has("方案结果", "count", 0));
}

TEST_F(Search, FindsOrdersByNameAndPhoneAndMasksThemForStaff) {
    Device& user = logIn(demo::staff);
    user.tap({"底部导航 > 订单", "搜索档期"});
    user.type("搜索框", demo::confirmedOrder.secondName);
    // Opened from the orders, the search has no switch between plans and orders; opened from the
    // home page it does, as the gallery below uses it.
    EXPECT_TRUE(user.misses("开关组"));
    EXPECT_TRUE(user.has("订单结果", "count", 1));
    EXPECT_TRUE(user.sees("订单结果 > *已收 ***"));

    user.type("搜索框", saveInfo().总档期.find(demo::imminentOrder.code())->信息表.联系人2电话);
    EXPECT_TRUE(user.sees(format("订单结果 > *{0}", demo::imminentOrder.quote)));
    // A blank is no search term that fits every order: it finds none.
    user.type("搜索框", " ");
    EXPECT_TRUE(user.sees("没有找到订单"));
}

TEST_F(FilterGallery, FilterAndSearch) {
    Device& user = logIn();
    user.tap({"标签侧边栏", "-9999_风格 > 中式", "-9998_色系 > 红色"});
    user.screenshot("方案筛选");
    user.tap({"方案筛选 > 确认", "索框"});
    user.screenshot("搜索-空");
    user.type("搜索框", "林");
    user.screenshot("搜索-方案");
    user.tap("开关组 > 订单");
    user.screenshot("搜索-订单");
    user.back();
    // The filter is still on from the first steps and could keep the plan off the list that
    // openPlan() scrolls through.
    user.tap("清除");
    openPlan(user, demo::psdPlan);
    user.tap("PSD打印图");
    EXPECT_TRUE(user.has("预览图", "empty", false));
    user.screenshot("PSD");
}

} // namespace
} // namespace tavo::test
