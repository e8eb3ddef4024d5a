/*
 * Checks how the desktop host passes on what a phone would report: a return to the foreground, a
 * tapped notice and a turned screen. The tests raise Qt's own signal, tap a simulated push or call
 * the host directly, then look at the game's callback, the native reply or the window size.
 */
#include "host_fixture.h"
#include "platform/json/value.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace tavo::test {

using Phone = HostTest;

TEST_F(Phone, RegainingTheFocusIsAReturnToTheForeground) {
    // Sent before anyone listens, so that the count starts from a known active state.
    qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    int returns = 0;
    game.后台切回前台回调.listen(page, [&] { ++returns; });
    qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(returns, 0);
    qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(returns, 1);
}

// The registration id stays empty until the push service is initialised. The tap's answer does not
// come at once, so the test waits for the payload before it parses it.
TEST_F(Phone, PushRegistersOnlyAfterConsentAndATapNamesItsNotice) {
    EXPECT_EQ(host->push().registrationId(), "");
    game.初始化极光推送();
    EXPECT_NE(host->push().registrationId(), "");

    QString payload;
    native::replies("OnOpenNotification").listen(page, [&](QString text) { payload = text; });
    SimulatedPush::tap("17");
    ASSERT_TRUE(eventually([&] { return !payload.isEmpty(); }));
    EXPECT_EQ(json::Value::parse(payload)["extras"]["通知ID"].as<QString>(), "17");
}

// Each orientation is set twice because a turn swaps width and height. If the repeat swapped them
// again, the window would be back at its old size and the comparison would fail.
TEST_F(Phone, TurnsToLandscapeAndBackOnce) {
    const QSize upright = window.quickWindow().size();
    host->setOrientation(native::Orientation::LandscapeLeft);
    host->setOrientation(native::Orientation::LandscapeLeft);
    EXPECT_EQ(window.quickWindow().size(), upright.transposed());
    host->setOrientation(native::Orientation::Portrait);
    host->setOrientation(native::Orientation::Portrait);
    EXPECT_EQ(window.quickWindow().size(), upright);
}

} // namespace tavo::test
