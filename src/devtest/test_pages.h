// The developers' test pages. No user path leads to them: `tavo --devtest NAME` opens one.
#pragma once

#include <QStringList>

namespace tavo {

QStringList testPageNames();

/// Opens it over whatever the app shows.
void openTestPage(const QString& name);

} // namespace tavo
