// Checked reading of what a peer has sent. Each function throws `Error` on anything that is missing or malformed.
#pragma once

#include "platform/error.h"
#include "platform/json/json.h"

#include <QStringList>

namespace tavo {

inline const QString& requiredField(const QStringList& fields, qsizetype index) {
    if (index >= fields.size())
        throw Error("消息缺少字段");
    return fields[index];
}

template <typename T>
T required(std::optional<T> parsed) {
    if (!parsed)
        throw Error("消息的字段格式不正确");
    return *parsed;
}

/// Never null.
template <typename Record>
std::shared_ptr<Record> readRequired(const QString& text) {
    auto record = json::read<std::shared_ptr<Record>>(text);
    if (!record)
        throw Error("消息缺少内容");
    return record;
}

} // namespace tavo
