// How long a text takes to lay out, which tells whether its characters were measured before.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <ctime>
#include <limits>

namespace tavo::test {

/// The nanoseconds of CPU time that the calling thread has used: time in which another process runs is not its own.
inline qint64 threadNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/// The main thread's CPU time for laying `text` out in `font`, the shortest of `tries`: what else runs on the machine
/// lengthens a try, never shortens it, and the thread's own clock does not count the time that others take from it.
/// A text whose characters no engine has measured has one try only, the first.
inline qint64 layOut(const QFont& font, const QString& text, int tries = 1) {
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int n = 0; n != tries; ++n) {
        const qint64 start = threadNanoseconds();
        QFontMetricsF(font).horizontalAdvance(text);
        shortest = std::min(shortest, threadNanoseconds() - start);
    }
    return shortest;
}

} // namespace tavo::test
