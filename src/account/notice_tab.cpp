#include "account/notice_tab.h"

#include "account/notice_cell.h"
#include "account/notice_jumps.h"
#include "data/enterprise.h"
#include "shell/start_up_load.h"

namespace tavo {

通知UI页面::通知UI页面() : Component(UIManager::Sl实例->tabArea("通知"), "通知页面/通知页面") {
    for (Pane* pane : {&未读列表, &全部列表})
        pane->list.setCells<通知_子集_cell>(std::cref(pane->rows));
    tabs_.changed().listen(lifetime(), [this](int page) { fill(page); });
    全部已读.onClick([this] { 全部已读func(); });
    StartUpLoad::instance->loaded.listen(lifetime(), [this] {
        if (root().shown())
            刷新全部与未读();
    });
}

void 通知UI页面::Pane::show(const List<通知>& notices, bool fromTop) {
    rows = notices;
    if (fromTop)
        list.refill(std::ssize(rows));
    else
        list.refresh(std::ssize(rows));
}

void 通知UI页面::fill(int page) {
    未读列表.show(企业版信息::未读通知, page == 0);
    全部列表.show(企业版信息::全部通知, page == 1);
    刷新标题();
}

void 通知UI页面::刷新全部与未读() {
    fill(tabs_.current());
    全部已读.setEnabled(!企业版信息::未读通知.empty());
}

void 通知UI页面::刷新标题() {
    const auto unread = 企业版信息::未读通知.size();
    标题.setText(unread == 0 ? "通知" : "通知" + format("({0})", unread));
}

void 通知UI页面::全部已读func() {
    markRead(企业版信息::未读通知);
}

} // namespace tavo
