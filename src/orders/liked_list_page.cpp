/*
 * Shows what one order's customer browsed, with buttons to share it or resume browsing. It keeps
 * the order's code, and each button looks the order up again.
 */
#include "orders/liked_list_page.h"

#include "browse/visit_view.h"
#include "data/game_manager.h"
#include "orders/schedule_access.h"
#include "share/content_share_page.h"

namespace tavo {

喜欢列表页面::喜欢列表页面(const 档期信息& D) : UiBase("档期详情/喜欢列表"), code_(D.code()) {
    ui::create<browsingHistory>(child("浏览历史")).初始化(D.Get浏览记录());
    child("继续浏览区").setVisible(ownsSchedule(D));
    继续浏览.onClick([this] { 继续浏览func(); });
    分享.onClick([this] { share(); });
}

void 喜欢列表页面::share() {
    if (const auto schedule = requireSchedule(code_))
        openPage<档期内容分享页面>(*schedule);
}

void 喜欢列表页面::继续浏览func() {
    const auto schedule = requireSchedule(code_);
    // Without the order the page stays open and the visit being browsed is left unchanged.
    if (!schedule)
        return;
    UIManager::Sl实例->清空所有次页();
    GameManager::Sl实例->当前正在浏览(schedule->浏览记录码);
    UIManager::Sl实例->跳转首页软件页面("方案");
}

} // namespace tavo
