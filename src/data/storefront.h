// The enterprise's storefront in the mini program: its details, plans and tags, and what its visitors leave.
#pragma once

#include "data/plan.h"

namespace tavo {

/// A plan as the storefront shows it.
struct 小程序方案data {
    QString 名称 = "";
    QString 酒店 = "";
    QString 描述 = "";
    std::vector<int> 标签组; ///< Keys of `小程序数据::总标签`.
    int 报价 = 0;
    /// The storefront's own copy, known by its `小程序方案id`. Never null.
    std::shared_ptr<方案信息类> 方案数据 = std::make_shared<方案信息类>();
    bool 已同步 = false;

    static const json::Schema& schema();

    void 保存方案到企业版数据库(Action 完成任务 = {}) const;
};

/// Each `_同步` flag tells whether its item has been published since it last changed.
struct 小程序数据 {
    /// Starts from the company's details and the default pictures.
    小程序数据();

    DateTime 最后同步时间; ///< Not stored.
    QString name;
    bool name_同步 = true;
    QString tel;
    bool tel_同步 = true;
    QString address;
    bool address_同步 = true;
    QString introduce;
    bool introduce_同步 = true;
    QString ads_logo;
    bool logo_同步 = true;
    QString ads_bg;
    bool bg_同步 = true;
    QString ads_分享图;
    bool 分享图_同步 = true;
    Nullable<List<小程序方案data>> 小程序方案s; ///< In display order. Empty until `功能相关::Get获取小程序方案`.
    Nullable<OrderedMap<int, QString>> 总标签;
    bool 全部同步完成 = false;
    /// Not stored. Remembers what the flags cannot: a deleted plan, a changed tag, a failed sync.
    bool changedSinceSync = false;

    static const json::Schema& schema();

    /// The plan with this `小程序方案id`, or null.
    std::shared_ptr<小程序方案data> findPlan(const QString& code) const;

    /// Swaps the plan with its neighbour and saves the order.
    void 方案交换位置(std::shared_ptr<小程序方案data> dqfa, bool 向上);

    /// Queues the order of `小程序方案s` for the server.
    void saveOrder() const;

    /// Removes the tag from the storefront and from its plans, and saves them. False when there is no such tag.
    bool 删除1个标签(int key);

    static void 同步小程序标签到数据库(Action 完成任务 = {});
    static QString 生成唯一小程序方案随机码();

    /// Loads the share picture into `企业版信息::小程序分享封面图`, behind a waiting overlay.
    static Task<> 获取小程序分享图(Action F = {});

    /// Copies the plan and its media to the front of the storefront, behind a waiting overlay. When it throws or is
    /// cancelled, nothing has been added.
    static Task<std::shared_ptr<小程序方案data>>
    把普通方案添加到小程序(std::shared_ptr<方案信息类> 普通方案,
                           std::function<void(std::shared_ptr<小程序方案data>)> 完成 = {});
};

/// A visitor of the storefront.
struct 小程序c端用户 {
    int id = 0;
    QString openid;
    QString 性别;
    QString 电话;
    QString 头像; ///< An address.
    QString 昵称;

    static const json::Schema& schema();
};

/// A like that a visitor left.
struct 点赞记录 {
    int id = 0;
    QString openid;
    DateTime 点赞时间;
    QString 点赞; ///< The plan's `小程序方案id`, the kind of media and the file, joined by ";". Empty for a mere visit.

    static const json::Schema& schema();
};

} // namespace tavo
