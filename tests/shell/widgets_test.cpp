/*
 * Tries the shell's shared parts on a running app: pager and tabs, pull to refresh, menus, the
 * retry panel, picture downloads, the logo and some text helpers. Most tests open a trial page,
 * act on it with the simulated finger and check both what is seen and what the callbacks counted.
 * `closed` tells whether the page underneath was left by mistake. The download tests set faults on
 * the server and clear them before the attempt that has to succeed.
 */
#include "driver/finger.h"
#include "link/script_queue.h"
#include "platform/json/json.h"
#include "shell/company_logo.h"
#include "shell/menus.h"
#include "shell/plan_pictures.h"
#include "shell/pull_to_refresh.h"
#include "shell/text_helpers.h"
#include "trial_page.h"

namespace tavo::test {
namespace {

using ShellGallery = ShellTest;
using Widgets = ShellTest;

TEST_F(Widgets, ThePagerTurnsPastItsThresholdOrOnAFlickAndTheTabsFollow) {
    auto& page = open("A");
    page.tabs.select(1); // Before anything has been laid out.
    EXPECT_TRUE(user.sees("page two"));
    user.tap("first");
    EXPECT_TRUE(user.sees("page one"));

    const double width = screenSize().width();
    // Each drag starts on the page where the one before it ended. A slow drag turns the page
    // somewhere between 43% and 44% of the width, while 20% within 30 ms is enough as a flick. The
    // second drag pulls towards a page before the first, so it stays on page 0.
    const std::tuple<double, Duration, int> drags[] = {
        {-0.43, 1s, 0}, {0.2, 30ms, 0}, {-0.44, 1s, 1}, {-0.2, 30ms, 1}, {0.2, 30ms, 0}};
    for (const auto& [share, time, expected] : drags) {
        user.drag("pager", {share * width, 0}, time);
        user.settle();
        EXPECT_EQ(page.tabs.current(), expected) << share;
        EXPECT_TRUE(page.tabs.tab(expected).isOn());
    }
}

TEST_F(Widgets, APanDuringTheSnapAfterAReleaseGoesOnWithTheSameSwipe) {
    auto& page = open("A");
    int starts = 0;
    page.tabs.pager().滑动开始.listen(lifetime, [&] { ++starts; });
    const double width = screenSize().width();
    const QPointF centre = user.place("pager").center();
    const QPointF edge(0.05 * width, centre.y());
    // A release, and at once a second pan: from where, how far and how fast, and the page that it ends on.
    const std::tuple<double, QPointF, double, Duration, int> swipes[] = {
        {-0.5, centre, 0.5, 600ms, 0}, // Drags the page that is turning back.
        {-0.2, centre, -0.2, 30ms, 1}, // A snap back is no page change, so a flick turns the page.
        {0.2, edge, 0.5, 600ms, 0},    // From where a swipe-back would begin.
    };
    for (const auto& [first, from, second, time, expected] : swipes) {
        user.settle();
        // Nothing settles between these two drags, so the second one lands while the snap of the
        // first is still running.
        finger::drag(centre, centre + QPointF(first * width, 0), 600ms);
        finger::drag(from, from + QPointF(second * width, 0), time);
        EXPECT_EQ(page.tabs.current(), expected) << second;
        // Two drags but one start: the second continued the swipe. The exchange also sets the
        // count back to zero for the next case.
        EXPECT_EQ(std::exchange(starts, 0), 1) << second;
    }
    // The third swipe began 5% from the left edge, and still the pager took it and the page stayed
    // open.
    EXPECT_THAT(closed, testing::IsEmpty());

    user.drag("pager", {-0.5 * width, 0});
    user.drag("pager", {0.5 * width, 0});
    EXPECT_EQ(starts, 2); // Once the snap has ended, a pan is a swipe of its own.
}

TEST_F(Widgets, AJumpThatAnotherOvertakesCompletesAtOnceWhereAStepStopsIt) {
    auto& page = open("A");
    user.settle();
    手势滑动组件& pager = page.tabs.pager();
    // What follows a jump to the other page, whether that jump's callback runs, and the page that it all ends on.
    const std::tuple<std::function<void()>, bool, int> cases[] = {
        {[&] { pager.页面Jump(0, true); }, true, 0},
        {[&] { pager.滑动右_页面Last(); }, false, 0},
        {[&] { pager.滑动左_页面next(); }, false, 1},
        {[] {}, true, 0},
    };
    for (int n = 0; const auto& [then, completed, expected] : cases) {
        SCOPED_TRACE(n++);
        bool done = false;
        // With two pages, 1 - current is the other one, so a case works from wherever the last one
        // ended. The first three jump from 0 to 1 and are then overtaken; the third ends on 1
        // because its step leads the same way as its jump. The last jumps from 1 to 0 undisturbed.
        pager.页面Jump(1 - page.tabs.current(), true, [&] { done = true; });
        then();
        user.settle();
        EXPECT_EQ(done, completed);
        EXPECT_EQ(page.tabs.current(), expected);
    }
}

TEST_F(Widgets, OnePullRaisesOneRefresh) {
    auto& page = open("A");
    下拉刷新 pull(page.list);
    int refreshes = 0;
    pull.下拉刷新执行.listen(lifetime, [&] { ++refreshes; });

    // A pull of 100 is too short to refresh; the one of 500 below is long enough.
    user.drag(QPointF{200, 200}, {200, 300});
    EXPECT_TRUE(user.has("list", "moving", false));
    EXPECT_EQ(refreshes, 0);
    user.drag(QPointF{200, 200}, {200, 700});
    EXPECT_TRUE(user.sees("正在刷新"));
    // Waits for the notice to go before counting, so a second refresh raised on release would be
    // seen.
    EXPECT_TRUE(user.misses("正在刷新"));
    EXPECT_EQ(refreshes, 1);
    page.默认关闭命令();
}

TEST_F(ShellGallery, MenusRunOneEntryAndTheRetryPanelStaysUntilTheWriteSucceeds) {
    open("菜单");
    QStringList chosen;
    const MenuEntries entries{{"综合", [&] { chosen << "综合"; }}, {"最新", [&] { chosen << "最新"; }}};
    ui::create<底边栏菜单>(lifetime, entries);
    user.screenshot("底边栏菜单");
    // Leaving the menu by a back press, or by dragging it down as below, must run no entry.
    user.back();
    EXPECT_TRUE(user.misses("底边栏_菜单功能"));
    ui::create<底边栏菜单>(lifetime, entries);
    user.drag("底边栏_菜单功能 > 综合", {0, 150});
    EXPECT_TRUE(user.misses("底边栏_菜单功能"));
    ui::create<底边栏菜单>(lifetime, entries);
    // The second tap of a double tap must not run the entry again, so 最新 appears once in `chosen`.
    user.doubleTap("底边栏_菜单功能 > 最新");
    ui::create<次页面更多菜单弹出>(lifetime, entries);
    user.screenshot("更多菜单");
    user.tap("次页面更多菜单弹出 > 综合");
    EXPECT_EQ(chosen, (QStringList{"最新", "综合"}));

    // Two failures use up the first send and the first retry, so the panel goes only after the
    // second tap on 重试. The back press before that must leave it in place.
    server.fail("GetHLFA", 2);
    Php传输任务流::添加任务并且启动("试", "zvtavo/GetHLFA.php", {});
    EXPECT_TRUE(user.sees("因网络原因，通讯失败，是否重试？"));
    user.screenshot("通讯失败");
    user.back();
    user.tap({"重试", "重试"});
    EXPECT_TRUE(user.misses("php错误重试"));
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(Widgets, TwoRequestsShareADownloadAndACancelledOneCanStartAgain) {
    const auto plan = json::read<List<方案信息类>>(server.runScript("zvtavo/GetHLFA.php")).front();
    // Counts how often the bucket was asked for the plan's first picture.
    const auto fetches = [&] {
        return server.bucketRequests(plan->返回完整路径_源文件(查看素材类型::图片, 0).key).size();
    };
    server.forgetReceived();
    server.hang("GET /");
    lifetime.start(下载图片(plan, 0));
    // Cancels only once the request has reached the server, so that a download really is under way
    // when the lifetime is reset.
    ASSERT_TRUE(eventually([&] { return fetches() == 1; }));
    lifetime.reset();
    server.clearFaults();

    lifetime.start(下载图片(plan, 0));
    EXPECT_FALSE(finish(下载图片(plan, 0)).isNull());
    EXPECT_FALSE(方案的缓存池::方案图池提取图片(*plan, 查看素材类型::图片, 0).isNull());
    // One fetch was cancelled, and one served both of the later callers.
    EXPECT_EQ(fetches(), 2);
    EXPECT_TRUE(finish(下载图片(plan, 99)).isNull());
}

TEST_F(Widgets, AFailedReloadOfTheLogoLeavesNoneAndTheNextLoadTriesAgain) {
    ASSERT_FALSE(finish(加载logo()).isNull());
    // With the file gone and the server failing, a null result shows that a forced reload does not
    // fall back on the logo loaded before.
    QFile::remove(logoFile());
    server.fail("GET /");
    EXPECT_TRUE(finish(加载logo(true)).isNull());
    server.clearFaults();
    EXPECT_FALSE(finish(加载logo()).isNull());
}

TEST_F(Widgets, PicturesShrinkToTheirAreaAndPhonesAreMasked) {
    // The width is weighed first: 1000x2000 is halved to 500x1000, while 400x2000, already narrow
    // enough, is scaled by its height to 100x500. A picture that fits keeps its size.
    const std::pair<QSize, QSize> sizes[] = {
        {{2000, 1000}, {500, 250}}, {{1000, 2000}, {500, 1000}}, {{400, 2000}, {100, 500}}, {{300, 200}, {300, 200}}};
    for (const auto& [picture, shrunk] : sizes)
        EXPECT_EQ(缩小后的大小({500, 500}, picture), shrunk);
    // Eleven digits keep the first three and the last four; five digits keep only the first three.
    EXPECT_EQ(电话号打码("13800001234"), "138****1234");
    EXPECT_EQ(电话号打码("12345"), "123**");
}

} // namespace
} // namespace tavo::test
