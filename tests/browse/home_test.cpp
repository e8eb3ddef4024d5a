/*
 * Checks the home list from preview mode to login, sorting, filtering, the choice of business and
 * the loading of covers. The tests mix taps with direct changes to the page and to saveInfo();
 * after a direct change the page is made to load again, by 加载业务() or by leaving its tab and
 * returning. The cover cache and the category filter are also tested alone, without a device.
 */
#include "browse/browse_journey.h"
#include "browse/plan_filter.h"
#include "driver/scene.h"
#include "platform/json/json.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

using Home = BrowseJourney;

// Every value gets the id builtInTagValue, even in a custom category, so such a choice can be told
// from others by its text alone.
std::shared_ptr<标签信息> choice(int id, const QString& category, const QStringList& values) {
    const auto chosen = std::make_shared<标签信息>(id, category);
    for (const QString& value : values)
        chosen->标签内容s.push_back(std::make_shared<标签内容>(builtInTagValue, value));
    return chosen;
}

TEST_F(Home, PreviewModeListsTenPlansWithoutSharingAndALoginListsAll) {
    Device& user = start();
    user.tap("暂时不登陆");
    ASSERT_TRUE(user.has("方案列表", "count", 10));
    EXPECT_TRUE(user.misses("分享"));
    user.screenshot("主页-预览模式");

    user.tap("退出预览模式");
    submitLogin(user, demo::owner.phone);
    ASSERT_TRUE(user.sees("分享"));
    // After the login the list is compared with what Config gives, not with a fixed number.
    EXPECT_EQ(GameManager::Sl实例->Cfg.Server方案信息类.size(), demo::officialPlanCount - 1);
    EXPECT_TRUE(user.has("方案列表", "count", int(Config::总方案信息类("-1").size())));
}

TEST_F(Home, SortsFiltersAndClears) {
    Device& user = logIn();
    const int all = user.property("方案列表", "count").toInt();
    user.tap({"排序方式", "自定义"});
    EXPECT_TRUE(user.reads("排序方法txt", "自定义"));
    EXPECT_FALSE(home().Get当前查看方案(0)->isOfficial());

    // The values of one category are alternatives, so 法式 is enough although no plan needs to be
    // tagged <b>. The colour category has no values and sets no condition. <b> also shows that the
    // label prints its text as it is and does not read it as markup.
    home().当前筛选的标签信息 = {choice(styleTag, "风格", {"法式", "<b>"}), choice(colourTag, "色系", {}),
                                 choice(0, "规模", {"小型"})};
    home().加载业务();
    EXPECT_TRUE(user.has("方案列表", "count", 1));
    EXPECT_TRUE(user.sees(demo::ownWeddingPlan.name));
    EXPECT_EQ(user.text("已选标签").simplified(), "法式 <b> 小型");

    user.tap("清除");
    EXPECT_TRUE(user.has("方案列表", "count", all));
    EXPECT_TRUE(user.misses("分割"));
}

TEST_F(Home, FollowsBusinessesThatAreHiddenOrDeleted) {
    Device& user = logIn();
    auto& businesses = saveInfo().自定义业务;
    // The business in view disappears, and the page has to move to the next one: from the wedding
    // to 宝宝宴, then to 年会 once key 0 is removed, and to 无业务 when none is visible.
    saveInfo().尝试获取自定义业务(weddingBusiness)->业务可见 = false;
    user.tap({"底部导航 > 通知", "底部导航 > 方案"});
    EXPECT_TRUE(user.reads("标签侧边栏", "宝宝宴"));

    for (const auto& [key, business] : businesses)
        business->业务可见 = false;
    businesses.remove(0);
    businesses.add(70, std::make_shared<业务信息>("年会"));
    home().加载业务();
    EXPECT_TRUE(user.reads("标签侧边栏", "年会"));

    businesses[70]->业务可见 = false;
    user.tap({"底部导航 > 通知", "底部导航 > 方案", "排序方式", "最新", "刷新方案"});
    // Refreshing with no business must come to its end and give the button back.
    EXPECT_TRUE(user.has("刷新方案", "enabled", true));
    EXPECT_TRUE(user.reads("标签侧边栏", "无业务"));
    EXPECT_TRUE(user.sees("空空如也"));
}

