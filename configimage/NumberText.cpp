/*
 * Parses and formats numbers independently of the user's locale. The integer parsers share
 * digitsValue, which saturates at the 64-bit maximum. ParseLeadingFloat copies the valid ASCII
 * prefix and converts it with strtod_l under a C locale, so "." is always the decimal point.
 * FormatGeneral takes the rounded digits and the exponent from snprintf's %e output and lays them
 * out itself.
 */
#include "configimage/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace zmv::config {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isSpace(QChar c)
{
    // Blanks are the space and the characters from tab through carriage return.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Accumulates decimal digits from `i`, saturating; returns the magnitude.
std::int64_t digitsValue(const QString &text, qsizetype &i)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int d = text[i].unicode() - u'0';
        // The limit is checked before multiplying, so the value cannot overflow: twenty 9s give
        // INT64_MAX.
        value = value > (kMax - d) / 10 ? kMax : value * 10 + d;
    }
    return value;
}

locale_t cLocale()
{
    // Created once and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

std::optional<std::int64_t> ParseWholeInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const qsizetype start = i;
    const std::int64_t magnitude = digitsValue(text, i);
    // Digits are required and must reach the end of the text: "", "+" and "12a" give no value,
    // while "-12" gives -12. No blanks are skipped.
    if (i == start || i != text.size())
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

std::int64_t ParseLeadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const std::int64_t magnitude = digitsValue(text, i);
    // E.g. "  -42abc" gives -42, and "abc" gives 0.
    return negative ? -magnitude : magnitude;
}

double ParseLeadingFloat(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    std::string prefix;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        prefix += static_cast<char>(text[i++].unicode());
    int mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits)
        prefix += static_cast<char>(text[i].unicode());
    if (i < text.size() && text[i] == u'.') {
        prefix += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits)
            prefix += static_cast<char>(text[i].unicode());
    }
    // A sign or point without digits, such as "-.", reads as 0.
    if (mantissaDigits == 0)
        return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        const qsizetype digitsFrom = j;
        for (; j < text.size() && isDigit(text[j]); ++j)
            exponent += static_cast<char>(text[j].unicode());
        // The exponent is joined only when it has digits: "2e+x" reads as 2.
        if (j > digitsFrom)
            prefix += exponent;
    }
    double value = strtod_l(prefix.c_str(), nullptr, cLocale());
    // strtod_l overflows to infinity, which is mapped back, e.g. "1e999" becomes DBL_MAX.
    if (std::isinf(value))
        value = std::copysign(DBL_MAX, value);
    return value;
}

QString FormatGeneral(double value, int precision, int exponentDigits, QChar decimalPoint)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    precision = std::clamp(precision, 1, 18);

    // d.ddd…e±x, rounded to `precision` significant digits.
    char buffer[64];
    // E.g. 1234.5 at precision 7 prints "1.234500e+03": digits "1234500" and exponent 3, trimmed
    // to "12345".
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    QString digits;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QLatin1Char(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    // 1.5e20 at precision 7 has exponent 20 and comes out as "1.5E20".
    if (exponent < -5 || exponent >= precision) {
        text += digits[0];
        if (digits.size() > 1)
            text += decimalPoint + digits.mid(1);
        text += u'E';
        if (exponent < 0)
            text += u'-';
        text += QString::number(std::abs(exponent)).rightJustified(exponentDigits, u'0');
    } else if (exponent >= 0) {
        // Exponent 3 takes "1234" as the whole part and appends ".5", giving "1234.5". Missing
        // whole digits are padded, so 120000 has digits "12" and gets four zeros.
        const QString whole = digits.left(exponent + 1);
        text += whole + QString(exponent + 1 - whole.size(), u'0');
        if (digits.size() > exponent + 1)
            text += decimalPoint + digits.mid(exponent + 1);
    } else {
        // 0.00012 has exponent -4, so the text is "0." plus three zeros plus "12".
        text += u'0';
        text += decimalPoint + QString(-exponent - 1, u'0') + digits;
    }
    return text;
}

QChar DecimalPointOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point[0];
}

} // namespace zmv::config
