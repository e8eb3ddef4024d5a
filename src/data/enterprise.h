// The enterprise's people and notices, and the storefront pictures that several pages share.
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"

#include <QImage>

namespace tavo {

struct 通知;

/// A member's role. Every role above `员工` may manage the enterprise.
enum class 企业内权限 { 员工, 管理员, 所有者 };

/// A member.
struct tavoname {
    QString tel;
    QString 企业内昵称;
    int 企业权限 = 0; ///< A value of `企业内权限`.
    DateTime 最后登陆时间;

    static const json::Schema& schema();
};

/// An application to join.
struct 企业版申请加入列表 {
    QString 申请账号;
    QString 昵称;
    QString 拒绝; ///< "1" when refused, "0" while it waits for a decision.

    static const json::Schema& schema();
};

/// A member who left before their customers were handed over.
struct 已离职未转移 {
    QString 离职账号;
    QString 离职时的昵称;

    static const json::Schema& schema();
};

struct 企业版信息 {
    static inline List<tavoname> 全部成员;
    static inline List<企业版申请加入列表> 申请成员;
    static inline List<已离职未转移> 已离职未交接;
    static inline List<通知> 全部通知;
    static inline List<通知> 未读通知;

    // Null until loaded.
    static inline QImage 小程序LOGO;
    static inline QImage 小程序分享封面图;
    static inline QImage 小程序顶部图;
};

} // namespace tavo
