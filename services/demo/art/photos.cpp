/*
 * Composes still pictures from the sets and props, seen through a simple perspective camera.
 * paintScene works from back to front: backdrop, aisle, set, reflection, then furnishings. Table
 * and welcome shots use a small blurred scene as background and put one sharp prop before it.
 * develop runs last in photo, so its lens effects cover everything. The emblem and the bouquet
 * skip the camera and place flowers directly.
 */
#include "services/demo/art/photos.h"

#include "services/demo/art/flowers.h"
#include "services/demo/art/props.h"
#include "services/demo/art/sets.h"
#include "services/demo/art/venues.h"

namespace tavo::services::art {
namespace {

/// Looks straight at the stage. Places are given as for a `Furnishing`.
struct Camera {
    QSizeF size;
    QPointF place;
    /// The focal length, and the horizon's distance from the top, in picture heights.
    double focal;
    double horizon;

    // Pixels per metre at a depth counted from the stage. The depth must stay below place.y, where
    // the camera stands. For the stage shot at 750 pixels high, depth 0 gives 1.55 * 750 / 9,
    // about 129.
    double scaleAt(double depth) const { return focal * size.height() / (place.y() - depth); }

    QPointF pixelOf(QPointF ground) const {
        const double scale = scaleAt(ground.y());
        return {size.width() / 2 + (ground.x() - place.x()) * scale, horizon * size.height() + eyeHeight * scale};
    }

