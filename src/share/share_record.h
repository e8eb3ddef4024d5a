// What an entry of the share log stands for: its plan or order, its first picture and how long it is valid.
#pragma once

#include "data/share.h"

namespace tavo {

struct 档期信息;

struct ShareRecord {
    /// Content that cannot be read counts as empty.
    explicit ShareRecord(std::shared_ptr<Tavo分享> entry);

    bool 是订单() const { return !当前分享->类型.contains("方案"); }
    /// Null for a plan's share, and once the order has been deleted.
    std::shared_ptr<档期信息> 订单() const;
    /// The couple's names; null without an order.
    QString names() const;

    /// Whether the plan's name or one of the couple's holds the text.
    bool matches(const QString& text) const;
    int 素材数量() const;
    /// Of the 30 days that a share is valid; 0 or less once it has expired.
    int daysLeft(DateTime now) const;

    /// Empty where the storefront's share picture stands in.
    QString firstPictureAddress() const;
    QString miniProgramPage() const;
    QString cardTitle() const;

    std::shared_ptr<Tavo分享> 当前分享;
    Share 当前Share;
};

} // namespace tavo
