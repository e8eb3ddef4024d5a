/*
 * Fills a card from the plan its owner lists at the row, and loads the cover through the home
 * page's cache, whichever list the card is in. The loaded cover is passed on to the preview and
 * share pages.
 */
#include "browse/plan_cell.h"

#include "browse/home_page.h"
#include "browse/plan_preview.h"
#include "data/game_manager.h"
#include "share/plan_share_page.h"

namespace tavo {

方案展示cell::方案展示cell(const ui::Item& parent, const i接口_获取List当前查看方案& owner)
    : Cell(parent, "主页/方案展示cell"), 用来获取方案列表Index(owner) {
    方案按钮.onClick([this] { 方案按钮调用(); });
    分享.onClick([this] { 分享调用(); });
}

void 方案展示cell::ScrollCellIndex(int idx) {
    分享.setVisible(!GameManager::预览模式());
    root().set("scale", 0.88);
    root().animate("scale", 1, 380ms);

    fa_方案信息类 = 用来获取方案列表Index.Get当前查看方案(idx);
    Text.setText(fa_方案信息类->名称);
    // A reused card would otherwise show the previous plan's cover until the new one arrives.
    R.setPicture({});
    binding().start(加载封面图());
}

Task<> 方案展示cell::加载封面图() {
    const MediaPath cover = fa_方案信息类->返回完整路径_封面();
    root().setName(cover.url);
    R.setPicture(co_await UIManager::Sl实例->主页看图->_1主页图片缓存.load(cover));
}

// Without a cover, a tap rebinds the row instead of opening the preview.
void 方案展示cell::方案按钮调用() {
    if (R.picture().isNull())
        rebind();
    else
        openPage<方案预览>(fa_方案信息类, R.picture(), true);
}

void 方案展示cell::分享调用() {
    openPage<单方案分享页面>(R.picture(), fa_方案信息类);
}

} // namespace tavo
