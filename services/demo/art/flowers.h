// Flowers and foliage, from one head to whole arrangements.
#pragma once

#include "services/demo/art/brush.h"

namespace tavo::services::art {

void leaf(Brush& brush, QPointF stem, double length, double degrees, const QColor& colour);

/// A dense oval of flowers with foliage around it. `head` is the radius of one flower.
void cluster(Brush& brush, QPointF centre, double width, double height, double head = 0.1);

/// Flowers along a part of a path, thickest in the middle.
void garland(Brush& brush, const QPainterPath& path, double from, double to, double thickness);

/// A bed of flowers on the ground, with spires rising from it.
void flowerBed(Brush& brush, double x, double width, double height);

/// Trails of small blossom that hang from a height.
void hangingBlossom(Brush& brush, double left, double right, double top, double length);

} // namespace tavo::services::art
