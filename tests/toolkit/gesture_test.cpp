/*
 * Drives presses, drags, pinches and wheel turns at screen points and checks which handler
 * answers, in what order and with what values. The fixture lays a card and a button in a view and
 * gathers clicks and gesture callbacks in one list, so a single comparison shows both what ran and
 * what stayed silent. Time is part of the input: taps, holds and pans are told apart by how much
 * of it passes between steps. Further cases look up the item under a point and check how pagers, a
 * scrolling list and a looping wheel behave.
 */
#include "driver/finger.h"
#include "stage.h"
#include "toolkit/gesture_router.h"
#include "toolkit/pager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {
namespace {

using testing::ElementsAre;

class GestureTest : public Stage {
protected:
    // The body runs after the member initialisers, so `view` is already built when its children
    // are looked up. Each handler keeps only the pointer `name`, which stays valid because it
    // points to a string literal.
    GestureTest() {
        for (const char* name : {"card", "button"})
            ui::Button(view.child(name)).onClick([this, name] { seen.emplace_back(name); });
    }

    // The returned lambda takes and ignores whatever arguments come, so one helper fits handlers
    // with a pan and those without. It keeps the pointer, not a copy of the text, so pass a
    // literal.
    auto note(const char* what) {
        return [this, what](auto&&...) { seen.emplace_back(what); };
    }

    std::vector<std::string> seen;
    // The card covers y 0 to 100 and the button y 100 to 200; below that the view is bare. The
    // tests' fixed points rely on these bands.
    ui::Item view = build(R"(Item {
        objectName: 'view'; anchors.fill: parent
        Tappable { objectName: 'card'; width: 390; height: 100 }
        Button { objectName: 'button'; y: 100; width: 390; height: 100 }
    })");
};

TEST_F(GestureTest, APanTakesTheTouchFromACardButNotFromAButton) {
    QPointF moved;
    const ui::Gesture gesture(view, {.wantsPan = [](const ui::Pan& pan) { return pan.angle() < 20; },
                                     .pan = [&](const ui::Pan& pan) { moved += pan.step; },
                                     .panEnd = note("pan")});
    // The mouse and the finger each move 100 to the right, which gives the total of 200 below.
    finger::drag({50, 50}, {150, 50}, 200ms);
    finger::touchDrag({50, 50}, {150, 50}, 200ms);
    EXPECT_EQ(moved, QPointF(200, 0));
    EXPECT_FALSE(view.child("card").get("down").toBool());
    // The button keeps a flat drag that stays within it and clicks. On the card, the upright drag
    // fails the angle test and the one-pixel move is too short for a pan, so both end as clicks.
    finger::drag({50, 150}, {150, 150}, 200ms);
    finger::drag({50, 20}, {50, 80}, 200ms);
    finger::touchDrag({50, 50}, {51, 50}, 50ms);
    EXPECT_THAT(seen, ElementsAre("pan", "pan", "button", "card", "card"));
}

TEST_F(GestureTest, TellsTapsDoubleTapsAndLongPressesApart) {
    const ui::Gesture gesture(view, {.tap = note("tap"), .doubleTap = note("double"), .longPress = note("long")});
    user.doubleTap("view");
    user.tap("view");
    // The single tap is not reported yet, as a second could still follow; it shows up only after
    // the 400 ms below.
    EXPECT_THAT(seen, ElementsAre("double"));
    pass(400ms);
    user.hold("card", 600ms);
    // The button takes both taps as clicks of its own. The wait after them gives a late "tap" from
    // the view time to appear, which would fail the list.
    user.doubleTap("button");
    pass(400ms);
    EXPECT_THAT(seen, ElementsAre("double", "tap", "long", "button", "button"));
}

// What waits for input to end: a finger that is down, though a pan has taken it from the controls under it, and a
// tap that waits to learn whether a second follows.
TEST_F(GestureTest, IsEngagedWhileAFingerIsDownOrATapWaitsForASecond) {
    const ui::GestureRouter& router = ui::Window::instance().gestures();
    const ui::Gesture panned(view.child("card"), {.pan = [](const ui::Pan&) {}});
    finger::touchPress({50, 50});
    EXPECT_TRUE(router.engaged());
    for (int x = 60; x <= 150; x += 10) {
        pass(10ms);
        finger::touchMove({double(x), 50});
    }
    pass(400ms);
    EXPECT_TRUE(router.engaged()) << "a pan that took the finger ended its press";
    finger::touchRelease({150, 50});
    EXPECT_FALSE(router.engaged());

    const ui::Gesture tapped(view, {.tap = note("tap"), .doubleTap = note("double")});
    user.tap("view");
    EXPECT_TRUE(router.engaged()) << "a tap that waits for a second";
    pass(400ms);
    EXPECT_FALSE(router.engaged());
    EXPECT_THAT(seen, ElementsAre("tap"));
}

