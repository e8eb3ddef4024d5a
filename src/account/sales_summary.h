// The sums on the personal page, in yuan.
#pragma once

#include "platform/date_time.h"

namespace tavo {

struct SaveInfo;

struct SalesSummary {
    enum class Period { Month, Year };

    qint64 signedQuotes = 0; ///< Of the orders that were first paid in the period.
    qint64 newQuotes = 0;    ///< Of the orders that were created in it.
    double income = 0;

    /// Over the month or year of `today`. With a `member`, only their orders count, and no income.
    static SalesSummary of(const SaveInfo& data, DateTime today, Period period,
                           const std::optional<QString>& member = {});
};

} // namespace tavo
