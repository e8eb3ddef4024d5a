/*
 * Shows one item of the previewed plan as a row, loading its thumbnail through the page whenever
 * the row is bound. Taps go to the full-screen viewer or to the like toggle, and a like given here
 * makes the page refresh its likes.
 */
#include "browse/media_cell.h"

#include "browse/like_heart.h"
#include "browse/open_viewer.h"
#include "browse/plan_preview.h"

namespace tavo {
namespace {

constexpr Duration 双击延迟 = 350ms;

} // namespace

展示方案图::展示方案图(const ui::Item& parent, 方案预览& page, 查看素材类型 kind)
    : Cell(parent, "方案预览/展示方案图"),
      page_(page),
      素材类型(kind),
      点赞心(child("点赞效果/点赞心"), root(), page.Get点赞权限() ? Likes::ofCurrentVisit() : Likes::none()),
      taps_(root(), {.tap = [this](QPointF) { open(); },
                     .doubleTap = [this](QPointF point) { onDoubleTap(point); },
                     .doubleTapTime = 双击延迟}) {
    点赞心.changed.listen(lifetime(), [this](bool) { page_.刷新点赞(); });
    if (kind == 查看素材类型::全景图)
        全景图标 = Mask.add("方案预览/UI/全景图标");
    else if (kind == 查看素材类型::视频)
        Mask.add("方案预览/UI/视频图标");
}

void 展示方案图::ScrollCellIndex(int idx) {
    root().setName(format("{0}_{1}", nameOf(素材类型), idx));
    全景图标.setText(format("全景图 {0}", idx + 1));
    点赞心.show(item());
    binding().start(loadThumbnail());
}

Task<> 展示方案图::loadThumbnail() {
    // Clearing comes first because `设置图片` also hides the loading sign; the other way round, the
    // sign would vanish before the load began.
    设置图片({});
    加载中.show();
    设置图片(co_await page_.thumbnails().load(素材类型, row()));
}

void 展示方案图::设置图片(const QImage& T) {
    原图.setPicture(T);
    Mask.setVisible(!T.isNull());
    加载中.hide();
}

PlanItem 展示方案图::item() const {
    return {page_.plan(), 素材类型, row()};
}

void 展示方案图::open() {
    if (!ready())
        return;
    UiBase& viewer = openViewer(item(), Likes::ofCurrentVisit());
    // The callback hangs on the page's lifetime and captures only the page, so it does not depend
    // on this cell still existing when the viewer closes.
    viewer.Add添加返回回调(page_.lifetime(), [&page = page_] { page.刷新loop_scrollView(); });
}

// Where likes are not allowed, a double tap opens the item just as a single tap does.
void 展示方案图::onDoubleTap(QPointF point) {
    if (!点赞心.允许点赞())
        open();
    else if (ready())
        点赞心.likeAt(point + aboveTheFinger);
}

} // namespace tavo
