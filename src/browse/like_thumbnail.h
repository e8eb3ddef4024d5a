// The small picture that stands for a liked item.
#pragma once

#include "data/visit.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

inline constexpr QSizeF thumbnailArea{158, 128};

/// From the cache, which may be null; else cut from the pooled picture or from a download, and cached. `downloaded`
/// gets what a download brought, at full size. Null when the plan is gone or the picture cannot be had.
Task<Picture> likeThumbnail(std::shared_ptr<like> liked, UI缩略图缓存* cache, QSizeF area = thumbnailArea,
                            std::function<void(const Picture&)> downloaded = {});

} // namespace tavo
