// The conditions of the phone that the desktop stands in for. Tests change them at any time.
#pragma once

#include <QMargins>

namespace tavo {

struct Simulation {
    int sdkVersion = 33;
    bool weChatInstalled = true;
    QMargins notch;
    int failingUploads = 0;    ///< So many of the next upload tasks fail.
    int failingTranscodes = 0; ///< So many of the next transcodes fail.
};

/// Uses up one of a number of scripted failures. False when none is left.
inline bool takeFailure(int& remaining) {
    if (remaining <= 0)
        return false;
    --remaining;
    return true;
}

} // namespace tavo
