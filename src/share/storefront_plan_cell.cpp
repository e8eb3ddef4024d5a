/*
 * Shows one plan of the storefront in a tab and carries out what its buttons ask: preview, edit,
 * delete and move. The cell keeps the plan it was last bound to, while the order of the plans and
 * the search state belong to the page. Deleting is done by free functions that know the plan by
 * its id, since the server's answer may find neither cell nor page.
 */
#include "share/storefront_plan_cell.h"

#include "browse/plan_preview.h"
#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "link/script_queue.h"
#include "platform/safe_path.h"
#include "share/storefront_page.h"
#include "share/storefront_plan_editor.h"

namespace tavo {
namespace {

Task<> deleteMedia(QString id) {
    // With any other id, the folder would be the whole storefront's.
    if (!isPathSegment(id))
        co_return;
    if (const QStringList keys = co_await storageKeys::inFolder(storageKeys::storefront() + id); !keys.isEmpty())
        文件网络传输::删除oss上的文件s(keys);
}

/// The reply may come after the page has closed.
void deletePlan(const QString& id, int row) {
    const auto deleted = [id, row](const QString&) {
        // The plan leaves the save data before the page is refreshed, because the page rebuilds
        // its lists from there. The media go only now, once the server has answered.
        std::erase_if(saveInfo().小程序数据->小程序方案s,
                      [&](const auto& plan) { return plan->方案数据->小程序方案id == id; });
        if (管理小程序页面* page = 管理小程序页面::实例())
            page->删除后刷新页面并且滚动到当前位置(row);
        appLifetime().start(deleteMedia(id));
        管理小程序页面::Set同步(false);
    };
    Php传输任务流::添加任务并且启动("删除小程序" + id, "Zvtavo/QiYe/Save/SmallRoutine/DeleteSRFangAn.php",
                                    {{"tel", GameManager::Sl实例->企业版所属账号}, {"唯一码", id.isNull() ? "" : id}},
                                    {}, deleted);
}

} // namespace

小程序方案展示cell::小程序方案展示cell(const ui::Item& parent, 管理小程序页面* page, int tab)
    : Cell(parent, "我的页面/小程序/小程序方案展示cell", KeptAfterItsPage{}), 管理小程序页面_(*page), tab_(tab) {
    ui::Button(child("查看详情")).onClick([this] { preview(); });
    ui::Button(child("编辑")).onClick([this] { edit(); });
    ui::Button(child("删除")).onClick([this] { confirmDeletion(); });
    向上.onClick([this] { move(true); });
    向下.onClick([this] { move(false); });
}

void 小程序方案展示cell::ScrollCellIndex(int idx) {
    // Kept as a shared pointer, so the buttons still have their plan if the lists are rebuilt
    // before the next binding.
    当前方案 = 管理小程序页面_.分类获取方案(tab_, idx);
    btn可用性(idx);
    同步情况.set("synced", 当前方案->已同步);
    方案名.setText(当前方案->方案数据->名称);
    root().set("scale", 0.88);
    root().animate("scale", 1, 380ms);
    binding().start(设置预览图());
}

void 小程序方案展示cell::btn可用性(int i) {
    // Of three plans, the first shows only the down arrow, the last only the up arrow, and the
    // middle one both. During a search neighbours in the list need not be neighbours in the real
    // order, so both are hidden.
    向上.setVisible(管理小程序页面_.没搜索() && i > 0);
    向下.setVisible(管理小程序页面_.没搜索() && i < 管理小程序页面_.获取分类数量(tab_) - 1);
}

Task<> 小程序方案展示cell::设置预览图() {
    // Removes the picture of the plan shown before, which would otherwise stay until the new cover
    // arrives.
    预览图.setPicture({});
    预览图.setPicture(co_await 管理小程序页面_.获取封面图(当前方案));
}

void 小程序方案展示cell::preview() {
    // The preview opens with the cover, so a tap does nothing until that has loaded.
    if (!预览图.picture().isNull())
        openPage<方案预览>(当前方案->方案数据, 预览图.picture(), false).手动设置更多菜单的显示(false);
}

void 小程序方案展示cell::edit() {
    const auto refresh = [&page = 管理小程序页面_, plan = 当前方案, 进入时状态 = 当前方案->已同步, 当前位置 = row()] {
        // The editor works on the same plan object, so a changed flag means it now belongs in
        // another tab. The added 1 offsets the step back that the page makes after a deletion: row
        // 5 is passed as 6 and ends at 5.
        if (plan->已同步 != 进入时状态)
            page.删除后刷新页面并且滚动到当前位置(当前位置 + 1);
    };
    openPage<小程序方案编辑页面>(当前方案, 预览图.picture()).Add添加返回回调(lifetime(), refresh);
}

void 小程序方案展示cell::confirmDeletion() {
    设备硬件调用::确认弹窗_双("删除小程序方案", "是否删除方案【" + 方案名.text() + "】？", "删除", "取消",
                              [id = 当前方案->方案数据->小程序方案id, row = row()] { deletePlan(id, row); });
}

void 小程序方案展示cell::move(bool up) {
    // The order is changed in the save data first, since the page then copies its full list from
    // there.
    saveInfo().小程序数据->方案交换位置(当前方案, up);
    saveAsUnsynced(*当前方案);
    管理小程序页面_.改变位置刷新UI();
}

} // namespace tavo
