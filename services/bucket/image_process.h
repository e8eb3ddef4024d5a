// The picture processing that an address asks for with "?x-oss-process=image/…".
#pragma once

#include <QByteArray>
#include <QString>

namespace tavo::services {

/// Applies steps such as "image/resize,w_850/quality,q_90/format,jpg" to an encoded picture. A suffix that was appended
/// to another runs after it. Pictures always come out upright and are never enlarged. Throws `Error` for an unknown
/// step, a value out of range or bytes that are no picture.
QByteArray processImage(const QByteArray& encoded, const QString& process);

} // namespace tavo::services
