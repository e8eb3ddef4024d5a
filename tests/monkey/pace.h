// Runs the app as fast as it can go: QML's animations follow the frame clock, and few frames are drawn.
#pragma once

#include "platform/frame_clock.h"

#include <QAnimationDriver>

namespace tavo::test {

/// Needs the window.
class Pace : private QAnimationDriver {
public:
    Pace();

    /// Lets the time pass on the frame clock, with the events and the layout that frames would bring.
    void run(Duration time);
    /// The same for a short while, in which the services and the workers get some real time too.
    void idle();
    void draw();

private:
    qint64 elapsed() const override;
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Duration started_{};
    bool drawing_ = false;
};

} // namespace tavo::test
