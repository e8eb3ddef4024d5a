// The one list of a record's JSON members, for reading and writing both. Only source files include this.
#pragma once

#include "platform/json/json.h"

#include <initializer_list>
#include <string>

namespace tavo::json {

struct Member {
    const char* key;
    void (*read)(Reader& in, void* record);
    void (*write)(Writer& out, const void* record);

    /// Assigned when a text has its key, but never written.
    Member unwritten() const { return {key, read, nullptr}; }
};

/// A field of the record, or a const member function: that one's result is written, and dropped when read.
template <typename R, auto pointer>
Member member(const char* key) {
    return {key,
            [](Reader& in, void* record) {
                if constexpr (std::is_member_function_pointer_v<decltype(pointer)>) {
                    std::invoke_result_t<decltype(pointer), R> dropped{};
                    decode(in, dropped);
                } else {
                    decode(in, static_cast<R*>(record)->*pointer);
                }
            },
            [](Writer& out, const void* record) { encode(out, std::invoke(pointer, *static_cast<const R*>(record))); }};
}

class Schema {
public:
    /// The members in the order in which they are written.
    Schema(std::initializer_list<Member> members);

private:
    friend void readRecord(Reader&, const Schema&, void*);
    friend void writeRecord(Writer&, const Schema&, const void*);

    struct Entry : Member {
        QString name;
        QuotedKey quoted;
    };

    std::vector<Entry> entries_;
};

} // namespace tavo::json

/// Defines `Record::schema()` from the names of its members, which are their keys too:
///
///     TAVO_JSON(标签内容, 内容ID, 显示标签_内容名)
///
/// Where a key is not its member's name, or a member is `unwritten`, define the function by hand from `json::member`.
#define TAVO_JSON(Record, ...)                                                                                         \
    const ::tavo::json::Schema& Record::schema() {                                                                     \
        static const ::tavo::json::Schema members{TAVO_JSON_MEMBERS(Record, __VA_ARGS__)};                             \
        return members;                                                                                                \
    }

#define TAVO_JSON_MEMBER(Record, name) ::tavo::json::member<Record, &Record::name>(#name)
#define TAVO_JSON_MEMBERS(Record, ...) TAVO_JSON_SCAN(TAVO_JSON_EACH(Record, __VA_ARGS__))

// Each scan of the preprocessor unfolds one more name, and there are scans enough for forty.
#define TAVO_JSON_EACH(Record, name, ...)                                                                              \
    TAVO_JSON_MEMBER(Record, name) __VA_OPT__(, TAVO_JSON_AGAIN TAVO_JSON_CALL(Record, __VA_ARGS__))
#define TAVO_JSON_AGAIN() TAVO_JSON_EACH
#define TAVO_JSON_CALL ()
#define TAVO_JSON_SCAN(...) TAVO_JSON_SCAN3(TAVO_JSON_SCAN3(TAVO_JSON_SCAN3(__VA_ARGS__)))
#define TAVO_JSON_SCAN3(...) TAVO_JSON_SCAN2(TAVO_JSON_SCAN2(TAVO_JSON_SCAN2(__VA_ARGS__)))
#define TAVO_JSON_SCAN2(...) TAVO_JSON_SCAN1(TAVO_JSON_SCAN1(TAVO_JSON_SCAN1(__VA_ARGS__)))
#define TAVO_JSON_SCAN1(...) __VA_ARGS__
