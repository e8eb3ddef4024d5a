/*
 * Builds the text in one byte buffer, in which at_ marks the next free byte and limit_ the end of
 * the space. A write first reserves the most it can need, then stores through at_. Around the
 * values, open deepens the nesting, element or member starts a line with its comma and key, and
 * end closes the scope, so scopes must be ended innermost first. take cuts off the unused space
 * and hands the text over, so it belongs after the last end.
 */
#include "platform/json/writer.h"

#include "platform/error.h"
#include "platform/json/reader.h"
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavo::json {

namespace {

constexpr qsizetype longestEscape = 6;

char* escape(char* out, char16_t unit) {
    if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\') {
        *out++ = static_cast<char>(unit);
        return out;
    }
    *out++ = '\\';
    if (unit < 0x7F) {
        constexpr std::u16string_view named = u"\"\\\b\t\n\f\r";
        if (const std::size_t index = named.find(unit); index != named.npos) {
            *out++ = "\"\\btnfr"[index];
            return out;
        }
    }
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = "0123456789ABCDEF"[unit >> shift & 0xF];
    return out;
}

char* twoDigits(char* out, char before, int number) {
    if (before)
        *out++ = before;
    *out++ = static_cast<char>('0' + number / 10);
    *out++ = static_cast<char>('0' + number % 10);
    return out;
}

} // namespace

void Writer::grow(qsizetype count) {
    // The free space at the end is not counted. With 10000 bytes used and 10 wanted, the new size
    // is 15000, so a long text is seldom copied. The buffer may move, hence both pointers are set
    // anew.
    const qsizetype used = text_.size() - (limit_ - at_);
    const qsizetype size = std::max(used + used / 2, used + count + 1024);
    text_.reserve(size); // Or else Qt would round the size up to a power of two.
    text_.resize(size);
    at_ = text_.data() + used;
    limit_ = text_.data() + text_.size();
}

QByteArray Writer::take() {
    text_.chop(limit_ - at_);
    at_ = limit_ = nullptr;
    return std::move(text_);
}

void Writer::writeRaw(std::string_view text) {
    reserve(std::ssize(text));
    at_ = std::copy(text.begin(), text.end(), at_);
}

void Writer::writeIndented(std::string_view text) {
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        writeRaw(text.substr(0, end));
        // Adds the present indentation to the line's own: at depth 2, a line with 4 blanks ends up
        // with 12.
        newLine();
    }
    writeRaw(text);
}

void Writer::writeInteger(qint64 value) {
    // The longest value, -9223372036854775808, has 20 characters.
    reserve(20);
    at_ = std::to_chars(at_, limit_, value).ptr;
}

void Writer::writeFloat(float value) {
    writeRaw(formatGeneral(value, 7).toStdString());
}

void Writer::writeDouble(double value) {
    // Rounded to fifteen digits, anything greater would no longer read as a double and spoil the whole text.
    constexpr double greatest = 1.79769313486231e308;
    // Infinity must skip the clamp, which would turn it into the greatest number; it is written as
    // 0.0 instead.
    if (std::isfinite(value))
        value = std::clamp(value, -greatest, greatest);
    const std::string text = formatGeneral(value).toStdString();
    writeRaw(text);
    if (text.find_first_of(".E") == text.npos)
        writeRaw(".0");
}

void Writer::writeString(const QString& value) {
    if (value.isNull())
        writeNull();
    else
        writeQuoted(value);
}

void Writer::writeQuoted(QStringView text) {
    reserve(text.size() * longestEscape + 2);
    char* out = at_;
    *out++ = '"';
    for (const QChar unit : text)
        out = escape(out, unit.unicode());
    *out++ = '"';
    at_ = out;
}

void Writer::writeDateTime(DateTime value) {
    const DateTime::Fields fields = value.fields();
    reserve(sizeof R"("MM/dd/yyyy HH:mm:ss")");
    char* out = twoDigits(at_, '"', fields.month);
    out = twoDigits(out, '/', fields.day);
    out = twoDigits(out, '/', fields.year / 100);
    out = twoDigits(out, 0, fields.year % 100);
    out = twoDigits(out, ' ', fields.hour);
    out = twoDigits(out, ':', fields.minute);
    out = twoDigits(out, ':', fields.second);
    *out++ = '"';
    at_ = out;
}

Writer::Scope Writer::open(char opening, char closing) {
    if (depth_ == 0)
        newLine();
    if (++depth_ > deepestNesting)
        throw Error("JSON 嵌套过深");
    writeRaw({&opening, 1});
    return {closing};
}

void Writer::end(const Scope& scope) {
    // Lowered first, so that the closing bracket lines up with the line that opened the scope.
    --depth_;
    newLine();
    writeRaw({&scope.closing, 1});
}

void Writer::newLine() {
    const qsizetype indentation = 4 * qsizetype(depth_);
    reserve(1 + indentation);
    *at_ = '\n';
    at_ = std::fill_n(at_ + 1, indentation, ' ');
}

void Writer::element(Scope& array) {
    if (!std::exchange(array.empty, false))
        writeRaw(",");
    newLine();
}

void Writer::member(Scope& object, QStringView key) {
    element(object);
    writeQuoted(key);
    endKey(object, key.size());
}

void Writer::member(Scope& object, std::string_view quotedKey, qsizetype length) {
    element(object);
    writeRaw(quotedKey);
    endKey(object, length);
}

// A key is padded to the longest one before it, not to the longest of its object.
void Writer::endKey(Scope& object, qsizetype length) {
    // Keys of 2, 5 and 3 units get 0, 0 and 2 blanks. The length is that before escaping.
    object.longestKey = std::max(object.longestKey, length);
    const qsizetype padding = object.longestKey - length;
    reserve(padding);
    at_ = std::fill_n(at_, padding, ' ');
    writeRaw(" : ");
}

} // namespace tavo::json