TEST_F(Home, AFlingOverSlowCoversNeverShowsAWrongOne) {
    server.slowDown("封面_", 120ms);
    Device& user = logIn();
    // Two maps, because a mix-up has two forms: one picture on two cards, or two pictures in turn
    // on one card. cacheKey() tells the pictures apart.
    QHash<QString, qint64> pictureOfCover;
    QHash<qint64, QString> coverOfPicture;
    const auto everyCardShowsItsOwn = [&] {
        bool complete = true;
        for (const QQuickItem* button : scene::find("方案按钮")) {
            const ui::Item card(button->parentItem(), nullptr);
            EXPECT_TRUE(card.name().contains(ui::Label(card.child("Text")).text()));
            const Picture shown = ui::Image(card.child("R")).picture();
            complete = complete && !shown.isNull();
            // A card may be without its cover for a while, but then the round does not count as
            // complete.
            if (shown.isNull())
                continue;
            // The default given to value() is the card's own name, so a first sighting passes and
            // is recorded below.
            EXPECT_EQ(coverOfPicture.value(shown.cacheKey(), card.name()), card.name());
            EXPECT_EQ(pictureOfCover.value(card.name(), shown.cacheKey()), shown.cacheKey());
            coverOfPicture[shown.cacheKey()] = card.name();
            pictureOfCover[card.name()] = shown.cacheKey();
        }
        return complete;
    };

    // Looks at the cards every 20 ms while the drags go on; here the expectations count and the
    // result is not used. Declared after the maps and the lambda, it is destroyed before them.
    Lifetime watch;
    watch.start([&]() -> Task<> {
        for (;; co_await delay(20ms))
            everyCardShowsItsOwn();
    });
    // -400 drags from y 650 up to y 250, and 400 the other way.
    for (const double towards : {-400, -400, 400, -400, 400})
        user.drag(QPointF{200, 450 - towards / 2}, {200, 450 + towards / 2}, 80ms);
    EXPECT_TRUE(eventually(everyCardShowsItsOwn));
    EXPECT_GT(user.property("方案列表", "count").toInt(), 20);
}

TEST_F(Home, ATapOnACardWithoutItsCoverTriesAgain) {
    server.fail("封面_");
    Device& user = logIn();
    // Waits until the last automatic retry is logged, since a retry after clearFaults() could
    // fetch the cover without the tap.
    ASSERT_TRUE(eventually([] { return logged("重试3/3"); }));
    server.clearFaults();
    user.tap("方案按钮");
    EXPECT_TRUE(user.has("R", "empty", false));
    // The tap was spent on the cover and opened no page.
    EXPECT_EQ(UIManager::Sl实例->top(), nullptr);
}

TEST(CoverCache, AFullCacheKeepsOnlyTheCoversInView) {
    CoverCache cache([] { return QStringList{"0", "1", "2", "3", "4", "5"}; });
    const Picture picture(1, 1, QImage::Format_RGB32);
    for (int key = 0; key < 50; ++key)
        cache.添加缓存图(QString::number(key), picture);
    // A key already held is not added again: the size stays 50. The 51st cover makes the cache
    // drop all but the six in view, which with the new one makes 7.
    EXPECT_FALSE(cache.添加缓存图("49", picture));
    EXPECT_EQ(cache.size(), 50);
    EXPECT_TRUE(cache.添加缓存图("50", picture));
    EXPECT_EQ(cache.size(), 7);
}

TEST(PlanFilter, MatchesAnyChosenValueOfACategory) {
    业务信息 business("年会");
    business.标签信息s.push_back(std::make_shared<标签信息>(0, "风格"));
    business.标签信息s[0]->标签内容s.push_back(std::make_shared<标签内容>(0, "复古"));
    方案信息类 plan;
    plan.风格 = "中式;Red;";
    // The custom category 0 holds the value ids 7 and 0, and the business names 0 复古. Without the
    // business that name cannot be resolved, which is the last expectation.
    plan.自定义标签[0] = {7, 0};

    // Case does not matter (red fits Red), but a part of a value is no match (中 in 中式). A custom
    // category called 风格 is not answered from the plan's built-in style.
    const std::pair<std::shared_ptr<标签信息>, bool> cases[] = {
        {choice(styleTag, "风格", {"法式", "red"}), true},
        {choice(styleTag, "风格", {"中"}), false},
        {choice(colourTag, "色系", {"红色"}), false},
        {choice(colourTag, "色系", {}), true},
        {choice(0, "风格", {"复古"}), true},
        {choice(0, "风格", {"中式"}), false},
    };
    for (const auto& [chosen, passes] : cases)
        EXPECT_EQ(passesCategory(plan, *chosen, &business), passes) << json::write(chosen).toStdString();
    EXPECT_FALSE(passesCategory(plan, *choice(0, "风格", {"复古"}), nullptr));
}

} // namespace
} // namespace tavo::test
