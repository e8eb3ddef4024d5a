/*
 * Builds arrangements from random spots, each with a position and a direction in which foliage
 * leaves it. cluster, garland and flowerBed differ in how they scatter those spots; arrange then
 * paints foliage, heads and loose dots over them. Flower heads come from a sprite cache kept in
 * the brush, while leaves, sprigs and spires are drawn directly. Randomness comes from the brush
 * as well, so a change in the number or order of draws alters what is painted afterwards.
 */
#include "services/demo/art/flowers.h"

#include <bit>
#include <cmath>

namespace tavo::services::art {
namespace {

// One hydrangea and two roses, of 17 and 27 petals; spriteOf splits its kind by this number.
constexpr int species = 3;
constexpr double goldenAngle = 137.508;

/// The colour deep between the petals: darker and more saturated, never grey.
QColor deepened(const QColor& colour) {
    // A colour without saturation has no usable hue, so near-whites borrow a warm one.
    const bool white = colour.hsvSaturationF() < 0.06F;
    return QColor::fromHsvF(white ? 0.11F : colour.hsvHueF(), std::min(1.0F, colour.hsvSaturationF() * 1.35F + 0.16F),
                            colour.valueF() * 0.76F);
}

// Petals shrink from a radius of 1 towards 0.14 and are painted from the outside in, so that the
// inner ones overlap the outer ones. Turning by the golden angle keeps them from lining up.
void paintRose(Brush& brush, const QColor& colour, int petals) {
    for (int petal = 0; petal < petals; ++petal) {
        const double size = std::lerp(1.0, 0.14, std::pow(double(petal) / petals, 1.15));
        QRadialGradient shading({0, 0}, size);
        shading.setStops({{0.3, deepened(colour)}, {0.76, colour}, {1, mix(colour, Qt::white, 0.3)}});
        brush.save();
        brush.rotate(petal * goldenAngle);
        // This darker oval reaches 1.03 of the size and the petal above it 0.98, which leaves a
        // thin shadow along the edge.
        brush.oval({size * 0.55, 0}, size * 0.48, size * 0.6, faded(deepened(colour), 0.4));
        brush.oval({size * 0.52, 0}, size * 0.46, size * 0.57, shading);
        brush.restore();
    }
}

void paintHydrangea(Brush& brush, const QColor& colour) {
    brush.disc({}, 0.88, mix(colour, deepened(colour), 0.8));
    for (int floret = 33; floret >= 0; --floret) {
        // The square root spreads the florets evenly over the area. Counting down puts the middle
        // ones on top, and the tone deepens towards the rim by up to 0.3.
        const QPointF centre = polar(0.82 * std::sqrt(floret / 33.0), floret * goldenAngle);
        const QColor tone = mix(colour, deepened(colour), brush.between(-0.15, 0.15) + floret / 110.0);
        for (int petal = 0; petal < 4; ++petal)
            brush.disc(centre + polar(0.09, floret * 31 + petal * 90), 0.085, tone);
        brush.disc(centre, 0.025, deepened(colour));
    }
}

/// Heads are painted once for each size and then stamped: a scene has thousands.
const QImage& spriteOf(Brush& brush, int kind, int pixels) {
    // A missing key inserts a null image, which marks it as not yet painted. References into a map
    // survive later insertions, so the returned one stays valid.
    QImage& sprite = brush.sprites[{kind, pixels}];
    if (!sprite.isNull())
        return sprite;
    sprite = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    Brush small(sprite, brush.design);
    // A head of radius 1 fills the sprite up to 1.3 units from its centre, which leaves room for
    // the soft shadow at 1.24. The factor 2.6 must match the one in flower.
    small.standAt(QPointF(pixels, pixels) / 2, pixels / 2.6);
    for (const double radius : {1.24, 1.14, 1.05})
        small.disc({}, radius, faded(brush.colours.shadow, 0.07));
    // Kind 7, for example, is bloom 2 and species 1: a rose with 17 petals.
    const QColor colour = brush.colours.blooms[kind / species];
    if (kind % species == 0)
        paintHydrangea(small, colour);
    else
        paintRose(small, colour, kind % species == 1 ? 17 : 27);
    return sprite;
}

void flower(Brush& brush, QPointF centre, double radius) {
    const double side = radius * 2.6;
    // Rounding up to powers of two leaves five sizes, from 16 to 256, so a brush holds at most 60
    // sprites. A side of 52 pixels uses the 64 pixel sprite. The scale is read here because m11
    // would also contain the angle after the rotation below.
    const auto pixels = std::bit_ceil(unsigned(std::clamp(side * brush.transform().m11(), 16.0, 256.0)));
    const QImage& sprite = spriteOf(brush, brush.random.bounded(4 * species), int(pixels));
    const QTransform flat = brush.transform();
    brush.translate(centre);
    brush.rotate(brush.between(0, 360));
    // The squash applies before the turn, so heads seem to tilt in random directions.
    brush.scale(1, brush.between(0.82, 1));
    brush.drawImage(QRectF(-side / 2, -side / 2, side, side), sprite);
    brush.setTransform(flat);
}

QColor anyGreen(Brush& brush) {
    // Two thirds of the greens lean towards shadow, by up to a half, and the rest towards light,
    // by up to a quarter.
    const double tone = brush.between(-0.5, 0.25);
    return mix(brush.colours.leaf, tone < 0 ? brush.colours.shadow : brush.colours.light, std::abs(tone));
}

void sprig(Brush& brush, QPointF stem, double length, double degrees) {
    const QColor green = anyGreen(brush);
    const double bend = brush.between(-9, 9);
    for (int pair = 0; pair < 5; ++pair, degrees += bend) {
        const QPointF next = stem + polar(length / 5, degrees);
        brush.line(stem, next, length / 70, green);
        stem = next;
        for (const double side : {-42, 42})
            leaf(brush, stem, length * (0.3 - pair * 0.03), degrees + side, green);
    }
}

void spire(Brush& brush, QPointF foot, double height) {
    const QColor colour = brush.anyBloom();
    const QPointF rise = polar(height, brush.between(78, 102));
    brush.line(foot, foot + rise, 0.012, QColor(brush.colours.leaf));
    // The lowest 45 percent of the stem stays bare, and the blossom narrows towards the tip.
    for (double along = 0.45; along < 1; along += 0.022) {
        const double girth = 0.012 + 0.085 * (1 - along);
        brush.disc(foot + rise * along + QPointF(brush.between(-girth, girth), 0), girth * 0.6,
                   mix(colour, deepened(colour), brush.between(-0.2, 0.6)));
    }
}

/// A place for a flower, and the way that foliage grows from it.
struct Spot {
    QPointF at;
    // In degrees, as polar and leaf take them.
    double outwards;
};

// Separate passes keep foliage from covering heads. Within a pass later spots cover earlier ones,
// so callers choose what lies on top by the order of the spots.
void arrange(Brush& brush, const std::vector<Spot>& spots, double head) {
    for (const Spot& spot : spots) {
        if (brush.between(0, 1) < 0.3)
            sprig(brush, spot.at, head * brush.between(2.4, 4.6), spot.outwards + brush.between(-30, 30));
        leaf(brush, spot.at, head * brush.between(1.7, 2.5), spot.outwards + brush.between(-70, 70), anyGreen(brush));
    }
    for (const Spot& spot : spots)
        flower(brush, spot.at, head * brush.between(0.6, 1.2));
    for (const Spot& spot : spots) {
        brush.disc(spot.at + polar(head * brush.between(1, 2.4), spot.outwards + brush.between(-50, 50)),
                   head * brush.between(0.05, 0.12), mix(brush.anyBloom(), Qt::white, 0.4));
    }
}

} // namespace

void leaf(Brush& brush, QPointF stem, double length, double degrees, const QColor& colour) {
    const QPointF along = polar(length, degrees);
    // A quadratic curve reaches half as far as its control point, so a leaf is about 0.38 of its
    // length wide.
    const QPointF side = polar(length * 0.38, degrees + 90);
    QPainterPath path(stem);
    path.quadTo(stem + along * 0.45 + side, stem + along);
    path.quadTo(stem + along * 0.45 - side, stem);
    brush.fillPath(path, colour);
}

void cluster(Brush& brush, QPointF centre, double width, double height, double head) {
    // Width and height are half extents. A flower stand's 0.3 by 0.2 with heads of 0.08 gives 3 +
    // 15 = 18 flowers; the 3 keeps tiny clusters from being empty.
    const int count = 3 + int(1.7 * width * height / (head * head));
    std::vector<Spot> spots;
    // Runs from the rim inwards, so the middle heads end up in front.
    for (int place = count; place > 0; --place) {
        const double degrees = place * goldenAngle + brush.between(-12, 12);
        const QPointF unit = polar(std::sqrt((place - 0.5) / count), degrees);
        spots.push_back({centre + QPointF(unit.x() * width, unit.y() * height), degrees});
    }
    arrange(brush, spots, head);
}

void garland(Brush& brush, const QPainterPath& path, double from, double to, double thickness) {
    constexpr double head = 0.1;
    // The path is sampled just 32 times, because measuring it anew for every flower would be slow.
    std::array<QPointF, 32> course;
    for (size_t step = 0; step < course.size(); ++step)
        course[step] = path.pointAtPercent(std::lerp(from, to, double(step) / (course.size() - 1)));
    // The count follows length and thickness. `from` must not exceed `to`, as a negative count
    // cannot become a size.
    std::vector<Spot> spots(size_t(path.length() * (to - from) * thickness * 105));
    for (Spot& spot : spots) {
        const double along = brush.between(0, 1);
        const double reach = thickness * (0.2 + 0.8 * std::sin(along * pi)) * (0.85 + 0.25 * std::sin(along * 17));
        spot.outwards = brush.between(0, 360);
        // `along` stays below 1, so the index ends at 31.
        spot.at = course[size_t(along * course.size())] + polar(reach * std::sqrt(brush.between(0, 1)), spot.outwards);
    }
    arrange(brush, spots, head);
}

void flowerBed(Brush& brush, double x, double width, double height) {
    constexpr double head = 0.085;
    brush.haze({x, 0}, width * 1.6, 0.16, faded(brush.colours.shadow, 0.7));
    // Spires come first, so that the flowers hide their feet.
    for (int count = int(width * 9); count > 0; --count)
        spire(brush, {x + brush.between(-0.7, 0.7) * width, 0.1}, height * brush.between(1.2, 1.7) + 0.15);
    std::vector<Spot> spots(size_t(width * height * 135));
    for (Spot& spot : spots) {
        spot.outwards = brush.between(0, 180);
        const QPointF unit = polar(std::sqrt(brush.between(0, 1)), spot.outwards);
        spot.at = {x + unit.x() * width, 0.07 + unit.y() * height};
    }
    arrange(brush, spots, head);
}

void hangingBlossom(Brush& brush, double left, double right, double top, double length) {
    for (double x = left; x < right; x += brush.between(0.05, 0.13)) {
        const QColor colour = brush.anyBloom();
        // Trails are longest at both sides and shrink to 0.55 of that in the middle, which forms
        // an arch.
        const double drop =
            length * brush.between(0.35, 1) * (0.55 + 0.45 * std::abs(2 * (x - left) / (right - left) - 1));
        for (double down = 0; down < drop; down += 0.03) {
            const double girth = 0.01 + 0.045 * (1 - down / drop);
            brush.disc({x + brush.between(-girth, girth), top - down}, girth * 0.75,
                       mix(colour, deepened(colour), brush.between(-0.2, 0.7)));
        }
    }
}

} // namespace tavo::services::art
