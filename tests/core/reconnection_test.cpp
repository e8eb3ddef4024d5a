/*
 * Takes a logged-in link through the loss of its connection and checks how it comes back or gives
 * up. A successful return greets the server, checks the membership, reloads the data and only then
 * sends the frames that were parked meanwhile. Tests hold the reload, silence the server or make a
 * script fail to stop at one of these steps. Where the link ends for good, finalDialog checks that
 * this happens once and stays so.
 */
#include "core_fixture.h"
#include "link/messages.h"
#include "platform/json/value.h"
#include "platform/secrets.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;

constexpr const char* membershipScript = "haizaiqiye";
constexpr const char* defaultAlert = "网络连接失败，请检查您的网络并重新打开软件！";

class Reconnection : public CoreTest {
protected:
    void SetUp() override { logIn(); }

    // The drop comes from the server's side, so the link has to notice it first. A failed ASSERT
    // in a helper leaves only the helper, and the calling test runs on.
    void loseLink() {
        server.dropConnections();
        ASSERT_TRUE(eventually([this] { return link.重连中(); }));
    }

    void loseLinkAndHoldTheReload() {
        // The hold has to be in place before the link drops, or the reload could be over before
        // the test can act in the middle of it.
        shown.heldReload.emplace();
        loseLink();
        ASSERT_TRUE(eventually([this] { return shown.calls.contains("加载saveInfo内容"); }));
    }

    void announce(const QString& mark) { 企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新企业头像, {mark}).send(); }

    QStringList announcedMarks() {
        QStringList marks;
        for (const auto& body : announced())
            marks << body.关键信息;
        return marks;
    }

    /// The text of the one dialog in which the link ends.
    QString finalDialog() {
        // Each poll lets another 200 ms pass, so the waits between attempts run out. The minute
        // afterwards would bring out a second dialog or a late reconnection.
        EXPECT_TRUE(eventually([this] { return pass(200ms), pump(), !shown.dialogs.empty(); }));
        pass(1min);
        EXPECT_EQ(shown.dialogs.size(), 1);
        EXPECT_TRUE(link.重连中());
        EXPECT_FALSE(link.connected());
        return shown.dialogs.at(0).title + ": " + shown.dialogs.at(0).text;
    }
};

TEST_F(Reconnection, GreetsChecksReloadsAndThenSendsTheParkedFramesInOrder) {
    shown.heldReload.emplace();
    // Marks 1 and 2 are announced with the link down, 3 during the reload and 4 after the queue
    // has drained, and all of them have to wait.
    link.dropConnection();
    announce("1");
    announce("2");
    ASSERT_TRUE(eventually([this] { return shown.calls.contains("加载saveInfo内容"); }));
    announce("3");
    finish(link.queue.drained());

    EXPECT_EQ(shown.overlayTexts.last(), "重连中...1/3");
    EXPECT_EQ(shown.openOverlays, 0);
    // The queue is drained, yet the greeting is the only frame the server has: the three
    // announcements are still parked.
    ASSERT_EQ(server.frames().size(), 1);
    const auto hello = json::Value::parse(server.frames().first().text());
    EXPECT_TRUE(hello["重连"].as<bool>());
    EXPECT_THAT(splitFields(hello["重连参数"].as<QString>()), ElementsAre(demo::owner.phone, password, testing::_));
    ASSERT_EQ(server.scriptRequests(membershipScript).size(), 1);

    announce("4");
    // Ending the reload is what releases the parked frames, in the order they were announced.
    shown.heldReload->resolve();
    EXPECT_THAT(announcedMarks(), ElementsAre("1", "2", "3", "4"));
    EXPECT_TRUE(screens().已成功登录);
    EXPECT_TRUE(shown.toasts.empty());
    EXPECT_FALSE(logged(password));
    EXPECT_FALSE(logged(server.endpoints().accessSecret));
}

TEST_F(Reconnection, ADeadServerEndsInTheAlertAfterThreeAttempts) {
    server.stopSocketServer();
    EXPECT_EQ(finalDialog(), QString("断开连接: ") + defaultAlert);
    // The first text comes before any attempt is counted, then one for each of the three attempts.
    EXPECT_THAT(shown.overlayTexts, ElementsAre("重连中", "重连中...1/3", "重连中...2/3", "重连中...3/3"));
    EXPECT_THAT(shown.toasts, ElementsAre("重连失败！"));
}

