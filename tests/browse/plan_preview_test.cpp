/*
 * Follows a plan's preview and its picture viewer: likes and the visit that records them, zooming
 * and paging, the media tabs, the menu and the collapsing header. A like on a picture begins a
 * visit, which the server receives as a whole on each save, so the tests read the saves back from
 * the recorded requests. What the viewer changes must show in the preview beneath it and on the
 * home card. Faults set on the server by file name put downloads into failure or suspense, and
 * have to be set before the page that asks for the file is opened.
 */
#include "browse/browse_journey.h"
#include "browse/header_collapse.h"
#include "browse/open_viewer.h"
#include "browse/plan_preview.h"
#include "platform/json/json.h"
#include "shell/plan_pictures.h"
#include "shell/ui_manager.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

using enum 查看素材类型;

class PlanPreview : public BrowseJourney {
protected:
    // Gives the loaded plan itself, not a copy, and needs the official plans to be there, so a
    // test logs in first.
    static std::shared_ptr<方案信息类> fullPlan() {
        return *std::ranges::find(GameManager::Sl实例->Cfg.Server方案信息类, demo::fullPlan.id, &方案信息类::id);
    }

    /// The visit as each save has sent it, once there have been this many.
    List<浏览记录> savedVisits(int count) {
        // Waits for at least this many saves but returns all of them in the order received, so a
        // caller can also find one too many.
        EXPECT_TRUE(eventually([&] { return server.scriptRequests("xiugailiulanjilu").size() >= count; }));
        List<浏览记录> visits;
        for (const auto& request : server.scriptRequests("xiugailiulanjilu"))
            visits.push_back(json::read<std::shared_ptr<浏览记录>>(request.field("json")));
        return visits;
    }
};

TEST_F(PlanPreview, ADoubleTapBeginsAVisitAndTheViewerTakesTheLikeBack) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    ASSERT_TRUE(user.has("图片_1 > 原图", "empty", false));
    user.doubleTap("图片_1");
    EXPECT_TRUE(user.reads("点赞数量", "1"));
    // A second double tap on a picture already liked shows no heart and takes nothing back: the
    // one save below still holds one like.
    user.doubleTap("图片_1");
    EXPECT_TRUE(user.misses("心"));

    const auto saved = savedVisits(1);
    ASSERT_EQ(saved.size(), 1);
    ASSERT_EQ(saved[0]->喜欢.size(), 1);
    EXPECT_EQ(saved[0]->喜欢[0]->内容索引, 1);
    EXPECT_EQ(server.scriptRequests("Up_zongliulanjilu").size(), 1);

    user.back();
    EXPECT_TRUE(user.reads("点赞数", "1"));
    EXPECT_TRUE(user.has("小心心_image", "color", QColor(255, 116, 116)));

    // Reopening the plan goes on with the same visit. Picture 1 is therefore already liked in the
    // viewer, and taking that back sends a second save with no likes left.
    openPlan(user, demo::fullPlan);
    user.tap("图片_0");
    ASSERT_TRUE(user.reads("页码", "1 / 5"));
    user.drag("大图_0", {-160, 0});
    ASSERT_TRUE(user.reads("页码", "2 / 5"));
    EXPECT_TRUE(user.has("点赞", "checked", true));
    user.tap("点赞");
    EXPECT_TRUE(savedVisits(2).back()->喜欢.empty());

    // A tap closes the viewer. The preview beneath must have followed it: the heart is off, and
    // the button for the visit is gone with its last like.
    user.tap("大图_1");
    EXPECT_TRUE(user.misses("页码"));
    EXPECT_TRUE(user.has("图片_1 > 点赞心", "checked", false));
    EXPECT_TRUE(user.misses("查看该浏览记录"));
}

TEST_F(PlanPreview, ThePrintButtonTheLikesAndTheEmptyNoteAreMadeOnlyForAPlanThatShowsThem) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    // Counts the items created, since one that was made and merely hidden would still cost its
    // making.
    EXPECT_EQ(made("PSD打印图"), 0);
    EXPECT_EQ(made("没有素材"), 0);
    EXPECT_EQ(made("查看该浏览记录"), 0);
    user.doubleTap("图片_1");
    ASSERT_TRUE(user.reads("点赞数量", "1"));
    EXPECT_EQ(user.place("查看该浏览记录").right() + 4, user.place("分享").left());
    user.back();

    openPlan(user, demo::psdPlan);
    ASSERT_TRUE(user.sees("PSD打印图"));
    EXPECT_EQ(user.place("PSD打印图").right(), user.place("类型切换").right());
    user.back();

    // A copy, so that emptying the three media fields does not touch the plan in the shared list.
    auto bare = std::make_shared<方案信息类>(*fullPlan());
    bare->图片 = bare->全景图 = bare->视频 = "";
    openPage<方案预览>(bare, Picture(), true);
    EXPECT_TRUE(user.sees("这个方案还没有素材"));
}

