// Shows what one visitor liked on one visit to the storefront.
#pragma once

#include "platform/shared_tasks.h"
#include "share/visitor_log.h"
#include "shell/page.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 点赞记录详情页面 : public UiBase {
public:
    点赞记录详情页面(const StorefrontVisit& visit, const Picture& avatar);

private:
    friend class 点赞详情cell;

    /// Null when it cannot be had.
    Task<Picture> 获取图片(LikedItem item);

    std::vector<LikedItem> now点赞记录;
    UI缩略图缓存 点赞记录的图片;
    SharedTasks<Picture> downloads_;
    SharedTasks<void> planRequest_;

    ui::List 滚动页 = child("滚动页");
};

} // namespace tavo
