/*
 * Builds one zoomable page for each picture of the plan and starts all their downloads at once,
 * then jumps to the requested page. Page changes point the single like toggle and the page number
 * at the picture in view.
 */
#include "browse/picture_viewer.h"

#include "browse/like_heart.h"
#include "browse/zoom_page.h"
#include "shell/plan_pictures.h"

namespace tavo {

图片放大预览::图片放大预览(std::shared_ptr<方案信息类> fa, int 当前索引, Likes likes)
    : UiBase("方案预览/图片放大", Kind::Viewer),
      点赞(child("点赞"), root(), std::move(likes), [this] { return UI坐标(); }),
      Fa(std::move(fa)) {
    // With no pictures the opening jump is skipped, since `std::clamp` must not get an upper bound
    // of -1 below its lower bound of 0.
    const int count = static_cast<int>(Fa->Get图片集().size());
    for (int sx = 0; sx < count; ++sx)
        创建一个图片Zoom(sx);
    页码.setVisible(count > 1);
    滚动页面.pageChanged.listen(lifetime(), [this](int page) { 检测点赞(page); });
    // A like may name a picture that the plan has lost since.
    if (count > 0)
        滚动页面.goTo(std::clamp(当前索引, 0, count - 1), false);
}

void 图片放大预览::创建一个图片Zoom(int sx) {
    auto& page = ui::create<Tromble>(滚动页面);
    page.单机返回回调.listen(lifetime(), [this] { 返回按钮.click(); });
    if (点赞.允许点赞())
        page.双击回调.listen(lifetime(), [this](QPointF point) { 点赞.likeAt(point + aboveTheFinger); });
    page.start([&page, plan = Fa, sx]() -> Task<> { page.初始化图片(co_await 下载图片(plan, sx)); });
}

void 图片放大预览::检测点赞(int 当前) {
    点赞.show({Fa, 查看素材类型::图片, 当前});
    页码.setText(format("{0} / {1}", 当前 + 1, 滚动页面.pageCount()));
}

QPointF 图片放大预览::UI坐标() const {
    // The toggle's own heart starts 300 above the toggle's centre.
    return child("点赞").geometry().center() - QPointF(0, 300);
}

} // namespace tavo
