/*
 * Reads a date and an optional time from left to right with a scanner that uses up the text as it
 * goes. Missing parts become -1 in the fields, so the scan runs on without error checks and `from`
 * refuses the result at the end. A text with a zone is handed to Qt as a whole instead.
 */
#include "platform/date_time.h"

#include <QDateTime>

namespace tavo {

namespace {

/// Walks over a text. A number that is not there reads as -1, which no field of a time accepts.
class Scanner {
public:
    explicit Scanner(QStringView text) : rest_(text) {}

    bool atEnd() const { return rest_.isEmpty(); }

    qsizetype digitsAhead() const {
        qsizetype count = 0;
        while (count < rest_.size() && rest_[count] >= u'0' && rest_[count] <= u'9')
            ++count;
        return count;
    }

    int number(qsizetype mostDigits) {
        const QStringView digits = takeDigits();
        // The digits are used up even when there are too many. The limit, at most 4 here, also
        // keeps the value within an int.
        if (digits.isEmpty() || digits.size() > mostDigits)
            return -1;
        int value = 0;
        for (const QChar digit : digits)
            value = value * 10 + (digit.unicode() - u'0');
        return value;
    }

    QStringView takeDigits() {
        const QStringView digits = rest_.first(digitsAhead());
        rest_ = rest_.sliced(digits.size());
        return digits;
    }

    /// Passes one of the characters, and the blanks after it.
    bool skip(std::u16string_view anyOf) {
        if (atEnd() || anyOf.find(rest_.front().unicode()) == anyOf.npos)
            return false;
        do {
            rest_ = rest_.sliced(1);
        } while (!atEnd() && rest_.front() == u' ');
        return true;
    }

private:
    QStringView rest_;
};

void scanDate(Scanner& scanner, DateTime::Fields& fields) {
    // Four leading digits mean that the year comes first. In "05/01/2024" it comes last, so 5 is
    // the month and 1 the day.
    const bool yearFirst = scanner.digitsAhead() == 4;
    const int first = scanner.number(4);
    const int second = scanner.skip(u"/-.年") ? scanner.number(2) : -1;
    // With the year last, it must have four digits: "05/01/24" is refused.
    const bool complete = scanner.skip(u"/-.月") && (yearFirst || scanner.digitsAhead() == 4);
    const int third = complete ? scanner.number(4) : -1;
    scanner.skip(u"日");
    fields.year = yearFirst ? first : third;
    fields.month = yearFirst ? second : first;
    fields.day = yearFirst ? third : second;
}

void scanTime(Scanner& scanner, DateTime::Fields& fields) {
    fields.hour = scanner.number(2);
    fields.minute = scanner.skip(u":") ? scanner.number(2) : -1;
    if (scanner.skip(u":"))
        fields.second = scanner.number(2);
    // Fractions of a second are read past and dropped.
    if (scanner.skip(u"."))
        scanner.takeDigits();
}

} // namespace

std::optional<DateTime> DateTime::parse(QStringView text) {
    text = text.trimmed();
    Scanner scanner(text);
    Fields fields;
    scanDate(scanner, fields);
    scanner.skip(u" T");
    if (!scanner.atEnd())
        scanTime(scanner, fields);
    if (scanner.atEnd())
        return from(fields);

    if (!scanner.skip(u"Z+-"))
        return std::nullopt;
    // The scan has only found that a zone follows. Qt applies it, and `from` converts the instant
    // to local time.
    const QDateTime zoned = QDateTime::fromString(text, Qt::ISODate);
    return zoned.isValid() ? std::optional(from(zoned)) : std::nullopt;
}

} // namespace tavo
