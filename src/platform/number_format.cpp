/*
 * Formats numbers from their decimal digits rather than from the binary value. Decimal takes the
 * digits from std::to_chars, rounds them as text and lays them out in fixed or scientific form;
 * the format functions choose the precision and the form. Reading goes through parse, which
 * accepts a text only when the whole of it, blanks aside, is a number.
 */
#include "platform/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tavo {

namespace {

/// A number as 0.d₁d₂d₃… × 10^point, without trailing zeros. Zero has no digits.
class Decimal {
public:
    Decimal(double number, int significantDigits) : negative_(number < 0) {
        if (number == 0 || !std::isfinite(number))
            return;
        // Enough for 34 significant digits with the point and an exponent such as e-308.
        char text[40];
        const char* end =
            std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific, significantDigits - 1)
                .ptr;
        const char* at = text;
        for (; *at != 'e'; ++at) {
            if (*at != '.')
                digits_ += *at;
        }
        // std::from_chars takes no plus sign. For 1234.5 the exponent read is 3, so point_ becomes
        // 4, with the digits 12345.
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, point_);
        ++point_;
        dropTrailing('0');
    }

    int exponent() const { return point_ - 1; }
    int decimals() const { return std::max(0, count() - point_); }

    void round(int decimals) {
        // How many digits stay. 1.005 to two places keeps 100, and the 5 behind them makes it 101.
        const int kept = point_ + decimals;
        if (kept >= count())
            return;
        const bool up = digit(kept) >= '5';
        digits_.resize(static_cast<std::size_t>(std::max(kept, 0)));
        // Nines at the end would carry, so they go and the digit before them is raised: 1.996
        // becomes 2. When none is left, as with 9.996, a single 1 one place higher stands for 10.
        dropTrailing(up ? '9' : '0');
        if (up && digits_.empty()) {
            digits_ = "1";
            ++point_;
        } else if (up) {
            ++digits_.back();
        }
    }

    QString fixed(int decimals, bool grouped = false) const {
        // A number rounded to zero has no digits left and so loses its minus: -0.004 to two places
        // is 0.00.
        std::string text = negative_ && !digits_.empty() ? "-" : "";
        if (point_ <= 0)
            text += '0';
        for (int place = 0; place < point_; ++place) {
            if (grouped && place > 0 && (point_ - place) % 3 == 0)
                text += ',';
            text += digit(place);
        }
        if (decimals > 0)
            text += '.';
        for (int place = point_; place < point_ + decimals; ++place)
            text += digit(place);
        return QString::fromLatin1(text.data(), std::ssize(text));
    }

    QString scientific() const {
        Decimal mantissa = *this;
        mantissa.point_ = 1;
        return mantissa.fixed(mantissa.decimals()) + QString::asprintf("E%+03d", exponent());
    }

private:
    int count() const { return static_cast<int>(digits_.size()); }
    char digit(int place) const {
        return place >= 0 && place < count() ? digits_[static_cast<std::size_t>(place)] : '0';
    }
    void dropTrailing(char digit) { digits_.erase(digits_.find_last_not_of(digit) + 1); }

    bool negative_;
    std::string digits_;
    int point_ = 0;
};

Decimal rounded(double number, int decimals) {
    // Fifteen digits hide the binary error: 1.005 is stored slightly lower and would otherwise
    // round to 1.00.
    Decimal decimal(number, std::numeric_limits<double>::digits10);
    decimal.round(decimals);
    return decimal;
}

template <typename Number>
std::optional<Number> parse(QStringView text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    // std::from_chars refuses a plus, so it is skipped, but not before a minus, or +-5 would pass
    // as -5.
    const bool plus = bytes.startsWith('+') && !bytes.startsWith("+-");
    Number number{};
    const auto [end, error] = std::from_chars(bytes.begin() + (plus ? 1 : 0), bytes.end(), number);
    return error == std::errc() && end == bytes.end() ? std::optional(number) : std::nullopt;
}

} // namespace

QString formatFixed(double number, int decimals) {
    return rounded(number, decimals).fixed(decimals);
}

QString formatGrouped(double number, int decimals) {
    return rounded(number, decimals).fixed(decimals, true);
}

QString formatGeneral(double number, int significantDigits) {
    const Decimal decimal(number, significantDigits);
    const bool plain = decimal.exponent() > -5 && decimal.exponent() < significantDigits;
    return plain ? decimal.fixed(decimal.decimals()) : decimal.scientific();
}

std::optional<int> parseInt(QStringView text) {
    return parse<int>(text);
}

std::optional<double> parseDouble(QStringView text) {
    const auto number = parse<double>(text.toString().remove(u','));
    // std::from_chars also reads inf and nan, which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> parseBool(QStringView text) {
    const QString word = text.trimmed().toString().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace tavo
