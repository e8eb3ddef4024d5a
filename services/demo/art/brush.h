// Paints the materials that every scene is made of: light, cloth and metal.
#pragma once

#include "services/demo/art/design.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <functional>
#include <map>
#include <numbers>

namespace tavo::services::art {

inline constexpr double pi = std::numbers::pi;

QColor mix(const QColor& from, const QColor& to, double share);
QColor faded(QColor colour, double opacity);
QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops);
QPointF polar(double radius, double degrees);
QImage blurred(const QImage& image, int strength);

/// Scenes are painted as flats, like those of a theatre: in metres, y upwards, the origin where the flat stands.
class Brush : public QPainter {
public:
    Brush(QImage& image, const Design& design);

    const Design design;
    const Palette& colours = design.palette;
    QRandomGenerator random;
    /// The flower heads painted so far, by kind and size.
    std::map<std::pair<int, int>, QImage> sprites;

    /// What is painted next stands at this pixel.
    void standAt(QPointF pixel, double pixelsPerMetre);

    double between(double least, double most) { return least + random.generateDouble() * (most - least); }
    QPointF within(const QRectF& area) {
        return {between(area.left(), area.right()), between(area.top(), area.bottom())};
    }
    QColor anyBloom() { return colours.blooms[random.bounded(4)]; }

    void oval(QPointF centre, double width, double height, const QBrush& fill);
    void disc(QPointF centre, double radius, const QBrush& fill) { oval(centre, radius, radius, fill); }
    void line(QPointF from, QPointF to, double width, const QBrush& fill);
    void shape(const QPolygonF& corners, const QBrush& fill);

    /// An oval that fades towards its rim.
    void haze(QPointF centre, double width, double height, const QColor& colour);
    void glow(QPointF centre, double radius, double strength);
    void bulb(QPointF centre, double radius);
    /// A metal frame with a light strip in it.
    void frame(const QPainterPath& path, double width);

    /// Pleated cloth. `thread` gives the run of the cloth for each place across it, from 0 to 1.
    void cloth(const std::function<QPainterPath(double)>& thread, const QColor& colour, int pleats);
    void swag(QPointF from, QPointF to, double sag, const QColor& colour);
    /// Hangs between `outer` and `inner` and is tied back below `outer`.
    void curtain(double outer, double inner, double top, const QColor& colour);
};

} // namespace tavo::services::art
