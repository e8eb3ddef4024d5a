/*
 * Shows one visit's likes as a grid whose cells load their thumbnails as they are bound. Full
 * pictures that come up during loading may enter a shared pool, from which this view removes its
 * own entries when destroyed. Tapping a cell opens the viewer, and closing that reads the record
 * again, since likes may have changed.
 */
#include "browse/visit_view.h"

#include "browse/like_thumbnail.h"
#include "browse/media_tile.h"
#include "browse/open_viewer.h"
#include "data/game_manager.h"
#include "platform/log.h"
#include "shell/plan_pictures.h"
#include "shell/ui_base.h"

#include <QFileInfo>

namespace tavo {
namespace {

QString panoramaName(like& liked) {
    if (liked.内容类型 != 查看素材类型::全景图)
        return {};
    // Strips the extension and the fixed prefix: for a plan named A, "全景图_A_1.jpg" shows as "1".
    return QFileInfo(liked.返回完整路径_源文件().local).completeBaseName().remove("全景图_" + liked.方案名 + "_");
}

} // namespace

class browsingHistory::喜欢的某张图片Cell : public MediaTile {
public:
    喜欢的某张图片Cell(const ui::Item& parent, browsingHistory* view) : MediaTile(parent), Bh(*view) {
        自身btn.onClick([this] {
            // A cell whose picture has not arrived, or could not be had, does not open.
            if (!缩略图.picture().isNull())
                Bh.进入btn详情查看图(*liked_);
        });
    }

private:
    void ScrollCellIndex(int idx) override {
        liked_ = Bh.返回Likes元素(idx);
        // An index without a like still resets the tile, so a reused cell does not keep its former
        // content.
        if (!liked_)
            return reset(查看素材类型::图片);
        reset(liked_->内容类型, panoramaName(*liked_));
        binding().start([this]() -> Task<> { 缩略图.setPicture(co_await Bh.创建缩略图(liked_)); });
    }

    browsingHistory& Bh;
    std::shared_ptr<like> liked_;
};

browsingHistory::browsingHistory(const ui::Item& view) : Component(view) {
    滚动条.setCells<喜欢的某张图片Cell>(this);
}

void browsingHistory::初始化(std::shared_ptr<浏览记录> ll) {
    lljl = std::move(ll);
    Timetext.setText(lljl ? lljl->浏览时间.toString("yyyy-MM-dd HH:mm:ss") : "");
    滚动条.refill(likeCount());
}

void browsingHistory::刷新() {
    // Looks the record up by its code instead of keeping the old object. Should the lookup give
    // null, the count becomes 0 and the grid empties.
    if (lljl)
        lljl = saveInfo().总浏览记录.find(lljl->code());
    滚动条.refresh(likeCount());
}

void browsingHistory::onDestroy() {
    // Only what this view added is taken out; pictures pooled by others stay.
    for (const PlanItem& item : 记录缓存池)
        方案的缓存池::方案图池删除图(*item.plan, item.kind, item.index);
}

std::shared_ptr<like> browsingHistory::返回Likes元素(int i) const {
    // With no record the count is 0, so every index from 0 up ends in the log and a null result.
    if (i < likeCount())
        return lljl->喜欢[i];
    logError("I={0} 不正确！", i);
    return nullptr;
}

Task<Picture> browsingHistory::创建缩略图(const std::shared_ptr<like>& liked) {
    const PlanItem item{liked->得到方案信息类(), liked->内容类型, liked->内容索引};
    // The callback holds the item by value, as it may run after this function has returned. An
    // item is recorded only if the pool accepted it, which onDestroy relies on.
    return likeThumbnail(liked, &UI缩略图缓存, thumbnailArea, [this, item](const Picture& full) {
        // A panorama's thumbnail is the plan's cover, which the viewer must not take for the panorama.
        if (item.kind != 查看素材类型::全景图 && 方案的缓存池::方案图入池(full, *item.plan, item.kind, item.index))
            记录缓存池.push_back(item);
    });
}

void browsingHistory::进入btn详情查看图(like& liked) {
    const PlanItem item{liked.得到方案信息类(), liked.内容类型, liked.内容索引};
    // The range test depends on the order of the enum's values. A like whose plan is gone has a
    // null plan and opens nothing.
    if (item.plan && item.kind >= 查看素材类型::图片 && item.kind <= 查看素材类型::视频)
        openViewer(item, Likes::ofVisit(*lljl)).Add添加返回回调(lifetime(), [this] { 刷新(); });
}

} // namespace tavo
