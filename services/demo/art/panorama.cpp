/*
 * Paints an equirectangular picture in which x is the bearing and y the angle from the zenith.
 * Sphere turns a place on the floor into a pixel and a scale, so that flat props can be stood
 * around the viewer. The right half of the room is painted first and mirrored onto the left; the
 * stage and the furnishings follow, since mirroring would overwrite them.
 */
#include "services/demo/art/photos.h"
#include "services/demo/art/props.h"
#include "services/demo/art/sets.h"
#include "services/demo/art/venues.h"

#include <cmath>

namespace tavo::services::art {
namespace {

/// The room is round, with the viewer in its middle.
constexpr double roomRadius = 6.6;

/// Stands flats around the viewer. Bearings are radians to the right of the stage.
struct Sphere {
    double width;

    double pixelsPerRadian() const { return width / (2 * pi); }

    // Bearing 0 falls in the middle column. Distance 0 is straight down and lands on the bottom
    // edge, while far ground approaches the horizon at half height.
    QPointF groundAt(double bearing, double distance) const {
        return QPointF(pi + bearing, pi / 2 + std::atan2(eyeHeight, distance)) * pixelsPerRadian();
    }

    void stand(Brush& brush, double bearing, double distance) const {
        brush.standAt(groundAt(bearing, distance), pixelsPerRadian() / std::hypot(distance, eyeHeight));
    }
};

void paintAisle(Brush& brush, const Sphere& sphere) {
    QPolygonF outline{sphere.groundAt(pi, 0), sphere.groundAt(0, 0)};
    for (int step = 0; step <= 360; ++step) {
        const double bearing = step * pi / 360;
        // A straight edge lies at half width / sin(bearing) from the viewer. The limit ends the
        // aisle at the wall and prevents a division by zero straight ahead and behind.
        outline << sphere.groundAt(bearing, aisleHalfWidth / std::max(std::sin(bearing), aisleHalfWidth / roomRadius));
    }
    brush.resetTransform();
    const QColor colour = aisleColour(brush.design);
    brush.shape(outline, gradient(sphere.groundAt(0, roomRadius), sphere.groundAt(0, 0),
                                  {{0, colour}, {1, mix(colour, brush.colours.shadow, 0.14)}}));
    brush.setPen(QPen(QColor(brush.colours.metal), sphere.width / 1000));
    // Leaves out the first two points, which only close the shape along the bottom edge.
    brush.drawPolyline(outline.sliced(2));
    brush.setPen(Qt::NoPen);
    for (int petal = 0; petal < 500; ++petal) {
        const QPointF place = brush.within({0, -roomRadius, 1.3, 2 * roomRadius});
        const double distance = std::hypot(place.x(), place.y());
        // distance / slant is the cosine of the angle below the horizon, and eyeHeight / slant is
        // its sine.
        const double slant = std::hypot(distance, eyeHeight);
        sphere.stand(brush, std::atan2(place.x(), place.y()), distance);
        // The projection stretches what lies near the nadir, and the ground is foreshortened far away.
        brush.oval({}, 0.02 * slant / distance, 0.015 * eyeHeight / slant, brush.anyBloom());
    }
}

/// The left half of the room mirrors the right one, so the picture's two edges meet without a seam.
void paintRoom(Brush& brush, const QImage& image, const Sphere& sphere) {
    const QRect right(image.width() / 2, 0, image.width() / 2, image.height());
    sphere.stand(brush, 0, roomRadius);
    paintBackdrop(brush, brush.transform().inverted().mapRect(QRectF(right.adjusted(-2, -2, 2, 2))));
    for (const double bearing : {pi * 0.42, pi * 0.72}) {
        sphere.stand(brush, bearing, roomRadius);
        if (brush.design.venue == Venue::Hall)
            (brush.design.chinese() ? lantern : chandelier)(brush, {0, 3.9}, 0.5);
        for (const double x : {-1.2, 0.0, 1.2})
            flowerStand(brush, x, x == 0 ? 1.9 : 1.4);
    }
    paintAisle(brush, sphere);
    // The gate straddles the right edge: its outer half is clipped, and the mirrored copy supplies
    // it on the left.
    sphere.stand(brush, pi, roomRadius);
    paintGate(brush);
    brush.resetTransform();
    brush.drawImage(0, 0, image.copy(right).mirrored(true, false));
}

} // namespace

QImage panorama(const Design& design, int width) {
    QImage image(width, width / 2, QImage::Format_RGB32);
    Brush brush(image, design);
    const Sphere sphere{double(width)};
    paintRoom(brush, image, sphere);
    sphere.stand(brush, 0, roomRadius);
    brush.scale(1.15, 1.15);
    paintOverhead(brush);
    paintSet(brush);

    const auto distanceOf = [](const Furnishing& item) {
        // Places count y from the stage, and the viewer stands at y = roomRadius. An item at (1.5,
        // 8.6) is therefore 2 metres behind and 2.5 metres away.
        return std::hypot(item.place.x(), roomRadius - item.place.y());
    };
    std::vector<Furnishing> items = furnishings(design, 2 * roomRadius - 2);
    // Farthest first, so that nearer items cover those behind them.
    std::ranges::sort(items, std::greater(), distanceOf);
    for (const Furnishing& item : items) {
        sphere.stand(brush, std::atan2(item.place.x(), roomRadius - item.place.y()), distanceOf(item));
        item.paint(brush);
    }
    brush.end();
    return image;
}

} // namespace tavo::services::art
