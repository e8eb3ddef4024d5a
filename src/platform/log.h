// The app's diagnostic log. Passwords and storage keys never go into it.
#pragma once

#include "platform/format.h"

namespace tavo {

/// The logging category of every line written here.
inline constexpr const char* logCategory = "tavo";

void logError(const QString& line);

template <typename First, typename... Rest>
void logError(const QString& pattern, const First& first, const Rest&... rest) {
    logError(format(pattern, first, rest...));
}

} // namespace tavo
