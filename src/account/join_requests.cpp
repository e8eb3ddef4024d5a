/*
 * Sends an application to join an enterprise, its withdrawal and the removal of members to the
 * server, and informs the administrators. The scripts answer in plain text: a marker phrase
 * decides on success, and semicolons separate the fields. The server's record is changed first,
 * then the members are reloaded, and only then do the notice and the sync message go out.
 */
#include "account/join_requests.h"

#include "data/game_manager.h"
#include "link/enterprise_requests.h"
#include "link/messages.h"
#include "link/notices.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/number_format.h"

namespace tavo {
namespace {

QString ownPhone() {
    return GameManager::Sl实例->用户账号();
}

/// The server has stored such a notice already, and has named its id in the reply.
通知 storedNotice(const QString& id, const QString& title, const QString& text, const QString& jump) {
    通知 notice = 通知::fromMe(通知::通知类型枚举::人员类, title, text, jump);
    // An id that cannot be parsed becomes 0 rather than an error, so the notice is still sent.
    notice.Id = parseInt(id).value_or(0);
    notice.发送人 = "系统";
    return notice;
}

void syncAdministrators(const QStringList& change) {
    企业版Socket通讯内容Json::toAdmins(企业版刷新分类::刷新人员信息, change).send();
}

// Takes the withdrawal's reply, split at the semicolons: element 1 goes into the text before the
// phone, element 2 is the notice's id. An element that is lacking reads as an empty string.
Task<> announceWithdrawal(QStringList reply) {
    const QString phone = ownPhone();
    const QString text = format("{0} {1} 已取消加入企业申请", reply.value(1), phone);
    const 通知 notice = storedNotice(reply.value(2), "成员取消申请", text, "取消申请");
    co_await reload::members();
    企业版Socket通知内容::toAdmins(notice).relay();
    syncAdministrators({"取消申请成员", phone});
}

} // namespace

Task<std::optional<JoinApplication>> fetchJoinApplication() {
    const QString reply =
        co_await 功能相关::访问Php("zvtavo/qiye/ManagePeople/IsHaveApplicationlist.php", {{"本人tel", ownPhone()}});
    if (!reply.contains("已在申请列表"))
        co_return std::nullopt;
    const QStringList fields = reply.split(';');
    // Index 3 is the highest one read below. A reply of "已在申请列表;138;Li;1" gives the enterprise
    // "138", the name "Li" and refused as true.
    if (fields.size() < 4)
        throw Error("无法识别的申请记录：" + reply);
    co_return JoinApplication{fields[1], fields[2], fields[3] == "1"};
}

Task<std::optional<QString>> applyToJoin(JoinApplication application) {
    const QString phone = ownPhone();
    GameManager::Sl实例->企业内昵称 = application.name;
    GameManager::Sl实例->企业版所属账号 = application.enterprise;
    const QString reply = co_await 功能相关::访问Php(
        "zvtavo/qiye/ManagePeople/ApplyJoinEnterprise.php",
        {{"本人tel", phone}, {"昵称", application.name}, {"企业tel", application.enterprise}});
    if (!reply.contains("申请成功")) {
        logError(reply);
        co_return reply;
    }

    const QString text = format("{0} {1} 申请加入企业", application.name, phone);
    // From a reply such as "申请成功;57" the section takes "57" as the notice's id.
    const 通知 notice = storedNotice(reply.section(';', 1, 1), "成员申请加入", text, "申请加入");
    co_await reload::members();
    syncAdministrators({"申请成员", json::write(企业版申请加入列表{phone, application.name, "0"})});
    企业版Socket通知内容::toAdmins(notice).relay();
    co_return std::nullopt;
}

Task<> withdrawJoinApplication(bool tellAdministrators) {
    const QString reply =
        co_await 功能相关::访问Php("zvtavo/qiye/ManagePeople/CancelJoinRequest.php", {{"本人tel", ownPhone()}});
    if (!reply.contains("已删除"))
        throw Error("发送申请失败!" + reply);
    // Started on the app's lifetime, so the caller does not wait for the reload of the members,
    // and closing its page does not stop the announcement.
    if (tellAdministrators)
        appLifetime().start(announceWithdrawal(reply.split(';')));
}

Task<> dissolveEnterprise() {
    // Reloaded first, so that the loop also reaches members who joined since the last load. Each
    // removal is a message of its own.
    co_await reload::members();
    for (const auto& member : 企业版信息::全部成员)
        sendMemberRemoval(member->tel, member->企业内昵称);
    GameManager::Sl实例->企业版所属账号 = "";
}

} // namespace tavo
