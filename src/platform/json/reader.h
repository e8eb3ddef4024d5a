// Pulls the values of a UTF-8 JSON text one by one. Comments and single-quoted strings are accepted.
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

/// `QString::toUtf8`, which sets aside three bytes a character, is spared for the usual text that is all ASCII.
QByteArray utf8Of(const QString& text);

/// Every operation throws `Error` on malformed text, or on a value of a kind that it does not take.
class Reader {
public:
    /// The text must outlive the reader.
    explicit Reader(QByteArrayView text);

    bool atEnd();
    void expectEnd();

    /// Passes a null, if that is what comes next.
    bool skipNull();

    /// Passes any value and gives its text.
    QByteArrayView skipValue();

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

    /// The same without decoding, if the key stands there exactly as given, quotes included.
    bool skipKey(std::string_view quoted);

    [[noreturn]] void fail(const char* reason) const;

private:
    /// The next character that is neither blank nor comment; zero at the end.
    char peek();
    bool atString();
    bool skipComment();
    bool skipWord(std::string_view word);
    void expect(char mark);
    bool open(char opening, char closing);
    bool next(char closing);
    bool close(char closing);
    std::variant<int, qint64, double> readNumber();

    /// The decoded string, good until the next one is read.
    QStringView readQuoted();
    char16_t readEscape();

    /// The text as a string, shared with an equal one read lately.
    QString shared(QStringView text);

    const char* begin_;
    const char* at_;
    const char* end_;
    int depth_ = 0;
    std::u16string decoded_;
    /// Each run of non-ASCII bytes on its own, as `QString::fromUtf8` takes it: a byte order mark at its start is
    /// dropped, and what is malformed replaced.
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    std::array<QString, 64> recent_; ///< Short texts read lately, by a hash.
};

} // namespace tavo::json
