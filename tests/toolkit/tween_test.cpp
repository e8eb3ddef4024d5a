#include "stage.h"
#include "support/wait.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

using TweenTest = Stage;

void nextFrame() {
    FrameClock::instance().advance(FrameClock::period);
}

// An item's own scale, opacity and place are written through its setters, and a property that the template declares
// by name: both move frame for frame alike, with the same timing and easing, to the same end.
TEST_F(TweenTest, MovesAnItemsOwnPropertiesInStepWithOnesThatATemplateDeclares) {
    const ui::Item item = build("Item { property real twin; scale: 0.88; opacity: 0.25; x: 40; y: -8 }");
    for (const auto& [property, to] : {std::pair{"scale", 1.0}, {"opacity", 1.0}, {"x", 0.0}, {"y", 120.0}}) {
        item.set("twin", item.get(property));
        bool done = false;
        item.animate(property, to, 380ms, [&] { done = true; });
        item.animate("twin", to, 380ms);
        int frames = 0;
        for (; item.animating(property) && frames < 100; ++frames) {
            nextFrame();
            ASSERT_EQ(item.get(property).toDouble(), item.get("twin").toDouble()) << property << " in frame " << frames;
        }
        EXPECT_EQ(frames, 55) << property; // 0.38 s at 144 frames a second.
        EXPECT_EQ(item.get(property).toDouble(), to) << property;
        EXPECT_TRUE(done) << property;
        EXPECT_FALSE(item.animating("twin")) << property;
    }
}

// A tween that takes another's place starts where that one stood, and only its own `done` runs; one that is stopped,
// alone or with all those within an item, stays where it stood.
TEST_F(TweenTest, AReplacedOrStoppedTweenLeavesThePropertyWhereItStood) {
    const ui::Item row = build("Item { scale: 0.5; Item { objectName: \"内\"; opacity: 0 } }");
    bool firstDone = false, secondDone = false;
    row.animate("scale", 1, 380ms, [&] { firstDone = true; });
    pass(190ms);
    const double halfway = row.get("scale").toDouble();
    EXPECT_GT(halfway, 0.5);
    EXPECT_LT(halfway, 1);
    row.animate("scale", 0, 100ms, [&] { secondDone = true; });
    nextFrame();
    EXPECT_LT(row.get("scale").toDouble(), halfway);
    EXPECT_GT(row.get("scale").toDouble(), 0);
    pass(400ms);
    EXPECT_EQ(row.get("scale").toDouble(), 0);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(firstDone);

    bool stoppedDone = false;
    row.animate("scale", 1, 380ms, [&] { stoppedDone = true; });
    pass(100ms);
    row.stopAnimation("scale");
    const double stopped = row.get("scale").toDouble();
    EXPECT_FALSE(row.animating("scale"));
    pass(400ms);
    EXPECT_EQ(row.get("scale").toDouble(), stopped);
    EXPECT_FALSE(stoppedDone);

    const ui::Item inner = row.child("内");
    inner.animate("opacity", 1, 380ms);
    row.animate("scale", 1, 380ms);
    pass(100ms);
    ui::detail::stopTweensWithin(row.quickItem());
    const double innerStopped = inner.get("opacity").toDouble(), rowStopped = row.get("scale").toDouble();
    EXPECT_FALSE(inner.animating("opacity"));
    EXPECT_FALSE(row.animating("scale"));
    pass(400ms);
    EXPECT_EQ(inner.get("opacity").toDouble(), innerStopped);
    EXPECT_EQ(row.get("scale").toDouble(), rowStopped);
}

} // namespace
} // namespace tavo::test
