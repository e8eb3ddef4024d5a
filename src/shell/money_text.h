// Amounts of money as markup for a `MarkupLabel`, with their decimals printed small.
#pragma once

#include "platform/number_format.h"

namespace tavo {

/// "1234.50" becomes "1234<size=10>.50</size>". The number must have decimals.
inline QString withSmallDecimals(QString number) {
    return number.replace('.', "<size=10>.") + "</size>";
}

/// "1,234<size=10>.50</size>".
inline QString moneyText(double amount) {
    return withSmallDecimals(formatGrouped(amount));
}

} // namespace tavo
