// The furniture and the lamps of a wedding.
#pragma once

#include "services/demo/art/brush.h"

namespace tavo::services::art {

void candle(Brush& brush, QPointF foot, double height);
/// Hangs from far above, as the chandelier does.
void lantern(Brush& brush, QPointF centre, double radius);
void chandelier(Brush& brush, QPointF top, double radius);
void stringOfLights(Brush& brush, QPointF from, QPointF to, double sag);
void flowerStand(Brush& brush, double x, double height);
void chair(Brush& brush, double x);
void guestTable(Brush& brush);

QPainterPath archOutline(double x, double radius, double height);
QPainterPath heartOutline(QPointF centre, double size);

// Seen from close by.
void laidTable(Brush& brush);
void welcomeSign(Brush& brush);

} // namespace tavo::services::art
