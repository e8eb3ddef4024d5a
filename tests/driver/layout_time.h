// How long a text takes to lay out, which tells whether its characters were measured before.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <limits>

namespace tavo::test {

/// The main thread's time for laying `text` out in `font`, the shortest of `tries`: what else runs on the machine
/// lengthens a try, never shortens it. A text whose characters no engine has measured has one try only, the first.
inline qint64 layOut(const QFont& font, const QString& text, int tries = 1) {
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int n = 0; n != tries; ++n) {
        QElapsedTimer time;
        time.start();
        QFontMetricsF(font).horizontalAdvance(text);
        shortest = std::min(shortest, time.nsecsElapsed());
    }
    return shortest;
}

} // namespace tavo::test
