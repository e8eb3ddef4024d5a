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
    全部lllj = saveInfo().总浏览记录.all();
    if (game.企业内权限 == 企业内权限::员工)
        std::erase_if(全部lllj, [&](const auto& visit) { return visit->归属账号 != game.用户账号(); });
    std::ranges::stable_sort(全部lllj, std::greater(), &浏览记录::浏览时间);

    已归档lljl.clear();
    未归档lljl.clear();
    for (const auto& visit : 全部lllj)
        (saveInfo().scheduleOf(*visit) ? 已归档lljl : 未归档lljl).push_back(visit);
}

void 点赞记录页面::open(const std::shared_ptr<浏览记录>& visit) {
    if (!saveInfo().总浏览记录.find(visit->code()))
        return 刷新当前页面();
    openPage<前台订单详情>(visit, false).Add添加返回回调(lifetime(), [this] { 刷新当前页面(); });
}

} // namespace tavo
