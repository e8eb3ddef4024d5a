/*
 * Measures what scrolling and idling cost the app, frame by frame. Both scroll measures send their
 * flings through flingOnce with one Stopwatch, so worstFrames ranks the frames of all flings
 * together. That Stopwatch is made after login and navigation have come to rest, which keeps their
 * frames out of the samples.
 */
#include "app/measures.h"
#include "app/stopwatch.h"
#include "driver/scene.h"
#include "figure.h"
#include "platform/error.h"

#include <QQuickItem>

namespace tavo::bench {
namespace {

constexpr QPointF low(195, 700), high(195, 300);

/// Flings, and lets the list run until the finger is back.
void flingOnce(Stopwatch& watch, const QQuickItem* list, QPointF from, QPointF to) {
    const QVariant before = list->property("contentY");
    watch.fling(from, to);
    watch.runFor(400ms);
    // A list that stays put would draw cheap frames and make the figure too good, so it ends the
    // measurement instead.
    if (list->property("contentY") == before)
        throw Error("The fling did not move " + list->objectName());
}

double worstFrames(const Stopwatch& watch) {
    explain("frames", static_cast<double>(watch.frames().size()));
    explain("median", percentile(watch.frames(), 50));
    explain("longest", percentile(watch.frames(), 100));
    // Of 500 frames this is the 495th from the quickest; the five slowest lie above it.
    return percentile(watch.frames(), 99);
}

} // namespace

double homeScroll(LargeDemo& demo) {
    demo.logIn();
    const QQuickItem* list = test::scene::find("方案列表").at(0);
    explain("plans", list->property("count").toDouble());
    Stopwatch watch;
    while (!list->property("atYEnd").toBool())
        flingOnce(watch, list, low, high);
    return worstFrames(watch);
}

double ordersScroll(LargeDemo& demo) {
    constexpr int flings = 30;
    demo.logIn();
    demo.user.tap({"订单", "切换到流表"});
    Stopwatch().runToRest();
    const QQuickItem* list = test::scene::find("流表").at(0);
    Stopwatch watch;
    for (int fling = 0; fling < flings; ++fling)
        flingOnce(watch, list, low, high);
    for (int fling = 0; fling < flings; ++fling)
        flingOnce(watch, list, high, low);
    return worstFrames(watch);
}

double idleFrames(LargeDemo& demo) {
    demo.logIn();
    // The counter has been running since before this point, so the result uses its difference.
    const qint64 ticks = FrameClock::instance().ticks();
    Stopwatch watch;
    watch.runFor(5s);
    return static_cast<double>(std::ssize(watch.frames()) + FrameClock::instance().ticks() - ticks);
}

} // namespace tavo::bench