    void stand(Brush& brush, QPointF ground) const { brush.standAt(pixelOf(ground), scaleAt(ground.y())); }
};

void paintAisle(Brush& brush, const Camera& camera) {
    // Stops short of the camera, where the scale would grow without bound.
    const double end = camera.place.y() - 1.5;
    const auto edge = [&](double side, double depth) { return camera.pixelOf({side * aisleHalfWidth, depth}); };
    const QColor colour = aisleColour(brush.design);
    brush.resetTransform();
    brush.shape({edge(-1, 0), edge(1, 0), edge(1, end), edge(-1, end)},
                gradient(camera.pixelOf({}), {camera.pixelOf({}).x(), camera.size.height()},
                         {{0, colour}, {1, mix(colour, brush.colours.shadow, brush.design.daylight() ? 0.05 : 0.3)}}));
    for (const double side : {-1, 1})
        brush.line(edge(side, 0), edge(side, end), camera.size.height() / 300, faded(brush.colours.metal, 0.8));
    for (int petal = 0; petal < 260; ++petal) {
        camera.stand(brush, brush.within({-1.3, 0.2, 2.6, end}));
        brush.oval({}, brush.between(0.012, 0.028), 0.008, brush.anyBloom());
    }
}

/// A polished floor mirrors all that has been painted above it.
void paintReflection(Brush& brush, const QImage& image, int floor) {
    // Takes no more rows than exist both above and below the floor line. With a height of 750 and
    // a floor at 600, rows 450 to 599 are flipped into 600 to 749.
    const int depth = std::min(image.height() - floor, floor);
    if (depth < 16)
        return;
    brush.resetTransform();
    brush.setOpacity(0.32);
    brush.drawImage(0, floor, blurred(image.copy(0, floor - depth, image.width(), depth).mirrored(), 5));
    brush.setOpacity(1);
}

void paintScene(Brush& brush, const QImage& image, const Camera& camera) {
    camera.stand(brush, {});
    paintBackdrop(brush, brush.transform().inverted().mapRect(QRectF(image.rect().adjusted(-2, -2, 2, 2))));
    paintOverhead(brush);
    if (!brush.design.daylight())
        brush.haze({}, 5.5, 0.9, faded(brush.colours.light, 0.3));
    paintAisle(brush, camera);
    // paintAisle leaves the brush at some petal, so it has to return to the stage.
    camera.stand(brush, {});
    paintSet(brush);
    // Comes before the furnishings, which therefore cover the reflection and do not appear in it.
    if (brush.design.venue == Venue::Hall)
        paintReflection(brush, image, qRound(camera.pixelOf({}).y()));
    // Nothing is sorted here, so overlaps follow the order in which furnishings returns its items.
    for (const Furnishing& furnishing : furnishings(brush.design, camera.place.y() - 2.2)) {
        camera.stand(brush, furnishing.place);
        // Skips an item when the box around its foot lies outside the picture, even if its upper
        // part would reach in.
        if (brush.transform().mapRect(QRectF(-1.2, 0, 2.4, 0.7)).intersects(image.rect()))
            furnishing.paint(brush);
    }
}

void paintOutOfFocus(Brush& brush, const QImage& image, Camera camera) {
    QImage small(image.size() / 4, image.format());
    Brush background(small, brush.design);
    // Focal length and horizon are shares of the height, so changing the size alone keeps the same
    // view at a quarter of the scale.
    camera.size = small.size();
    paintScene(background, small, camera);
    brush.drawImage(image.rect(), blurred(small, 4));
    for (int light = 0; light < 36; ++light) {
        brush.disc(brush.within(QRectF(0, 0, image.width(), image.height() * 0.6)),
                   image.height() * brush.between(0.012, 0.04), faded(brush.colours.light, brush.between(0.06, 0.28)));
    }
}

/// What a lens adds: highlights bleed, and the corners darken.
void develop(Brush& brush, const QImage& image) {
    brush.resetTransform();
    if (!brush.design.daylight()) {
        QImage highlights = image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Squaring twice gives the fourth power: 0.9 becomes about 0.66 but 0.5 only 0.06, so
        // little more than the lights is left to bleed.
        for (int pass = 0; pass < 2; ++pass) {
            // A copy, since the painter changes the image that it would otherwise read from.
            const QImage same = highlights.copy();
            QPainter squaring(&highlights);
            squaring.setCompositionMode(QPainter::CompositionMode_Multiply);
            squaring.drawImage(0, 0, same);
        }
        brush.setCompositionMode(QPainter::CompositionMode_Screen);
        brush.setOpacity(0.36);
        brush.drawImage(image.rect(), blurred(highlights, 7));
        // Both settings must be back to normal before the corners are darkened, as Screen can only
        // brighten.
        brush.setOpacity(1);
        brush.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    QRadialGradient corners(image.rect().center(), image.width() * 0.66);
    corners.setStops({{0.5, faded(brush.colours.shadow, 0)},
                      {1, faded(brush.colours.shadow, brush.design.daylight() ? 0.16 : 0.5)}});
    brush.fillRect(image.rect(), corners);
}

Camera cameraFor(Shot shot, QSizeF size) {
    switch (shot) {
    case Shot::Stage: return {size, {0, 9}, 1.55, 0.55};
    case Shot::Aisle: return {size, {0, 11.5}, 1.2, 0.48};
    case Shot::Table: return {size, {1.5, 9}, 1.6, 0.5};
    case Shot::Welcome: return {size, {-4.5, 10}, 1.3, 0.5};
    case Shot::Detail: break;
    }
    return {size, {-1.2, 5}, 1.45, 0.52};
}

} // namespace

QImage photo(const Design& design, Shot shot, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    Brush brush(image, design);
    const Camera camera = cameraFor(shot, size);
    if (shot == Shot::Table) {
        paintOutOfFocus(brush, image, camera);
        // One metre fills the picture's height, and the table's origin sits a fifth above the
        // bottom edge.
        brush.standAt({size.width() * 0.5, size.height() * 0.8}, size.height());
        laidTable(brush);
    } else if (shot == Shot::Welcome) {
        paintOutOfFocus(brush, image, camera);
        // The sign's foot lies just below the picture. At a height of 750 a metre takes 345
        // pixels, so the top of the 1.9 metre board is at about row 110.
        brush.standAt({size.width() * 0.46, size.height() * 1.02}, size.height() * 0.46);
        welcomeSign(brush);
    } else {
        paintScene(brush, image, camera);
    }
    develop(brush, image);
    // Painting must end before the image is handed out, while the brush still exists.
    brush.end();
    return image;
}

QImage emblem(const Design& design) {
    QImage image(320, 320, QImage::Format_RGB32);
    Brush brush(image, design);
    brush.fillRect(image.rect(), QColor(0xFFF7F2));
    brush.standAt({160, 160}, 105);
    QPainterPath wreath;
    wreath.addEllipse(QPointF(), 1, 1);
    brush.strokePath(wreath, QPen(QColor(0xD9AC5C), 0.03));
    // Shares of the circle run from its rightmost point over the top, so this garland covers the
    // upper right and the next one the lower left.
    garland(brush, wreath, 0.02, 0.24, 0.2);
    garland(brush, wreath, 0.48, 0.82, 0.22);
    brush.fillPath(heartOutline({}, 0.48), QColor(0xCF3F55));
    brush.end();
    return image;
}

QImage bouquet(const Design& design) {
    QImage image(200, 200, QImage::Format_RGB32);
    Brush brush(image, design);
    brush.fillRect(image.rect(), QColor(design.palette.backdrop));
    brush.standAt({100, 100}, 260);
    // The default head of 0.1 gives nine flowers here.
    cluster(brush, {}, 0.2, 0.2);
    brush.end();
    return image;
}

} // namespace tavo::services::art