TEST_F(GestureTest, PinchesWithTwoFingersOrTheWheelUnlessCovered) {
    double scale = 1;
    // Each step is a factor relative to the step before, so the product is the whole zoom.
    const ui::Gesture gesture(view, {.pinch = [&](const ui::Pinch& pinch) { scale *= pinch.step; }});
    user.pinch("view", 2);
    EXPECT_NEAR(scale, 2, 0.05);
    finger::wheel({200, 400}, -120);
    EXPECT_LT(scale, 1.9);

    scale = 1;
    // The blocker is built after the view and lies over it. No step may arrive, so the scale stays
    // exactly 1 and needs no tolerance.
    build("Blocker {}");
    finger::pinch({200, 400}, 2);
    EXPECT_EQ(scale, 1);
}

TEST_F(Stage, FindsTheItemUnderTheFingerThroughTurnedScaledAndRaisedParents) {
    build(R"(Item {
        anchors.fill: parent
        Item {
            x: 200; y: 300; scale: 2; rotation: 90; transformOrigin: Item.TopLeft
            Tappable { objectName: 'turned'; width: 50; height: 20 }
        }
        Item {
            x: 40; y: 500; width: 100; height: 100; transform: Translate { x: 30; y: 10 }
            Tappable { objectName: 'low'; width: 50; height: 50; z: -1 }
            Tappable { objectName: 'high'; width: 50; height: 50; z: 2; x: 25 }
            Tappable { objectName: 'middle'; width: 50; height: 50; x: 10 }
        }
    })");
    // Doubled and turned by 90 degrees, a local point (x, y) lands at (200 - 2y, 300 + 2x), so
    // 'turned' covers x 160 to 200 and y 300 to 400. The other group starts at (70, 510) after its
    // translation: at x 85 'low' and 'middle' overlap and the higher z wins, at x 100 'high' lies
    // over both.
    const std::vector<std::pair<QPointF, QString>> cases = {
        {{190, 350}, "turned"}, {{165, 395}, "turned"}, {{210, 310}, ""},     {{150, 350}, ""},
        {{75, 520}, "low"},     {{85, 520}, "middle"},  {{100, 520}, "high"}, {{140, 520}, "high"},
    };
    for (const auto& [point, name] : cases) {
        const QQuickItem* hit = window.gestures().itemAt(point);
        EXPECT_EQ(hit ? hit->objectName() : QString(), name) << point.x() << "," << point.y();
    }
}

TEST_F(GestureTest, ControlsThatStopGesturesKeepTheirPansFromTheViewUnder) {
    // The controls become children of the view, so its pan handler would get their drags unless
    // they stop it. The first three rows do; the plain Tappable and the Flickable that is not
    // interactive let the pan through.
    build(R"(Item {
        anchors.fill: parent
        Tappable { y: 300; width: 390; height: 50; stopsGestures: true }
        IconButton { y: 350; width: 390 }
        MouseArea { property bool stopsGestures: true; y: 400; width: 390; height: 50 }
        Tappable { y: 450; width: 390; height: 50 }
        Flickable { readonly property bool stopsGestures: interactive; y: 500; width: 390; height: 50; interactive: false }
    })")
        .quickItem()
        ->setParentItem(view.quickItem());
    int pans = 0;
    const ui::Gesture gesture(view, {.pan = [](const ui::Pan&) {}, .panEnd = [&](const ui::Pan&) { ++pans; }});
    for (const double y : {325, 375, 425})
        finger::drag({50, y}, {150, y}, 200ms);
    EXPECT_EQ(pans, 0);
    for (const double y : {475, 525})
        finger::drag({50, y}, {150, y}, 200ms);
    EXPECT_EQ(pans, 2);
}

TEST_F(Stage, APagerAsHighAsItsWrappedPagesFollowsATurnOfTheScreen) {
    const ui::Item pager = build(R"(Pager {
        width: 200; height: tallestPage
        Label { wrapMode: Text.Wrap; text: 'long '.repeat(90) }
        Label { wrapMode: Text.Wrap; text: 'word '.repeat(60) }
    })");
    const double narrow = pager.height();
    pager.set("width", 800);
    // Four times the width wraps the text into far fewer lines, and the height follows through the
    // `tallestPage` binding.
    EXPECT_LT(pager.height(), narrow / 2);
}

