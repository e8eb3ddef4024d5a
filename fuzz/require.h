// How a fuzzer states what must hold for every input.
#pragma once

#include <QtGlobal>

namespace tavo::fuzz {

/// Ends the run, so that libFuzzer keeps the input.
inline void require(bool holds, const char* rule) {
    if (!holds)
        qFatal("Broken: %s", rule);
}

} // namespace tavo::fuzz