TEST_F(PlanPreview, AZoomedPicturePansToItsEdgeBeforeThePageTurns) {
    Device& user = logIn();
    // Likes::none() leaves the viewer without a like button, and looking at pictures this way
    // begins no visit.
    openViewer({fullPlan(), 图片, 2}, Likes::none());
    ASSERT_TRUE(user.has("大图_2 > 图片", "empty", false));
    EXPECT_TRUE(user.misses("点赞"));

    user.doubleTap("大图_2");
    EXPECT_TRUE(user.has("大图_2", "zoom", 3));
    user.doubleTap("大图_2");
    EXPECT_TRUE(user.has("大图_2", "zoom", 1));
    EXPECT_TRUE(GameManager::Sl实例->没有在浏览());

    // At zoom 2 the first drag moves the picture within the page, which stays at 3 / 5. The
    // second, 350 units long, carries on from there past the edge and turns the page. Coming back
    // finds the picture at zoom 1 again.
    user.pinch("大图_2", 2);
    user.drag("大图_2", {-120, 0});
    EXPECT_LT(user.property("大图_2", "offsetX").toDouble(), -100);
    EXPECT_EQ(user.text("页码"), "3 / 5");
    user.drag(QPointF{370, 400}, {20, 400});
    EXPECT_TRUE(user.reads("页码", "4 / 5"));
    user.drag("大图_3", {160, 0});
    EXPECT_TRUE(user.has("大图_2", "zoom", 1));
}

TEST_F(PlanPreview, AViewerOfAnotherVisitChangesThatVisitIfItIsTheUsers) {
    Device& user = logIn();
    const auto& visits = saveInfo().总浏览记录;
    EXPECT_FALSE(Likes::ofVisit(*visits.find(demo::staffsLooseVisit)).允许点赞());

    // The viewer is bound to a stored visit of the user's own. Taking one like away saves that
    // visit under its own code, with three likes left, and begins no new one.
    openViewer({fullPlan(), 图片, 2}, Likes::ofVisit(*visits.find(demo::ownersLooseVisit)));
    EXPECT_TRUE(user.has("点赞", "checked", true));
    user.tap("点赞");
    const auto saved = savedVisits(1).back();
    EXPECT_EQ(saved->code(), demo::ownersLooseVisit);
    EXPECT_EQ(saved->喜欢.size(), 3);
    EXPECT_TRUE(GameManager::Sl实例->没有在浏览());
}

TEST_F(PlanPreview, PreviewModeStoresNoLike) {
    Device& user = start();
    user.tap("暂时不登陆");
    openPlan(user, demo::fullPlan);
    // The heart turns on in the page, but no visit is begun that could be saved.
    user.tap("图片_0 > 点赞心");
    EXPECT_TRUE(user.has("图片_0 > 点赞心", "checked", true));
    EXPECT_TRUE(GameManager::Sl实例->没有在浏览());
    EXPECT_TRUE(user.misses("分享"));
    EXPECT_TRUE(user.misses("更多"));
}

TEST_F(PlanPreview, TheVideoGetsItsCoverUnderAnyTabAndThePlansAfterAFailure) {
    Device& user = logIn();
    const auto showsPlanCover = [&] {
        return user.property("视频_0 > 原图", "picture") == user.property("_顶部图", "picture");
    };

    // Without a cover of its own the video shows the plan's, the same picture as at the top of the
    // page.
    server.fail("_封面图");
    openPlan(user, demo::ownWeddingPlan);
    user.tap("类型切换 > 视频");
    ASSERT_TRUE(user.has("视频_0 > 原图", "empty", false));
    EXPECT_TRUE(showsPlanCover());
    user.back();

    server.clearFaults();
    // The cover is held back while another tab comes into view and is let go there. The video must
    // still receive it, and a picture other than the plan's shows that the earlier fallback was
    // not kept in its place.
    server.hang("_封面图");
    openPlan(user, demo::ownWeddingPlan);
    user.tap({"类型切换 > 视频", "类型切换 > 全景"});
    EXPECT_TRUE(user.sees("全景图 1"));
    server.clearFaults();
    user.tap("类型切换 > 视频");
    ASSERT_TRUE(user.has("视频_0 > 原图", "empty", false));
    EXPECT_FALSE(showsPlanCover());
}

