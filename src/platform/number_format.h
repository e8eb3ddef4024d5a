// Numbers as text and back, in the same forms whatever the host's locale.
#pragma once

#include <QString>

#include <optional>

namespace tavo {

// These round the number as it reads in decimals, halves away from zero: 1.005 to two places is 1.01.
// What is not a finite number is shown as zero.

/// "F2": 1234.50.
QString formatFixed(double number, int decimals = 2);

/// "N2": 1,234.50.
QString formatGrouped(double number, int decimals = 2);

/// The general form, with no more digits than it takes: 1500, 99.5, 1E+15, 1E-05.
QString formatGeneral(double number, int significantDigits = 15);

// These take an optional sign and blanks around the number, and give nothing for any other text.

std::optional<int> parseInt(QStringView text);

/// Also takes group separators, an exponent, "5." and ".5".
std::optional<double> parseDouble(QStringView text);

/// "true" or "false" in any letter case, with or without blanks around it.
std::optional<bool> parseBool(QStringView text);

} // namespace tavo
