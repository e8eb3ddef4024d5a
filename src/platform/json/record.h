// What the header of a record needs: lists of records, parts that may be null, and the hook for its JSON members.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tavo {

namespace json {
/// A record declares `static const json::Schema& schema();` and defines it in a source file: see schema.h.
class Schema;

/// A record that has a constructor taking `reading` is made by it when it is read from a text, and `afterReading()`
/// is called once its members are read. So it may leave out work that the text undoes, and finish what the text lacked.
struct Reading {};
inline constexpr Reading reading{};
} // namespace json

/// Records that have identity. No element is null: reading drops such elements.
template <typename Record>
using List = std::vector<std::shared_ptr<Record>>;

/// A list, map or part of a record that the JSON may hold as null. It is a plain `T` to the code that uses it: a null
/// one reads as empty, and is written as null again unless something was put into it.
template <typename T>
class Nullable : public T {
public:
    using T::T;
    Nullable() = default;
    Nullable(T value) : T(std::move(value)) {}
    Nullable(std::nullptr_t) : T(), unset_(true) {}

    bool isNull() const {
        if constexpr (requires { this->empty(); })
            return unset_ && this->empty();
        else
            return unset_ && static_cast<const T&>(*this) == T();
    }

private:
    bool unset_ = false;
};

} // namespace tavo
