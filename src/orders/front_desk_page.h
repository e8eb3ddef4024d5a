// The page of one customer's visit: what they liked, and the order that the visit is linked to.
#pragma once

#include "browse/visit_view.h"
#include "shell/page.h"

namespace tavo {

struct 档期信息;

class 前台订单详情 : public UiBase {
public:
    /// Makes the visit the current one. The main button ends the browsing with `结束浏览`, and resumes it without.
    前台订单详情(const std::shared_ptr<浏览记录>& 浏览记录_, bool 结束浏览, Action 如果有档期删除了的刷新回调 = {});

    void 默认关闭命令() override;

private:
    void 初始化(bool 结束浏览);
    void showOrder();

    // Live sync replaces records, so they are looked up each time. Either may be null.
    std::shared_ptr<浏览记录> visit() const;
    std::shared_ptr<档期信息> 找到的档期() const;
    bool ownsVisit() const;

    void openOrder();
    void 分享浏览记录();
    void leaveForBrowsing();

    void 设置更多菜单();
    void 取消关联订单();
    void 更换关联订单();
    void linkOrder();

    ui::Button 有订单 = child("有订单");
    ui::Button 更多菜单 = child("更多菜单");
    ui::Button 无订单_创建btn = child("无订单_创建btn");
    ui::Button 分享 = child("分享");
    ui::Button 结束or继续_浏览 = child("结束or继续_浏览");
    ui::Label 日期 = child("日期");
    ui::Label 人名 = child("人名");
    ui::Label 酒店 = child("酒店");
    browsingHistory& 喜欢的图 = ui::create<browsingHistory>(child("喜欢的图"));

    QString code_;
    bool endsBrowsing_ = true;
    Action orderDeleted_;
};

} // namespace tavo
