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

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    const int lower = c | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

} // namespace

Reader::Reader(QByteArrayView text) : narrow_{text.begin(), text.begin(), text.end()} {
    skipWord("\xEF\xBB\xBF");
}

Reader::Reader(QStringView text) : wide_(true), utf16_{text.utf16(), text.utf16(), text.utf16() + text.size()} {
    if (utf16_.at != utf16_.end && *utf16_.at == QChar::ByteOrderMark)
        ++utf16_.at;
}

void Reader::fail(const char* reason) const {
    // Counted in the UTF-8 form, which is what a reader of the message has seen.
    const qsizetype offset = wide_ ? QStringView(utf16_.begin, utf16_.at).toUtf8().size() : narrow_.at - narrow_.begin;
    throw Error(format("JSON 第{0}字节: {1}", offset, reason));
}

template <typename Unit>
[[gnu::always_inline]] inline char Reader::peekIn(Text<Unit>& in) {
    static constexpr Unit indent[4] = {' ', ' ', ' ', ' '};
    do {
        const Unit* at = in.at;
        // Most of a text is indentation, four blanks a level.
        while (at != in.end && (*at == ' ' || (*at >= '\t' && *at <= '\r')))
            at += in.end - at >= 4 && std::memcmp(at, indent, sizeof indent) == 0 ? 4 : 1;
        in.at = at;
        if (in.at == in.end)
            return 0;
    } while (*in.at == '/' && skipCommentIn(in));
    // What is not ASCII is no mark of the syntax.
    return static_cast<char>(std::make_unsigned_t<Unit>(*in.at) < 0x80 ? *in.at : 0x7F);
}

char Reader::peek() {
    return inText([this](auto& in) { return peekIn(in); });
}

template <typename Unit>
bool Reader::skipCommentIn(Text<Unit>& in) {
    if (skipWordIn(in, "//")) {
        in.at = std::find(in.at, in.end, '\n');
        return true;
    }
    if (!skipWordIn(in, "/*"))
        return false;
    for (const Unit* at = in.at; in.end - at >= 2; ++at) {
        if (at[0] == '*' && at[1] == '/') {
            in.at = at + 2;
            return true;
        }
    }
    fail("注释没有结束");
}

template <typename Unit>
bool Reader::skipWordIn(Text<Unit>& in, std::string_view word) {
    if (in.end - in.at < static_cast<std::ptrdiff_t>(word.size()))
        return false;
    if constexpr (sizeof(Unit) == 1) {
        if (std::memcmp(in.at, word.data(), word.size()) != 0)
            return false;
    } else {
        bool differs = false;
        unsigned bits = 0;
        for (std::size_t index = 0; index < word.size(); ++index) {
            const auto byte = static_cast<unsigned char>(word[index]);
            differs |= in.at[index] != byte;
            bits |= byte;
        }
        // A byte of UTF-8 beyond ASCII matches no unit of UTF-16: the word is then not there in that form.
        if (differs || bits >= 0x80)
            return false;
    }
    in.at += word.size();
    return true;
}

bool Reader::skipWord(std::string_view word) {
    return inText([word](auto& in) { return skipWordIn(in, word); });
}

void Reader::expect(char mark) {
    inText([this, mark](auto& in) { expectIn(in, mark); });
}

template <typename Unit>
void Reader::expectIn(Text<Unit>& in, char mark) {
    if (peekIn(in) != mark)
        fail(in.at == in.end ? "文本不完整" : "意外的字符");
    ++in.at;
}

template <typename Unit>
bool Reader::closeIn(Text<Unit>& in, char closing) {
    if (peekIn(in) != closing)
        return false;
    ++in.at;
    --depth_;
    return true;
}

bool Reader::atEnd() {
    peek();
    return inText([](auto& in) { return in.at == in.end; });
}

void Reader::expectEnd() {
    if (!atEnd())
        fail("多余的内容");
}

bool Reader::atString() {
    return inText([this](auto& in) {
        const char first = peekIn(in);
        return first == '"' || first == '\'';
    });
}

bool Reader::open(char opening, char closing) {
    return inText([this, opening, closing](auto& in) {
        expectIn(in, opening);
        if (++depth_ > deepestNesting)
            fail("嵌套过深");
        return !closeIn(in, closing);
    });
}

bool Reader::next(char closing) {
    return inText([this, closing](auto& in) {
        if (closeIn(in, closing))
            return false;
        expectIn(in, ',');
        return true;
    });
}

QString Reader::readKey() {
    QString key = shared(readQuoted());
    expect(':');
    return key;
}

bool Reader::skipKey(const QuotedKey& key) {
    return inText([this, &key](auto& in) {
        peekIn(in);
        const auto& quoted = key.in<std::remove_cvref_t<decltype(*in.at)>>();
        if (quoted.empty() || in.end - in.at < std::ssize(quoted) ||
            std::memcmp(in.at, quoted.data(), quoted.size() * sizeof(quoted[0])) != 0)
            return false;
        in.at += quoted.size();
        expectIn(in, ':');
        return true;
    });
}

