// The program's command line.
#pragma once

#include <QSize>
#include <QStringList>

namespace tavo {

struct Options {
    QString settingsFile;
    QString dataFolder;
    QSize size;
    QString testPage; ///< Empty for none.
};

/// Answers --help and --version itself and exits. Throws `Error` with one line about an argument that it cannot use.
Options parseOptions(const QStringList& arguments);

} // namespace tavo
