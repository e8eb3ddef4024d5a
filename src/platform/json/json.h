// Records, and lists and maps of them, as JSON text and back.
#pragma once

#include "platform/json/codec.h"

namespace tavo::json {

namespace detail {
template <typename T>
T readFrom(Reader in) {
    T value{};
    if (!in.atEnd())
        decode(in, value);
    in.expectEnd();
    return value;
}
} // namespace detail

/// `T` is a record, a `std::shared_ptr` to one, a `List`, vector or `QStringList`, an `OrderedMap` by text or int, or a
/// plain value. An empty text and "null" give an empty `T`, which for a `std::shared_ptr` is null. A member that the
/// text lacks keeps its default. Throws `Error` on malformed text and on a value that does not suit its member.
template <typename T>
T readUtf8(QByteArrayView text) {
    return detail::readFrom<T>(Reader(text));
}

/// The same from UTF-16, as its UTF-8 form would be read.
template <typename T>
T read(const QString& text) {
    return detail::readFrom<T>(Reader(QStringView(text)));
}

template <typename T>
QByteArray writeUtf8(const T& value) {
    Writer out;
    encode(out, value);
    return out.take();
}

template <typename T>
QString write(const T& value) {
    return QString::fromUtf8(writeUtf8(value));
}

} // namespace tavo::json