bool Reader::skipNull() {
    return inText([this](auto& in) { return peekIn(in) == 'n' && skipWordIn(in, "null"); });
}

QByteArray Reader::readValueText() {
    peek();
    const auto start = inText([](auto& in) { return in.at - in.begin; });
    skipValue();
    return inText([start](auto& in) {
        if constexpr (std::same_as<decltype(*in.at), const char16_t&>)
            return QStringView(in.begin + start, in.at).toUtf8();
        else
            return QByteArray(in.begin + start, in.at - in.begin - start);
    });
}

void Reader::skipValue() {
    const char first = peek();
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
    return inText([this](auto& in) { return readNumberIn(in); });
}

template <typename Unit>
std::variant<int, qint64, double> Reader::readNumberIn(Text<Unit>& in) {
    const Unit* digits = peekIn(in) == '-' ? in.at + 1 : in.at;
    const Unit* after = std::find_if_not(digits, in.end, [](Unit c) { return c >= '0' && c <= '9'; });
    if (after == digits)
        fail(wrongKind);
    const bool integral = after == in.end || (*after != '.' && *after != 'e' && *after != 'E');
    if constexpr (sizeof(Unit) == 1) {
        return readNumberFrom(in.at, in.end, integral);
    } else {
        // The conversion reads narrow characters: those that a number may have are narrowed.
        const Unit* end = std::find_if_not(in.at, in.end, [](Unit c) {
            return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
        });
        std::string narrowed(static_cast<std::size_t>(end - in.at), '\0'); // Short enough to need no room of its own.
        std::transform(in.at, end, narrowed.begin(), [](Unit c) { return static_cast<char>(c); });
        const char* first = narrowed.data();
        const auto number = readNumberFrom(first, first + narrowed.size(), integral);
        in.at += first - narrowed.data();
        return number;
    }
}

std::variant<int, qint64, double> Reader::readNumberFrom(const char*& at, const char* end, bool integral) {
    const auto convert = [&](auto number) {
        const auto [last, error] = std::from_chars(at, end, number);
        if (error != std::errc() || !isDigit(last[-1]))
            fail("无效的数字");
        at = last;
        return number;
    };
    if (!integral)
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
    return inText([this](auto& in) { return readQuotedIn(in); });
}

template <typename Unit>
QStringView Reader::readQuotedIn(Text<Unit>& in) {
    const auto ascii = [](Unit c) { return std::make_unsigned_t<Unit>(c) < 0x80; };
    const Unit quote = *in.at++;
    decoded_.clear();
    while (in.at != in.end) {
        if (!ascii(*in.at)) {
            const Unit* start = std::exchange(in.at, std::find_if(in.at, in.end, ascii));
            decodeRun(start, in.at);
            continue;
        }
        const Unit c = *in.at++;
        if (c == quote)
            return decoded_;
        decoded_ += c == '\\' ? readEscapeIn(in) : static_cast<char16_t>(c);
    }
    fail("文本不完整");
}

void Reader::decodeRun(const char* begin, const char* end) {
    // Decoded straight onto the end, as `QString::fromUtf8` would decode the run alone.
    const std::size_t kept = decoded_.size();
    decoded_.resize(kept + static_cast<std::size_t>(utf8_.requiredSpace(end - begin)));
    QChar* const written =
        utf8_.appendToBuffer(reinterpret_cast<QChar*>(decoded_.data() + kept), QByteArrayView(begin, end - begin));
    decoded_.resize(static_cast<std::size_t>(reinterpret_cast<char16_t*>(written) - decoded_.data()));
}

void Reader::decodeRun(const char16_t* begin, const char16_t* end) {
    // The UTF-8 form of a run holds the same characters, unless the run has a byte order mark, which decoding drops
    // from its start, or a half of a pair, which encoding replaces: those take the way through UTF-8.
    if (std::any_of(begin, end, [](char16_t c) { return c == QChar::ByteOrderMark || QChar::isSurrogate(c); })) {
        const QByteArray utf8 = QStringView(begin, end).toUtf8();
        return decodeRun(utf8.begin(), utf8.end());
    }
    decoded_.append(begin, end);
}

template <typename Unit>
char16_t Reader::readEscapeIn(Text<Unit>& in) {
    const auto hex = [](Unit c) { return std::make_unsigned_t<Unit>(c) < 0x80 ? hexValue(static_cast<char>(c)) : -1; };
    if (in.end - in.at > 4 && *in.at == 'u') {
        const int a = hex(in.at[1]), b = hex(in.at[2]), c = hex(in.at[3]), d = hex(in.at[4]);
        if ((a | b | c | d) < 0)
            fail("无效的转义");
        in.at += 5;
        return static_cast<char16_t>(a << 12 | b << 8 | c << 4 | d);
    }
    constexpr std::u16string_view letters = u"btnfr\"'\\/";
    const std::size_t index = in.at == in.end ? letters.npos : letters.find(static_cast<char16_t>(*in.at++));
    if (index == letters.npos)
        fail("无效的转义");
    return u"\b\t\n\f\r\"'\\/"[index];
}

} // namespace tavo::json
