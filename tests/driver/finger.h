// Real input events, sent to the window as the system would send them and timed by the frame clock.
#pragma once

#include "platform/frame_clock.h"

#include <QPointF>

namespace tavo::test::finger {

void press(QPointF point);
void move(QPointF point);
void release(QPointF point);
void tap(QPointF point);
void drag(QPointF from, QPointF to, Duration time);

/// The same with touches in place of the mouse. Two fingers part around the centre until they are `factor` times as far
/// apart.
void touchDrag(QPointF from, QPointF to, Duration time);
void touchPress(QPointF point);
void touchMove(QPointF point);
void touchRelease(QPointF point);
void pinch(QPointF centre, double factor);

/// One notch is 120.
void wheel(QPointF point, int angle);

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Presses the keys one after another and then releases them, all within one frame.
void chord(const QList<Qt::Key>& keys);
/// Commits the text to the focused field as an input method does.
void type(const QString& text);

} // namespace tavo::test::finger
