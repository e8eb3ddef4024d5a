/*
 * Paints soft, lit shapes into an image through a `QPainter`. After `standAt` the coordinates are
 * metres with y pointing up, and sizes such as widths and radii are in the same unit. Small shapes
 * build larger ones: `haze` fills an oval, `glow` is a haze that adds light, and `bulb` puts a
 * disc on a glow. Swags and curtains only describe how one thread of cloth runs, and `cloth`
 * paints the pleats from that.
 */
#include "services/demo/art/brush.h"

#include <cmath>

namespace tavo::services::art {

QColor mix(const QColor& from, const QColor& to, double share) {
    // The share is clamped, so a value outside 0 to 1 gives one of the two colours. The opacity is
    // that of `from`.
    const auto part = [&](int a, int b) { return int(std::lerp(a, b, std::clamp(share, 0.0, 1.0))); };
    return {part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue()), from.alpha()};
}

// Replaces the opacity the colour had and does not multiply it.
QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient result(from, to);
    result.setStops(stops);
    return result;
}

QPointF polar(double radius, double degrees) {
    return radius * QPointF(std::cos(degrees * pi / 180), std::sin(degrees * pi / 180));
}

QImage blurred(const QImage& image, int strength) {
    QImage result = image;
    // Going down and up more than once, by different factors, leaves no trace of the coarse grid.
    for (const double factor : {1.0 * strength, 2.0, 0.7 * strength, 2.0, 1.0})
        result = result.scaled(image.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result;
}

Brush::Brush(QImage& image, const Design& design) : QPainter(&image), design(design), random(design.seed) {
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    setPen(Qt::NoPen);
}

void Brush::standAt(QPointF pixel, double pixelsPerMetre) {
    // Replaces any earlier transform. At 100 pixels per metre the point (1, 2) lands 100 pixels to
    // the right of `pixel` and 200 above it.
    setTransform({pixelsPerMetre, 0, 0, -pixelsPerMetre, pixel.x(), pixel.y()});
}

void Brush::oval(QPointF centre, double width, double height, const QBrush& fill) {
    setBrush(fill);
    // Width and height are radii here, compared in pixels: at 100 pixels per metre a radius of
    // 0.02 is 2 pixels and takes the quick way. Under rotation `m11` is no longer the scale, so
    // the true ellipse is drawn.
    if (std::max(width, height) * std::abs(transform().m11()) > 3 || transform().isRotating())
        return drawEllipse(centre, width, height);
    // Most ovals are specks, which look the same with corners and are painted many times faster.
    const QPointF right(width, 0), up(0, height), rising(width * 0.7, height * 0.7),
        falling(width * 0.7, -height * 0.7);
    // The eight corners go round in order, as a convex polygon needs. The factor 0.7 is about the
    // cosine of 45 degrees, which puts the slanted corners on the ellipse.
    const QPointF corners[] = {centre + right, centre + rising, centre + up, centre - falling,
                               centre - right, centre - rising, centre - up, centre + falling};
    drawConvexPolygon(corners, std::size(corners));
}

void Brush::line(QPointF from, QPointF to, double width, const QBrush& fill) {
    const QPointF along = to - from;
    // The perpendicular, scaled to half the width. The two ends must differ, because their
    // distance is the divisor.
    const QPointF side = QPointF(-along.y(), along.x()) * (width / 2 / std::hypot(along.x(), along.y()));
    shape({from + side, to + side, to - side, from - side}, fill);
}

void Brush::shape(const QPolygonF& corners, const QBrush& fill) {
    setBrush(fill);
    drawPolygon(corners);
}

void Brush::haze(QPointF centre, double width, double height, const QColor& colour) {
    // The gradient is a unit circle, and the brush's own transform stretches it to the oval. The
    // opacity drops steeply near the centre and reaches 0 at the rim, so no edge shows.
    QRadialGradient falloff({0, 0}, 1);
    const double opacity = colour.alphaF();
    falloff.setStops({{0, colour},
                      {0.3, faded(colour, opacity * 0.6)},
                      {0.65, faded(colour, opacity * 0.16)},
                      {1, faded(colour, 0)}});
    QBrush fill(falloff);
    fill.setTransform({width, 0, 0, height, centre.x(), centre.y()});
    oval(centre, width, height, fill);
}

void Brush::glow(QPointF centre, double radius, double strength) {
    // Screen can only lighten what is below. The normal mode is restored afterwards, since the
    // painter would keep this one for later shapes.
    setCompositionMode(CompositionMode_Screen);
    haze(centre, radius, radius, faded(colours.light, strength));
    setCompositionMode(CompositionMode_SourceOver);
}

void Brush::bulb(QPointF centre, double radius) {
    glow(centre, radius * 6, 0.5);
    disc(centre, radius, mix(colours.light, Qt::white, 0.7));
}

void Brush::frame(const QPainterPath& path, double width) {
    if (!design.daylight()) {
        // The strokes overlap, so the faint light adds up towards the path: the outermost band
        // gets one layer, the innermost all four.
        for (const double spread : {7.0, 5.0, 3.4, 2.0})
            strokePath(path, QPen(faded(colours.light, 0.05), width * spread, Qt::SolidLine, Qt::FlatCap));
    }
    strokePath(path, QPen(mix(colours.metal, colours.shadow, 0.22), width, Qt::SolidLine, Qt::FlatCap));
    // Half as wide as the stroke below, so a quarter of the width stays dark on either side and
    // the bar looks round.
    strokePath(path, QPen(mix(colours.metal, Qt::white, 0.5), width * 0.5, Qt::SolidLine, Qt::FlatCap));
}

// `thread` gives the line of the cloth at a share from 0 to 1 across it. Each pleat gets 8 strips,
// so 4 pleats are painted as 32.
void Brush::cloth(const std::function<QPainterPath(double)>& thread, const QColor& colour, int pleats) {
    const int strips = pleats * 8;
    const double phase = between(0, 2 * pi);
    for (int strip = 0; strip < strips; ++strip) {
        const double across = double(strip) / strips;
        // The inner sine shifts the pleats unevenly, and the random phase makes one cloth differ
        // from the next. Crests are mixed with light, troughs with shadow.
        const double wave = std::sin(across * pleats * 2 * pi + 1.3 * std::sin(across * 9 + phase));
        QPainterPath path = thread(across);
        // A strip is two steps wide, and the next one covers its second half, so no seam shows
        // between smoothed edges. The far thread is reversed to make the outline run down one side
        // and back up the other.
        path.connectPath(thread(std::min(1.0, across + 2.0 / strips)).toReversed());
        fillPath(path, wave > 0 ? mix(colour, colours.light, wave * 0.22) : mix(colour, colours.shadow, -wave * 0.24));
    }
}

void Brush::swag(QPointF from, QPointF to, double sag, const QColor& colour) {
    const auto thread = [&](double across) {
        // A cubic curve whose two control points are lowered alike dips by three quarters of that,
        // and 1.33 makes up for it: the lowest thread hangs by `sag` in the middle. The thread at
        // 0 is straight.
        const QPointF drop(0, sag * 1.33 * across);
        QPainterPath path(from);
        path.cubicTo(from * 0.8 + to * 0.2 - drop, from * 0.2 + to * 0.8 - drop, to);
        return path;
    };
    cloth(thread, colour, 4);
}

void Brush::curtain(double outer, double inner, double top, const QColor& colour) {
    const auto thread = [&](double across) {
        // Negative when `inner` lies left of `outer`, which mirrors the curtain. With 0 and 2 the
        // inner edge starts at x = 2, is gathered to 0.24 at 37% of the height and falls to 0.72
        // at the floor.
        const double reach = (inner - outer) * across;
        QPainterPath path({outer + reach, top});
        path.cubicTo(outer + reach, top * 0.68, outer + reach * 0.55, top * 0.46, outer + reach * 0.12, top * 0.37);
        path.quadTo(outer + reach * 0.3, top * 0.25, outer + reach * 0.36, 0);
        return path;
    };
    cloth(thread, colour, 6);
}

} // namespace tavo::services::art
