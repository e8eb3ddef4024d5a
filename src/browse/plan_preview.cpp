/*
 * Shows a plan's media as pager pages, one for each kind that has items, under a header that
 * collapses as the list scrolls. The constructor registers the lists, then jumps to the first
 * page. A tab tap moves the pager, and the pager's page event fills the list and computes how far
 * the header can collapse. Scrolling then updates that collapse directly. The list on the current
 * page supplies the numbers for both.
 */
#include "browse/plan_preview.h"

#include "browse/header_collapse.h"
#include "browse/media_cell.h"
#include "browse/plan_menu.h"
#include "browse/psd_page.h"
#include "data/game_manager.h"
#include "orders/front_desk_page.h"
#include "share/plan_share_page.h"
#include "shell/plan_pictures.h"

namespace tavo {

方案预览::方案预览(std::shared_ptr<方案信息类> Fa, const Picture& 顶部图, bool _允许点赞)
    : UiBase("方案预览/方案预览"), 当前展示方案(std::move(Fa)), 允许点赞(_允许点赞), thumbnails_(当前展示方案, 顶部图) {
    _顶部图.setPicture(顶部图);
    for (const char* title : {"_方案名text", "顶部方案名"})
        ui::Label(child(title)).setText(当前展示方案->名称);
    wireButtons();

    // The order of these calls fixes the page order. A plan with pictures and panoramas but no
    // video has pictures on page 0 and panoramas on page 1.
    addList(查看素材类型::图片, child("类型切换/图片"));
    addList(查看素材类型::视频, child("类型切换/视频"));
    addList(查看素材类型::全景图, child("类型切换/全景"));
    if (lists_.empty()) {
        child("内容区").stamp();
        return;
    }
    // Listening comes before the first jump, because showList is where a list gets its cells.
    手势滑动组件.页面变动回调.listen(lifetime(), [this](int page) { showList(page); });
    手势滑动组件.页面Jump(0, false);
}

void 方案预览::wireButtons() {
    分享.setVisible(!GameManager::预览模式());
    分享.onClick([this] { openPage<单方案分享页面>(_顶部图.picture(), 当前展示方案); });
    更多.setVisible(GameManager::Sl实例->Get企业编辑素材权限());
    更多.onClick([this] { 更多菜单(*this, 当前展示方案); });
    if (允许点赞 && 当前展示方案->isOfficial() && 当前展示方案->PSD价格 > 0) {
        PSD打印图 = child("类型切换").stamp();
        PSD打印图.onClick([this] { openPage<psd图查看>(当前展示方案); });
    }
}

void 方案预览::onShow() {
    刷新点赞();
}

void 方案预览::onDestroy() {
    方案的缓存池::release(*当前展示方案);
}

void 方案预览::addList(查看素材类型 kind, const ui::Toggle& tab) {
    const qsizetype count = 当前展示方案->items(kind).size();
    tab.setEnabled(count > 0);
    if (count == 0)
        return;

    // The size before the append is the index of the page about to be added.
    const int page = static_cast<int>(lists_.size());
    tab.onChanged([this, page](bool on) {
        if (on)
            手势滑动组件.页面Jump(page, true);
    });
    MediaList& media = lists_.emplace_back(kind, tab, 手势滑动组件.添加一页());
    media.list.setName(nameOf(kind) + "列表");
    media.list.setCells<展示方案图>(std::ref(*this), kind);
    media.list.onScrolled([this] { 顶部图滚动(); });
}

void 方案预览::showList(int page) {
    MediaList& media = lists_.at(page);
    // Silently, since the tab's own handler would ask the pager to jump again.
    media.tab.setOnSilently(true);
    // A list is filled on its first showing; later visits keep its cells and only measure the
    // header again.
    if (media.list.count() == 0)
        media.list.refill(当前展示方案->items(media.kind).size());
    得到顶部图高();
    root().animate("collapse", headerCollapse(), ui::Pager::snapTime);
}

void 方案预览::刷新点赞() {
    const qsizetype count = 允许点赞 ? currentLikeCount() : 0;
    // The button is stamped once and later only shown or hidden, so repeated calls add no second
    // one.
    if (count > 0 && !查看该浏览记录) {
        查看该浏览记录 = 客户喜欢位.stamp();
        查看该浏览记录.onClick([] {
            if (const auto visit = GameManager::Sl实例->currentVisit())
                openPage<前台订单详情>(visit, true);
        });
        点赞数量 = 查看该浏览记录.child("点赞数量");
    }
    客户喜欢位.setVisible(count > 0);
    点赞数量.setText(QString::number(count));
}

void 方案预览::刷新loop_scrollView() {
    for (MediaList& media : lists_) {
        // A list with no cells has not been shown yet and will be filled by showList.
        if (media.list.count() > 0)
            media.list.refresh();
    }
    刷新点赞();
}

void 方案预览::得到顶部图高() {
    const ui::List& list = Get当前列表();
    const int columns = list.get("columns").toInt();
    // The division rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3.
    max百分比 = collapseRange((list.count() + columns - 1) / columns, 手势滑动组件.height());
    list.set("underHeader", !max百分比);
}

void 方案预览::顶部图滚动() {
    // An animation still running would overwrite the value that follows the finger.
    root().stopAnimation("collapse");
    root().set("collapse", headerCollapse());
}

/// From 0, with all of the header in view, to 1.
double 方案预览::headerCollapse() {
    return max百分比 ? std::clamp(Get当前列表().get("scrolled").toDouble() / *max百分比, 0.0, 1.0) : 0;
}

} // namespace tavo
