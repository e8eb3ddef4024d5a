// Where a picture may lie under the crop frame. Places are in canvas units from the frame's top left corner.
#pragma once

#include "platform/picture.h"

namespace tavo::crop {

/// The output's shape, fitted into a square of 370.
QSize frameFor(QSize output);

/// Centred, and a fifth larger than it takes to cover the frame.
QRectF firstPlace(QSize picture, QSize frame);

/// Moved as little as it takes to cover the frame.
QRectF keptOver(QRectF place, QSize frame);

/// The place itself if it covers the frame; otherwise the smallest that does, from the frame's corner.
QRectF settled(const QRectF& place, QSize frame);

/// What the frame shows, taken from the picture's own pixels. Slow: call it on a worker.
Picture cut(const Picture& picture, const QRectF& place, QSize frame, QSize output);

} // namespace tavo::crop
