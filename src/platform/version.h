// The app's version, as the build states it.
#pragma once

#include <QString>

namespace tavo {

QString appVersion();

} // namespace tavo
