// Where a schedule's design pictures, panoramas and videos are kept, and how they get there and go.
#pragma once

#include "data/schedule_parts.h"
#include "platform/picture.h"

namespace tavo {

using DesignItem = 设计图集::设计图类型与路径;

/// Empty unless the path is the schedule's code, "/" and one file name: a peer may have written it.
MediaPath designFile(const QString& scheduleCode, const QString& 路径);

/// The picture that stands for the item: the file itself, or a video's cover. Empty as above.
MediaPath designThumbnailFile(const QString& scheduleCode, const DesignItem& item);

/// Copies the file into the schedule's folder and uploads it as the item, a video with its cover. Never throws.
Task<bool> storeDesignFile(QString scheduleCode, DesignItem item, QString source, Picture cover,
                           std::function<void(double percent)> progress);

/// From storage, and a little later from the device.
void removeDesignFile(const QString& scheduleCode, const DesignItem& item);

} // namespace tavo
