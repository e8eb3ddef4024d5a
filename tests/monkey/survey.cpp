/*
 * Walks the visible item tree from the uppermost screen down and notes what could be tapped, typed
 * into or dragged. The walk ends at the screen that holds the item at the window's centre, so what
 * lies beneath it is left out. Each item is recorded under the nearest template above it, which
 * also forms the first half of its key.
 */
#include "monkey/survey.h"

#include "shell/ui_manager.h"
#include "toolkit/gesture_router.h"
#include "toolkit/templates.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>

namespace tavo::test {
namespace {

const QString templateFolder = "/Tavo/templates/";

// Takes what follows the folder and drops the four characters of ".qml": "/Tavo/templates/a/b.qml"
// gives "a/b". Paths elsewhere give an empty name.
QString templateAt(const QString& path) {
    return path.contains(templateFolder) ? path.section(templateFolder, 1).chopped(4) : QString();
}

QString templateOf(const QQuickItem* item) {
    return ui::detail::wasInstantiated(item) ? templateAt(qmlContext(item)->baseUrl().path()) : QString();
}

std::optional<Control::Kind> kindOf(const QQuickItem* item) {
    if (!item->acceptedMouseButtons().testFlag(Qt::LeftButton) || item->inherits("QQuickText"))
        return {};
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return Control::Kind::Field;
    if (item->inherits("QQuickFlickable") || item->inherits("QQuickPathView") || item->inherits("QQuickSlider"))
        return Control::Kind::Draggable;
    if (item->inherits("QQuickAbstractButton") || item->objectName() == "遮罩")
        return Control::Kind::Button;
    return {};
}

/// Without the digits and capitals, of which dates and record codes are made.
QString keyOf(const QQuickItem* item, const QString& within) {
    // A day cell named "2024-03-12" in template T becomes "T:--", so all days of a calendar share
    // one key.
    QString name = item->objectName().isEmpty() ? item->property("text").toString().left(8) : item->objectName();
    return within + ':' + name.removeIf([](QChar c) { return c.isDigit() || c.isUpper(); }).left(24);
}

/// The dialogs, popups and pages, the uppermost first.
QList<QQuickItem*> screensFromTop() {
    const UIManager& manager = *UIManager::Sl实例;
    QList<QQuickItem*> screens{manager.软件页面.quickItem()};
    for (const ui::Item& layer :
         {manager.loginLayer, manager.软件次页面, manager.全屏弹窗, ui::Window::instance().overlay()})
        screens << layer.quickItem()->childItems();
    // The list is built from the page upwards, so reversing it also puts the later children of a
    // layer first.
    std::ranges::reverse(screens);
    return screens;
}

// The template name is passed by value: a nested template renames its own subtree, not its
// siblings. A hidden item ends its whole branch.
void collect(Survey& survey, QQuickItem* item, QString within) {
    if (!item->isVisible())
        return;
    if (const QString own = templateOf(item); !own.isEmpty()) {
        survey.templates << (within = own);
        if (survey.place.isEmpty())
            survey.place = own;
        else // A cell may take its taps through a gesture, which does not show.
            survey.controls.push_back({item, Control::Kind::Button, own});
    }
    if (const auto kind = kindOf(item))
        survey.controls.push_back({item, *kind, keyOf(item, within)});
    else if (QLatin1StringView(item->metaObject()->className()).startsWith(u"Spinner_"))
        survey.waitingIn = within;
    for (QQuickItem* child : item->childItems())
        collect(survey, child, within);
}

} // namespace

Survey Survey::take() {
    const ui::Window& window = ui::Window::instance();
    const QQuickItem* hit = window.gestures().itemAt(QRectF({}, window.size()).center());
    Survey survey;
    for (QQuickItem* screen : screensFromTop()) {
        // Cleared for each screen, so the place that remains belongs to the last one walked, while
        // controls and templates add up over all of them.
        survey.place.clear();
        collect(survey, screen, "主界面");
        if (screen == hit || screen->isAncestorOf(hit))
            break;
    }
    return survey;
}

QStringList allTemplates() {
    QStringList names;
    for (QDirIterator files(':' + templateFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        names << templateAt(files.next());
    // These two are the ground on which a survey stands.
    names.removeOne("窗口");
    names.removeOne("主界面");
    return names;
}

} // namespace tavo::test
