#pragma once

// Numbers read from and written into the texts of edits and grid cells.

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace zmv::config {

// The whole text as a decimal integer: an optional sign and at least one
// digit, nothing else. Values beyond the 64-bit range saturate.
std::optional<std::int64_t> ParseWholeInteger(const QString &text);

// The leading integer of a text: blanks skipped, an optional sign, the digits
// up to the first other character; 0 when there are none. Saturates.
std::int64_t ParseLeadingInteger(const QString &text);

// The leading decimal floating-point number of a text, "." as the decimal
// point whatever the locale: blanks skipped, the longest valid prefix
// (sign, digits, point, digits, exponent) converted; 0 without one. Beyond the
// double range: plus or minus the largest double.
double ParseLeadingFloat(const QString &text);

// The general number format: `precision` significant digits, trailing zeros
// and a trailing point dropped, scientific notation ("1.5E20", "1E-07", at
// least `exponentDigits` exponent digits) below 0.00001 or with more than
// `precision` integer digits.
QString FormatGeneral(double value, int precision, int exponentDigits, QChar decimalPoint);

// The locale's decimal point as the one character the formats above take;
// "." for a locale that names none.
QChar DecimalPointOf(const QLocale &locale);

} // namespace zmv::config
