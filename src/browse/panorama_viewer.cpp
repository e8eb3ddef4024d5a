/*
 * Steps through a plan's panoramas while keeping just the current one in the shared pool. Each
 * step drops the old picture, moves the index, updates buttons, page number and heart, and starts
 * a load that takes the pooled picture or downloads and pools it. The player shows the result.
 */
#include "browse/panorama_viewer.h"

#include "browse/home_page.h"
#include "link/media_transfer.h"
#include "platform/error.h"
#include "platform/log.h"
#include "shell/plan_pictures.h"

namespace tavo {
namespace {

constexpr auto 全景图 = 查看素材类型::全景图;

QPointF centreOf(const ui::Item& item) {
    return item.geometry().center();
}

} // namespace

全景放大预览::全景放大预览(std::shared_ptr<方案信息类> f, int 索引, Likes likes)
    : UiBase("方案预览/全景图放大", Kind::Viewer),
      点赞心(child("点赞心"), root(), likes.alsoInPreviewMode(), [this] { return centreOf(child("点赞心")); }),
      Fa(std::move(f)),
      当前索引(索引) {
    UIManager::Sl实例->主页看图->_1主页图片缓存.清空缓存图();
    上一张.onClick([this] { 切换上一张(); });
    下一张.onClick([this] { 切换下一张(); });
    全景操作员.双击回调.listen(lifetime(), [this](QPointF point) { 点赞心.likeAt(point); });
    show();
}

// The load is ended before the picture is dropped, so that a late download cannot put it back into
// the pool.
void 全景放大预览::onDestroy() {
    loading_.end();
    删除本张图节约内存();
}

void 全景放大预览::step(int by) {
    // Must precede the change of `当前索引`, which names the picture to drop.
    删除本张图节约内存();
    当前索引 += by;
    show();
}

// These buttons are what keeps `step` within range. At index 2 of 3, the next button is disabled
// because 3 < 3 is false, and the label reads "3 / 3".
void 全景放大预览::检查上下张可用状态() const {
    const qsizetype count = Fa->Get全景集().size();
    上一张.setEnabled(当前索引 > 0);
    下一张.setEnabled(当前索引 + 1 < count);
    页码.setText(format("{0} / {1}", 当前索引 + 1, count));
}

void 全景放大预览::show() {
    检查上下张可用状态();
    点赞心.show({Fa, 全景图, 当前索引});
    loading_.reset();
    loading_.start(加载图片并切换至索引());
}

Task<> 全景放大预览::加载图片并切换至索引() {
    全景操作员.beginLoading();
    Picture loaded;
    try {
        loaded = co_await picture();
    } catch (const std::exception& error) {
        logError(messageOf(error));
    }
    // Also reached after a failed load, with a null picture, so the player leaves its loading
    // state and shows the placeholder.
    全景操作员.初始化(loaded);
}

Task<Picture> 全景放大预览::picture() const {
    if (Picture pooled = 方案的缓存池::方案图池提取图片(*Fa, 全景图, 当前索引); !pooled.isNull())
        co_return pooled;
    const MediaPath path = Fa->返回完整路径_源文件(全景图, 当前索引);
    const Picture loaded = co_await 文件网络传输::下载图片并保存(path.url, path.local);
    // A failure to pool is only logged; the picture is still returned and shown.
    if (!方案的缓存池::方案图入池(loaded, *Fa, 全景图, 当前索引))
        logError("图片入池失败");
    co_return loaded;
}

void 全景放大预览::删除本张图节约内存() const {
    方案的缓存池::方案图池删除图(*Fa, 全景图, 当前索引);
}

} // namespace tavo
