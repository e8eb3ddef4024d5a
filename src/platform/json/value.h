// A JSON value kept as its own text, for looking inside a record that must be handed on verbatim.
#pragma once

#include "platform/json/json.h"

namespace tavo::json {

/// It may be a member of a record or an element of a list or map, and is then written as it was read, or, when made by
/// `of`, as its value would be written there.
class Value {
public:
    /// Null.
    Value() = default;

    /// Throws `Error` on malformed text. An empty text is null.
    static Value parse(const QString& text) { return read<Value>(text); }

    template <typename T>
    static Value of(const T& value) {
        if constexpr (std::is_same_v<T, Value>) {
            return value;
        } else {
            Value made = readUtf8<Value>(writeUtf8(value));
            made.made_ = true;
            return made;
        }
    }

    bool isNull() const { return text_ == "null"; }
    bool isObject() const { return text_.startsWith('{'); }
    bool isArray() const { return text_.startsWith('['); }

    /// The value's text as it stood, without the blanks around it.
    QString text() const { return QString::fromUtf8(text_); }

    /// `value["名称"].as<QString>()`. Throws as `read` does.
    template <typename T>
    T as() const {
        return readUtf8<T>(text_);
    }

    std::vector<Value> elements() const { return as<std::vector<Value>>(); }
    OrderedMap<QString, Value> members() const { return as<OrderedMap<QString, Value>>(); }

    /// Null when this is no object or has no such member.
    Value operator[](const QString& key) const { return isObject() ? members().value(key) : Value(); }

    friend void decode(Reader& in, Value& value) { value.text_ = in.readValueText(); }
    friend void encode(Writer& out, const Value& value) {
        const std::string_view text(value.text_.begin(), value.text_.end());
        value.made_ ? out.writeIndented(text) : out.writeRaw(text);
    }

private:
    QByteArray text_ = "null";
    bool made_ = false; ///< By `of`, and so laid out from column 0, where a value that was read keeps its own layout.
};

} // namespace tavo::json
