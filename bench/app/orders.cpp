/*
 * Times single taps among the orders, each on a Stopwatch of its own. timeTap looks up the place
 * before it makes the Stopwatch, so the search is not counted.
 */
#include "app/measures.h"
#include "app/stopwatch.h"
#include "figure.h"
#include "orders/schedule_page.h"
#include "platform/error.h"

namespace tavo::bench {
namespace {

/// From the finger's touch to the first frame that shows what the tap did.
double timeTap(LargeDemo& demo, const QString& query) {
    const QPointF place = demo.placeOf(query);
    Stopwatch watch;
    watch.tap(place);
    watch.runToNextFrame();
    return watch.total();
}

double worstTaps(const std::vector<double>& times) {
    explain("first", times.front());
    explain("median", percentile(times, 50));
    explain("longest", percentile(times, 100));
    return percentile(times, 95);
}

} // namespace

double monthChange(LargeDemo& demo) {
    demo.logIn();
    demo.user.tap("订单");
    Stopwatch().runToRest();
    std::vector<double> times;
    // Twelve months on, 24 back and twelve on again: 48 taps that end in the month where they
    // began. The 95th percentile is the 46th of them, since ceil(0.95 × 48) = 46, with two slower
    // taps above it.
    for (const char* arrow : {"下个月", "上个月", "上个月", "下个月"}) {
        for (int month = 0; month < 12; ++month)
            times.push_back(timeTap(demo, arrow));
    }
    return worstTaps(times);
}

double openDetail(LargeDemo& demo) {
    demo.logIn();
    demo.user.tap({"订单", "切换到流表"});
    std::vector<double> times;
    for (int order = 0; order < 40; ++order) {
        // Moves the list on before each opening, so that the 40 samples do not all come from the
        // same card.
        demo.user.drag(QPointF(195, 600), {195, 450});
        Stopwatch().runToRest();
        times.push_back(timeTap(demo, "进入档期详情#2"));
        // The tap may draw a frame without opening the order, and timeTap would accept that frame.
        if (!UIManager::Sl实例->top<档期详情主页>())
            throw Error("The order did not open");
        demo.user.back();
    }
    return worstTaps(times);
}

} // namespace tavo::bench
