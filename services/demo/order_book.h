// Who has booked what with the demo enterprise, and the money that has changed hands.
#pragma once

#include "services/demo/seeding.h"

namespace tavo::services::demo {

struct Bill {
    int number;
    DateTime time;
    bool income;
    double amount;
    const char* note;
    /// Empty for what belongs to no order.
    QString orderCode;
    Account holder;
};

std::vector<Order> orderBook(int count);

/// When the customers first came, in days before today.
int bookedDaysAgo(const Order& order);

/// The orders' payments and costs and the company's own, made up to `leastCount` with small expenses.
std::vector<Bill> billsOf(const Seeding& seeding, const std::vector<Order>& orders, int leastCount);

} // namespace tavo::services::demo
