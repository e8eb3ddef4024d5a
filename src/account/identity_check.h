// Has the user prove, by an SMS code, that the account's phone is theirs.
#pragma once

#include "account/sms_code_button.h"
#include "platform/event.h"

namespace tavo {

class IdentityCheck {
public:
    /// `submit` is enabled while the field holds a whole code.
    IdentityCheck(const ui::Item& codeButton, const ui::Field& codeField, const ui::Button& submit);
    IdentityCheck(const IdentityCheck&) = delete;

    /// Asks the server for a code.
    Task<> requestCode();

    /// Raised with the masked phone when a code was sent to it, or an earlier one still lives.
    Event<const QString&> codeSent;

    /// Whether the server accepts what the field holds now. It may be awaited beyond the life of the form.
    /// When the reply is lost with the connection, the user is told so and this throws.
    Task<bool> verify() const;

    static void tellWrongCode() { 验证码失败提示("验证码不正确！"); }

private:
    static void 验证码失败提示(const QString& 消息, Action confirmed = {});

    SmsCodeButton button_;
    ui::Field field_;
};

} // namespace tavo
