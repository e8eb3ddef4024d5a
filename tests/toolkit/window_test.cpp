#include "stage.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace tavo::test {
namespace {

using WindowTest = Stage;

// Nothing in the app answers to hover, and sending one through the items under a resting mouse in every frame
// that moves an item cost a third of each frame of a tween.
TEST_F(WindowTest, SendsNoHoverToAnItemThatMovesUnderARestingMouse) {
    const ui::Item card = build(R"(
        Item {
            property bool hovered: hover.hovered
            x: 200; width: 100; height: 100
            HoverHandler { id: hover }
        })");
    int drawn = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window.quickWindow(), &QQuickWindow::frameSwapped, [&] { ++drawn; });
    const auto stopCounting = qScopeGuard([&] { QObject::disconnect(counting); });
    QTest::mouseMove(&window.quickWindow(), {50, 50});
    pass(50ms);
    ASSERT_FALSE(card.get("hovered").toBool());
    const int before = drawn;
    card.set("x", 0);
    ASSERT_TRUE(eventually([&] { return drawn > before; }));
    EXPECT_FALSE(card.get("hovered").toBool());
}

} // namespace
} // namespace tavo::test
