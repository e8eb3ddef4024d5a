// The messages by which a device tells the enterprise's other devices what it has changed.
#pragma once

#include "platform/json/record.h"

#include <QStringList>

namespace tavo {

/// Each category with its `关键信息`.
enum class 企业版刷新分类 {
    刷新个人修改信息 = 0, ///< JSON of `刷新个人修改信息_Json`.
    刷新公司信息 = 1,     ///< Name, signature, phone, address.
    /// "全部成员" and the JSON of all members; "申请成员" and the JSON of the applicant; "已离职未交接" and the JSON of
    /// the departed; or "取消申请成员", "移除已离职未交接" or "设置为素材管理者" and a phone.
    刷新人员信息 = 2,
    刷新企业头像 = 5,                ///< Nothing.
    浏览记录同步 = 999,              ///< JSON of the browsing record.
    档期数据同步 = 1000,             ///< JSON of the schedule.
    刷新DIy方案 = 1010,              ///< Nothing.
    刷新自定义义业务_标签 = 1011,    ///< JSON of all businesses.
    删除档期或浏览记录或账单 = 1012, ///< "档期", "浏览记录" or "流水账单", and the record's code.
    刷新流水账单 = 1014,             ///< JSON of the bill entry.
    刷新修改的官方标签 = 1015,       ///< Plan id, JSON of its tags.
    刷新隐藏方案 = 1016,             ///< Business key, plan id, "True" or "False" for hidden, `diyID`.
};

/// Whom the server forwards a message to.
struct 企业版Socke通讯转发需求 {
    Nullable<QStringList> 需要接收的用户 = nullptr;
    QString 发送者唯一码;
    bool 排除发送者 = true;

    企业版Socke通讯转发需求();

    void 所有人(bool 需要排除发送者 = true);
    void 管理员和群主(bool 需要排除发送者 = true);

    static const json::Schema& schema();
};

/// `企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新企业头像).send()`; or hand it to a queued server write, which
/// sends it after its success.
struct 企业版Socket通讯内容Json {
    企业版Socke通讯转发需求 转发人员;
    企业版刷新分类 分类 = 企业版刷新分类::刷新个人修改信息;
    QStringList 关键信息;

    // Both leave this device out.
    static 企业版Socket通讯内容Json toAll(企业版刷新分类 分类, QStringList 关键信息 = {});
    static 企业版Socket通讯内容Json toAdmins(企业版刷新分类 分类, QStringList 关键信息 = {});

    void send() const;

    static const json::Schema& schema();
};

struct 刷新个人修改信息_Json {
    QString 人员tel;
    QString 新昵称;
    bool 更新了头像 = false;

    static const json::Schema& schema();
};

/// Sends this device's member list to all members.
void announceMembers();

} // namespace tavo
