/*
 * Turns a query into items by walking the window's live item tree, each step searching below the
 * matches of the one before. A single walk, visitShown, decides what counts as shown for
 * searching, reading texts, finding dead buttons and laying out. Searches polish first, because
 * positions and list rows may still be waiting for layout. The items come back as plain pointers
 * into the tree, so they hold only until the scene destroys them.
 */
#include "driver/scene.h"

#include "toolkit/gesture_router.h"
#include "toolkit/window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tavo::test::scene {
namespace {

QQuickItem* screen() {
    return ui::Window::instance().quickWindow().contentItem();
}

bool isFlickable(const QQuickItem* item) {
    return item->inherits("QQuickFlickable");
}

bool showsText(const QQuickItem* item) {
    const bool isText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return isText && !item->property("name").isValid(); // An icon's text is its glyph's name.
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene({{}, item->size()});
}

/// Visits what is shown below `parent`, in the order of drawing. A pager's other pages are not shown.
void visitShown(QQuickItem* parent, const std::function<void(QQuickItem*)>& visit) {
    const QQuickItem* frame = parent->parentItem();
    // Of a pager's pages, those that cover at least half the frame count: in a frame 390 wide, a
    // page overlapping it by 195 is kept and one overlapping it by 194 is skipped.
    const bool inPager = parent->objectName() == "Content" && frame && frame->clip();
    for (QQuickItem* item : parent->childItems()) {
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (inPager && (sceneRect(item) & sceneRect(frame)).width() < frame->width() / 2)
            continue;
        visit(item);
        visitShown(item, visit);
    }
}

/// Reads whether anybody listens to a signal, which QObject tells its subclasses only.
struct SignalProbe : QObject {
    // isSignalConnected is protected in QObject, but naming it through this subclass yields a
    // pointer to a QObject member, which can be called on any object. A signal that the class
    // lacks has index -1 and counts as unheard.
    static bool listened(const QObject* object, const char* signal) {
        const QMetaObject* meta = object->metaObject();
        const int index = meta->indexOfSignal(signal);
        constexpr auto isConnected = &SignalProbe::isSignalConnected;
        return index >= 0 && (object->*isConnected)(meta->method(index));
    }
};

// Centres are rounded into rows 8 high, so that items of slightly different heights on one line
// still read from left to right. Centres at 100 and 103 both give row 13 and are ordered by x.
void sortForReading(QList<QQuickItem*>& items) {
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QRectF place = sceneRect(item);
        return std::pair(qRound(place.center().y() / 8), place.x());
    });
}

QList<QQuickItem*> matches(const QList<QQuickItem*>& roots, const QString& pattern) {
    QList<QQuickItem*> named, labelled;
    const bool partial = pattern.startsWith('*');
    for (QQuickItem* root : roots) {
        visitShown(root, [&](QQuickItem* item) {
            // Prepending reverses the drawing order, so what is drawn last, and lies on top, comes
            // first.
            if (item->objectName() == pattern)
                named.prepend(item);
            else if (showsText(item) && (partial ? textOf(item).contains(pattern.mid(1)) : textOf(item) == pattern))
                labelled.prepend(item);
        });
    }
    // A button that is named as it is labelled counts once.
    labelled.removeIf([&](const QQuickItem* label) {
        return std::ranges::any_of(named, [&](const QQuickItem* item) { return item->isAncestorOf(label); });
    });
    return named + labelled;
}

} // namespace

QList<QQuickItem*> find(const QString& query) {
    static const QRegularExpression numbered("^(.+)#(\\d+)$");
    polish();
    QList<QQuickItem*> found{screen()};
    for (const QString& step : query.split(" > ")) {
        const auto parts = numbered.match(step);
        found = matches(found, parts.hasMatch() ? parts.captured(1) : step);
        if (parts.hasMatch()) {
            sortForReading(found);
            // Counts from zero over the matches of all roots together. A number past the end
            // leaves nothing, and the steps after it then find nothing either.
            found = found.mid(parts.captured(2).toInt(), 1);
        }
    }
    return found;
}

