/*
 * Paints the decoration on a stage, in metres, with x 0 in the middle and y growing upwards from
 * the floor. paintSet picks one painter by brush.design.set and then puts flower beds in front;
 * paintGate shares only the helpers. The painters build outlines and hand them to panel,
 * brush.frame and garland. What is painted later covers what is there already, so the order of the
 * calls makes the depth.
 */
#include "services/demo/art/sets.h"

#include "services/demo/art/flowers.h"
#include "services/demo/art/props.h"

#include <cmath>

namespace tavo::services::art {
namespace {

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

/// A screen that is lit from below; under an open sky, a veil.
void panel(Brush& brush, const QPainterPath& outline, double brightness) {
    const QRectF box = outline.boundingRect();
    const bool veil = brush.design.venue != Venue::Hall;
    // Indoors the tone is a solid mix. Elsewhere it is see-through metal: the ring's 0.6 becomes
    // an opacity of 0.6 * 0.55 = 0.33, and the landscape behind keeps showing.
    const auto tone = [&](double share) {
        return veil ? faded(brush.colours.metal, share * 0.55)
                    : mix(brush.colours.backdrop, brush.colours.light, share);
    };
    // With y growing upwards, QRectF's top is its smallest y and so the lower edge on the picture:
    // full brightness sits at the foot and 0.3 of it at the head.
    brush.fillPath(outline,
                   gradient(box.topLeft(), box.bottomLeft(), {{0, tone(brightness)}, {1, tone(brightness * 0.3)}}));
}

void lightCurtain(Brush& brush, const QPainterPath& outline) {
    const QRectF box = outline.boundingRect();
    for (double x = box.left() + 0.1; x < box.right(); x += 0.16) {
        // A string begins at its own height and climbs in uneven steps, so the bulbs don't line up
        // in rows. The test against the outline drops points in the corners of the box.
        for (double y = brush.between(0.4, 1.6); y < box.bottom(); y += brush.between(0.12, 0.34)) {
            if (outline.contains(QPointF(x, y)))
                brush.bulb({x, y}, brush.between(0.006, 0.014));
        }
    }
}

void ring(Brush& brush) {
    const QPainterPath hoop = circle({0, 1.75}, 1.7);
    panel(brush, hoop, 0.6);
    if (!brush.design.daylight())
        lightCurtain(brush, hoop);
    brush.frame(circle({0.12, 1.85}, 1.86), 0.025);
    brush.frame(hoop, 0.06);
    garland(brush, hoop, 0.02, 0.28, 0.42);
    garland(brush, hoop, 0.48, 0.7, 0.42);
    for (const double side : {-1, 1}) {
        flowerStand(brush, side * 2.75, 1.7);
        flowerStand(brush, side * 3.55, 1.2);
    }
}

void arches(Brush& brush) {
    for (const double side : {-1, 1}) {
        for (const auto& [x, radius, height] : {std::tuple{3.5, 0.55, 2.2}, {2.25, 0.75, 2.95}}) {
            const QPainterPath wing = archOutline(side * x, radius, height);
            panel(brush, wing, 0.55);
            brush.frame(wing, 0.035);
            brush.frame(archOutline(side * x, radius - 0.15, height - 0.15), 0.012);
        }
        cluster(brush, {side * 2.8, 2.55}, 0.36, 0.3);
    }
    for (int depth = 0; depth < 3; ++depth) {
        // Radius, height and brightness go 1.5, 3.8, 0.45, then 1.23, 3.5, 0.7, then 0.96, 3.2,
        // 0.95. The largest must come first, or it would cover the smaller, brighter ones that
        // make the opening look deep.
        const QPainterPath arch = archOutline(0, 1.5 - depth * 0.27, 3.8 - depth * 0.3);
        panel(brush, arch, 0.45 + depth * 0.25);
        brush.frame(arch, 0.04);
    }
    if (brush.design.venue == Venue::Hall)
        chandelier(brush, {0, 2.7}, 0.42);
    const QPainterPath outer = archOutline(0, 1.55, 3.8);
    garland(brush, outer, 0.14, 0.56, 0.4);
    garland(brush, outer, 0.78, 1, 0.4);
}

void canopy(Brush& brush) {
    const QColor voile = mix(brush.colours.light, Qt::white, 0.65);
    QPainterPath back;
    back.addRect(-1.8, 0, 3.6, 3.2);
    panel(brush, back, 0.45);
    if (!brush.design.daylight())
        lightCurtain(brush, back);
    for (const double side : {-1, 1}) {
        brush.line({side * 1.95, 0}, {side * 1.95, 3.3}, 0.08, QColor(0xA9825A));
        brush.curtain(side * 2.0, side * 0.5, 3.25, voile);
        cluster(brush, {side * 1.92, 1.25}, 0.16, 0.22, 0.085);
        flowerStand(brush, side * 3.2, 1.35);
    }
    brush.swag({-2, 3.28}, {2, 3.28}, 0.5, voile);
    hangingBlossom(brush, -1.9, 1.9, 3.2, 0.9);
    QPainterPath beam({-2.3, 3.1});
    beam.quadTo(0, 3.65, 2.3, 3.1);
    garland(brush, beam, 0, 0.6, 0.36);
    garland(brush, beam, 0.5, 1, 0.36);
}

// The tips turn up to 0.3 above `eaves`. The lower edge sags to exactly `eaves` in the middle,
// since (0.3 - 0.3 - 0.3 + 0.3) / 8 is 0, and the ridge is half as wide as the roof.
void roof(Brush& brush, double x, double eaves, double reach) {
    QPainterPath tiles({x - reach, eaves + 0.3});
    tiles.cubicTo(x - reach * 0.8, eaves - 0.1, x + reach * 0.8, eaves - 0.1, x + reach, eaves + 0.3);
    tiles.quadTo(x + reach * 0.65, eaves + 0.2, x + reach * 0.5, eaves + 0.68);
    tiles.quadTo(x, eaves + 0.55, x - reach * 0.5, eaves + 0.68);
    tiles.quadTo(x - reach * 0.65, eaves + 0.2, x - reach, eaves + 0.3);
    brush.fillPath(tiles, mix(brush.colours.backdrop, brush.colours.shadow, 0.6));
    // The rows of tiles overshoot the roof, and the clip trims them. It replaces a clip set
    // earlier, and has to be off before the frame, or it would cut into the stroke along the
    // outline.
    brush.setClipPath(tiles);
    for (double along = -reach; along < reach; along += 0.13)
        brush.line({x + along, eaves - 0.1}, {x + along * 0.62, eaves + 0.7}, 0.018, faded(brush.colours.metal, 0.5));
    brush.setClipping(false);
    brush.frame(tiles, 0.03);
}

void screen(Brush& brush, double x, double reach, double height) {
    QPainterPath wall;
    wall.addRect(x - reach, 0, 2 * reach, height);
    panel(brush, wall, 0.35);
    for (double bar = -reach; bar < reach; bar += 0.15)
        brush.line({x + bar, 0}, {x + bar, height}, 0.014, faded(brush.colours.metal, 0.5));
    brush.frame(wall, 0.05);
    roof(brush, x, height - 0.08, reach * 1.4);
}

/// The character for double happiness, stroke by stroke.
void doubleHappiness(Brush& brush, QPointF centre, double size) {
    QPainterPath strokes;
    for (const double x : {-0.5, 0.5}) {
        // Bars as height and half length. The lowest has a reach of 0.5, so those of the two
        // halves meet at x 0 and read as one.
        for (const auto& [y, reach] : {std::pair{0.8, 0.42}, {0.56, 0.32}, {-0.27, 0.5}}) {
            strokes.moveTo(x - reach, y);
            strokes.lineTo(x + reach, y);
        }
        // The first tuple sets the type for the bare braces after it. It needs 0.0: with a plain 0
        // the offset would be an int, and -0.16 and 0.16 would both be cut to 0.
        for (const auto& [offset, top, bottom] :
             {std::tuple{0.0, 0.98, 0.56}, {-0.16, 0.02, -0.27}, {0.16, 0.02, -0.27}}) {
            strokes.moveTo(x + offset, top);
            strokes.lineTo(x + offset, bottom);
        }
        strokes.addRect(x - 0.3, 0.02, 0.6, 0.3);
        strokes.addRect(x - 0.3, -0.88, 0.6, 0.36);
    }
    // The path is scaled, not the painter, so the pen's width is in metres: a size of 0.546 gives
    // a stroke of about 0.063.
    brush.strokePath(QTransform(size, 0, 0, size, centre.x(), centre.y()).map(strokes),
                     QPen(QColor(0xC01A2C), size * 0.115));
}

void moonWindow(Brush& brush, QPointF centre, double radius) {
    brush.glow(centre, radius * 2, 0.6);
    QRadialGradient silk(centre, radius);
    silk.setStops({{0, mix(brush.colours.light, Qt::white, 0.4)}, {1, QColor(brush.colours.metal)}});
    brush.disc(centre, radius, silk);
    brush.frame(circle(centre, radius + 0.08), 0.04);
    doubleHappiness(brush, centre, radius * 0.52);
}

void pavilion(Brush& brush) {
    // The wings go first: their roofs reach in to 2.85 - 0.95 * 1.4 = 1.52, and the middle wall,
    // which ends at 1.65, has to cover those tips.
    for (const double side : {-1, 1})
        screen(brush, side * 2.85, 0.95, 2.15);
    screen(brush, 0, 1.65, 3.1);
    moonWindow(brush, {0, 1.65}, 1.05);
    garland(brush, circle({0, 1.65}, 1.25), 0.3, 0.52, 0.3);
    garland(brush, circle({0, 1.65}, 1.25), 0.8, 0.97, 0.26);
    for (const double side : {-1, 1})
        lantern(brush, {side * 2.85, 1.6}, 0.24);
}

// Paints 26 pleats in steps of 6 degrees, from 12 to about 168, so the fan points straight up
// until `tilt` turns it. A positive tilt leans left; the callers' -side * 32 therefore leans both
// fans outwards.
void fan(Brush& brush, QPointF pivot, double radius, double tilt, const QColor& colour) {
    for (int rib = 0; rib < 26; ++rib) {
        const double degrees = tilt + 12 + rib * 6;
        const QColor paper = mix(colour, brush.colours.shadow, rib % 2 * 0.2);
        const QPointF tip = pivot + polar(radius, degrees);
        // A pleat is 0.2 degrees wider than the step, so that the next one overlaps it and no
        // hairline opens between them.
        const QPointF next = pivot + polar(radius, degrees + 6.2);
        brush.shape({pivot, tip, next}, gradient(pivot, tip, {{0, mix(paper, brush.colours.light, 0.6)}, {1, paper}}));
        brush.line(tip, next, 0.035, QColor(brush.colours.metal));
        brush.line(pivot, pivot + polar(radius * 0.4, degrees), 0.012, QColor(brush.colours.metal));
    }
}

void fans(Brush& brush) {
    for (const double side : {-1, 1}) {
        fan(brush, {side * 1.5, 1.3}, 1.9, -side * 32, brush.colours.blooms[1]);
        fan(brush, {side * 2.9, 0.2}, 1.5, -side * 8, brush.colours.blooms[3]);
    }
    moonWindow(brush, {0, 1.9}, 1.35);
    garland(brush, circle({0, 1.9}, 1.5), 0.54, 0.96, 0.36);
    garland(brush, circle({0, 1.9}, 1.5), 0.06, 0.2, 0.28);
}

void crescent(Brush& brush) {
    const QPointF centre(0, 2);
    brush.glow(centre - QPointF(0.7, 0.2), 3.2, 0.5);
    // Curves are flattened for the subtraction, which in metres would leave corners.
    const QPainterPath moon = circle(centre * 100, 175).subtracted(circle(centre * 100 + QPointF(62, 32), 150));
    // Back to metres. The bite has a radius of 1.5 and lies about 0.7 off centre, so the moon is
    // 1.75 - (1.5 - 0.7) = 0.95 thick at its widest, and its rim is open on the far side.
    brush.fillPath(QTransform::fromScale(0.01, 0.01).map(moon),
                   gradient({-1.7, 3}, {1, 0}, {{0, QColor(0xFFFDF0)}, {1, QColor(brush.colours.metal)}}));
    for (double x = -4.2; x < 4.3; x += brush.between(0.3, 0.55)) {
        const QPointF star(x, brush.between(1.9, 4));
        const double size = brush.between(0.07, 0.16);
        QPolygonF points;
        for (int corner = 0; corner < 10; ++corner)
            points << star + polar(corner % 2 ? size * 0.45 : size, 90 + corner * 36);
        brush.line(star, star + QPointF(0, 4), 0.006, faded(brush.colours.light, 0.3));
        brush.glow(star, size * 4, 0.5);
        brush.shape(points, mix(brush.colours.metal, Qt::white, 0.5));
    }
    garland(brush, circle(centre, 1.7), 0.58, 0.92, 0.3);
    for (const double side : {-1, 1})
        flowerStand(brush, side * 3, 1.1);
}

void ribbons(Brush& brush) {
    brush.glow({0, 1.6}, 3, 0.7);
    for (const double side : {-1, 1}) {
        // Counts down so that the innermost and brightest layer, with a share of light of 0.75
        // against 0.27 for the outermost, is painted last and lies in front.
        for (int layer = 2; layer >= 0; --layer) {
            // Gives the line of a thread at `across`, where 0 is the inner edge, framed below. The
            // innermost starts 1.15 from the middle and ends at 1.15 * 0.3 - 0.6 = -0.255, on the
            // other side.
            const auto thread = [&](double across) {
                const double x = side * (1.15 + layer * 0.95 + across * 0.85);
                QPainterPath path({x, 0});
                path.cubicTo(x + side * 1.1, 1.4, x - side * 1.1 * across, 2.5, x * 0.55 - side * 0.5,
                             4.6 - layer * 0.1);
                path.lineTo(x * 0.3 - side * 0.6, 7);
                return path;
            };
            brush.cloth(thread, mix(brush.colours.backdrop, brush.colours.light, 0.75 - layer * 0.24), 5);
            brush.frame(thread(0), 0.025);
            if (layer == 0)
                garland(brush, thread(0.3), 0, side < 0 ? 0.46 : 0.3, 0.42);
        }
    }
    chandelier(brush, {0, 3.1}, 0.5);
}

void balloons(Brush& brush) {
    for (const auto& [x, radius, height] : {std::tuple{-2.0, 0.8, 2.3}, {2.0, 0.8, 2.0}, {0.0, 1.45, 3.2}}) {
        panel(brush, archOutline(x, radius, height), 0.9);
        brush.frame(archOutline(x, radius, height), 0.03);
    }
    brush.fillPath(heartOutline({0, 1.7}, 0.5), QColor(brush.colours.blooms[2]));
    const QPainterPath arch = archOutline(0, 1.65, 3.4);
    for (int count = 0; count < 230; ++count) {
        // The radius falls from 0.3 to nearly 0.07, fast at first: it is about 0.18 after a
        // quarter of the count. Small balloons thus come later and lie on top, in the gaps. 230.0
        // avoids an integer division, which would yield 0.
        const double radius = std::lerp(0.3, 0.07, std::sqrt(count / 230.0));
        const QPointF centre =
            arch.pointAtPercent(brush.between(0.03, 0.97)) + polar(brush.between(0, 0.36), count * 97);
        const QColor colour = brush.anyBloom();
        QRadialGradient sheen(centre + polar(radius * 0.45, 120), radius * 1.5);
        sheen.setStops({{0, Qt::white}, {0.3, colour}, {1, mix(colour, brush.colours.shadow, 0.35)}});
        brush.disc(centre, radius, sheen);
    }
}

} // namespace

void paintSet(Brush& brush) {
    switch (brush.design.set) {
    case Set::Ring: ring(brush); break;
    case Set::Arches: arches(brush); break;
    case Set::Canopy: canopy(brush); break;
    case Set::Pavilion: pavilion(brush); break;
    case Set::Fans: fans(brush); break;
    case Set::Crescent: crescent(brush); break;
    case Set::Ribbons: ribbons(brush); break;
    case Set::Balloons: balloons(brush); break;
    }
    // Comes after the switch, whichever set was painted, so the beds stand in front of its foot.
    for (const double side : {-1, 1}) {
        flowerBed(brush, side * 3.6, 0.85, brush.between(0.3, 0.5));
        flowerBed(brush, side * 2, 0.8, brush.between(0.5, 0.75));
    }
}

void paintGate(Brush& brush) {
    const QPainterPath arch = archOutline(0, 1.4, 3.4);
    panel(brush, arch, 0.9);
    brush.frame(arch, 0.05);
    garland(brush, arch, 0, 0.55, 0.4);
    garland(brush, arch, 0.45, 1, 0.4);
}

} // namespace tavo::services::art