TEST_F(Reconnection, ASilentServerHoldsAnAttemptOnlySoLong) {
    server.ignoreFrames(qint32(AgreementType::TavOHello));
    // With the greeting ignored, only this limit can end the attempt. It goes back to a minute
    // below, so that the second attempt is not cut short as well.
    link.attemptLimit = 50ms;
    loseLink();
    ASSERT_TRUE(eventually([this] { return !link.本机数据.重连 && link.本机数据.重连参数.size() > 0; }));
    server.clearFaults();
    link.attemptLimit = 1min;
    pass(5s);
    EXPECT_TRUE(eventually([this] { return !link.重连中(); }));
    EXPECT_EQ(shown.overlayTexts.last(), "重连中...2/3");
}

TEST_F(Reconnection, GivesUpAtOnceWithoutAStoredPassword) {
    // Without a password there is nothing to greet with, so the link ends without a single frame
    // sent.
    finish(secrets::remove(demo::owner.phone));
    loseLink();
    EXPECT_EQ(finalDialog(), QString("断开连接: ") + defaultAlert);
    EXPECT_TRUE(server.frames().empty());
}

TEST_F(Reconnection, ARefusedLoginIsFinalAndKeepsThePassword) {
    // The stored password no longer matches the server's, so the login is refused. The refusal has
    // its own dialog text, and the stored password is left in place.
    finish(secrets::write(demo::owner.phone, "changed elsewhere"));
    loseLink();
    EXPECT_EQ(finalDialog(), "重连失败: 重连失败,请重新登录!");
    EXPECT_FALSE(finish(secrets::read(demo::owner.phone)).isNull());
}

TEST_F(Reconnection, ALostMembershipIsFinal) {
    server.answer(membershipScript, "false");
    loseLink();
    EXPECT_EQ(finalDialog(), "断开连接: 您已离线!");
    EXPECT_FALSE(shown.calls.contains("加载saveInfo内容"));
}

TEST_F(Reconnection, AFailingMembershipCheckIsAskedTwiceMore) {
    // Two failures are followed by an answer, so the third request succeeds and the link returns.
    server.fail(membershipScript, 2);
    loseLink();
    ASSERT_TRUE(eventually([this] { return pass(200ms), !link.重连中(); }));

    // Clears the requests of the first half; otherwise they would be added to the three counted at
    // the end.
    server.forgetReceived();
    server.fail(membershipScript);
    loseLink();
    EXPECT_EQ(finalDialog(), QString("断开连接: ") + defaultAlert);
    EXPECT_EQ(server.scriptRequests(membershipScript).size(), 3);
}

TEST_F(Reconnection, AKickDuringTheReloadStaysFinal) {
    loseLinkAndHoldTheReload();
    // The kick arrives while the reload is held. Neither ending the reload nor a new announcement
    // may bring the link back, so the server's frame count stays at one.
    server.push(demo::owner.phone, Frame::withText(qint32(AgreementType::Kick), "设备已被移除"));
    ASSERT_TRUE(eventually([this] { return !shown.dialogs.empty(); }));
    shown.heldReload->resolve();
    announce("late");
    EXPECT_EQ(finalDialog(), "断开连接: 设备已被移除");
    EXPECT_EQ(server.frames().size(), 1);
}

TEST_F(Reconnection, ALinkLostDuringTheReloadIsRestoredAgain) {
    loseLinkAndHoldTheReload();
    announce("kept");
    // This second loss hits while the first reload is still open. Ending that reload must not
    // count as being back: another reload has to run, and "kept" arrives once, not once per
    // connection.
    server.dropConnections();
    ASSERT_TRUE(eventually([this] { return !link.connected(); }));
    pass(100ms);
    shown.heldReload->resolve();

    ASSERT_TRUE(eventually([this] { return shown.calls.count("加载saveInfo内容") == 2 && !link.重连中(); }));
    EXPECT_THAT(announcedMarks(), ElementsAre("kept"));
}

} // namespace
} // namespace tavo::test
