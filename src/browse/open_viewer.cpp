/*
 * Maps an item's kind to its viewer page; pictures are the fallback for other kinds, and the video
 * viewer is given no index.
 */
#include "browse/open_viewer.h"

#include "browse/panorama_viewer.h"
#include "browse/picture_viewer.h"
#include "browse/video_viewer.h"

namespace tavo {

UiBase& openViewer(const PlanItem& item, const Likes& likes) {
    if (item.kind == 查看素材类型::全景图)
        return openPage<全景放大预览>(item.plan, item.index, likes);
    if (item.kind == 查看素材类型::视频)
        return openPage<视频放大预览>(item.plan, likes);
    return openPage<图片放大预览>(item.plan, item.index, likes);
}

} // namespace tavo
