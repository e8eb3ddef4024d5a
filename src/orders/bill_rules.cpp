/*
 * Computes the totals, month lists and amount texts that the bill screens share. Nothing here is
 * stored or changed; who may see or owns an entry depends on the role and account of the current
 * user.
 */
#include "orders/bill_rules.h"

#include "data/game_manager.h"
#include "shell/money_text.h"

namespace tavo {

BillTotals totalsOf(const List<账单流水>& bills) {
    BillTotals totals;
    for (const auto& bill : bills)
        (bill->isIncome() ? totals.income : totals.expense) += bill->金额;
    return totals;
}

List<账单流水> billsOfMonth(DateTime month) {
    const bool seesAll = GameManager::Sl实例->企业内权限 != 企业内权限::员工;
    List<账单流水> bills;
    for (const auto& bill : saveInfo().总账单流水) {
        if ((seesAll || ownsBill(*bill)) && GameManager::比较_年月_是否相等(month, bill->操作时间))
            bills.push_back(bill);
    }
    // Newest first. Entries with equal times keep the order they have in the store.
    std::ranges::stable_sort(bills, std::greater(), &账单流水::操作时间);
    return bills;
}

bool ownsBill(const 账单流水& bill) {
    return bill.账单所属账号 == GameManager::Sl实例->用户账号();
}

QString signedAmount(const 账单流水& bill) {
    return (bill.isIncome() ? "+" : "-") + moneyText(bill.金额);
}

QString amountAfterKey(const QString& amount, const QString& key) {
    constexpr int longest = 8, mostDecimals = 2;
    // The limit of 8 characters includes the point.
    if (amount.size() >= longest || (key == "." && amount.contains('.')))
        return amount;
    const QString typed = key == "." && amount.isEmpty() ? "0." : amount + key;
    const auto value = parseDouble(typed);
    const auto decimals = static_cast<int>(typed.section('.', 1).size());
    if (!value || decimals > mostDecimals)
        return amount;
    // Formatting drops leading zeros but keeps the typed decimals: "0" and "5" give "5", "1.5" and
    // "0" give "1.50". Text ending in the point is returned as typed, as zero decimals would lose
    // it. A third decimal, as in "1.253", was refused above.
    return typed.endsWith('.') ? typed : formatFixed(*value, decimals);
}

} // namespace tavo
