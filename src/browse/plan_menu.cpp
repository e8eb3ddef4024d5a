/*
 * Builds a popup of the actions that fit one plan and the account's rights. The menu is assembled
 * afresh at each opening, so its conditions are tested then and not when an entry is tapped. The
 * callbacks hold the shared plan by value, which keeps it alive while the popup is open.
 */
#include "browse/plan_menu.h"

#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "data/storefront.h"
#include "share/storefront_page.h"
#include "shell/menus.h"
#include "shell/page.h"
#include "upload/plan_edit.h"
#include "upload/tag_picker.h"
#include "upload/uploaded_plans_page.h"

namespace tavo {
namespace {

using Plan = std::shared_ptr<方案信息类>;

void editTags(const Plan& plan) {
    ui::create<上传方案选标签页面>(plan->businessKey(), plan->方案标签转换成(),
                                   [plan](const List<标签信息>& tags) { plan->应用一套标签信息(tags); });
}

void hide(const Plan& plan) {
    plan->隐藏或者取消隐藏(true);
    设备硬件调用::确认弹窗_双("隐藏成功", "《" + plan->名称 + "》已成功隐藏，是否查看?", "查看", "关闭",
                              [] { openPage<上传的方案与隐藏管理页面>().切换到隐藏(); });
}

Task<> addToStorefront(Plan plan) {
    // The dialog follows the await, so a failure that throws never reports success.
    co_await 小程序数据::把普通方案添加到小程序(plan);
    设备硬件调用::确认弹窗_双("已添加小程序", "是否去小程序查看?", "查看", "关闭", [] { openPage<管理小程序页面>(); });
}

} // namespace

void 更多菜单(ui::Component& page, const Plan& plan) {
    MenuEntries entries;
    entries.emplace_back("编辑标签", [plan] { editTags(plan); });
    // A plan kept anywhere else gets no edit entry.
    if (plan->地址位置_ == 方案信息类::地址位置::本地上传Oss)
        entries.emplace_back("编辑方案", [&page, plan] { page.start(editPlan(plan)); });
    if (!plan->isHidden())
        entries.emplace_back("隐藏方案", [plan] { hide(plan); });
    if (GameManager::Sl实例->Get企业编辑素材权限())
        entries.emplace_back("添加到小程序", [&page, plan] { page.start(addToStorefront(plan)); });
    ui::create<次页面更多菜单弹出>(page.lifetime(), entries);
}

} // namespace tavo
