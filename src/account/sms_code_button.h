// The button that asks for an SMS code, and then counts down until another may be asked for.
#pragma once

#include "toolkit/controls.h"

namespace tavo {

/// Stands behind the button of a template's `CodeField`.
class SmsCodeButton : public ui::Button {
public:
    SmsCodeButton(const Item& item) : Button(item) {}

    /// Gives the server's reason when it refuses. Otherwise the countdown has begun.
    Task<std::optional<QString>> request(QString purpose, QString phone);

private:
    Task<> 发送验证码后的ui效果();
};

} // namespace tavo
