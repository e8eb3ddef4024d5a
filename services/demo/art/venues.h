// The places where weddings are held, and how they are furnished.
#pragma once

#include "services/demo/art/brush.h"

namespace tavo::services::art {

inline constexpr double eyeHeight = 1.5;
inline constexpr double aisleHalfWidth = 0.8;

/// The wall or the landscape with the ground before it, as one flat that covers `area`.
void paintBackdrop(Brush& brush, const QRectF& area);

/// The lamps and the flowers that hang above the stage.
void paintOverhead(Brush& brush);

QColor aisleColour(const Design& design);

struct Furnishing {
    /// Metres to the right of the aisle's middle, and from the stage towards the guests.
    QPointF place;
    std::function<void(Brush&)> paint;
};

/// What stands along an aisle of this length, beginning at the stage.
std::vector<Furnishing> furnishings(const Design& design, double length);

} // namespace tavo::services::art
