// Decides whether a video plays from its local copy or streams, and makes the copy for the next time.
#pragma once

#include "data/plan.h"

#include <QUrl>

namespace tavo {

/// The local copy while the checksum in its ".Crc64" sidecar is the stored object's, or storage cannot be asked.
/// Otherwise as `streamAndKeep`.
Task<QUrl> verifiedVideoSource(MediaPath video);

/// Gives the video's address, and downloads it on behalf of the app unless that is under way. The local file appears
/// whole or not at all.
QUrl streamAndKeep(const MediaPath& video);

} // namespace tavo
