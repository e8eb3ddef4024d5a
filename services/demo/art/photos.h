// The demo's pictures of weddings. They need no display and no fonts, and may be made on any thread.
#pragma once

#include "services/demo/art/design.h"

#include <QImage>

namespace tavo::services::art {

enum class Shot { Stage, Aisle, Table, Welcome, Detail };

QImage photo(const Design& design, Shot shot, QSize size = {1200, 750});

/// The whole sphere around someone in the aisle, equirectangular, with the stage in the middle.
QImage panorama(const Design& design, int width = 3072);

/// A walk of a few seconds towards the stage, as MP4. Throws Error when ffmpeg fails.
QByteArray film(const Design& design);

/// A wreath around a heart, for logos.
QImage emblem(const Design& design);

/// A bouquet, for avatars.
QImage bouquet(const Design& design);

} // namespace tavo::services::art
