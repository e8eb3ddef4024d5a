/*
 * Checks the queue of script writes through what the server received, what was announced and which
 * callbacks ran. A test adds writes, lets the queue come to a stop and compares the tags in order,
 * often after telling the server to fail the next request. A failed write leaves a retry panel in
 * shown, which the tests press by its index. Two tests also look at RecentChanges, which remembers
 * landed writes for the sake of copies still being read.
 */
#include "core_fixture.h"
#include "link/script_queue.h"

namespace tavo::test {
namespace {

using namespace testing;

class ScriptQueueTest : public CoreTest {
protected:
    ScriptQueueTest() { logIn(); }

    /// A write is named by the first letter of its tag, which it posts, announces and notes when it completes.
    void add(const QString& tag, 企业版刷新分类 category = 企业版刷新分类::档期数据同步) {
        Php传输任务流::添加任务并且启动(tag.left(1), script, {{"tag", tag}},
                                        企业版Socket通讯内容Json::toAll(category, {tag}),
                                        [this, tag](const QString&) { completed << tag; });
    }

    // The fault has to be set before the write is added. It hits the next request to the script,
    // which belongs to an older write if one is already waiting.
    void addFailing(const QString& tag, 企业版刷新分类 category = 企业版刷新分类::档期数据同步) {
        server.fail(script, 1);
        add(tag, category);
    }

    // Stopped means either drained or held back by a failure, so this returns in both cases. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void waitUntilStopped() {
        ASSERT_TRUE(eventually([] { return !Php传输任务流::Php总任务流().isExecutingBackgroundTasks(); }));
    }

    void retry(std::size_t panel) {
        shown.retryPanels.at(panel)->retry();
        pass(1s);
    }

    // The second wait covers the writes that a successful retry sets going again, such as b held
    // behind a failed a.
    void retryToTheEnd(std::size_t panel) {
        retry(panel);
        ASSERT_TRUE(eventually([&] { return shown.retryPanels[panel]->closed; }));
        waitUntilStopped();
    }

    // Attempts that the server failed are in here too, so one tag can appear several times.
    QString posted() const {
        QStringList tags;
        for (const auto& request : server.scriptRequests(script))
            tags << request.field("tag");
        return tags.join(' ');
    }

    QString announcedTags() {
        QStringList tags;
        for (const auto& body : announced())
            tags << body.关键信息;
        return tags.join(' ');
    }

