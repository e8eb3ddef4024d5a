// What the account's forms accept as a phone number and as an SMS code.
#pragma once

#include "platform/number_format.h"

namespace tavo {

inline constexpr int smsCodeLength = 6;

inline bool isPhoneNumber(const QString& text) {
    return text.size() == 11 && parseDouble(text);
}

inline bool isSmsCode(const QString& text) {
    return text.size() == smsCodeLength && parseDouble(text);
}

} // namespace tavo
