// Pulls the values of a JSON text one by one, from UTF-8 or UTF-16. Comments and single-quoted strings are accepted.
#pragma once

#include "platform/date_time.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <string_view>
#include <variant>

namespace tavo::json {

/// Neither reading nor writing goes deeper than this.
inline constexpr int deepestNesting = 100;

/// A key as it is written, quotes included, in both widths.
struct QuotedKey {
    std::string utf8;
    std::u16string utf16; ///< Empty where the key is not ASCII, whose UTF-8 form is then not the same text.

    template <typename Unit>
    const auto& in() const {
        if constexpr (sizeof(Unit) == 1)
            return utf8;
        else
            return utf16;
    }
};

/// Every operation throws `Error` on malformed text, or on a value of a kind that it does not take.
class Reader {
public:
    /// The text must outlive the reader.
    explicit Reader(QByteArrayView text);

    /// The same from the UTF-16 text itself, with the outcome of reading its UTF-8 form: a large text is then read
    /// once, not copied first.
    explicit Reader(QStringView text);

    bool atEnd();
    void expectEnd();

    /// Passes a null, if that is what comes next.
    bool skipNull();

    /// Passes any value.
    void skipValue();

    /// The same, and gives the value's text in UTF-8.
    QByteArray readValueText();

    bool readBool();
    int readInt();  ///< Also from a string.
    int readEnum(); ///< From an integer only.
    qint64 readInt64();
    float readFloat(); ///< Also from a string.
    double readDouble();
    QString readString(); ///< Also from null, or from an integer of 32 bits.
    DateTime readDateTime();

    /// `for (bool more = in.beginArray(); more; more = in.nextElement())` stands before each element in turn.
    bool beginArray() { return open('[', ']'); }
    bool nextElement() { return next(']'); }
    bool beginObject() { return open('{', '}'); }
    bool nextMember() { return next('}'); }

    /// Passes a key and its colon.
    QString readKey();

    /// The same without decoding, if the key stands there exactly as it is written.
    bool skipKey(const QuotedKey& key);

    [[noreturn]] void fail(const char* reason) const;

private:
    template <typename Unit>
    struct Text {
        const Unit* begin = nullptr;
        const Unit* at = nullptr;
        const Unit* end = nullptr;
    };

    template <typename Unit>
    Text<Unit>& text() {
        if constexpr (sizeof(Unit) == 1)
            return narrow_;
        else
            return utf16_;
    }

    /// Calls `step` with the text in its own width.
    decltype(auto) inText(auto step) { return wide_ ? step(text<char16_t>()) : step(text<char>()); }

    /// The next character that is neither blank nor comment; zero at the end.
    char peek();
    bool atString();
    bool skipWord(std::string_view word);
    void expect(char mark);
    bool open(char opening, char closing);
    bool next(char closing);
    std::variant<int, qint64, double> readNumber();

    template <typename Unit>
    char peekIn(Text<Unit>& in);
    template <typename Unit>
    void expectIn(Text<Unit>& in, char mark);
    template <typename Unit>
    bool closeIn(Text<Unit>& in, char closing);
    template <typename Unit>
    bool skipCommentIn(Text<Unit>& in);
    template <typename Unit>
    static bool skipWordIn(Text<Unit>& in, std::string_view word);
    template <typename Unit>
    std::variant<int, qint64, double> readNumberIn(Text<Unit>& in);
    /// Reads the number at `at` and moves past it.
    std::variant<int, qint64, double> readNumberFrom(const char*& at, const char* end, bool integral);
    template <typename Unit>
    QStringView readQuotedIn(Text<Unit>& in);
    template <typename Unit>
    char16_t readEscapeIn(Text<Unit>& in);
    /// Appends a run of non-ASCII text.
    void decodeRun(const char* begin, const char* end);
    void decodeRun(const char16_t* begin, const char16_t* end);

    /// The decoded string, good until the next one is read.
    QStringView readQuoted();

    /// The text as a string, shared with an equal one read lately.
    QString shared(QStringView text);

    bool wide_ = false;
    Text<char> narrow_;
    Text<char16_t> utf16_;
    int depth_ = 0;
    std::u16string decoded_;
    /// Each run of non-ASCII bytes on its own, as `QString::fromUtf8` takes it: a byte order mark at its start is
    /// dropped, and what is malformed replaced.
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    std::array<QString, 64> recent_; ///< Short texts read lately, by a hash.
};

} // namespace tavo::json
