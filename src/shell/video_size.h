// The size to which a large video is transcoded.
#pragma once

#include <QSize>

#include <cmath>

namespace tavo {

/// A landscape video fits 1920 × 1080; any other is at most 1080 high. Halves round to the even neighbour.
inline QSize transcodedSize(QSize size) {
    if (size.isEmpty())
        return size;
    const float ratio = float(size.width()) / float(size.height());
    if (size.width() > size.height() && size.width() > 1920)
        size = {1920, int(std::lrint(1920 / ratio))};
    if (size.height() > 1080)
        size = {int(std::lrint(ratio * 1080)), 1080};
    return size;
}

} // namespace tavo
