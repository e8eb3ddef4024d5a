/*
 * Draws the single objects of a wedding in metres, relative to a foot, a top or the brush's
 * current origin. Small helpers such as candle, cluster and archOutline are combined into tables,
 * chairs and the sign. Painting order alone decides what is in front, so shadows and far parts
 * come first. Colours are mixed from the design's palette, which lets the same prop suit different
 * designs.
 */
#include "services/demo/art/props.h"

#include "services/demo/art/flowers.h"

namespace tavo::services::art {
namespace {

QColor linen(const Brush& brush) {
    return brush.design.daylight() ? QColor(0xFFFBF4) : mix(brush.colours.backdrop, brush.colours.light, 0.4);
}

void wineGlass(Brush& brush, QPointF foot) {
    const QColor glass = faded(Qt::white, 0.55);
    brush.oval(foot, 0.034, 0.007, glass);
    brush.line(foot, foot + QPointF(0, 0.1), 0.005, glass);
    // The bowl is left open at the top: filling closes it, while the stroke draws no line across
    // the rim.
    QPainterPath bowl({-0.024, 0.25});
    bowl.cubicTo(-0.034, 0.17, -0.03, 0.11, 0, 0.1);
    bowl.cubicTo(0.03, 0.11, 0.034, 0.17, 0.024, 0.25);
    bowl.translate(foot);
    const QColor wine(0xF7D891);
    // The two stops at 0.62 and 0.63 make a sharp edge, the surface of the wine, about 0.19 above
    // the foot.
    brush.fillPath(bowl, gradient(foot + QPointF(0, 0.1), foot + QPointF(0, 0.25),
                                  {{0, faded(wine, 0.9)}, {0.62, faded(wine, 0.7)}, {0.63, faded(Qt::white, 0.16)}}));
    brush.strokePath(bowl, QPen(glass, 0.002));
    brush.oval(foot + QPointF(-0.015, 0.19), 0.003, 0.035, glass);
}

void plate(Brush& brush, QPointF centre) {
    brush.haze(centre - QPointF(0, 0.012), 0.24, 0.065, faded(brush.colours.shadow, 0.6));
    brush.oval(centre, 0.18, 0.044, mix(brush.colours.metal, QColor(0xC99A4B), 0.6));
    brush.oval(centre + QPointF(0, 0.004), 0.16, 0.038, QColor(0xFFFDF8));
    brush.oval(centre + QPointF(0, 0.003), 0.105, 0.023, QColor(0xEFE8DC));
    // So small an area yields just the minimum of three flowers.
    cluster(brush, centre + QPointF(0, 0.02), 0.02, 0.006, 0.024);
}

} // namespace

// `height` is the full height including the round top, so it should be no less than the radius.
// arcTo adds the left post by joining the start to the arc. The path stays open at the ground, so
// a stroke draws no bar there.
QPainterPath archOutline(double x, double radius, double height) {
    QPainterPath path({x - radius, 0});
    path.arcTo(x - radius, height - 2 * radius, 2 * radius, 2 * radius, 180, 180);
    path.lineTo(x + radius, 0);
    return path;
}

QPainterPath heartOutline(QPointF centre, double size) {
    // In units of size, the tip lies 0.9 below the centre and the notch 0.5 above it.
    QPainterPath path({0, -0.9});
    path.cubicTo(-1.75, 0.25, -0.65, 1.4, 0, 0.5);
    path.cubicTo(0.65, 1.4, 1.75, 0.25, 0, -0.9);
    return QTransform(size, 0, 0, size, centre.x(), centre.y()).map(path);
}

void candle(Brush& brush, QPointF foot, double height) {
    const QPointF top = foot + QPointF(0, height);
    // The lower 45 percent of the height is the holder, and the wax fills the rest.
    const QPointF holder = foot + QPointF(0, height * 0.45);
    const QColor brass = mix(brush.colours.metal, QColor(0xB98A3E), 0.6);
    brush.oval(foot, 0.04, 0.01, brass);
    brush.line(foot, holder, 0.009, brass);
    brush.line(holder, top, 0.022, gradient(holder, top, {{0, QColor(0xEADCC4)}, {1, QColor(0xFFF6DC)}}));
    brush.oval(holder, 0.024, 0.007, brass);
    brush.haze(top + QPointF(0, 0.025), 0.13, 0.15, faded(QColor(0xFFC870), 0.6));
    // A leaf that points straight up serves as the flame, with a smaller white one as its core.
    leaf(brush, top, 0.055, 90, QColor(0xFFE29A));
    leaf(brush, top, 0.036, 90, Qt::white);
}

void lantern(Brush& brush, QPointF centre, double radius) {
    const QColor metal(brush.colours.metal);
    const QColor silk = brush.colours.blooms[0];
    // Nine metres is meant to run past the top of the view; the cord comes first, so the body
    // covers its end.
    brush.line(centre, centre + QPointF(0, 9), 0.008, faded(metal, 0.5));
    brush.glow(centre, radius * 3, 0.45);
    // The silk painted later reaches only 0.82 of the radius, which leaves this bar visible as a
    // cap at the top and the bottom.
    brush.line(centre - QPointF(0, radius * 0.93), centre + QPointF(0, radius * 0.93), radius * 0.7, metal);
    brush.line(centre, centre - QPointF(0, radius * 1.3), radius * 0.04, metal);
    brush.line(centre - QPointF(0, radius * 1.25), centre - QPointF(0, radius * 2.1), radius * 0.16, silk);
    QRadialGradient lit(centre, radius);
    lit.setStops({{0, QColor(0xFFE9B0)}, {0.6, mix(silk, QColor(0xFF9A4A), 0.35)}, {1, silk}});
    brush.oval(centre, radius, radius * 0.82, lit);
    QPainterPath ribs;
    // Narrower ellipses of the same height look like ribs on a round body.
    for (const double share : {0.25, 0.6, 0.86})
        ribs.addEllipse(centre, radius * share, radius * 0.82);
    brush.strokePath(ribs, QPen(faded(metal, 0.6), radius * 0.025));
}

void chandelier(Brush& brush, QPointF top, double radius) {
    brush.line(top, top + QPointF(0, 9), 0.012, faded(brush.colours.metal, 0.6));
    brush.glow(top - QPointF(0, radius * 0.6), radius * 2.6, 0.55);
    // Goes from the lowest and smallest tier up to the widest, so the strands of an upper tier
    // hang in front of the one below.
    for (int tier = 3; tier >= 0; --tier) {
        const double reach = radius * (1 - tier * 0.24);
        const QPointF centre = top - QPointF(0, tier * radius * 0.32);
        // Half a turn already spans the full width, as the cosine runs from 1 to -1. Strands crowd
        // at the sides as on a real ring; the top tier has 26 and the lowest 14.
        for (double degrees = 0; degrees < 180; degrees += 7 + tier * 2) {
            const QPointF hook = centre + QPointF(polar(reach, degrees).x(), polar(reach * 0.12, degrees).y());
            const QPointF drop = hook - QPointF(0, radius * brush.between(0.3, 0.42));
            brush.line(hook, drop, radius * 0.035, faded(brush.colours.light, brush.between(0.35, 0.9)));
            brush.disc(drop, radius * 0.028, Qt::white);
        }
        QPainterPath hoop;
        hoop.addEllipse(centre, reach, reach * 0.12);
        brush.strokePath(hoop, QPen(QColor(brush.colours.metal), radius * 0.03));
    }
}

void stringOfLights(Brush& brush, QPointF from, QPointF to, double sag) {
    QPainterPath wire(from);
    // The curve hangs half as low as its control point, hence twice the sag.
    wire.quadTo((from + to) / 2 - QPointF(0, 2 * sag), to);
    brush.strokePath(wire, QPen(faded(brush.colours.metal, 0.35), 0.008));
    // A wire shorter than 0.36 gets no bulbs, and then the loop does not divide by zero.
    const int bulbs = int(wire.length() / 0.36);
    for (int bulb = 0; bulb < bulbs; ++bulb)
        brush.bulb(wire.pointAtPercent((bulb + 0.5) / bulbs) - QPointF(0, 0.03), 0.028);
}

void flowerStand(Brush& brush, double x, double height) {
    const QColor metal(brush.colours.metal);
    brush.haze({x, 0}, 0.45, 0.08, faded(brush.colours.shadow, 0.6));
    for (const double side : {-0.13, 0.13}) {
        brush.line({x + side, 0}, {x + side, height}, 0.018, metal);
        // The inner posts are thinner and darker, which makes them look farther away.
        brush.line({x + side * 0.5, 0.04}, {x + side * 0.5, height}, 0.012, mix(metal, brush.colours.shadow, 0.35));
    }
    brush.line({x - 0.14, 0}, {x + 0.14, 0}, 0.02, metal);
    cluster(brush, {x, height + 0.1}, 0.3, 0.2, 0.08);
}

void chair(Brush& brush, double x) {
    const QColor wood = mix(brush.colours.metal, brush.colours.shadow, brush.design.daylight() ? 0.04 : 0.25);
    brush.haze({x, 0.02}, 0.4, 0.1, faded(brush.colours.shadow, 0.5));
    brush.line({x - 0.21, 0.46}, {x + 0.21, 0.46}, 0.07, linen(brush));
    brush.strokePath(archOutline(x, 0.2, 0.94), QPen(wood, 0.03));
    // The outer bars end at 0.905, just below the arch, which is about 0.913 high there; the
    // middle one ends at 0.93 under a top of 0.94.
    for (const double bar : {-0.1, 0.0, 0.1})
        brush.line({x + bar, 0.48}, {x + bar, 0.93 - std::abs(bar) * 0.25}, 0.014, wood);
    brush.line({x - 0.2, 0.2}, {x + 0.2, 0.2}, 0.016, wood);
}

void guestTable(Brush& brush) {
    brush.haze({}, 1.5, 0.25, faded(brush.colours.shadow, 0.8));
    // Follows the front half of the rim from left to right. The middle thread, at 0.5, falls from
    // 0.75 to 0.12 below the origin, so the hem curves towards the viewer.
    const auto skirt = [](double across) {
        const QPointF rim = polar(1, 180 + across * 180);
        QPainterPath path({rim.x() * 0.8, 0.75});
        path.lineTo(rim.x() * 0.85, rim.y() * 0.12);
        return path;
    };
    brush.cloth(skirt, mix(linen(brush), brush.colours.shadow, 0.2), 11);
    // Painted after the cloth to cover the upper ends of its pleats.
    brush.oval({0, 0.75}, 0.8, 0.1, linen(brush));
    for (const double x : {-0.45, 0.45})
        candle(brush, {x, 0.75}, 0.36);
    cluster(brush, {0, 0.92}, 0.25, 0.13, 0.07);
    for (const double x : {-1.0, 1.0})
        chair(brush, x);
}

void laidTable(Brush& brush) {
    const QColor cloth = linen(brush);
    // The origin is the foot of the vase, and a lower y is nearer to the viewer. That is why
    // glasses and plates, which lie below it, come last.
    brush.oval(
        {0, -0.22}, 1.5, 0.36,
        gradient({0, 0.14}, {0, -0.3}, {{0, mix(cloth, Qt::white, 0.3)}, {1, mix(cloth, brush.colours.shadow, 0.2)}}));
    for (const auto& [x, height] : {std::pair{-0.56, 0.46}, {-0.44, 0.6}, {0.45, 0.56}, {0.58, 0.42}})
        candle(brush, {x, 0.04}, height);
    brush.haze({}, 0.5, 0.08, faded(brush.colours.shadow, 0.6));
    brush.shape({QPointF(-0.07, 0),
                 {0.07, 0},
                 {0.02, 0.03},
                 {0.015, 0.08},
                 {0.13, 0.18},
                 {-0.13, 0.18},
                 {-0.015, 0.08},
                 {-0.02, 0.03}},
                gradient({-0.1, 0}, {0.1, 0}, {{0, QColor(0x9A7235)}, {0.4, QColor(0xFBE6B0)}, {1, QColor(0x8A622B)}}));
    // The lowest flowers hang down to about the rim of the vase at 0.18 and hide it.
    cluster(brush, {0, 0.35}, 0.27, 0.16, 0.062);
    for (const double side : {-1, 1}) {
        wineGlass(brush, {side * 0.3, -0.06});
        plate(brush, {side * 0.54, -0.11});
    }
}

void welcomeSign(Brush& brush) {
    const QColor gold = mix(brush.colours.metal, QColor(0xB9853A), 0.75);
    // Stands behind the main board, which is painted later and overlaps it between x = 0.2 and
    // 0.46.
    const QPainterPath side = archOutline(0.62, 0.42, 1.45);
    brush.fillPath(side, mix(brush.colours.blooms[1], brush.colours.backdrop, 0.35));
    brush.frame(side, 0.014);
    const QPainterPath board = archOutline(-0.1, 0.56, 1.9);
    brush.fillPath(
        board, gradient({0, 1.9}, {0, 0}, {{0, QColor(0xFFFCF5)}, {1, mix(0xF6EBDA, brush.colours.backdrop, 0.2)}}));
    // Runs 0.06 inside the board's edge at the sides and the top.
    brush.strokePath(archOutline(-0.1, 0.5, 1.84), QPen(gold, 0.006));

    QPainterPath rings;
    // The centres are 0.14 apart and the radii 0.105, so the rings interlock by 0.07.
    for (const double x : {-0.17, -0.03})
        rings.addEllipse({x, 1.16}, 0.105, 0.105);
    brush.strokePath(rings, QPen(gold, 0.012));
    brush.fillPath(heartOutline({-0.1, 1.37}, 0.045), gold);
    // Grows a wreath from the bottom up both sides: 11 stems on each, from 8 to 128 degrees, leave
    // it open at the top.
    for (double degrees = 8; degrees < 130; degrees += 12) {
        for (const double way : {-1, 1}) {
            const QPointF stem = QPointF(-0.1, 1.19) + polar(0.29, 270 + way * degrees);
            // 90 would follow the circle upwards, so 55 points outwards and 115 inwards.
            for (const double splay : {55, 115})
                leaf(brush, stem, 0.06, 270 + way * (degrees + splay), gold);
        }
    }
    cluster(brush, {-0.5, 1.7}, 0.2, 0.17, 0.065);
    // The beds come after the boards and hide their feet.
    flowerBed(brush, -0.72, 0.5, 0.55);
    flowerBed(brush, 0.8, 0.55, 0.38);
    for (const auto& [x, height] : {std::pair{1.5, 0.7}, {1.64, 0.5}, {-1.42, 0.6}})
        candle(brush, {x, 0}, height);
}

} // namespace tavo::services::art