    const QString script = "zvtavo/GetHLFA.php";
    QStringList completed;
};

// a1 is already running and cannot be replaced. a3 takes the place of the waiting a2, and a4 that
// of a3, each going to the back, which leaves b1, c1 and a4.
TEST_F(ScriptQueueTest, TheRunningWriteCompletesAndOnlyTheNewestOfANameWaitsAtTheBack) {
    for (const char* tag : {"a1", "a2", "b1", "a3", "c1", "a4"})
        add(tag);
    waitUntilStopped();
    EXPECT_EQ(posted(), "a1 b1 c1 a4");
    EXPECT_EQ(announcedTags(), "a1 b1 c1 a4");
    EXPECT_EQ(completed.join(' '), "a1 b1 c1 a4");
}

TEST_F(ScriptQueueTest, AFailureHoldsTheQueueUntilARetrySucceeds) {
    // Two faults cover the first attempt and the first retry. Both are posted but neither is
    // announced, and b stays held until the third attempt lands.
    server.fail(script, 2);
    add("a");
    add("b");
    waitUntilStopped();
    ASSERT_EQ(shown.retryPanels.size(), 1);

    retry(0);
    ASSERT_TRUE(eventually([&] { return shown.retryPanels[0]->failedRetries == 1; }));
    EXPECT_EQ(posted(), "a a");
    EXPECT_EQ(announcedTags(), "");

    retryToTheEnd(0);
    EXPECT_EQ(posted(), "a a a b");
    EXPECT_EQ(announcedTags(), "a b");
}

// The second fault is taken by b, which is ahead of c when the new write restarts the queue. Panel
// 1 therefore retries b and lets c follow, while panel 0 still holds a, which gives b c a.
TEST_F(ScriptQueueTest, ANewWriteRestartsTheQueueAndEachFailureHasItsOwnPanel) {
    addFailing("a");
    add("b");
    waitUntilStopped();
    addFailing("c");
    waitUntilStopped();
    ASSERT_EQ(shown.retryPanels.size(), 2);

    retryToTheEnd(1);
    retryToTheEnd(0);
    EXPECT_EQ(completed.join(' '), "b c a");
}

// The announcement goes out before the callback runs, so the throw comes too late to stop it. The
// retry posts and announces again, hence two of each.
TEST_F(ScriptQueueTest, AWriteWhoseCallbackThrowsIsRetriedInFull) {
    Php传输任务流::添加任务并且启动("a", script, {{"tag", "a"}},
                                    企业版Socket通讯内容Json::toAll(企业版刷新分类::档期数据同步, {"a"}),
                                    [first = true](const QString&) mutable {
                                        if (std::exchange(first, false))
                                            throw Error("unreadable");
                                    });
    waitUntilStopped();
    retryToTheEnd(0);
    EXPECT_EQ(posted(), "a a");
    EXPECT_EQ(announcedTags(), "a a");
}

// The retry of a replaced write posts nothing of its own. For a, the press releases the waiting
// a2; for b, the newer b2 has restarted the queue by itself.
TEST_F(ScriptQueueTest, ARetryNeverPostsOldFieldsOverNewerOnes) {
    addFailing("a1");
    add("a2");
    waitUntilStopped();
    retryToTheEnd(0);

    addFailing("b1");
    waitUntilStopped();
    add("b2");
    retryToTheEnd(1);

    EXPECT_EQ(posted(), "a1 a2 b1 b2");
    EXPECT_EQ(announcedTags(), "a2 b2");
}

TEST_F(ScriptQueueTest, ANewWriteWaitsForTheRetryOfItsNameThatIsUnderWay) {
    addFailing("a1");
    waitUntilStopped();
    // The hang keeps the retry of a1 under way while a2 is added. Once clearFaults lets it finish,
    // a2 may follow.
    server.hang(script, 1);
    retry(0);
    ASSERT_TRUE(eventually([&] { return posted() == "a1 a1"; }));

    add("a2");
    flush();
    EXPECT_EQ(posted(), "a1 a1");
    server.clearFaults();
    waitUntilStopped();
    EXPECT_EQ(completed.join(' '), "a1 a2");
}

TEST_F(ScriptQueueTest, AWriteIsOwedUntilItLandsAndToACopyAskedForBeforeIt) {
    const Php传输任务流& queue = Php传输任务流::Php总任务流();
    RecentChanges& changes = RecentChanges::instance();
    // This read predates both writes, while later begins after b has landed, so b is owed to the
    // first alone. a is owed to both, and stays owed to later even after it lands, but not to a
    // read that begins afterwards.
    const auto asked = changes.read();
    add("b");
    waitUntilStopped();
    addFailing("a");
    waitUntilStopped();
    const auto later = changes.read();
    EXPECT_EQ(queue.owedSince(asked), (QSet<QString>{"a", "b"}));
    EXPECT_EQ(queue.owedSince(later), QSet<QString>{"a"});
    retryToTheEnd(0);
    EXPECT_EQ(queue.owedSince(later), QSet<QString>{"a"});
    EXPECT_TRUE(queue.owedSince(changes.read()).isEmpty());
}

TEST_F(ScriptQueueTest, ALandedWriteIsKeptOnlyWhileACopyAskedForBeforeItIsOnItsWay) {
    RecentChanges& changes = RecentChanges::instance();
    const auto land = [&](const QString& tag) {
        add(tag);
        waitUntilStopped();
    };
    land("a");
    EXPECT_EQ(changes.size(), 0U) << "no copy was asked for";

    // Optionals let the test end a read at a chosen moment. b2 renews b after the second read
    // began, while c stays older than it, so ending the first read frees c alone.
    auto first = std::make_optional(changes.read());
    land("b");
    land("c");
    auto second = std::make_optional(changes.read());
    land("b2");
    changes.note("d");
    EXPECT_EQ(changes.size(), 3U) << "b, c and d; b2 took the name of b";
    first.reset();
    EXPECT_EQ(second->since(), (QSet<QString>{"b", "d"}));
    EXPECT_EQ(changes.size(), 2U) << "c, older than the copy that is still on its way, is gone";

    const auto third = changes.read();
    second.reset();
    EXPECT_EQ(changes.size(), 0U) << "all are older than the one copy left";
    land("e");
    EXPECT_EQ(third.since(), QSet<QString>{"e"});
}

// In this category a replaced write hands on its announcement instead of losing it. h4 speaks for
// h1, h2 and h3 as well, so two further posts, h4 and h5, bring out all five tags.
TEST_F(ScriptQueueTest, ReplacedHidesAreStillAnnouncedOnceAndInOrder) {
    constexpr auto hide = 企业版刷新分类::刷新隐藏方案;
    addFailing("h1", hide);
    add("h2", hide);
    add("h3", hide);
    waitUntilStopped();
    EXPECT_EQ(announcedTags(), "");

    add("h4", hide);
    add("h5", hide);
    retryToTheEnd(0);
    EXPECT_EQ(posted(), "h1 h4 h5");
    EXPECT_EQ(announcedTags(), "h1 h2 h3 h4 h5");
}

} // namespace
} // namespace tavo::test