TEST_F(PlanPreview, ClosingInMidDownloadLeavesNothingBehind) {
    Device& user = logIn();
    server.hang("图片_朱砂良缘_2");
    openPlan(user, demo::fullPlan);
    user.tap("图片_1");
    // Gives the viewer time to open, which it must not do while its picture is still on the way.
    user.wait(1s);
    EXPECT_TRUE(user.misses("页码"));
    user.back();
    ASSERT_TRUE(user.misses("类型切换"));
    server.clearFaults();
    // Picture 0 may have arrived and picture 1 was under way when the page closed; the pool must
    // hold neither. Opening the plan again then has to fetch them anew.
    for (const int index : {0, 1})
        EXPECT_TRUE(方案的缓存池::方案图池提取图片(*fullPlan(), 图片, index).isNull());

    openPlan(user, demo::fullPlan);
    EXPECT_TRUE(user.has("图片_1 > 原图", "empty", false));
}

TEST_F(PlanPreview, HidingAPlanTakesItOffTheListAndTheMenu) {
    Device& user = logIn();
    const int all = user.property("方案列表", "count").toInt();
    openPlan(user, demo::picturesOnlyPlan);
    EXPECT_EQ(user.count("不可用"), 2);
    // The menu is closed and opened again to show that it no longer offers to hide the plan. Two
    // steps back follow, one for the menu and one for the preview.
    user.tap({"更多", "隐藏方案", "关闭", "更多"});
    EXPECT_TRUE(user.sees("添加到小程序"));
    EXPECT_TRUE(user.misses("隐藏方案"));
    user.back();
    user.back();
    EXPECT_TRUE(user.has("方案列表", "count", all - 1));
}

TEST_F(PlanPreview, AFailedMediaCheckRemovesItsOverlay) {
    Device& user = logIn();
    server.fail("视频_湖畔花园实景");
    openPlan(user, demo::ownWeddingPlan);
    user.tap({"更多", "编辑方案"});
    EXPECT_TRUE(user.sees("无法修改方案"));
    user.tap("对话框 > 确定");
    // One step back has to reach the list, which an overlay left over the preview would prevent.
    user.back();
    EXPECT_TRUE(user.sees("方案列表"));
}

TEST_F(PlanPreview, TheHeaderSlidesByWholeUnitsFromTwoAboveItsPlace) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    user.settle();
    const double travel = user.property("方案预览", "travel").toDouble();
    const int columns = user.property("图片列表", "columns").toInt();
    // Rounds up, so a last row that is not full counts: five pictures in two columns would be (5 +
    // 2 - 1) / 2 = 3 rows.
    const int rows = (user.property("图片列表", "count").toInt() + columns - 1) / columns;
    const auto range = collapseRange(rows, user.place("手势滑动组件").height());
    ASSERT_TRUE(range);
    // 0 stands for the position at rest, before any drag. The last drag is long enough to pass the
    // end of the range.
    for (const double by : {0.0, -120.0, -120.0, -900.0}) {
        if (by != 0)
            user.drag("图片列表", {0, by});
        user.settle();
        const double scrolled = std::clamp(user.property("图片列表", "scrolled").toDouble(), 0.0, *range);
        // Truncation goes towards zero: with a travel of 100 and 0.255 of the range scrolled,
        // -27.5 becomes -27. At rest the result is -2.
        EXPECT_EQ(user.property("内容区", "y").toDouble(), std::trunc(-2 - scrolled / *range * travel)) << scrolled;
    }
    EXPECT_EQ(user.property("内容区", "y").toDouble(), std::trunc(-2 - travel));
}

TEST(HeaderCollapse, IsQuickerTheLongerTheList) {
    // Three rows are too few for the header to collapse at all. With more rows the range shrinks,
    // so less scrolling folds the header away.
    EXPECT_EQ(collapseRange(3, 800), std::nullopt);
    EXPECT_EQ(collapseRange(5, 800), 0.78);
    EXPECT_EQ(collapseRange(8, 800), 0.25);
}

using HomeGallery = BrowseJourney;

TEST_F(HomeGallery, FromTheListToAShare) {
    Device& user = logIn();
    user.screenshot("主页");
    openPlan(user, demo::psdPlan);
    user.tap("图片_0 > 点赞心");
    user.screenshot("方案预览");
    user.back();
    openPlan(user, demo::fullPlan);
    // Scrolls the pictures up so that the header is seen folded.
    user.drag("图片_1", {0, -450});
    user.screenshot("方案预览-收起");
    user.tap({"类型切换 > 全景", "更多"});
    user.screenshot("方案预览-全景");
    user.back();
    user.tap("类型切换 > 视频");
    user.screenshot("方案预览-视频");
    user.tap({"类型切换 > 图片", "图片_3"});
    ASSERT_TRUE(user.sees("页码"));
    user.screenshot("图片放大");
    user.back();
    user.tap("分享");
    user.screenshot("单方案分享");
}

} // namespace
} // namespace tavo::test
