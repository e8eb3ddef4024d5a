#include "driver/finger.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/lifetime.h"
#include "shell/device.h"
#include "shell/ui_manager.h"
#include "toolkit/tween.h"
#include "toolkit/window.h"
#include "trial_page.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace tavo::test {
namespace {

/// Leaves script garbage until the engine would soon collect, then an object that only a collection frees.
QPointer<QObject> litter() {
    QJSEngine& engine = ui::Window::instance().engine();
    while (!RestCollector::worthCollecting())
        engine.evaluate("for (let i = 0; i < 500; ++i) ({i, text: 'garbage ' + i})");
    auto* watched = new QObject;
    engine.newQObject(watched); // Owned by the engine, and referred to by nothing.
    return watched;
}

class PageStack : public ShellTest {
protected:
    /// Opens A, leaves garbage while it shows, and opens `next` over it.
    QPointer<QObject> litterBeneath(const QString& next) {
        open("A");
        user.settle();
        QPointer<QObject> watched = litter();
        open(next);
        user.settle();
        return watched;
    }
};

TEST_F(PageStack, ScriptGarbageIsCollectedOnceAClosedPageHasGoneAndNoFingerIsDown) {
    const RestCollector& collector = UIManager::Sl实例->restCollector();
    const int before = collector.collections();
    QPointer<QObject> watched = litterBeneath("B");
    EXPECT_TRUE(watched) << "collected while a page opened";

    user.back();
    user.settle();
    finger::press({200, 400}); // Whatever the finger starts, a collection would fall in it.
    user.wait(1s);
    finger::release({200, 400});
    user.wait(1s);
    EXPECT_TRUE(watched) << "collected under a finger";
    EXPECT_EQ(collector.collections(), before);

    user.back();
    user.wait(1s);
    EXPECT_FALSE(watched);
    EXPECT_EQ(collector.collections(), before + 1);

    open("C"); // Now what a small page leaves is not worth another collection.
    user.settle();
    user.back();
    user.wait(1s);
    EXPECT_EQ(collector.collections(), before + 1);
}

TEST_F(PageStack, ScriptGarbageWaitsForATweenAndIsNotCollectedOnceAPageOpens) {
    const RestCollector& collector = UIManager::Sl实例->restCollector();
    const int before = collector.collections();
    QPointer<QObject> watched = litterBeneath("B");
    Lifetime animation;
    animation.start(ui::tween(0, 1, 10s, [](double) {}));
    user.back();
    user.wait(1s);
    EXPECT_TRUE(watched) << "collected during a tween";
    EXPECT_EQ(collector.collections(), before);
    animation.end();
    user.wait(1s);
    EXPECT_FALSE(watched);
    EXPECT_EQ(collector.collections(), before + 1);

    watched = litter();
    open("B").Add添加返回回调(lifetime, [this] { open("C"); }); // Opened as the other closes.
    user.settle();
    user.back();
    user.wait(1s);
    EXPECT_TRUE(watched) << "collected as a page opened";
    EXPECT_EQ(collector.collections(), before + 1);
}

TEST_F(PageStack, SwipeSpringsBackOrClosesAndTheBackKeyTakesOnlyTheTop) {
    open("A");
    user.settle();
    open("B");
    user.drag(QPointF{10, 400}, {49, 400}, 1s);
    user.settle();
    EXPECT_EQ(user.place("trial_page").x(), 0);
    EXPECT_TRUE(closed.isEmpty());

    user.back();
    user.key(Qt::Key_Escape); // Falls within the fade.
    user.settle();
    EXPECT_EQ(closed, QStringList{"B"});
    EXPECT_TRUE(user.misses("底部导航"));

    user.drag(QPointF{60, 400}, {300, 400}); // Not from the edge.
    user.drag(QPointF{10, 400}, {200, 600}); // Too steep.
    EXPECT_EQ(closed, QStringList{"B"});

    user.drag(QPointF{10, 400}, {127, 400}, 1s);
    EXPECT_EQ(closed, (QStringList{"B", "A"}));
    user.tap("底部导航 > 订单");
    EXPECT_TRUE(user.has("底部导航 > 订单", "checked", true));
    EXPECT_EQ(user.place("软件页面").x(), 0);
}

TEST_F(PageStack, APageClosesItselfWhereverItIs) {
    auto& covered = open("A");
    open("B");
    user.settle();
    covered.透明关闭();
    covered.透明关闭();
    user.settle();
    EXPECT_EQ(closed, QStringList{"A"});
    EXPECT_TRUE(user.sees("B"));

    open("C").透明关闭(); // While it is still fading in.
    user.settle();
    user.tap("返回按钮");
    EXPECT_TRUE(user.sees("底部导航"));
    user.settle();
    EXPECT_EQ(closed, (QStringList{"A", "C", "B"}));
}

TEST_F(PageStack, AClosedPageIsNeverTouchedByWhatItWaitedFor) {
    auto& page = open("A");
    user.settle();
    bool touched = false;
    const auto thenTouch = [&](auto task) -> Task<> {
        const auto overlay = 等待();
        co_await task;
        touched = true;
        page.root().set("title", "late");
    };
    server.hang("GetHLFA");
    server.forgetReceived();
    page.start(thenTouch(功能相关::访问Php("zvtavo/GetHLFA.php")));
    ASSERT_TRUE(eventually([&] { return !server.scriptRequests("GetHLFA").isEmpty(); }));
    page.start(thenTouch(delay(1s)));
    page.start(thenTouch(ui::tween(0, 1, 1s, [&](double value) { page.list.set("opacity", value); })));
    page.list.animate("x", 10, 1s, [&] { touched = true; });

    page.默认关闭命令();
    server.clearFaults();
    finish(功能相关::访问Php("zvtavo/GetHLFA.php"));
    user.wait(2s);
    EXPECT_FALSE(touched);
    EXPECT_TRUE(user.misses("无进度加载"));
}

TEST_F(PageStack, APageThatFailsToOpenLeavesNothingOnTheScreen) {
    struct FailingPage : TrialPage {
        FailingPage() : TrialPage("A") { throw Error("unreadable"); }
    };
    EXPECT_THROW(openPage<FailingPage>(), Error);
    EXPECT_TRUE(user.misses("trial_page"));
    user.tap("底部导航 > 订单");
}

TEST_F(PageStack, ClosingPagesTakeNoTapsAndRunTheirCallbacksInOrder) {
    auto& page = open("A");
    user.settle();
    const QPointF tab = user.place("second").center();
    page.prependCloseCallback(lifetime, [&] {
        closed << "first";
        page.Add添加返回回调(lifetime, [&] { closed << "added meanwhile"; });
    });
    page.透明关闭();
    finger::tap(tab);
    EXPECT_EQ(page.tabs.current(), 0);
    user.settle();
    EXPECT_EQ(closed, (QStringList{"first", "A", "added meanwhile"}));
}

// A dialog may come up as its page fades out, or before a page or a wait opens under it: the tap that answers it
// counts, even while they go or come.
TEST_F(PageStack, ADialogTakesTheTapThatSpansAPageOrAWaitGoingOrComing) {
    int answers = 0;
    const auto pressDialogWhile = [&](const std::function<void()>& change) {
        设备硬件调用::确认弹窗_双("已添加上传", "方案已进入传输队列", "查看上传", "知道了", {}, [&] { ++answers; });
        user.wait(240ms); // The dialog has come in; a page that closed with it is still fading.
        const QPointF button = user.place("对话框 > 取消").center();
        finger::press(button);
        change();
        user.wait(100ms);
        finger::release(button);
        user.settle();
    };

    auto& page = open("A");
    user.settle();
    page.透明关闭();
    pressDialogWhile([] {});
    EXPECT_EQ(closed, QStringList{"A"});
    EXPECT_EQ(answers, 1);

    pressDialogWhile([&] { open("B"); });
    EXPECT_EQ(answers, 2);
    std::unique_ptr<WaitingOverlay> overlay;
    pressDialogWhile([&] { overlay = 等待(); });
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(user.misses("对话框"));
}

TEST_F(PageStack, TheBackKeyReturnsWithTheLastWaitOverlay) {
    open("A");
    auto first = 等待(), second = 等待();
    second.reset();
    user.back();
    user.settle();
    EXPECT_TRUE(closed.isEmpty());
    first.reset();
    user.back();
    user.settle();
    EXPECT_EQ(closed, QStringList{"A"});
}

// An ended wait leaves its overlay hidden for the next one, which must come in front of what opened meanwhile, with
// its own text and name, as a new overlay would.
TEST_F(PageStack, AWaitComesInFrontOfWhatOpenedSinceTheLastOneWithItsOwnTextAndName) {
    open("A");
    user.settle();
    const QQuickItem* layer = UIManager::Sl实例->全屏弹窗.quickItem();
    const auto front = [&] {
        QList<QQuickItem*> shown = layer->childItems();
        shown.removeIf([](const QQuickItem* item) { return !item->isVisible(); });
        return shown.isEmpty() ? nullptr : shown.last();
    };
    {
        const auto overlay = 等待("第一次", "上传中");
        ASSERT_TRUE(user.sees("上传中"));
        EXPECT_EQ(front()->property("text").toString(), "第一次");
    }
    user.settle();
    EXPECT_TRUE(user.misses("上传中"));
    EXPECT_TRUE(user.misses("无进度加载"));
    const qsizetype made = layer->childItems().size();

    const ui::Item meanwhile = UIManager::Sl实例->全屏弹窗.add("trial_page");
    // A popup opened meanwhile, which would close at the back key, stays behind the overlay and is not asked.
    const Lifetime popup;
    bool popupAsked = false;
    ui::Window::instance().onBack(popup, ui::BackLevel::Popup, [&] { return popupAsked = true; });
    const auto overlay = 等待("第二次");
    user.settle();
    EXPECT_EQ(layer->childItems().size(), made + 1); // The overlay is not made anew.
    ASSERT_TRUE(front());
    EXPECT_EQ(front()->objectName(), "无进度加载");
    EXPECT_EQ(front()->property("text").toString(), "第二次");
    user.back();
    user.settle();
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_FALSE(popupAsked);
    meanwhile.destroy();
}

} // namespace
} // namespace tavo::test
