#include "platform/json/reader.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/number_format.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace tavo::json {

namespace {

constexpr const char* wrongKind = "值的类型不符";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    const int lower = c | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

} // namespace

QByteArray utf8Of(const QString& text) {
    // One pass that narrows while it checks: a large text is read once from memory, not twice.
    constexpr qsizetype block = 64;
    const char16_t* units = QStringView(text).utf16();
    const qsizetype size = text.size();
    QByteArray narrow(size, Qt::Uninitialized);
    char* out = narrow.data();
    for (qsizetype start = 0; start < size; start += block) {
        const qsizetype end = std::min(start + block, size);
        char16_t bits = 0;
        for (qsizetype at = start; at < end; ++at) {
            bits |= units[at];
            out[at] = static_cast<char>(units[at]);
        }
        if (bits >= 0x80)
            return text.toUtf8();
    }
    return narrow;
}

Reader::Reader(QByteArrayView text) : begin_(text.begin()), at_(begin_), end_(text.end()) {
    skipWord("\xEF\xBB\xBF");
}

void Reader::fail(const char* reason) const {
    throw Error(format("JSON 第{0}字节: {1}", at_ - begin_, reason));
}

char Reader::peek() {
    do {
        const char* at = at_;
        // Most of a text is indentation, four blanks a level.
        while (at != end_ && (*at == ' ' || (*at >= '\t' && *at <= '\r')))
            at += end_ - at >= 4 && std::memcmp(at, "    ", 4) == 0 ? 4 : 1;
        at_ = at;
        if (at_ == end_)
            return 0;
    } while (*at_ == '/' && skipComment());
    return *at_;
}

bool Reader::skipComment() {
    if (skipWord("//")) {
        at_ = std::find(at_, end_, '\n');
        return true;
    }
    if (!skipWord("/*"))
        return false;
    const std::size_t length = std::string_view(at_, end_).find("*/");
    if (length == std::string_view::npos)
        fail("注释没有结束");
    at_ += length + 2;
    return true;
}

bool Reader::skipWord(std::string_view word) {
    if (!std::string_view(at_, end_).starts_with(word))
        return false;
    at_ += word.size();
    return true;
}

void Reader::expect(char mark) {
    if (peek() != mark)
        fail(at_ == end_ ? "文本不完整" : "意外的字符");
    ++at_;
}

bool Reader::atEnd() {
    peek();
    return at_ == end_;
}

void Reader::expectEnd() {
    if (!atEnd())
        fail("多余的内容");
}

bool Reader::atString() {
    const char first = peek();
    return first == '"' || first == '\'';
}

bool Reader::open(char opening, char closing) {
    expect(opening);
    if (++depth_ > deepestNesting)
        fail("嵌套过深");
    return !close(closing);
}

bool Reader::next(char closing) {
    if (close(closing))
        return false;
    expect(',');
    return true;
}

bool Reader::close(char closing) {
    if (peek() != closing)
        return false;
    ++at_;
    --depth_;
    return true;
}

QString Reader::readKey() {
    QString key = shared(readQuoted());
    expect(':');
    return key;
}

bool Reader::skipKey(std::string_view quoted) {
    peek();
    if (!skipWord(quoted))
        return false;
    expect(':');
    return true;
}

bool Reader::skipNull() {
    return peek() == 'n' && skipWord("null");
}

QByteArrayView Reader::skipValue() {
    const char first = peek();
    const char* start = at_;
    if (first == '{') {
        for (bool more = beginObject(); more; more = nextMember()) {
            readQuoted();
            expect(':');
            skipValue();
        }
    } else if (first == '[') {
        for (bool more = beginArray(); more; more = nextElement())
            skipValue();
    } else if (atString()) {
        readQuoted();
    } else if (!skipNull() && !skipWord("true") && !skipWord("false")) {
        readNumber();
    }
    return {start, at_};
}

bool Reader::readBool() {
    peek();
    if (skipWord("true"))
        return true;
    if (!skipWord("false"))
        fail(wrongKind);
    return false;
}

