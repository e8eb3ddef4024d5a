/*
 * Turns gestures into Qt events for the application's window. Taps, drags and pinches are built
 * from press, move and release, and the time between them passes on the test's own clock, so a
 * gesture lasts exactly as long as it says.
 */
#include "driver/finger.h"

#include "support/wait.h"
#include "toolkit/window.h"

#include <QQuickWindow>
#include <QTest>

namespace tavo::test::finger {
namespace {

constexpr Duration stepTime = 10ms;

QQuickWindow* window() {
    return &ui::Window::instance().quickWindow();
}

// The time stamp comes from the frame clock, so Qt measures the gaps between events in test time.
// held names the buttons down after the event, which is none on a release.
void mouse(QEvent::Type type, QPointF point, Qt::MouseButtons held) {
    const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(FrameClock::instance().now());
    qt_handleMouseEvent(window(), point, window()->mapToGlobal(point), held,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {},
                        static_cast<int>(time.count()));
}

// The device is created once and used for all touches. The returned sequence sends its event when
// it is destroyed, at the end of the calling statement, so fingers chained in one statement move
// together.
QTest::QTouchEventSequence touches() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(window(), screen);
}

void glide(Duration time, const std::function<void(double progress)>& moveTo) {
    // 200ms makes 20 steps of 10ms, while 20ms is raised to 3 shorter steps, so even a quick drag
    // has some moves. Progress starts above 0 and ends at exactly 1.
    const auto steps = std::max<qint64>(time / stepTime, 3);
    for (qint64 step = 1; step <= steps; ++step) {
        pass(time / steps);
        moveTo(static_cast<double>(step) / static_cast<double>(steps));
    }
}

} // namespace

void press(QPointF point) {
    mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void move(QPointF point) {
    mouse(QEvent::MouseMove, point, Qt::LeftButton);
}

void release(QPointF point) {
    mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void tap(QPointF point) {
    press(point);
    FrameClock::instance().advance(stepTime);
    release(point);
}

void drag(QPointF from, QPointF to, Duration time) {
    press(from);
    glide(time, [&](double progress) { move(from + (to - from) * progress); });
    release(to);
}

void touchDrag(QPointF from, QPointF to, Duration time) {
    touchPress(from);
    glide(time, [&](double progress) { touchMove(from + (to - from) * progress); });
    touchRelease(to);
}

void touchPress(QPointF point) {
    touches().press(0, point.toPoint());
}

void touchMove(QPointF point) {
    touches().move(0, point.toPoint());
}

void touchRelease(QPointF point) {
    touches().release(0, point.toPoint());
}

// Each finger starts 40 pixels from the centre. With a factor of 2 it is at 60 pixels halfway and
// at 80 in the end.
void pinch(QPointF centre, double factor) {
    const auto finger = [&](int side, double progress) {
        return (centre + QPointF(side * 40 * std::lerp(1.0, factor, progress), 0)).toPoint();
    };
    touches().press(0, finger(-1, 0)).press(1, finger(1, 0));
    glide(200ms, [&](double progress) { touches().move(0, finger(-1, progress)).move(1, finger(1, progress)); });
    touches().release(0, finger(-1, 1)).release(1, finger(1, 1));
}

// angle is the vertical turn in eighths of a degree, as Qt counts it, so one notch of a usual
// wheel is 120.
void wheel(QPointF point, int angle) {
    QWheelEvent event(point, window()->mapToGlobal(point), {}, {0, angle}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window(), key, modifiers);
}

// No key is released before all are down, and no time is passed in between, so the releases can
// fall into one frame. They follow the order of the list.
void chord(const QList<Qt::Key>& keys) {
    for (const Qt::Key key : keys)
        QTest::keyPress(window(), key);
    for (const Qt::Key key : keys)
        QTest::keyRelease(window(), key);
}

// Commits the text as an input method does, which also works for characters that have no key.
// Without a focused object nothing is sent.
void type(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    if (QObject* focused = window()->focusObject())
        QCoreApplication::sendEvent(focused, &event);
}

} // namespace tavo::test::finger
