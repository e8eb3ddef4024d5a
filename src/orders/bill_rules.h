// The sums, lists and texts of bill entries that need no screen.
#pragma once

#include "data/bill.h"

namespace tavo {

struct BillTotals {
    double income = 0;
    double expense = 0;
};

BillTotals totalsOf(const List<账单流水>& bills);

/// The month's entries that the user may see, newest first. Staff see only their own.
List<账单流水> billsOfMonth(DateTime month);

bool ownsBill(const 账单流水& bill);

/// Markup: "+" for income or "-" for an expense, and the amount.
QString signedAmount(const 账单流水& bill);

/// The amount text after a digit or the point has been typed; the same text when the key does not fit.
QString amountAfterKey(const QString& amount, const QString& key);

} // namespace tavo
