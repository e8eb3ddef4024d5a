// The record of what was done, which stands among the app's log lines and explains a failure.
#pragma once

#include "platform/format.h"

#include <cstdio>

namespace tavo::test {

template <typename... Arguments>
void trail(const QString& pattern, const Arguments&... arguments) {
    std::fprintf(stderr, "> %s\n", qUtf8Printable(format(pattern, arguments...).left(200).replace('\n', ' ')));
}

} // namespace tavo::test
