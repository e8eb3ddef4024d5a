// The tab "通知": the unread notices and all of them, side by side.
#pragma once

#include "data/notice.h"
#include "shell/page.h"
#include "shell/tabs.h"

namespace tavo {

class 通知UI页面 : public ui::Component {
public:
    通知UI页面();

    void 刷新全部与未读();
    void 刷新标题();

private:
    /// A list keeps the notices that it was filled with, so its rows hold however the enterprise's lists change.
    struct Pane {
        ui::List list;
        List<通知> rows;

        void show(const List<通知>& notices, bool fromTop);
    };

    void onShow() override { 刷新全部与未读(); }
    void fill(int page);
    void 全部已读func();

    ui::Label 标题 = child("页面标题");
    ui::Button 全部已读 = child("全部已读");
    Tabs tabs_{child("分页"), child("手势滑动组件")};
    Pane 未读列表{child("未读列表"), {}};
    Pane 全部列表{child("全部列表"), {}};
};

} // namespace tavo
