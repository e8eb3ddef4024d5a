// Fills the numbered places of a text: format("重连中...{0}/3", attempt).
#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>

namespace tavo {

namespace detail {

inline QString toText(QString text) {
    return text;
}

template <typename Number>
    requires std::integral<Number> && (!std::same_as<Number, bool>)
QString toText(Number number) {
    return QString::number(number);
}

QString fill(QStringView pattern, std::initializer_list<QString> values);

} // namespace detail

/// Values are texts or integers. A brace inside a value is never taken for a place.
template <typename... Values>
QString format(const QString& pattern, const Values&... values) {
    return detail::fill(pattern, {detail::toText(values)...});
}

} // namespace tavo
