/*
 * Exercises coroutine tasks and what they wait for: delays, workers, promises, shared runs and
 * frames. A Lifetime starts tasks, and resetting it ends them where they are suspended. The tests
 * note what ran in a trace or a list, while pass() lets time go by between steps, so the entries
 * and their order tell which tasks went on and which were cancelled.
 */
#include "platform/await.h"
#include "platform/event.h"
#include "platform/shared_tasks.h"
#include "platform/worker.h"
#include "support/test.h"

#include <QScopeGuard>
#include <QThread>

namespace tavo::test {
namespace {

Task<int> answerAfter(Duration time, QStringList* trace) {
    // The guard runs whenever the coroutine's frame is destroyed, so a finished run leaves resumed
    // and unwound, and a cancelled one leaves unwound alone.
    const auto unwind = qScopeGuard([=] { *trace << "unwound"; });
    co_await delay(time);
    *trace << "resumed";
    co_return 42;
}

TEST(Task, UnwindsWhereItStandsWhenItsOwnerEnds) {
    QStringList trace;
    Lifetime owner;
    owner.start([&]() -> Task<> {
        co_await answerAfter(1s, &trace);
        trace << "outer";
    });
    pass(900ms);
    owner.reset();
    pass(1s);
    EXPECT_EQ(trace, QStringList{"unwound"});
}

TEST(Task, ThatEndsItsOwnLifetimeRunsToItsNextWait) {
    QStringList trace;
    auto owner = std::make_unique<Lifetime>();
    owner->start([&]() -> Task<> {
        co_await frames();
        // The task is running here and cannot be destroyed yet. It goes on into answerAfter and
        // ends at the delay there, hence unwound without resumed.
        owner.reset();
        trace << "still running";
        co_await answerAfter(1ms, &trace);
    });
    pass(1s);
    EXPECT_EQ(trace, (QStringList{"still running", "unwound"}));
}

TEST(Task, ErrorReachesItsAwaiterOrElseTheLog) {
    const auto failing = [] { return onWorker([]() -> int { throw Error("坏了"); }); };
    EXPECT_THROW(finish(failing()), Error);
    // The same message is logged further down, so this has to be checked first.
    EXPECT_FALSE(logged("坏了"));

    Lifetime owner;
    owner.start(failing());
    EXPECT_TRUE(eventually([] { return logged("坏了"); }));
}

TEST(Task, WorkRunsOffTheMainThread) {
    EXPECT_NE(finish(onWorker(QThread::currentThread)), QThread::currentThread());
}

TEST(Task, WithinGivesTheResultOrCancels) {
    QStringList trace;
    EXPECT_EQ(finish(within(50ms, answerAfter(10ms, &trace))), 42);
    trace.clear();
    EXPECT_THROW(finish(within(10ms, answerAfter(50ms, &trace))), TimedOut);
    EXPECT_EQ(trace, QStringList{"unwound"});
}

TEST(Promise, SkipsAWaiterThatAnEarlierOneCancelled) {
    const Promise<int> promise;
    Lifetime first, second, third;
    std::vector<int> seen;
    first.start([&]() -> Task<> {
        seen.push_back(co_await promise);
        // second is still waiting for the same value; were it woken, -1 would stand between 1 and
        // 10.
        second.reset();
    });
    second.start([&]() -> Task<> { seen.push_back(-co_await promise); });
    third.start([&]() -> Task<> { seen.push_back(10 * co_await promise); });
    promise.resolve(1);
    promise.resolve(2);
    EXPECT_THAT(seen, testing::ElementsAre(1, 10));
}

TEST(SharedTasks, ShareOneRunUntilTheLastOfThemIsCancelledAndThenStartAnew) {
    SharedTasks<int> runs;
    QStringList trace;
    std::vector<int> results;
    std::array<Lifetime, 4> askers;
    const auto ask = [&](Lifetime& asker) {
        asker.start([&]() -> Task<> { results.push_back(co_await runs.join("a", answerAfter(1s, &trace))); });
    };
    ask(askers[0]);
    ask(askers[1]);
    pass(500ms);
    askers[0].reset();
    pass(1s);
    // The run outlives its first asker and ends at one second. The second answerAfter was never
    // begun, or its guard would have added another unwound.
    EXPECT_EQ(trace, QStringList({"resumed", "unwound"}));
    EXPECT_THAT(results, testing::ElementsAre(42));

    trace.clear();
    ask(askers[2]);
    pass(500ms);
    askers[2].reset();
    ask(askers[3]);
    pass(2s);
    // askers[2] was alone, so its leaving ends the run halfway, and askers[3] gets a fresh one
    // that takes its full second.
    EXPECT_EQ(trace, QStringList({"unwound", "resumed", "unwound"}));
    EXPECT_THAT(results, testing::ElementsAre(42, 42));
}

TEST(Event, AndGuardsFallSilentWithTheirOwner) {
    Event<int> event;
    Lifetime owner;
    int sum = 0;
    event.listen(owner, [&](int value) { sum += value; });
    const std::function<void(int)> guarded = owner.guard([&](int value) { sum += value; });
    event(1);
    guarded(2);
    owner.reset();
    event(10);
    guarded(20);
    EXPECT_EQ(sum, 3);
}

TEST(FrameClock, TicksOnlyWhileSomethingWaits) {
    auto& clock = FrameClock::instance();
    const auto before = clock.ticks();
    Lifetime owner;
    owner.start(frames(3));
    owner.start(delay(2s));
    pass(5s);
    // Three ticks for frames(3) and one more for the two-second delay; idle time adds none.
    EXPECT_EQ(clock.ticks() - before, 4);
}

TEST(FrameClock, ContinuesAFramesWaitersInTheirOrderAndSkipsOneThatAnEarlierOneEnded) {
    Lifetime first, second, third;
    std::vector<int> seen;
    first.start([&]() -> Task<> {
        co_await frames();
        seen.push_back(1);
        second.reset();
        // Asked for during a frame, this waits for the following one, so 4 comes after 3.
        co_await FrameClock::instance().nextFrame();
        seen.push_back(4);
    });
    second.start([&]() -> Task<> {
        co_await frames();
        seen.push_back(2);
    });
    third.start([&]() -> Task<> {
        co_await FrameClock::instance().nextFrame();
        seen.push_back(3);
    });
    pass(1s);
    EXPECT_THAT(seen, testing::ElementsAre(1, 3, 4));
    EXPECT_FALSE(FrameClock::instance().busy());
}

} // namespace
} // namespace tavo::test
