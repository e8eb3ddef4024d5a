// The record that follows the success flag in the server's reply to a login.
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"

#include <QStringList>

namespace tavo {

struct 登录数据管理Json {
    bool 企业版 = false;
    QString 企业版账号;
    QStringList Osss; ///< Bucket, endpoint, key id and secret. Kept in memory only, and never logged.
    QString 公司名;
    QString 基本信息; ///< Signature, phone and address, joined by the separator.
    QString 错误提示;
    DateTime 加入企业时间;
    int 全部婚礼方案Count = 0;
    QString 企业内昵称;
    int 企业内权限 = 0;
    QString 企业素材管理员;

    static const json::Schema& schema();
};

} // namespace tavo
