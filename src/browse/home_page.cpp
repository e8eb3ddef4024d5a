/*
 * Shows the plans of one business, filtered by tags and sorted. 当前业务, 当前筛选的标签信息 and _方案排序 hold the
 * choice, and whoever changes one of them calls 加载业务 to apply it. That makes the list afresh,
 * filters it, sorts it and refills the cells. If the business is hidden or gone, chooseBusiness()
 * picks another or leaves the page empty.
 */
#include "browse/home_page.h"

#include "browse/filter_panel.h"
#include "browse/likes.h"
#include "browse/official_plans.h"
#include "browse/plan_cell.h"
#include "browse/plan_filter.h"
#include "browse/search_page.h"
#include "data/game_manager.h"
#include "link/scripts.h"
#include "orders/front_desk_page.h"
#include "orders/likes_records_page.h"
#include "shell/menus.h"

#include <QScopeGuard>

namespace tavo {
namespace {

constexpr std::size_t plansInPreviewMode = 10;

std::shared_ptr<业务信息> business(int key) {
    return saveInfo().自定义业务.value(key);
}

/// The wedding business is there even when the enterprise has stored nothing about it.
bool exists(int key) {
    return key == weddingBusiness || business(key);
}

bool isVisible(int key) {
    // Without a stored record only the wedding business is visible.
    return business(key) ? business(key)->业务可见 : key == weddingBusiness;
}

std::optional<int> firstVisibleBusiness() {
    std::vector<int> keys = saveInfo().自定义业务.keys();
    std::ranges::sort(keys);
    // The wedding business is tried first, then the others from the lowest key up. It may stand in
    // the list twice, which doesn't matter as the first match is taken.
    keys.insert(keys.begin(), weddingBusiness);
    const auto found = std::ranges::find_if(keys, isVisible);
    return found == keys.end() ? std::nullopt : std::optional(*found);
}

void 跳转前台订单详情() {
    if (const auto visit = GameManager::Sl实例->currentVisit())
        openPage<前台订单详情>(visit, true);
    else
        openPage<点赞记录页面>();
}

} // namespace

_1主页看图::_1主页看图() : Component(UIManager::Sl实例->tabArea("方案"), "主页/方案看图") {
    方案列表.setCells<方案展示cell>(std::cref(*this));
    标签侧边栏.onClick([this] { 创建标签侧边栏(); });
    索框.onClick([] { openPage<主页搜素页面>(true); });
    排序方式.onClick([this] { 打开排序修改(); });
    小心心.onClick(跳转前台订单详情);
    刷新方案.onClick([this] { start(reload()); });
    ui::Button(标签与排序.child("清除")).onClick([this] { 清除标签筛选(); });
    GameManager::Sl实例->正在浏览修改完成后回调.listen(lifetime(), [this] { 刷新浏览ui显示(); });
}

Task<> _1主页看图::初始化() {
    root().set("loading", true);
    // Ends the loading state however the coroutine ends, also by an exception. It holds the item
    // itself and not the page.
    const auto loaded = qScopeGuard([page = root()] { page.set("loading", false); });

    co_await Get官方婚礼方案();
    List<方案信息类>& official = GameManager::Sl实例->Cfg.Server方案信息类;
    // The reference makes this shorten the configuration's own list, so other readers of it also
    // see ten plans at most.
    if (GameManager::预览模式() && official.size() > plansInPreviewMode)
        official.resize(plansInPreviewMode);
    Config::配置修改的官方标签();
    co_await frames(3);
    检测被隐藏的业务();
    _初始化 = true;
}

void _1主页看图::onShow() {
    刷新点赞数();
    if (!isVisible(当前业务)) {
        // Lowered first, because 检测被隐藏的业务 does nothing while the flag is set.
        _初始化 = false;
        检测被隐藏的业务();
    }
}

void _1主页看图::检测被隐藏的业务() {
    if (!_初始化)
        chooseBusiness();
}

void _1主页看图::chooseBusiness() {
    const std::optional<int> visible = firstVisibleBusiness();
    if (!visible && saveInfo().自定义业务.size() < 2 && exists(当前业务))
        return; // The wedding business stays in view while it is the only one, hidden or not.
    当前业务 = visible.value_or(noBusiness);
    加载业务();
}

void _1主页看图::加载业务() {
    const bool none = 当前业务 == noBusiness;
    // This can't go round in circles: chooseBusiness() calls back only with a business that exists
    // or with noBusiness.
    if (!none && !exists(当前业务))
        return chooseBusiness();

    方案列表.setVisible(!none);
    空空如也.setVisible(none);
    标签侧边栏.setText(none ? "无业务" : 当前业务 == weddingBusiness ? "婚礼" : business(当前业务)->显示业务名);

    // Started from the full list each time, since the filter below erases from it; plans left out
    // earlier come back once the filter is cleared.
    _当前查看方案 = none ? List<方案信息类>() : Config::总方案信息类(QString::number(当前业务));
    标签筛选(当前筛选的标签信息);
    _当前查看方案 = Config::排序(_当前查看方案, _方案排序);
    方案列表.refill(std::ssize(_当前查看方案));
}

void _1主页看图::标签筛选(const List<标签信息>& B) {
    const auto shown = business(当前业务);
    QString line;
    // A plan has to pass every category, as each one erases from what the previous ones left. The
    // names that are on are joined into the line above the list.
    for (const auto& category : B) {
        // Escaped because the label takes markup, and a name with a < in it would otherwise be
        // read as a tag.
        for (const auto& value : category->标签内容s)
            line += "<u>" + ui::escaped(value->显示标签_内容名) + "</u>   ";
        std::erase_if(_当前查看方案, [&](const auto& plan) { return !passesCategory(*plan, *category, shown.get()); });
    }
    已选标签.setMarkup(line);
    for (const char* name : {"分割", "清除"})
        标签与排序.child(name).setVisible(!line.isEmpty());
}

void _1主页看图::清除标签筛选() {
    当前筛选的标签信息.clear();
    加载业务();
}

void _1主页看图::创建标签侧边栏() {
    const ui::Item mainLayer = UIManager::Sl实例->软件页面;
    // Disabled until the panel closes, so that a second panel can't be opened over the first.
    标签侧边栏.setEnabled(false);
    mainLayer.animate("x", 180, 180ms);
    ui::create<侧边栏_方案筛选>().closing.listen(lifetime(), [this, mainLayer] {
        标签侧边栏.setEnabled(true);
        mainLayer.animate("x", 0, 250ms);
    });
}

void _1主页看图::打开排序修改() {
    using enum Config::方案排序方法;
    const auto entry = [this](const QString& name, Config::方案排序方法 order) {
        // Name and order are captured by value, as the entry is chosen after this function has
        // returned.
        return MenuEntries::value_type(name, [=, this] {
            _方案排序 = order;
            排序方法txt.setText(name);
            加载业务();
        });
    };
    ui::create<底边栏菜单>(lifetime(), MenuEntries{entry("综合", 综合), entry("最新", 最新), entry("自定义", 自定义)});
}

Task<> _1主页看图::reload() {
    刷新方案.setEnabled(false);
    // The button comes back even if the request throws; until then it can't start a second reload.
    const auto done = qScopeGuard([button = 刷新方案] { button.setEnabled(true); });
    co_await 功能相关::Get获取全部Diy方案();
    加载业务();
}

QStringList _1主页看图::coversInView() const {
    QStringList keys;
    for (const ui::Cell* cell : 方案列表.cells())
        keys << cell->root().name();
    return keys;
}

void _1主页看图::刷新点赞数() {
    const qsizetype count = currentLikeCount();
    // No likes show as an empty text instead of 0.
    点赞数.setText(count > 0 ? QString::number(count) : "");
}

void _1主页看图::刷新浏览ui显示() {
    刷新点赞数();
    小心心_image.set("filled", !GameManager::Sl实例->没有在浏览());
}

} // namespace tavo
