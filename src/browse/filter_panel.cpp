/*
 * Builds the panel with one tab for each visible business and fills a tab with filter bars when it
 * is first needed. The bars start with the home page's current filter but keep their own choices.
 * 确认 writes the business and choices of the tab in view to the home page and reloads it; choices
 * made in other tabs are dropped. The entries of pages_ stand in the order of the tabs, so one
 * index serves both.
 */
#include "browse/filter_panel.h"

#include "browse/filter_bar.h"
#include "browse/home_page.h"
#include "data/game_manager.h"
#include "upload/tag_editor.h"

namespace tavo {
namespace {

_1主页看图& home() {
    return *UIManager::Sl实例->主页看图;
}

/// The wedding business first, then the others from the highest key down.
std::vector<int> visibleBusinesses() {
    // Stored keys 3 and 7 give the wedding business, 7, 3. A wedding business without a stored
    // record counts as visible.
    const auto& businesses = saveInfo().自定义业务;
    std::vector<int> keys = businesses.keys();
    std::erase(keys, weddingBusiness);
    std::ranges::sort(keys, std::greater());
    keys.insert(keys.begin(), weddingBusiness);
    std::erase_if(keys, [&](int key) { return businesses.value(key) && !businesses.value(key)->业务可见; });
    return keys;
}

/// In the order of their ids, which puts the built-in ones first.
List<标签信息> visibleCategories(int key) {
    const auto business = saveInfo().自定义业务.value(key);
    // A copy of the list, so that replacing, removing and sorting entries leaves the stored list
    // as it is.
    List<标签信息> categories = business ? business->标签信息s : List<标签信息>();
    // A built-in category missing from the stored ones is added. One stored under the same id and
    // name is replaced by the configured one but keeps its stored visibility. If the name differs,
    // the stored category stays.
    for (const auto& builtIn : key == weddingBusiness ? builtInCategories() : List<标签信息>()) {
        const auto stored = std::ranges::find(categories, builtIn->标签ID, &标签信息::标签ID);
        if (stored == categories.end()) {
            categories.push_back(builtIn);
        } else if ((*stored)->显示标签类型名 == builtIn->显示标签类型名) {
            builtIn->标签可见 = (*stored)->标签可见;
            *stored = builtIn;
        }
    }
    std::erase_if(categories, [](const auto& category) { return !category->标签可见; });
    std::ranges::sort(categories, {}, &标签信息::标签ID);
    return categories;
}

} // namespace

侧边栏_方案筛选::侧边栏_方案筛选() : Popup("侧边栏/侧边栏_方案筛选") {
    确认.onClick([this] {
        close();
        应用当前筛选();
    });
    清除BTN.onClick([this] { 清除(); });
    设置.setVisible(GameManager::Sl实例->Get企业编辑素材权限());
    设置.onClick([this] { Open素材标签管理(); });

    for (const int key : visibleBusinesses())
        addBusiness(key, key == weddingBusiness ? "婚礼" : saveInfo().自定义业务.value(key)->显示业务名);
    // Connected before the first tab is selected below, since 创建分类 is called only from these
    // listeners.
    业务类型.changed().listen(lifetime(), [this](int index) { 创建分类(index); });
    // A swipe can go either way, so both neighbours are filled as it starts. 创建分类 ignores an index
    // beyond the ends.
    业务类型.pager().滑动开始.listen(lifetime(), [this] {
        创建分类(业务类型.current() - 1);
        创建分类(业务类型.current() + 1);
    });
    // When the home page's business isn't among the tabs, the first one is selected.
    if (const auto inForce = std::ranges::find(pages_, home().当前业务, &BusinessPage::business); !pages_.empty())
        业务类型.select(inForce == pages_.end() ? 0 : static_cast<int>(inForce - pages_.begin()));
}

void 侧边栏_方案筛选::addBusiness(int key, const QString& name) {
    业务类型.add(name).setName(QString::number(key));
    业务类型.tab(业务类型.count() - 1).setName(QString::number(key));
    pages_.push_back({key, std::nullopt});
}

void 侧边栏_方案筛选::创建分类(int index) {
    // Engaged bars mark a page as made, even with no category in it. Making it again would double
    // the bars and lose the choices.
    if (index < 0 || index >= std::ssize(pages_) || pages_[index].bars)
        return;
    auto& bars = pages_[index].bars.emplace();
    const ui::Item column = 业务类型.page(index).child("分类");
    for (const auto& category : visibleCategories(pages_[index].business)) {
        bars.push_back(&ui::create<Home_FilterBar>(column, *category, category->显示标签类型名 + ":", true));
        bars.back()->适配UI到筛选内容(home().当前筛选的标签信息);
    }
}

void 侧边栏_方案筛选::应用当前筛选() {
    if (pages_.empty())
        return;
    const BusinessPage& page = pages_[业务类型.current()];
    home().当前业务 = page.business;
    home().当前筛选的标签信息.clear();
    for (const Home_FilterBar* bar : *page.bars) // NOLINT(bugprone-unchecked-optional-access): made when shown.
        home().当前筛选的标签信息.push_back(bar->selection());
    home().加载业务();
}

void 侧边栏_方案筛选::清除() {
    // Only the tab in view is cleared.
    if (pages_.empty())
        return;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the page in view has its bars.
    for (Home_FilterBar* bar : *pages_[业务类型.current()].bars)
        bar->切换到全部();
}

void 侧边栏_方案筛选::Open素材标签管理() {
    close();
    openPage<标签修改页面>(weddingBusiness);
}

} // namespace tavo
