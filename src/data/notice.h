// A notice, by which members hear of each other's work. It is sent as a `企业版Socket通知内容` (link/notices.h).
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"

namespace tavo {

struct 档期信息;

enum class 订单类跳转细分 { 订单详情 = 0, 订单设计图 = 1 };

struct 通知 {
    enum class 通知类型枚举 { 订单类 = 0, 账单收支类 = 1, 人员类 = 2, 公司信息 = 3, 小程序 = 4 };

    int Id = 0; ///< Given by the server.
    QString 企业账号;
    QString 发送人;
    QString 类型; ///< The name of a `通知类型枚举` member.
    QString 标题;
    QString 内容;
    QString 跳转信息; ///< By type: an `orderJump`, a bill entry's code, a marker word for the staff page, or null.
    QString 已读人员; ///< Phones, each followed by ";".
    DateTime 发出时间 = DateTime::now();
    int 权限 = 0; ///< The lowest role that sees it.

    通知() = default;
    explicit 通知(通知类型枚举 type) { 设置类型(type); }

    /// A notice from this user, who has read it, for administrators and the owner unless `权限` says otherwise.
    static 通知 fromMe(通知类型枚举 type, const QString& 标题, const QString& 内容, const QString& 跳转信息 = {},
                       int 权限 = 1);

    /// The same about an order. Its text is this user's nickname, `deed`, "—", the date and the couple's names:
    /// `aboutOrder(schedule, "备注更新", "修改了订单备注")`.
    static 通知 aboutOrder(const 档期信息& schedule, const QString& 标题, const QString& deed,
                           订单类跳转细分 target = 订单类跳转细分::订单详情, const QString& betweenNames = "&");

    static QString orderJump(订单类跳转细分 target, const QString& 档期唯一码);

    /// Announces a new order to the administrators, if the schedule has exactly one income entry.
    static void 根据档期判断是否第一次收款发送新建订单通知(const 档期信息& Dqxx);

    bool unreadBy(const QString& phone) const { return !已读人员.split(';').contains(phone); }

    void 设置类型(通知类型枚举 type);

    /// What `类型` names, by name or by number; none for any other text.
    std::optional<通知类型枚举> type() const;

    static const json::Schema& schema();
};

} // namespace tavo
