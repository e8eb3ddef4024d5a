// What the app has logged during the test.
#pragma once

#include <QStringList>

namespace tavo::test {

/// Starts keeping the app's log lines. A warning from QML or Qt Quick fails the test.
void captureLog();

QStringList logLines();

/// Whether a line so far holds the text.
bool logged(const QString& text);

} // namespace tavo::test
