/*
 * Carries out a test's actions by name, from two tables: questions give back a value, actions an
 * empty one. Waiting goes through require, which polls a condition and throws an Error with the
 * screen's texts when it never holds. User::check turns that Error into a failed assertion, so
 * that the test can report it and go on. What reaches perform is a name and a list of variants,
 * with durations as whole milliseconds.
 */
#include "driver/user.h"

#include "driver/finger.h"
#include "driver/scene.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/worker.h"
#include "support/wait.h"
#include "toolkit/window.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {
namespace {

using Arguments = const QVariantList&;

QImage look() {
    return ui::Window::instance().quickWindow().grabWindow();
}

/// Looking through the scene is slow, so several frames pass between two looks.
void require(const QString& expectation, const std::function<bool()>& condition) {
    // The condition runs on calls 0, 6, 12 and so on, and && skips it on those between. Conditions
    // that scroll as they look thus leave the scene time to follow.
    if (eventually([&, calls = 0]() mutable { return calls++ % 6 == 0 && condition(); }))
        return;
    if (const QString path = qEnvironmentVariable("TAVO_FAILURE_PICTURE"); !path.isEmpty())
        look().save(path);
    throw Error(format("Expected {0}. The screen shows: {1}", expectation, scene::textsWithin().join(" | ")));
}

void settle() {
    // Bounded, since a page may have something that moves for good.
    const Duration limit = FrameClock::instance().now() + 1500ms;
    // At least one frame runs before the clock is asked, so that a change made just now can start
    // its animation.
    do
        pump();
    while (FrameClock::instance().busy() && FrameClock::instance().now() < limit);
}

QQuickItem* shown(const QString& query) {
    QQuickItem* item = nullptr;
    require("to see " + query, [&] { return (item = scene::find(query).value(0)) != nullptr; });
    return item;
}

/// Where to put the finger for the first match that is within reach and has stopped moving.
QPointF target(const QString& query) {
    std::optional<QPointF> last;
    require("to reach " + query, [&] {
        // Passes when two looks in a row find the same centre: of 300, 310 and 310, the third is
        // accepted. A look with nothing in reach clears it, and the comparison starts over.
        const auto before = std::exchange(last, std::nullopt);
        const QList<QQuickItem*> found = scene::find(query);
        if (const auto item = std::ranges::find_if(found, scene::reachable); item != found.end())
            last = scene::centreOf(*item);
        else if (!found.isEmpty())
            scene::reveal(found.first());
        return last && last == before;
    });
    return *last;
}

Duration time(const QVariant& milliseconds) {
    return milliseconds.toLongLong() * 1ms;
}

void type(const QString& query, const QString& text) {
    // Taps in quick succession would count as a double or triple click, and the last of those gives no focus.
    if (const QPointF point = target(query); !shown(query)->hasActiveFocus())
        finger::tap(point);
    // Selects the old text, which the new one then replaces. An empty text has nothing to commit,
    // so Delete removes the selection instead.
    finger::key(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? finger::key(Qt::Key_Delete) : finger::type(text);
}

void scrollTo(const QString& listQuery, const QString& query) {
    const QPointer<QQuickItem> list = shown(listQuery);
    const auto fromTop = [&] { list->setProperty("contentY", -list->property("topMargin").toDouble()); };
    fromTop();
    require("to find " + query + " in " + listQuery, [&] {
        // Once the list is destroyed this stays false until require gives up, and the list is not
        // read again.
        if (!list || !scene::find(listQuery + " > " + query).isEmpty())
            return !list.isNull();
        // Steps of half the height make consecutive views overlap, so that no row is passed over:
        // a list 800 high goes to 0, 400, 800. From the end it starts again at the top, which also
        // finds rows that arrive late.
        if (list->property("atYEnd").toBool())
            fromTop();
        else
            list->setProperty("contentY", list->property("contentY").toDouble() + list->height() / 2);
        return false;
    });
}

void screenshot(const QString& name) {
    settle();
    // Comes before the folder is looked up, so dead buttons fail a test even where no pictures are
    // saved.
    if (const QStringList dead = scene::deadButtons(); !dead.isEmpty())
        throw Error(format("On {0}, these buttons do nothing: {1}", name, dead.join(" | ")));
    const QString folder = qEnvironmentVariable("TAVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Until the screen has stayed as it is for a second.
    QImage picture;
    // Four equal comparisons, at least 250 ms apart, make up the second. The first look is
    // compared with a null picture and cannot count, so at least five are taken. After 24 the last
    // one is saved, still or not.
    for (int still = 0, looks = 0; still < 4 && looks < 24; ++looks) {
        for (const QDeadlineTimer pause(250ms); !pause.hasExpired() || workersBusy();)
            pump();
        const QImage before = std::exchange(picture, look());
        still = picture == before ? still + 1 : 0;
    }
    QDir().mkpath(folder);
    picture.save(format("{0}/{1}-{2}x{3}.png", folder, name, screenSize().width(), screenSize().height()));
}

const std::map<QString, std::function<void(Arguments)>> actions{
    {"tap", [](Arguments a) { finger::tap(target(a[0].toString())); }},
    {"tapAt", [](Arguments a) { finger::tap(a[0].toPointF()); }},
    {"doubleTap",
     [](Arguments a) {
         // Found once for both taps: another search would need two more looks and stretch the
         // pause between them.
         const QPointF point = target(a[0].toString());
         finger::tap(point);
         pass(80ms);
         finger::tap(point);
     }},
    {"hold",
     [](Arguments a) {
         const QPointF point = target(a[0].toString());
         finger::press(point);
         pass(time(a[1]));
         finger::release(point);
     }},
    {"type", [](Arguments a) { type(a[0].toString(), a[1].toString()); }},
    {"key", [](Arguments a) { finger::key(static_cast<Qt::Key>(a[0].toInt())); }},
    {"chord",
     [](Arguments a) {
         QList<Qt::Key> keys;
         for (const QVariant& key : a)
             keys.append(static_cast<Qt::Key>(key.toInt()));
         finger::chord(keys);
     }},
    {"back",
     [](Arguments) {
         settle();
         finger::key(Qt::Key_Escape);
     }},
    {"drag",
     [](Arguments a) {
         // The points are fixed and wait for no object, so the scene has to be at rest and laid
         // out before the finger goes down.
         settle();
         scene::polish();
         finger::drag(a[0].toPointF(), a[1].toPointF(), time(a[2]));
     }},
    {"pinch", [](Arguments a) { finger::pinch(target(a[0].toString()), a[1].toDouble()); }},
    {"scrollTo", [](Arguments a) { scrollTo(a[0].toString(), a[1].toString()); }},
    {"wait", [](Arguments a) { pass(time(a[0])); }},
    {"settle", [](Arguments) { settle(); }},
    {"screenshot", [](Arguments a) { screenshot(a[0].toString()); }},
    {"sees", [](Arguments a) { shown(a[0].toString()); }},
    {"misses",
     [](Arguments a) {
         // Holds as soon as one look finds nothing, so it does not show that the object stays away
         // later.
         require("not to see " + a[0].toString(), [&] { return scene::find(a[0].toString()).isEmpty(); });
     }},
    {"reads",
     [](Arguments a) {
         require(a[0].toString() + " to read " + a[1].toString(), [&] {
             return std::ranges::any_of(scene::find(a[0].toString()),
                                        [&](const QQuickItem* item) { return scene::textOf(item) == a[1].toString(); });
         });
     }},
    {"has",
     [](Arguments a) {
         require(format("{0} to have {1} = {2}", a[0].toString(), a[1].toString(), a[2].toString()), [&] {
             const QQuickItem* item = scene::find(a[0].toString()).value(0);
             return item && item->property(a[1].toByteArray()) == a[2];
         });
     }},
};

// Here count and look answer at once, so count gives 0 for what is not there yet. The others wait
// for the object when they are given a query.
const std::map<QString, std::function<QVariant(const QString& query, Arguments)>> questions{
    {"text", [](const QString& query, Arguments) { return scene::textOf(shown(query)); }},
    {"texts",
     [](const QString& query, Arguments) { return scene::textsWithin(query.isEmpty() ? nullptr : shown(query)); }},
    {"property", [](const QString& query, Arguments a) { return shown(query)->property(a[1].toByteArray()); }},
    {"count", [](const QString& query, Arguments) { return scene::find(query).size(); }},
    {"target", [](const QString& query, Arguments) { return target(query); }},
    {"look", [](const QString&, Arguments) { return look(); }},
    {"place",
     [](const QString& query, Arguments) {
         const QQuickItem* item = shown(query);
         return item->mapRectToScene({{}, item->size()});
     }},
};

} // namespace

QVariant User::perform(const QString& action, const QVariantList& arguments) {
    if (const auto question = questions.find(action); question != questions.end())
        return question->second(arguments.value(0).toString(), arguments);
    // An unknown name makes at() throw std::out_of_range.
    actions.at(action)(arguments);
    return {};
}

void User::tap(std::initializer_list<const char*> queries) {
    for (const char* query : queries)
        tap(query);
}

void User::chord(std::initializer_list<Qt::Key> keys) {
    QVariantList arguments;
    for (const Qt::Key key : keys)
        arguments.append(static_cast<int>(key));
    perform("chord", arguments);
}

void User::drag(const QString& query, QPointF by, Duration time) {
    // Goes through perform, so that a subclass that overrides it is asked for the place too. From
    // a centre at (195, 400), moving by (0, -300) ends at (195, 100).
    const QPointF from = perform("target", {query}).toPointF();
    drag(from, from + by, time);
}

testing::AssertionResult User::check(const QString& action, const QVariantList& arguments) {
    try {
        perform(action, arguments);
        return testing::AssertionSuccess();
    } catch (const Error& error) {
        return testing::AssertionFailure() << error.what();
    }
}

QSize screenSize() {
    // "390x844" gives 390 and 844; a side that is missing or not a number becomes 0.
    const QStringList sides = qEnvironmentVariable("TAVO_SIZE", "390x844").split('x');
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}

} // namespace tavo::test