std::variant<int, qint64, double> Reader::readNumber() {
    const char* digits = peek() == '-' ? at_ + 1 : at_;
    const char* after = std::find_if_not(digits, end_, isDigit);
    if (after == digits)
        fail(wrongKind);
    const auto convert = [this](auto number) {
        const auto [end, error] = std::from_chars(at_, end_, number);
        if (error != std::errc() || !isDigit(end[-1]))
            fail("无效的数字");
        at_ = end;
        return number;
    };
    if (after != end_ && (*after == '.' || *after == 'e' || *after == 'E'))
        return convert(0.0);
    const qint64 integer = convert(qint64());
    if (std::in_range<int>(integer))
        return static_cast<int>(integer);
    return integer;
}

int Reader::readEnum() {
    const auto number = readNumber();
    if (!std::holds_alternative<int>(number))
        fail(wrongKind);
    return std::get<int>(number);
}

int Reader::readInt() {
    if (!atString())
        return readEnum();
    const auto number = parseInt(readQuoted());
    if (!number)
        fail(wrongKind);
    return *number;
}

qint64 Reader::readInt64() {
    const auto number = readNumber();
    if (std::holds_alternative<double>(number))
        fail(wrongKind);
    return std::holds_alternative<int>(number) ? std::get<int>(number) : std::get<qint64>(number);
}

double Reader::readDouble() {
    const auto number = readNumber();
    if (std::holds_alternative<qint64>(number))
        fail(wrongKind);
    return std::holds_alternative<int>(number) ? std::get<int>(number) : std::get<double>(number);
}

float Reader::readFloat() {
    const auto number = atString() ? parseDouble(readQuoted()) : readDouble();
    if (!number)
        fail(wrongKind);
    return static_cast<float>(*number);
}

QString Reader::readString() {
    if (!atString())
        return skipNull() ? QString() : QString::number(readEnum());
    return shared(readQuoted());
}

QString Reader::shared(QStringView text) {
    // Records repeat their owners, names and links many times over: each of those kept once saves memory, and the
    // time to allocate and free it.
    constexpr qsizetype longest = 32;
    if (text.isEmpty() || text.size() > longest)
        return text.toString();
    std::size_t hash = static_cast<std::size_t>(text.size());
    for (const QChar unit : text)
        hash = hash * 31 + unit.unicode();
    QString& recent = recent_[hash % recent_.size()];
    if (recent != text)
        recent = text.toString();
    return recent;
}

DateTime Reader::readDateTime() {
    const auto time = DateTime::parse(readQuoted());
    if (!time)
        fail("无效的时间");
    return *time;
}

QStringView Reader::readQuoted() {
    if (!atString())
        fail(wrongKind);
    const char quote = *at_++;
    decoded_.clear();
    while (at_ != end_) {
        if (!isAscii(*at_)) {
            // Decoded straight onto the end, as `QString::fromUtf8` would decode the run alone.
            const char* start = std::exchange(at_, std::find_if(at_, end_, isAscii));
            const std::size_t kept = decoded_.size();
            decoded_.resize(kept + static_cast<std::size_t>(utf8_.requiredSpace(at_ - start)));
            QChar* const written = utf8_.appendToBuffer(reinterpret_cast<QChar*>(decoded_.data() + kept),
                                                        QByteArrayView(start, at_ - start));
            decoded_.resize(static_cast<std::size_t>(reinterpret_cast<char16_t*>(written) - decoded_.data()));
            continue;
        }
        const char c = *at_++;
        if (c == quote)
            return decoded_;
        decoded_ += c == '\\' ? readEscape() : static_cast<char16_t>(c);
    }
    fail("文本不完整");
}

char16_t Reader::readEscape() {
    if (end_ - at_ > 4 && *at_ == 'u') {
        const int a = hexValue(at_[1]), b = hexValue(at_[2]), c = hexValue(at_[3]), d = hexValue(at_[4]);
        if ((a | b | c | d) < 0)
            fail("无效的转义");
        at_ += 5;
        return static_cast<char16_t>(a << 12 | b << 8 | c << 4 | d);
    }
    constexpr std::string_view letters = "btnfr\"'\\/";
    const std::size_t index = at_ == end_ ? letters.npos : letters.find(*at_++);
    if (index == letters.npos)
        fail("无效的转义");
    return u"\b\t\n\f\r\"'\\/"[index];
}

} // namespace tavo::json
