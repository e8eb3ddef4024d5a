// Decodes pictures by their content, scales them and encodes them as JPEG.
#pragma once

#include "platform/task.h"

#include <QImage>

namespace tavo {

/// Copies share their pixels. A null picture stands for none.
using Picture = QImage;

/// The picture that the bytes hold (JPEG, PNG, WebP, HEIC and others), turned upright; null when they hold none.
/// With a `bound`, a larger picture is shrunk to fit it. Slow: call it on a worker.
Picture decodePicture(const QByteArray& bytes, QSize bound = {});

/// The same for a file, whatever its name says; null when it cannot be read.
Picture readPicture(const QString& path, QSize bound = {});

/// `readPicture` on a worker.
Task<Picture> loadPicture(QString path, QSize bound = {});

/// Redrawn at exactly this size, each side at least 1.
Picture resized(const Picture& picture, QSize size);

/// Shrunk to fit the bound, keeping its aspect. A smaller picture, or an empty bound, changes nothing.
Picture fitted(const Picture& picture, QSize bound);

/// What is transparent becomes white. Throws for a null picture.
QByteArray encodeJpeg(const Picture& picture, int quality = 85);

/// Encodes and writes on a worker, making the folder if need be. Throws on failure.
Task<> saveJpeg(Picture picture, QString path, int quality = 85);

} // namespace tavo
