#include "browse/open_viewer.h"

#include "browse/picture_viewer.h"

namespace tavo {

UiBase& openViewer(const PlanItem& item, const Likes& likes) {
    return openPage<图片放大预览>(item.plan, item.index, likes);
}

} // namespace tavo
