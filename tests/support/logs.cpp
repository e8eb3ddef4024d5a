/*
 * Takes over Qt's message handler, so that each message is printed, checked for QML warnings and
 * kept for tests to search. Messages can come from several threads, so the kept lines are read and
 * written under a mutex. Nothing here clears them, so lines from earlier tests in the same process
 * are still found.
 */
#include "support/logs.h"

#include <gtest/gtest.h>

#include <mutex>

namespace tavo::test {
namespace {

struct Log {
    std::mutex mutex;
    QStringList lines;
};

Log& keptLog() {
    static auto* const log = new Log; // Lines may still come while statics are destroyed.
    return *log;
}

bool isFromQml(const QMessageLogContext& context, const QString& line) {
    const QLatin1StringView category(context.category);
    // A message counts as QML's by its category or by naming a .qml file, since the two need not
    // go together.
    return line.contains(".qml") || category == u"qml" || category.startsWith(u"qt.qml") ||
           category.startsWith(u"qt.quick");
}

void keep(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    if (type != QtDebugMsg && type != QtInfoMsg && isFromQml(context, line))
        ADD_FAILURE() << "QML warning: " << line.toStdString();
    const std::scoped_lock lock(keptLog().mutex);
    keptLog().lines << line;
}

} // namespace

void captureLog() {
    qInstallMessageHandler(keep);
}

QStringList logLines() {
    const std::scoped_lock lock(keptLog().mutex);
    // The copy is made while the lock is held.
    return keptLog().lines;
}

bool logged(const QString& text) {
    return !logLines().filter(text).isEmpty();
}

} // namespace tavo::test
