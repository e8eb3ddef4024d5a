// How the preview's header gives way to the list under it.
#pragma once

#include <optional>

namespace tavo {

inline constexpr double mediaCellHeight = 233;

/// The part of the list's scroll range over which the header slides away. None for a list that fits the height.
constexpr std::optional<double> collapseRange(int lines, double availableHeight) {
    const double height = lines * mediaCellHeight;
    if (height < availableHeight)
        return std::nullopt;
    return height / 2 < availableHeight ? 0.78 : 0.25;
}

} // namespace tavo
