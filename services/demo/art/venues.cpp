/*
 * Paints what surrounds a stage, in metres with y growing upwards, and lists what stands along the
 * aisle. paintBackdrop covers `area` with a hall, or with a sky and then the ground over its lower
 * part; paintOverhead adds the lamps in a call of its own. furnishings paints nothing: it returns
 * places paired with functions, and as these aren't told their place, moving the brush there is
 * left to the caller.
 */
#include "services/demo/art/venues.h"

#include "services/demo/art/flowers.h"
#include "services/demo/art/props.h"

#include <cmath>

namespace tavo::services::art {
namespace {

void fillBetween(Brush& brush, const QRectF& area, double from, double to, const QGradientStops& stops) {
    // The fill runs past `to`, up to the edge of the area on that side. Going from 1 to -4, that
    // edge is area.top(), the smallest y, and the rectangle has a negative height until it is
    // normalized.
    const double end = to > from ? area.bottom() : area.top();
    brush.fillRect(QRectF(QPointF(area.left(), from), QPointF(area.right(), end)).normalized(),
                   gradient({0, from}, {0, to}, stops));
}

void drapes(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    for (double x = area.left(); x < area.right();) {
        const double width = brush.between(0.16, 0.42);
        const QColor valley = mix(colours.backdrop, colours.shadow, brush.between(0.3, 0.5));
        const QColor ridge = mix(colours.backdrop, colours.light, brush.between(0, 0.12));
        // The extra 0.03 lies under the next pleat, so no gap shows between the two.
        brush.fillRect(QRectF(x, 0, width + 0.03, area.bottom()),
                       gradient({x, 0}, {x + width, 0},
                                {{0, valley}, {0.4, ridge}, {0.65, QColor(colours.backdrop)}, {1, valley}}));
        x += width;
    }
    fillBetween(brush, area, 0, 13,
                {{0.1, faded(colours.shadow, 0)}, {0.45, faded(colours.shadow, 0.6)}, {1, QColor(colours.shadow)}});
}

void hall(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    brush.fillRect(area, QColor(colours.shadow));
    drapes(brush, area);
    // Starts on a multiple of 2.4, so the swags keep their places whatever the area. Rounding down
    // matters left of 0: from -5 it gives -7.2, where cutting off the fraction would give -4.8 and
    // leave the edge bare.
    for (double x = std::floor(area.left() / 2.4) * 2.4; x < area.right() + 2.4; x += 2.4) {
        brush.haze({x + 1.2, 0}, 0.85, 3.6, faded(mix(colours.backdrop, colours.light, 0.7), 0.5));
        brush.swag({x, 5.5}, {x + 2.4, 5.5}, 0.8, mix(colours.backdrop, colours.shadow, 0.25));
    }
    for (int speck = int(area.width() * 7); speck > 0; --speck) {
        brush.disc(brush.within({area.left(), 1.2, area.width(), 4.5}), brush.between(0.01, 0.035),
                   faded(colours.light, brush.between(0.1, 0.55)));
    }
    // The floor comes last and covers the lower halves of the hazes, which are centred on y 0.
    fillBetween(brush, area, 0, -4,
                {{0, mix(colours.backdrop, colours.shadow, 0.45)}, {1, mix(colours.backdrop, colours.shadow, 0.85)}});
}

void sky(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    brush.fillRect(area, QColor(colours.light));
    fillBetween(
        brush, area, eyeHeight, 7,
        {{0, QColor(colours.light)}, {0.4, mix(colours.backdrop, colours.light, 0.45)}, {1, QColor(colours.backdrop)}});
    for (int cloud = int(area.width() * 0.6); cloud > 0; --cloud) {
        const QPointF centre = brush.within({area.left(), 2.6, area.width(), 4.5});
        for (int puff = 0; puff < 9; ++puff) {
            brush.haze(centre + brush.within({-1, -0.12, 2, 0.24}), brush.between(0.5, 1.2), brush.between(0.14, 0.32),
                       faded(mix(colours.light, Qt::white, 0.5), 0.4));
        }
    }
}

void stars(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    brush.fillRect(area, QColor(colours.backdrop));
    fillBetween(brush, area, eyeHeight, 7,
                {{0, mix(colours.backdrop, colours.light, 0.3)},
                 {0.35, QColor(colours.backdrop)},
                 {1, QColor(colours.shadow)}});
    for (int star = int(area.width() * 50); star > 0; --star) {
        brush.disc(brush.within({area.left(), 2.4, area.width(), 8}), brush.between(0.004, 0.015),
                   faded(Qt::white, brush.between(0.3, 1)));
    }
}

void tree(Brush& brush, QPointF foot, double size, const QColor& dark, const QColor& lit) {
    const QPointF crown = foot + QPointF(0, size * 0.62);
    brush.oval(crown, size * 0.66, size * 0.68, dark);
    for (int tuft = 0; tuft < 260; ++tuft) {
        // The root spreads the tufts evenly over the disc; without it they would crowd in the
        // middle. At 0.78 of the size they reach past the oval's 0.66 and fray its edge.
        const QPointF unit = polar(std::sqrt(brush.between(0, 1)), brush.between(0, 360));
        brush.oval(crown + unit * size * 0.78, size * brush.between(0.04, 0.1), size * brush.between(0.03, 0.06),
                   mix(dark, lit, 0.35 + unit.y() * 0.4 - unit.x() * 0.2 + brush.between(-0.15, 0.15)));
    }
}

/// Flecks on the ground, which grow as they come nearer.
void flecks(Brush& brush, const QRectF& area, double from, double to, double length, const QColor& colour) {
    for (int fleck = int(area.width() * 90); fleck > 0; --fleck) {
        // Unlike fillBetween, this needs `from` to lie above `to`, or the height is negative.
        const QPointF place = brush.within({area.left(), to, area.width(), from - to});
        // Ground is nearer the further it lies below the eye: 0.65 at a y of 1, but 5.65 at -4.
        // The 0.15 keeps flecks at eye height from shrinking to nothing.
        const double nearness = eyeHeight + 0.15 - place.y();
        brush.oval(place, nearness * length * brush.between(0.3, 1), nearness * 0.005,
                   faded(colour, brush.between(0.08, 0.3)));
    }
}

void park(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    const bool day = brush.design.daylight();
    const QColor green = day ? QColor(0x7FAE55) : mix(0x1E4034, colours.shadow, 0.45);
    const QColor air = mix(colours.backdrop, colours.light, day ? 0.6 : 0);
    // The far row comes first and is mixed more strongly with the air, 0.55 against 0.12, which
    // makes it look pale behind the near one.
    for (const auto& [distance, size] : {std::pair{0.55, 1.25}, {0.12, 0.85}}) {
        for (double x = area.left(); x < area.right() + 1; x += brush.between(0.6, 1.2)) {
            // Trees are low in the middle and grow towards the sides: the last factor is 0.6 at x
            // 0, 1.4 at 5, and stays at 1.7 from about 6.9 on.
            const double height = size * brush.between(0.7, 1.2) * std::min(0.6 + std::abs(x) * 0.16, 1.7);
            tree(brush, {x, 0.85}, height, mix(mix(green, colours.shadow, 0.7), air, distance),
                 mix(mix(green, colours.light, day ? 0.3 : 0.08), air, distance));
        }
    }
    // Begins at 1 and so covers the trees' feet at 0.85.
    fillBetween(
        brush, area, 1, -4,
        {{0, mix(green, colours.light, day ? 0.35 : 0.1)}, {0.25, green}, {1, mix(green, colours.shadow, 0.5)}});
    flecks(brush, area, 1, -4, 0.04, mix(green, colours.light, day ? 0.6 : 0.2));
    flecks(brush, area, 1, -4, 0.04, colours.shadow);
}

void seaside(Brush& brush, const QRectF& area) {
    const Palette& colours = brush.colours;
    const QColor sand = mix(0xF2E0C4, colours.light, 0.3);
    brush.glow({0.5, 2}, 3, 0.9);
    brush.bulb({0.5, 2}, 0.2);
    fillBetween(brush, area, eyeHeight, 0.4,
                {{0, mix(colours.shadow, colours.backdrop, 0.5)},
                 {1, mix(mix(colours.backdrop, 0x5FD0CC, 0.4), colours.light, 0.4)}});
    flecks(brush, area, eyeHeight, 0.4, 0.3, mix(colours.light, Qt::white, 0.5));
    brush.haze({0.5, 1.1}, 0.7, 0.7, faded(colours.light, 0.7));
    // Foam first, then wet sand over it. The bases are 0.08 apart and the second waves differ by
    // at most 0.04, so a strip of foam 0.04 to 0.12 wide stays visible.
    for (const auto& [shore, fill] : {std::pair{0.56, faded(Qt::white, 0.7)}, {0.48, mix(sand, colours.shadow, 0.1)}}) {
        // The area's top is the lower edge of the picture, so the outline runs along the bottom
        // first and then follows the shore from left to right.
        QPolygonF beach{area.topRight(), area.topLeft()};
        for (double x = area.left(); x < area.right() + 0.1; x += 0.1)
            beach << QPointF(x, shore + 0.04 * std::sin(x * 1.3) + 0.02 * std::sin(x * 7 * shore));
        brush.shape(beach, fill);
    }
    // Fades in from 0.42, the lowest that the edge of the wet sand can get (0.48 - 0.04 - 0.02),
    // so no hard line shows.
    fillBetween(brush, area, 0.42, -4, {{0, faded(sand, 0)}, {0.06, sand}, {1, mix(sand, 0xB08A64, 0.5)}});
    flecks(brush, area, 0.3, -4, 0.04, QColor(0xB8966C));
}

void spotlight(Brush& brush, QPointF lamp, QPointF target) {
    // Seven triangles, with spreads from 0.25 to 0.97, lie over one another: their faint light
    // adds up along the axis and thins out to the sides, which softens the beam.
    for (double spread = 0.25; spread < 1; spread += 0.12) {
        brush.shape(
            {lamp, target - QPointF(spread, 0), target + QPointF(spread, 0)},
            gradient(lamp, target, {{0, faded(brush.colours.light, 0.055)}, {1, faded(brush.colours.light, 0)}}));
    }
    brush.bulb(lamp, 0.05);
}

} // namespace

void paintBackdrop(Brush& brush, const QRectF& area) {
    if (brush.design.venue == Venue::Hall)
        return hall(brush, area);
    (brush.design.daylight() ? sky : stars)(brush, area);
    (brush.design.venue == Venue::Seaside ? seaside : park)(brush, area);
}

void paintOverhead(Brush& brush) {
    if (brush.design.daylight())
        return;
    for (const double side : {-1, 1}) {
        if (brush.design.venue == Venue::Night) {
            for (const double height : {3.4, 4.3, 5.4})
                stringOfLights(brush, {0, 5}, {side * 9, height}, 0.6);
            continue;
        }
        spotlight(brush, {side * 4.8, 5.4}, {side * 0.6, 0});
        spotlight(brush, {side * 2.4, 5.4}, {side * 3.6, 0});
        if (brush.design.chinese()) {
            for (const auto& [x, y] : {std::pair{2.7, 4.1}, {3.5, 3.6}, {4.3, 4.0}, {5.2, 3.3}, {6.2, 3.9}})
                lantern(brush, {side * x, y}, brush.between(0.2, 0.3));
        } else if (brush.design.set != Set::Crescent) {
            chandelier(brush, {side * 3.6, 4}, 0.48);
            chandelier(brush, {side * 5.6, 3.7}, 0.4);
        }
    }
}

QColor aisleColour(const Design& design) {
    if (design.daylight())
        return 0xFFFAF0;
    return mix(design.palette.backdrop, design.palette.light, design.chinese() ? 0.12 : 0.5);
}

std::vector<Furnishing> furnishings(const Design& design, double length) {
    const auto bed = [](Brush& brush) {
        if (!brush.design.daylight())
            candle(brush, {brush.between(-0.3, 0.3), 0}, 0.75);
        flowerBed(brush, 0, 0.3, 0.24);
    };
    const auto seats = [](Brush& brush) {
        for (const double x : {-0.85, -0.28, 0.28, 0.85})
            chair(brush, x);
    };
    std::vector<Furnishing> all;
    // A length of 5 gives rows at 1.6, 2.9 and 4.2; one of 1.6 or less gives an empty list. Seats
    // and tables begin with row 2, and in a hall the odd rows get none, so tables are 2.6 apart.
    for (int row = 0; 1.6 + row * 1.3 < length; ++row) {
        const double depth = 1.6 + row * 1.3;
        for (const double side : {-1, 1}) {
            if (design.venue != Venue::Hall && row >= 2)
                all.push_back({{side * 2.9, depth - 0.1}, seats});
            else if (design.venue == Venue::Hall && row % 2 == 0 && row >= 2)
                all.push_back({{side * 3.4, depth - 0.1}, guestTable});
            all.push_back({{side * (aisleHalfWidth + 0.42), depth}, bed});
        }
    }
    return all;
}

} // namespace tavo::services::art