// Every page is as large as the pager, whether it was there from the start or came later, and the pager knows its
// tallest page as pages come, go and grow.
TEST_F(Stage, APagerGivesEachPageItsSidesAndKnowsItsTallest) {
    const ui::Pager pager = build(R"(Pager {
        width: 200; height: 100
        delegate: Item { implicitHeight: 40 }
        Item { implicitHeight: 30 }
        Item { implicitHeight: 50; width: 10; height: 10 }
    })");
    const auto sides = [&pager] {
        std::vector<QSizeF> sides;
        for (const ui::Item& page : pager.content().children())
            sides.push_back(page.geometry().size());
        return sides;
    };
    EXPECT_EQ(sides(), std::vector<QSizeF>(2, {200, 100}));
    // The implicit heights 30 and 50 count here, not the height of 100 that the pager has given
    // both pages.
    EXPECT_EQ(pager.get("tallestPage").toDouble(), 50);

    pager.set("width", 300);
    EXPECT_EQ(sides(), std::vector<QSizeF>(2, {300, 100}));
    pager.set("height", 120);
    // Stamps a third page from the delegate after both resizes; it must take the current sides at
    // once.
    pager.content().stamp();
    EXPECT_EQ(sides(), std::vector<QSizeF>(3, {300, 120}));

    const std::vector<ui::Item> pages = pager.content().children();
    pages[0].set("implicitHeight", 90);
    EXPECT_EQ(pager.get("tallestPage").toDouble(), 90);
    // Takes the pages with 90 and 50 out of the pager, which leaves the stamped one with 40.
    pages[0].quickItem()->setParentItem(nullptr);
    pages[1].quickItem()->setParentItem(nullptr);
    EXPECT_EQ(pager.get("tallestPage").toDouble(), 40);
    pager.content().clear();
    EXPECT_EQ(pager.get("tallestPage").toDouble(), 0);
}

TEST_F(GestureTest, MovesThatArriveLateAndAllAtOnceKeepTheirSpeed) {
    double speed = 0;
    const ui::Gesture gesture(view, {.pan = note("pan"), .panEnd = [&](const ui::Pan& pan) { speed = pan.speed(); }});
    for (int step = 0; step <= 10; ++step) {
        const auto type = step == 0   ? QEvent::MouseButtonPress
                          : step < 10 ? QEvent::MouseMove
                                      : QEvent::MouseButtonRelease;
        // The release repeats the place and time of the last move. The stamps give 10 pixels in 20
        // ms, so 500 a second, while the frame clock advances only 0.1 ms per event; a speed taken
        // from that clock would come out 200 times too high.
        const QPointF point(10 * std::min(step, 9), 400);
        QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
        event.setTimestamp(20ULL * std::min(step, 9));
        QCoreApplication::sendEvent(&window.quickWindow(), &event);
        FrameClock::instance().advance(100us);
    }
    EXPECT_NEAR(speed, 500, 1);
}

TEST_F(Stage, AListScrollsOverATextAreaUntilATapEditsIt) {
    // The text area is taller than the drag is long, so the drag and the later tap both land on
    // it.
    build("Scroll { objectName: 'list'; anchors.fill: parent; TextArea { objectName: 'note'; minimumHeight: 2000 } }");
    finger::drag({200, 600}, {200, 300}, 600ms);
    EXPECT_GT(user.property("list", "contentY").toDouble(), 200);
    EXPECT_TRUE(user.has("list", "moving", false));
    EXPECT_TRUE(user.has("note", "activeFocus", false));
    finger::tap({200, 400});
    EXPECT_TRUE(user.has("note", "activeFocus", true));
}

TEST_F(Stage, AWheelLoopsAndSnaps) {
    const ui::Wheel wheel = build("Wheel { objectName: 'wheel'; y: 200; width: 200 }");
    wheel.setItems({"a", "b", "c", "d", "e", "f", "g", "h"});
    wheel.setCurrent(7);
    EXPECT_NEAR(user.place("h").center().y(), user.place("wheel").center().y(), 1);
    // Dragging up from the last of eight rows must come round to index 0 instead of stopping at 7.
    user.drag("wheel", {0, -54}, 3s);
    EXPECT_TRUE(user.has("wheel", "currentIndex", 0));
}

} // namespace
} // namespace tavo::test
