// Finds what is on the screen, the way that a test names it.
#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

class QQuickItem;

/// A query names an object by its `objectName` or by the text that it shows. "*text" matches a part of the text,
/// "a > b" looks for b within a, and "a#2" takes the third match, counted from the top left.
namespace tavo::test::scene {

/// The matches that are shown, the uppermost layer first. What a list has scrolled out of view counts as shown.
QList<QQuickItem*> find(const QString& query);

/// The text that the object shows, without markup.
QString textOf(const QQuickItem* item);

/// The texts that are shown within an object, or on the whole screen, in reading order.
QStringList textsWithin(QQuickItem* root = nullptr);

/// Whether a finger at the object's centre would land on it, and it is enabled or a label of the control there.
bool reachable(QQuickItem* item);

/// Scrolls whatever the object lies in until its centre is in view.
void reveal(QQuickItem* item);

QPointF centreOf(const QQuickItem* item);

/// The buttons within reach that nothing listens to: neither the app nor the template has bound them to an action.
/// A switch or a tab counts as bound when anything at all follows its state.
QStringList deadButtons();

/// Lays out what has changed, as drawing a frame would.
void polish();

} // namespace tavo::test::scene
