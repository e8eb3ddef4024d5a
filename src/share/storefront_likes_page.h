// Lists the visits to the storefront, newest first, with a search by visitor.
#pragma once

#include "platform/shared_tasks.h"
#include "share/visitor_log.h"
#include "shell/page.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 小程序点赞记录页面 : public UiBase {
public:
    小程序点赞记录页面();

private:
    friend class 点赞记录cell;

    Task<> load();
    void 根据搜索筛选显示出列表();
    /// One download a visitor, however many rows show them. Null when it cannot be had.
    Task<Picture> 获取头像(std::shared_ptr<小程序c端用户> visitor);

    VisitorLog log_;
    std::vector<StorefrontVisit> 按照时间开始结束;
    UI缩略图缓存 缓存图;
    SharedTasks<Picture> downloads_;

    ui::Field 搜索框 = child("搜索框");
    ui::List 滚动条 = child("滚动条");
};

} // namespace tavo
