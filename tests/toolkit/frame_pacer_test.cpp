#include "stage.h"
#include "toolkit/frame_pacer.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <thread>

namespace tavo::test {
namespace {

class FramePacerTest : public Stage {
protected:
    FramePacerTest() {
        counting_ = QObject::connect(&window.quickWindow(), &QQuickWindow::frameSwapped, [this] { ++drawn; });
        QTest::qWait(20); // The first frame.
    }
    ~FramePacerTest() override { QObject::disconnect(counting_); }

    /// A tick at the clock's beat, in real time too.
    static void tickOnTheBeat() {
        std::this_thread::sleep_for(FrameClock::period);
        FrameClock::instance().advance(FrameClock::period);
    }

    ui::FramePacer pacer{window.quickWindow()};
    int drawn = 0;

private:
    QMetaObject::Connection counting_;
};

// From the second tick of a move, each is drawn before its turn of the event loop ends, and once, where Qt's timer
// drew it a few milliseconds later at a wakeup of its own. The first tick of a move, a tick that moves nothing,
// what changes outside the ticks, and ticks that come faster than the beat are drawn as Qt draws them.
TEST_F(FramePacerTest, DrawsEachFrameOfAMoveInItsOwnTurnAndNothingElse) {
    const ui::Item item = build("Item { width: 100; height: 100 }");
    QTest::qWait(20);
    const auto drawnSince = [&, before = drawn] { return drawn - before; };

    item.animate("scale", 0.5, 100ms);
    tickOnTheBeat();
    EXPECT_EQ(drawnSince(), 0) << "the first tick of a move did not wait for what else changes meanwhile";
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 1; }));
    for (int tick = 2; tick <= 4; ++tick) {
        tickOnTheBeat();
        EXPECT_EQ(drawnSince(), tick) << "in tick " << tick;
    }
    QTest::qWait(20);
    EXPECT_EQ(drawnSince(), 4) << "a tick was drawn twice";

    item.stopAnimation("scale");
    std::ignore = FrameClock::instance().nextFrame();
    tickOnTheBeat();
    QTest::qWait(20);
    EXPECT_EQ(drawnSince(), 4) << "a tick that moved nothing drew";

    item.set("x", 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 5; })) << "a change outside the ticks was not drawn";

    item.animate("scale", 1, 100ms);
    tickOnTheBeat();
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 6; }));
    tickOnTheBeat();
    FrameClock::instance().advance(FrameClock::period);
    EXPECT_EQ(drawnSince(), 7) << "a tick right after another did not wait for Qt's timer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 8; }));
}

// A tick of a move that asks for its frame in a way that marks no item, as a window's colour does, still gets it.
TEST_F(FramePacerTest, AFrameAskedForBesideTheItemsIsDrawn) {
    const ui::Item item = build("Item { width: 100; height: 100 }");
    QTest::qWait(20);
    const auto drawnSince = [&, before = drawn] { return drawn - before; };
    item.animate("scale", 0.5, 100ms);
    tickOnTheBeat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 1; }));
    tickOnTheBeat();
    ASSERT_EQ(drawnSince(), 2);

    item.stopAnimation("scale");
    const QColor ground = ui::Window::instance().quickWindow().color();
    const auto restore = qScopeGuard([ground] { ui::Window::instance().quickWindow().setColor(ground); });
    Lifetime recolour;
    recolour.start([]() -> Task<> {
        co_await frames();
        ui::Window::instance().quickWindow().setColor(Qt::red);
    }());
    tickOnTheBeat();
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnSince() == 3; }, 500));
}

} // namespace
} // namespace tavo::test
