/*
 * Sends notices to other members and takes in those that arrive. A body pairs the notice with its
 * forwarding rule, which the receiver also reads to recognise its own notices.
 */
#include "link/notices.h"

#include "data/screens.h"
#include "link/agreement.h"
#include "link/messages.h"
#include "link/payload.h"
#include "link/scripts.h"
#include "platform/data_folder.h"
#include "platform/json/schema.h"
#include "platform/log.h"

namespace tavo {
namespace {

void receive(const 企业版Socket通知内容& body) {
    // Until a login has succeeded, arriving notices are dropped.
    if (!screens().已成功登录)
        return;
    screens().notices->添加1个通知(std::make_shared<通知>(body.通知));
    // The sender's id counts just when the rule excludes the sender. Such a notice is still added
    // to the list, but does not reopen the staff page on the device that caused it.
    const bool fromThisDevice = body.转发人员.排除发送者 && body.转发人员.发送者唯一码 == deviceId();
    if (body.通知.类型 == "人员类" && !fromThisDevice)
        screens().account->reopenStaffPage(body.通知.跳转信息);
}

} // namespace

TAVO_JSON(企业版Socket通知内容, 转发人员, 通知)

企业版Socket通知内容 企业版Socket通知内容::toAll(tavo::通知 notice) {
    企业版Socket通知内容 body{{}, std::move(notice)};
    body.转发人员.所有人();
    return body;
}

企业版Socket通知内容 企业版Socket通知内容::toAdmins(tavo::通知 notice) {
    企业版Socket通知内容 body{{}, std::move(notice)};
    body.转发人员.管理员和群主();
    return body;
}

void 企业版Socket通知内容::send() const {
    appLifetime().start(功能相关::同步发送通知(*this));
}

void 企业版Socket通知内容::relay() const {
    sendMessage(AgreementType::TavO企业版解析通知, {json::write(*this)});
}

void Agreement::TavO企业版解析通知(const Frame& frame) {
    try {
        receive(*readRequired<企业版Socket通知内容>(frame.text()));
    } catch (const std::exception& error) {
        // One malformed notice ends here, with its raw text in the log, and does not reach the
        // caller as an exception.
        logError(messageOf(error));
        logError(frame.text());
    }
}

} // namespace tavo
