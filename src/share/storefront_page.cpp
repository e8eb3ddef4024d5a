/*
 * Loads the storefront's plans, sync time, tags and logo, shows the plans in three tabs, and
 * starts the sync, the share card and the editing pages. The plans live in the save data, and the
 * tabs hold filtered lists of the same objects, which must be rebuilt after a plan is added,
 * removed or changes its synced state. Edits made elsewhere come in through the static `Set同步`,
 * which also works while this page is closed. The sync runs on behalf of the app, so its result is
 * reported without using the page.
 */
#include "share/storefront_page.h"

#include "account/personal_entries.h"
#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/script_queue.h"
#include "platform/await.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/pinyin.h"
#include "share/share_steps.h"
#include "share/storefront_info_page.h"
#include "share/storefront_pictures.h"
#include "share/storefront_plan_cell.h"
#include "share/storefront_sync.h"

namespace tavo {
namespace {

小程序数据& storefront() {
    return *saveInfo().小程序数据;
}

QString homePage() {
    return 设备硬件调用::小程序主页路径 + GameManager::Sl实例->企业版所属账号;
}

// A free function that uses no member of the page, so it can finish after the page has closed.
Task<> syncAndReport() {
    if (co_await publishStorefront())
        设备硬件调用::确认弹窗_双("同步成功", "小程序同步成功是否打开查看?", "打开", "取消",
                                  [] { 设备硬件调用::打开小程序(homePage()); });
    else
        设备硬件调用::inform("同步失败", "小程序同步失败！", "确定");
}

} // namespace

管理小程序页面::管理小程序页面() : UiBase("我的页面/小程序/管理小程序") {
    const auto bind = [this](const char* name, Action action) { ui::Button(child(name)).onClick(std::move(action)); };
    bind("跳转主页方案添加小程序btn", [this] { 跳转主页方案添加小程序(); });
    bind("进入编辑资料", [] { openPage<小程序信息编辑页面>(); });
    bind("分享", [this] { start(shareCard()); });
    bind("预览打开小程序", 进入小程序预览);
    bind("开启搜索", [this] { 搜索开启与关闭(true); });
    立即同步.onClick([this] { start(立即同步func()); });
    lists_.setCells<小程序方案展示cell>(this);
    start(load());
}

void 管理小程序页面::Set同步(bool synced) {
    // A call with true changes nothing and is just logged.
    if (synced)
        return logError("只允许点击立即同步才能修改同步为TRUE");
    storefront().changedSinceSync = true;
    storefront().全部同步完成 = false;
    // The flags above are set in any case; the button needs updating only if the page is open.
    if (管理小程序页面* page = 实例())
        page->showSyncButton();
}

void 管理小程序页面::onShow() {
    // The name or the logo may have been changed on the information page in the meantime.
    showHeader();
}

Task<> 管理小程序页面::load() {
    const auto 加载中 = 等待("小程序初始化中...");
    try {
        co_await fetch();
        // Set only when the whole fetch has gone through. After a failure it stays false, which
        // keeps the sync button disabled, while the steps below still show what the save data
        // holds.
        plansLoaded_ = true;
    } catch (const std::exception& error) {
        logError(messageOf(error));
        设备硬件调用::发送吐司("小程序信息加载失败，请重新进入");
    }
    updateSyncState();
    showSyncButton();
    搜索筛选();
}

Task<> 管理小程序页面::fetch() {
    // A plan that was added a moment ago may still be on its way to the server.
    while (Php传输任务流::Php总任务流().isExecutingBackgroundTasks())
        co_await delay(50ms);

    const Form form{{"tel", GameManager::Sl实例->企业版所属账号}};
    const auto time = DateTime::parse(co_await 功能相关::访问Php("Zvtavo/QiYe/Save/SmallRoutine/Get_SRtime.php", form));
    // The date of the greatest time stands for no usable sync time, so the label is left alone, as
    // it is when the reply cannot be parsed.
    if (time && time->date() != DateTime::max().date()) {
        storefront().最后同步时间 = *time;
        showSyncTime();
    }
    const QString tags = co_await 功能相关::访问Php("Zvtavo/QiYe/Save/SmallRoutine/Get_SRBiaoQian.php", form);
    // An empty reply keeps the tags that are already there.
    if (!tags.isEmpty())
        storefront().总标签 = json::read<OrderedMap<int, QString>>(tags);
    co_await StorefrontPicture::of(图类型::LOGO).load();
    showHeader();
    co_await 功能相关::Get获取小程序方案();
}

void 管理小程序页面::showHeader() {
    公司名称.setText(storefront().name);
    小程序logoRaW.setPicture(企业版信息::小程序LOGO);
}

void 管理小程序页面::showSyncTime() {
    同步时间.setText("更新时间：" + storefront().最后同步时间.toString("G"));
}

void 管理小程序页面::showSyncButton() {
    // Both conditions are needed: the plans have arrived, and something has changed since they
    // were last in sync.
    立即同步.setEnabled(plansLoaded_ && !storefront().全部同步完成);
}

void 管理小程序页面::makeSearchBar() {
    if (搜索输入框)
        return;
    const ui::Item bar = child("搜索行").stamp();
    搜索输入框 = bar.child("搜索输入框");
    搜索清空X = bar.child("搜索清空X");
    搜索输入框.onChanged([this](const QString&) { 搜索筛选(); });
    搜索清空X.onClick([this] { 搜索输入框.setText(""); });
    ui::Button(bar.child("关闭搜索")).onClick([this] { 搜索开启与关闭(false); });
}

void 管理小程序页面::搜索开启与关闭(bool 开启) {
    // Comes first, since the field that gets the focus below does not exist until the bar is made.
    if (开启)
        makeSearchBar();
    searching_ = 开启;
    root().set("searching", 开启);
    开启 ? 搜索输入框.focus() : ui::Window::instance().dropFocus();
    搜索筛选();
}

void 管理小程序页面::搜索筛选() {
    // `load()` gets here before any search, when the handles of the field and its clear button are
    // still empty.
    const QString text = 搜索输入框.text();
    root().set("searchText", text);
    搜索清空X.setVisible(!text.isEmpty());
    rows_ = {};
    for (const auto& plan : storefront().小程序方案s) {
        // An opened search without text shows no plans; closing it ignores the text and shows them
        // all again.
        if (searching_ && (text.isEmpty() || !matchesNameOrPinyin(plan->名称, text)))
            continue;
        rows_[全部].push_back(plan);
        rows_[plan->已同步 ? 已同步 : 未同步].push_back(plan);
    }
    lists_.refill();
}

void 管理小程序页面::改变位置刷新UI() {
    // Copies the plans without a filter, which fits because the arrows that lead here are hidden
    // during a search.
    rows_[全部] = storefront().小程序方案s;
    lists_.refresh();
}

void 管理小程序页面::删除后刷新页面并且滚动到当前位置(int 当前位置) {
    搜索筛选();
    // Aims at the row before the given one. After row 5 is deleted it goes to row 4, and for row 0
    // it stays at 0. A caller that wants to stay on its row passes one more. If the list has
    // become too short, it is left as refilled.
    if (ui::List& list = lists_.list(lists_.current()); list.count() > 当前位置 - 1)
        list.refill(list.count(), std::max(当前位置 - 1, 0));
}

Task<Picture> 管理小程序页面::获取封面图(std::shared_ptr<小程序方案data> Fa) {
    // The cache goes by the plan's id, so the tabs that show the same plan share one cover.
    const QString id = Fa->方案数据->小程序方案id;
    if (图片缓存.获取缓存图(id).isNull()) {
        const MediaPath cover = Fa->方案数据->返回完整路径_封面();
        图片缓存.添加缓存图(id, co_await 文件网络传输::下载图片并保存(cover.url, cover.local));
    }
    co_return 图片缓存.获取缓存图(id);
}

void 管理小程序页面::跳转主页方案添加小程序() {
    设备硬件调用::确认弹窗_双("添加方案到小程序", "从首页方案详情右上角 : 更多添加方案", "去添加", "取消",
                              guard([this] {
                                  // The callback has to be added before the page closes. It
                                  // captures nothing, so it needs nothing from the page by then.
                                  Add添加返回回调(lifetime(), [] { UIManager::Sl实例->跳转首页软件页面("方案"); });
                                  透明关闭();
                              }));
}

Task<> 管理小程序页面::shareCard() {
    const Picture cover = co_await shareCover();
    // Passing the cover's own size keeps its dimensions; for a null cover `sendCard` does not use
    // the size.
    sendCard(storefront().name, storefront().introduce, homePage(), cover, cover.size());
}

Task<> 管理小程序页面::立即同步func() {
    // Remembered so that the label is rewritten only if the sync has changed the time.
    const DateTime before = storefront().最后同步时间;
    co_await onBehalfOfApp(syncAndReport());
    if (storefront().最后同步时间 != before)
        showSyncTime();
    showSyncButton();
    搜索筛选();
}

} // namespace tavo
