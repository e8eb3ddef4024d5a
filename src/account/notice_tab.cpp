#include "account/notice_tab.h"

#include "account/notice_jumps.h"
#include "data/enterprise.h"
#include "shell/start_up_load.h"

namespace tavo {

通知UI页面::通知UI页面() : Component(UIManager::Sl实例->tabArea("通知"), "通知页面/通知页面") {
    lists_.setCells<通知_子集_cell>(std::cref(rows_));
    全部已读.onClick([this] { 全部已读func(); });
    StartUpLoad::instance->loaded.listen(lifetime(), [this] {
        if (root().shown())
            刷新全部与未读();
    });
}

qsizetype 通知UI页面::takeRows(int tab) {
    rows_.at(tab) = tab == 0 ? 企业版信息::未读通知 : 企业版信息::全部通知;
    return std::ssize(rows_.at(tab));
}

void 通知UI页面::刷新全部与未读() {
    lists_.refill();
    刷新标题();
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
