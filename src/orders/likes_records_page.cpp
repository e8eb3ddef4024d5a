/*
 * Sorts the visits into three lists, which the tabs read by row number through rowsOf. A refresh
 * rebuilds the lists before it refills the tabs, and runs at construction, on a visit sync, and
 * around opening a visit.
 */
#include "orders/likes_records_page.h"

#include "data/game_manager.h"
#include "orders/front_desk_page.h"
#include "orders/visit_card.h"

namespace tavo {

点赞记录页面::点赞记录页面() : UiBase("主页订单/点赞记录") {
    tabs_.setCells<VisitCard>(VisitRows{.visitAt = [this](int tab, int row) { return rowsOf(tab).at(row); },
                                        .thumbnails = &UI缩略图缓存,
                                        .open = [this](const std::shared_ptr<浏览记录>& visit) { open(visit); }});
    刷新当前页面();
}

void 点赞记录页面::刷新当前页面() {
    刷新3大list();
    tabs_.refill();
}

void 点赞记录页面::socket同步信息刷新页面(企业版刷新分类 分类) {
    if (分类 == 企业版刷新分类::浏览记录同步)
        刷新当前页面();
}

void 点赞记录页面::刷新3大list() {
    const GameManager& game = *GameManager::Sl实例;
    const bool ownOnly = game.企业内权限 == 企业内权限::员工;
    const QString own = game.用户账号();
    const RecordList<浏览记录>& all = saveInfo().总浏览记录;
    const std::span<const SaveInfo::VisitInOrder> order = saveInfo().visitsByTime();
    全部lllj.clear();
    已归档lljl.clear();
    未归档lljl.clear();
    全部lllj.reserve(order.size());
    for (const auto& [position, linked] : order) {
        const std::shared_ptr<浏览记录>& visit = all[position];
        // Staff get only the visits under their own account. With 5 visits, 3 of them their own
        // and 1 of those linked, the lists hold 3, 1 and 2.
        if (ownOnly && visit->归属账号 != own)
            continue;
        全部lllj.push_back(visit);
        (linked ? 已归档lljl : 未归档lljl).push_back(visit);
    }
}

void 点赞记录页面::open(const std::shared_ptr<浏览记录>& visit) {
    // A row can outlast its visit, so the visit is looked up by code before its page opens.
    if (!saveInfo().总浏览记录.find(visit->code()))
        return 刷新当前页面();
    openPage<前台订单详情>(visit, false).Add添加返回回调(lifetime(), [this] { 刷新当前页面(); });
}

} // namespace tavo
