// Lays values out as the indented ASCII JSON that the server and the other devices hold, exact to the byte.
#pragma once

#include "platform/date_time.h"

#include <QByteArray>
#include <QString>

#include <string_view>

namespace tavo::json {

class Writer {
public:
    /// An open object or array.
    struct Scope {
        char closing;
        bool empty = true;
        qsizetype longestKey = 0;
    };

    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void writeNull() { writeRaw("null"); }
    void writeBool(bool value) { writeRaw(value ? "true" : "false"); }
    void writeInteger(qint64 value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(const QString& value);
    void writeDateTime(DateTime value);
    void writeRaw(std::string_view text);
    /// Text laid out from column 0, moved in to where it now stands.
    void writeIndented(std::string_view text);

    Scope beginArray() { return open('[', ']'); }
    Scope beginObject() { return open('{', '}'); }
    void end(const Scope& scope);

    /// Starts the line of an element or a member; its value is to be written next.
    void element(Scope& array);
    void member(Scope& object, QStringView key);

    /// The same for a key that is quoted and escaped already; `length` is the length it had before.
    void member(Scope& object, std::string_view quotedKey, qsizetype length);

    QByteArray take();

private:
    Scope open(char opening, char closing);
    void newLine();
    void writeQuoted(QStringView text);
    void endKey(Scope& object, qsizetype length);

    /// Makes sure that `count` more bytes fit.
    void reserve(qsizetype count) {
        if (limit_ - at_ < count)
            grow(count);
    }
    void grow(qsizetype count);

    QByteArray text_;
    char* at_ = nullptr;
    char* limit_ = nullptr;
    int depth_ = 0;
};

} // namespace tavo::json
