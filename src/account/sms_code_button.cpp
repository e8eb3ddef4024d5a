#include "account/sms_code_button.h"

#include "link/messages.h"
#include "platform/callback_registry.h"
#include "platform/format.h"

namespace tavo {
namespace {

constexpr int countdownSeconds = 300;

} // namespace

Task<std::optional<QString>> SmsCodeButton::request(QString purpose, QString phone) {
    using Reply = std::pair<bool, QString>;
    const Promise<Reply> reply;
    s字符串回调调用字典::添加方法<Reply>("验证码回调", [reply](const Reply& value) { reply.resolve(value); });
    sendMessage(AgreementType::验证码, {purpose, phone});

    const auto [sent, reason] = co_await reply;
    if (!sent)
        co_return reason;
    lifetime().start(发送验证码后的ui效果());
    co_return std::nullopt;
}

Task<> SmsCodeButton::发送验证码后的ui效果() {
    setEnabled(false);
    for (int remaining = countdownSeconds; remaining > 0; --remaining) {
        setText(format("({0})", remaining));
        co_await delay(1s);
    }
    setText("获取验证码");
    setEnabled(true);
}

} // namespace tavo
