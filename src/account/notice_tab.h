// The tab "通知": the unread notices and all of them, side by side.
#pragma once

#include "account/notice_cell.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"

namespace tavo {

class 通知UI页面 : public ui::Component {
public:
    通知UI页面();

    void 刷新全部与未读();
    void 刷新标题();

private:
    void onShow() override { 刷新全部与未读(); }
    qsizetype takeRows(int tab);
    void 全部已读func();

    ui::Label 标题 = child("页面标题");
    ui::Button 全部已读 = child("全部已读");
    NoticeRows rows_;
    TabbedLists lists_{child("分页"), child("手势滑动组件"), [this](int tab) { return takeRows(tab); }};
};

} // namespace tavo
