/*
 * Connects the controls of each kind of block to its content and to the page that owns it. Arrows
 * and deletion are passed to the page, which keeps the order. Every edit ends in contentChanged,
 * which refreshes the block's own error mark and then has the page decide again whether sharing is
 * possible.
 */
#include "share/content_blocks.h"

#include "share/content_share_page.h"

namespace tavo {
namespace {

/// `tile` is a template's `PickedPicture`.
void showPicked(const ui::Image& tile, const 素材缓存& item) {
    tile.setPicture(item.封面图);
    tile.set("kind", nameOf(item.素材类型));
}

} // namespace

基础分享3大集::基础分享3大集(档期内容分享页面& page, const QString& templatePath)
    : Component(page.Content, templatePath), 分享主页面(page) {
    向上.onClick([this] { 分享主页面.move(*this, -1); });
    向下.onClick([this] { 分享主页面.move(*this, +1); });
    删除.onClick([this] {
        设备硬件调用::确认弹窗_双("确认删除", "删除该组合？", "删除", "取消",
                                  guard([this] { 分享主页面.执行删除(*this); }));
    });
}

bool 基础分享3大集::有错误() const {
    const ComposedBlock block = content();
    // A caption may stay empty: blocks with pictures are judged by their media alone.
    return block.kind == Share::KindEnum::文字 ? block.text.isEmpty() : block.media.empty();
}

void 基础分享3大集::检查方向按钮可用性(bool first, bool last) {
    向上.setVisible(!first);
    向下.setVisible(!last);
}

void 基础分享3大集::contentChanged() {
    错误提示.setVisible(有错误());
    分享主页面.检查去分享是否可用();
}

文字集合::文字集合(档期内容分享页面& page) : 基础分享3大集(page, "分享方案/文字模板") {
    文字输入.onChanged([this](const QString&) { contentChanged(); });
}

图文集合::图文集合(档期内容分享页面& page) : 基础分享3大集(page, "分享方案/图文模板") {
    进入选图btn.onClick(
        [this] { 分享主页面.打开档期下likeAnd设计图选择(1, guard([this](const 素材缓存& s) { 设置图片(s); })); });
}

void 图文集合::设置图片(const 素材缓存& s) {
    // Replaces the earlier choice, so the block never holds more than one picture.
    picked_ = {s};
    showPicked(图片, s);
    contentChanged();
}

图集集合::图集集合(档期内容分享页面& page) : 基础分享3大集(page, "分享方案/图集模板") {
    添加.onClick([this] {
        分享主页面.打开档期下likeAnd设计图选择(档期内容分享页面::最大照片数量,
                                               guard([this](const 素材缓存& s) { 创建图片(s); }));
    });
}

ComposedBlock 图集集合::content() const {
    ComposedBlock block{.kind = Share::KindEnum::组合的};
    for (const auto& [tile, item] : 图集组)
        block.media.push_back(item);
    return block;
}

void 图集集合::创建图片(const 素材缓存& s) {
    const ui::Item tile = grid_.stamp("内容模板");
    // The new entry is not in the list yet, so its size is the index just past the last tile.
    tile.setIndex(static_cast<int>(图集组.size()));
    showPicked(tile, s);
    ui::Button(tile.child("删除")).onClick([this, tile] {
        // Found by the tile and not by an index, since earlier deletions shift the positions.
        std::erase_if(图集组, [&](const auto& entry) { return entry.first == tile; });
        tile.destroy();
        contentChanged();
    });
    图集组.emplace_back(tile, s);
    contentChanged();
}

} // namespace tavo
