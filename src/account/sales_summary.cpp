#include "account/sales_summary.h"

#include "data/save_info.h"

namespace tavo {

SalesSummary SalesSummary::of(const SaveInfo& data, DateTime today, Period period,
                              const std::optional<QString>& member) {
    const DateTime from = period == Period::Month ? today.firstOfMonth() : DateTime(today.year(), 1, 1);
    const DateTime to = from.addMonths(period == Period::Month ? 1 : 12);
    const auto inPeriod = [&](DateTime time) { return from <= time && time < to; };

    SalesSummary sums;
    for (const auto& schedule : data.总档期) {
        if (member && schedule->归属账号 != *member)
            continue;
        const int quote = schedule->报价表.get报价总价();
        if (schedule->是否收款() && inPeriod(schedule->获取第一次收款时间()))
            sums.signedQuotes += quote;
        if (inPeriod(schedule->档期创建时间))
            sums.newQuotes += quote;
    }
    if (member)
        return sums;
    for (const auto& bill : data.总账单流水) {
        if (bill->isIncome() && inPeriod(bill->操作时间))
            sums.income += bill->金额;
    }
    return sums;
}

} // namespace tavo
