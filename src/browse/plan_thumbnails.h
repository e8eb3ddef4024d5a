// The small pictures that stand for a plan's media on its preview page.
#pragma once

#include "data/plan.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class PlanThumbnails {
public:
    PlanThumbnails(std::shared_ptr<方案信息类> plan, Picture cover)
        : plan_(std::move(plan)), cover_(std::move(cover)) {}

    /// The plan's cover stands for a panorama, and for a video whose own cover cannot be had. Null for a picture that
    /// cannot.
    Task<Picture> load(查看素材类型 kind, int index);

private:
    Task<Picture> shrunkPicture(int index);
    Task<Picture> 下载视频缩略图();

    std::shared_ptr<方案信息类> plan_;
    Picture cover_;
    UI缩略图缓存 cache_;
};

} // namespace tavo
