/*
 * Requests an SMS code for the account's own phone and asks the server whether the typed code is
 * right. The form is locked at first: requestCode opens the field, and a text of full length in it
 * enables the submit button.
 */
#include "account/identity_check.h"

#include "account/form_checks.h"
#include "data/game_manager.h"
#include "link/messages.h"
#include "platform/callback_registry.h"
#include "platform/error.h"
#include "shell/device.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

// Takes the code by value and touches no member, so it can finish after the form is gone. The
// reply and the loss of the connection settle the same promise.
Task<bool> serverAccepts(QString code) {
    const Promise<bool> reply;
    s字符串回调调用字典::添加方法<bool>("TavO获取权限验证", [reply](bool accepted) { reply.resolve(accepted); });
    sendRequest(AgreementType::TavO获取权限验证, {code}, [reply] {
        if (!reply.settled())
            设备硬件调用::发送吐司(replyLostText);
        reply.reject(std::make_exception_ptr(Error(replyLostText)));
    });
    co_return co_await reply;
}

} // namespace

IdentityCheck::IdentityCheck(const ui::Item& codeButton, const ui::Field& codeField, const ui::Button& submit)
    : button_(codeButton), field_(codeField) {
    field_.setEnabled(false);
    submit.setEnabled(false);
    field_.onChanged([submit](const QString& text) { submit.setEnabled(text.size() == smsCodeLength); });
}

Task<> IdentityCheck::requestCode() {
    const QString phone = GameManager::Sl实例->用户账号();
    const std::optional<QString> refusal = co_await button_.request("本地权限", phone);
    // A refusal because an earlier code has not expired opens the field too, once the user
    // confirms the message. Any other refusal leaves it locked, and codeSent is not raised.
    const Action openField = [field = field_] {
        field.setEnabled(true);
        field.focus();
    };
    if (!refusal)
        openField();
    else if (refusal->contains("未过期"))
        验证码失败提示(*refusal, openField);
    else
        co_return 验证码失败提示(*refusal);
    codeSent(电话号打码(phone));
}

Task<bool> IdentityCheck::verify() const {
    return serverAccepts(field_.text());
}

void IdentityCheck::验证码失败提示(const QString& 消息, Action confirmed) {
    设备硬件调用::确认弹窗_单("验证码错误", 消息, std::move(confirmed));
}

} // namespace tavo
