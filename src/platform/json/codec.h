// How each type that a record may hold is read and written.
#pragma once

#include "platform/json/reader.h"
#include "platform/json/record.h"
#include "platform/json/record_blocks.h"
#include "platform/json/writer.h"
#include "platform/ordered_map.h"

#include <concepts>

namespace tavo::json {

template <typename T>
concept Record = requires { T::schema(); };

template <typename T>
concept ReadingRecord =
    Record<T> && std::constructible_from<T, Reading> && requires(T record) { record.afterReading(); };

template <typename T>
concept Sequence =
    !std::derived_from<T, QString> && requires(T list, T::value_type element) { list.push_back(element); };

void readRecord(Reader& in, const Schema& schema, void* record);
void writeRecord(Writer& out, const Schema& schema, const void* record);
int readIntKey(Reader& in);

template <typename T>
inline constexpr bool isShared = false;
template <typename T>
inline constexpr bool isShared<std::shared_ptr<T>> = true;

// The overloads find each other through their first argument. Each reads into a value that it replaces whole.

inline void decode(Reader& in, QString& value) {
    value = in.readString();
}
inline void encode(Writer& out, const QString& value) {
    out.writeString(value);
}

inline void decode(Reader& in, DateTime& value) {
    value = in.readDateTime();
}
inline void encode(Writer& out, DateTime value) {
    out.writeDateTime(value);
}

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Scalar T>
void decode(Reader& in, T& value) {
    if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(in.readEnum());
    else if constexpr (std::same_as<T, bool>)
        value = in.readBool();
    else if constexpr (std::same_as<T, int>)
        value = in.readInt();
    else if constexpr (std::same_as<T, float>)
        value = in.readFloat();
    else if constexpr (std::same_as<T, double>)
        value = in.readDouble();
    else
        value = T{in.readInt64()};
}
template <Scalar T>
void encode(Writer& out, T value) {
    if constexpr (std::same_as<T, bool>)
        out.writeBool(value);
    else if constexpr (std::same_as<T, float>)
        out.writeFloat(value);
    else if constexpr (std::same_as<T, double>)
        out.writeDouble(value);
    else
        out.writeInteger(static_cast<qint64>(value));
}

template <Record T>
void decode(Reader& in, T& record) {
    if (in.skipNull()) {
        record = T();
    } else if constexpr (ReadingRecord<T>) {
        record = T(reading);
        readRecord(in, T::schema(), &record);
        record.afterReading();
    } else {
        record = T();
        readRecord(in, T::schema(), &record);
    }
}
template <Record T>
void encode(Writer& out, const T& record) {
    writeRecord(out, T::schema(), &record);
}

/// The record is made in `blocks` when they are given, else on its own.
template <Record T>
void decode(Reader& in, std::shared_ptr<T>& record, RecordBlocks* blocks = nullptr) {
    if (in.skipNull()) {
        record = nullptr;
        return;
    }
    const auto make = [blocks](auto... arguments) {
        return blocks ? blocks->make<T>(arguments...) : std::make_shared<T>(arguments...);
    };
    if constexpr (ReadingRecord<T>) {
        record = make(reading);
        readRecord(in, T::schema(), record.get());
        record->afterReading();
    } else {
        record = make();
        readRecord(in, T::schema(), record.get());
    }
}
template <Record T>
void encode(Writer& out, const std::shared_ptr<T>& record) {
    if (record)
        encode(out, *record);
    else
        out.writeNull();
}

template <Sequence T>
void decode(Reader& in, T& list) {
    list.clear();
    [[maybe_unused]] RecordBlocks blocks; // The records of one list are made side by side.
    for (bool more = !in.skipNull() && in.beginArray(); more; more = in.nextElement()) {
        // Lists in records are mostly short: room for a few at once spares growing one by one.
        if constexpr (std::same_as<T, std::vector<typename T::value_type>>)
            list.reserve(4);
        if constexpr (!isShared<typename T::value_type>)
            decode(in, list.emplace_back());
        else if (!in.skipNull())
            decode(in, list.emplace_back(), &blocks);
    }
}
template <Sequence T>
void encode(Writer& out, const T& list) {
    Writer::Scope array = out.beginArray();
    for (const auto& element : list) {
        out.element(array);
        encode(out, element);
    }
    out.end(array);
}

template <typename Key, typename T>
void decode(Reader& in, OrderedMap<Key, T>& map) {
    map.clear();
    for (bool more = !in.skipNull() && in.beginObject(); more; more = in.nextMember()) {
        Key key;
        if constexpr (std::same_as<Key, int>)
            key = readIntKey(in);
        else
            key = in.readKey();
        if (isShared<T> && in.skipNull())
            continue;
        T value{};
        decode(in, value);
        if (!map.add(std::move(key), std::move(value)))
            in.fail("重复的键");
    }
}
template <typename Key, typename T>
void encode(Writer& out, const OrderedMap<Key, T>& map) {
    Writer::Scope object = out.beginObject();
    for (const auto& [key, value] : map) {
        if constexpr (std::same_as<Key, int>)
            out.member(object, QString::number(key));
        else
            out.member(object, key);
        encode(out, value);
    }
    out.end(object);
}

template <typename T>
void decode(Reader& in, Nullable<T>& value) {
    if (in.skipNull()) {
        value = nullptr;
    } else if constexpr (Record<T>) {
        value = Nullable<T>();
        readRecord(in, T::schema(), static_cast<T*>(&value));
    } else {
        // The value is replaced whole all the same, but a list or map keeps the room it has for what is read.
        T read = std::move(static_cast<T&>(value));
        decode(in, read);
        value = std::move(read);
    }
}
template <typename T>
void encode(Writer& out, const Nullable<T>& value) {
    if (value.isNull())
        out.writeNull();
    else
        encode(out, static_cast<const T&>(value));
}

} // namespace tavo::json
