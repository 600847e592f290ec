// Numbers read from and written into control texts.

#include "configimage/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zmv::config;

TEST(NumberText, WholeIntegers)
{
    // The whole text must be an optional sign followed by digits. A leading blank, a hex prefix or
    // an inner blank gives nullopt, and a value past the int64 range saturates at its maximum.
    EXPECT_EQ(ParseWholeInteger("70000"), 70000);
    EXPECT_EQ(ParseWholeInteger("-1"), -1);
    EXPECT_EQ(ParseWholeInteger("+12"), 12);
    EXPECT_EQ(ParseWholeInteger("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    for (const char *bad : {"", "-", "abc", "12a", "1 2", " 5", "0x10", "$1F"})
        EXPECT_EQ(ParseWholeInteger(bad), std::nullopt) << bad;
}

TEST(NumberText, LeadingIntegers)
{
    // Blanks before the number are skipped, and reading stops at the first character that isn't a
    // digit, so "30 40" gives 30. Text with no digits gives 0.
    const struct {
        const char *text;
        std::int64_t value;
    // clang-format off
    } cases[] = {{"10", 10},  {"  -5x", -5}, {"", 0},    {"abc", 0},        {"30 40", 30},
                 {"+7", 7},   {"-", 0},      {"32768", 32768}, {"99999999999999999999", std::numeric_limits<std::int64_t>::max()}};
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(ParseLeadingInteger(c.text), c.value) << c.text;
}

TEST(NumberText, LeadingFloatsReadAPointWhateverTheLocale)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"-50.5", -50.5}, {"150", 150.0}, {"  3.0", 3.0}, {"", 0.0},          {"abc", 0.0}, {".5", 0.5},
        {"5.", 5.0},      {"1e3", 1000},  {"1e", 1.0},    {"2.5E-2x", 0.025}, {"-", 0.0},   {"12,5", 12.0},
        {"inf", 0.0},     {"nan", 0.0},   {"0x10", 0.0},  {"+7.25", 7.25},
    };
    // The point is read whatever the locale, so "12,5" stops at the comma and gives 12. "inf",
    // "nan" and hex read as 0, and an exponent with no digits is ignored, so "1e" gives 1.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ParseLeadingFloat(c.text), c.value) << c.text;
    // Overflow clamps to ±DBL_MAX, and underflow gives 0 rather than infinity or an error.
    EXPECT_EQ(ParseLeadingFloat("1e999"), DBL_MAX);
    EXPECT_EQ(ParseLeadingFloat("-1e999"), -DBL_MAX);
    EXPECT_EQ(ParseLeadingFloat("1e-999"), 0.0);
}

TEST(NumberText, GeneralFormatWithSevenDigits)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"},
        {10.0, "10"},
        {-50.5, "-50.5"},
        {static_cast<float>(12.3456789), "12.34568"},
        {9.98779, "9.98779"},
        {109.98779, "109.9878"},
        {1234567.0, "1234567"},
        {12345678.0, "1.234568E07"},
        {0.00001, "0.00001"},
        {0.000001, "1E-06"},
        {-0.0000015, "-1.5E-06"},
        {1e20, "1E20"},
        {0.1, "0.1"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    // Seven significant digits are used. 12345678 needs eight, so it takes the exponent form
    // 1.234568E07 with a two-digit exponent. 0.00001 stays fixed, but 0.000001 switches to 1E-06.
    // Trailing zeros are dropped.
    for (const auto &c : cases)
        EXPECT_EQ(FormatGeneral(c.value, 7, 2, u'.'), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(FormatGeneral(-50.5, 7, 2, u','), QStringLiteral("-50,5"));
    EXPECT_EQ(FormatGeneral(50.0244, 4, 0, u'.'), QStringLiteral("50.02"));
}
