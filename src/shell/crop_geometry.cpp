/*
 * Pure geometry for the crop page: a first place, the limits for dragging, the place to settle in
 * after a pinch, and the final cut, which maps the frame back to pixels.
 */
#include "shell/crop_geometry.h"

#include <QPainter>

namespace tavo::crop {
namespace {

constexpr int frameSide = 370;
constexpr double firstMargin = 1.2;
/// A picture that was dragged up to an edge still covers the frame, whatever the rounding.
constexpr double slack = 1e-6;

QSizeF covering(QSizeF shape, QSize frame) {
    return shape.scaled(frame, Qt::KeepAspectRatioByExpanding);
}

} // namespace

QSize frameFor(QSize output) {
    // An output of 800x400 gives 370x185. The lower bound matters for thin shapes: 1000x1 would
    // come out with height 0.
    return output.scaled(frameSide, frameSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QRectF firstPlace(QSize picture, QSize frame) {
    QRectF place(QPointF(), picture.isEmpty() ? QSizeF(frame) : covering(picture, frame) * firstMargin);
    place.moveCenter(QRectF(QPointF(), frame).center());
    return place;
}

QRectF keptOver(QRectF place, QSize frame) {
    // With a frame 370 wide and a place 444 wide, x is held between -74 and 0. A place narrower
    // than the frame ends at 0.
    place.moveTo(std::min(0.0, std::max(place.x(), frame.width() - place.width())),
                 std::min(0.0, std::max(place.y(), frame.height() - place.height())));
    return place;
}

QRectF settled(const QRectF& place, QSize frame) {
    const bool covers = place.adjusted(-slack, -slack, slack, slack).contains(QRectF(QPointF(), frame));
    return covers ? place : QRectF(QPointF(), covering(place.size(), frame));
}

Picture cut(const Picture& picture, const QRectF& place, QSize frame, QSize output) {
    Picture result(output, QImage::Format_RGB32);
    result.fill(Qt::white);
    if (picture.isNull())
        return result;
    // Pixels per canvas unit: a picture 888 wide shown 444 wide gives 2, so with x at -37 the
    // window starts at pixel 74 and is 740 wide.
    const double pixels = picture.width() / place.width();
    const QRect window = QRectF(-place.topLeft() * pixels, QSizeF(frame) * pixels).toRect();
    // Rounding may leave the window empty or push it over the edge, hence the minimum of one pixel
    // and the clipping.
    const QRect within = QRect(window.topLeft(), window.size().expandedTo({1, 1})) & picture.rect();
    QPainter(&result).drawImage(result.rect(), resized(picture.copy(within), output));
    return result;
}

} // namespace tavo::crop