QString textOf(const QQuickItem* item) {
    if (const QVariant html = item->property("html"); html.isValid())
        return QTextDocumentFragment::fromHtml(html.toString()).toPlainText();
    return item->property("text").toString();
}

QStringList textsWithin(QQuickItem* root) {
    polish();
    QList<QQuickItem*> labels;
    visitShown(root ? root : screen(), [&](QQuickItem* item) {
        if (showsText(item) && !textOf(item).isEmpty())
            labels << item;
    });
    sortForReading(labels);
    QStringList texts;
    for (const QQuickItem* label : labels)
        texts << textOf(label);
    return texts;
}

bool reachable(QQuickItem* item) {
    const QQuickItem* hit = ui::Window::instance().gestures().itemAt(centreOf(item));
    // A label within the control that takes its taps may be disabled, which keeps it out of the search for that
    // control.
    if (!hit || !(item->isEnabled() || (showsText(item) && hit->isAncestorOf(item))))
        return false;
    // A raised mouse area that stops gestures covers the item even from inside it, so a hit on it
    // does not count as one on the item.
    const bool blocked = hit->property("stopsGestures").toBool() && hit->inherits("QQuickMouseArea") && hit->z() > 0;
    // A label may lie over the card that takes its taps, and not within it.
    const bool onCard = showsText(item) && hit->inherits("QQuickAbstractButton") &&
                        hit->size() == hit->parentItem()->size() && hit->parentItem()->isAncestorOf(item);
    return onCard || hit == item || hit->isAncestorOf(item) || (item->isAncestorOf(hit) && !blocked);
}

QStringList deadButtons() {
    polish();
    QStringList dead;
    visitShown(screen(), [&](QQuickItem* item) {
        if (!item->inherits("QQuickAbstractButton") || !reachable(item))
            return;
        static constexpr const char* signals[] = {"clicked()",       "pressed()",        "released()", "pressAndHold()",
                                                  "doubleClicked()", "checkedChanged()", "toggled()"};
        if (std::ranges::none_of(signals, [&](const char* signal) { return SignalProbe::listened(item, signal); }))
            dead << (item->objectName().isEmpty() ? textOf(item) : item->objectName());
    });
    return dead;
}

void reveal(QQuickItem* item) {
    // Scrolling can make a list destroy the item, which ends the loop.
    const QPointer<QQuickItem> kept(item);
    for (QQuickItem* view = item->parentItem(); view && kept; view = view->parentItem()) {
        if (!isFlickable(view))
            continue;
        // Worked out anew for each view, since scrolling an inner one moves the item within the
        // outer ones.
        const QPointF centre = view->mapFromScene(centreOf(item));
        const auto scroll = [&](const char* position, double place, double length) {
            const double margin = std::min(length / 2, 16.0);
            // Moves only when the centre is out of view or within a pixel of the edge, and then
            // brings it 16 inside. With a height of 600, a centre at 700 is clamped to 584 and the
            // content moves by 116, while one at 590 stays.
            if (const double excess = place - std::clamp(place, margin, length - margin); std::abs(excess) > margin - 1)
                view->setProperty(position, view->property(position).toDouble() + excess);
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
    }
}

QPointF centreOf(const QQuickItem* item) {
    return sceneRect(item).center();
}

void polish() {
    // Polishing can create or delete items, so the walk ends before any is polished, deleted ones
    // are skipped, and a second pass reaches those that the first one made.
    for (int pass = 0; pass < 2; ++pass) {
        QList<QPointer<QQuickItem>> items;
        visitShown(screen(), [&](QQuickItem* item) { items << item; });
        for (const auto& item : items) {
            if (item)
                item->ensurePolished();
        }
    }
}

} // namespace tavo::test::scene
