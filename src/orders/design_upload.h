// Adds picked files to a schedule's design.
#pragma once

#include "orders/design_files.h"

namespace tavo {

struct DesignUpload {
    QString scheduleCode;
    查看素材类型 kind = 查看素材类型::图片;
    QStringList files;
    Picture cover; ///< Of a video.
};

/// Uploads the files in order behind an overlay, up to the first that fails. Those that arrived are saved in the
/// schedule and `saved` runs; only then is a failure reported. It goes on whichever page closes.
void uploadDesign(DesignUpload upload, Action saved);

} // namespace tavo
