// What the live display shows for a reading, without widgets.

#include "operations/LiveRules.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zmv;
using namespace zmv::operations;

namespace {

// The two locales differ in decimal separator and digit grouping, so each text check below can
// show which locale's format the rules used.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

// The third argument is the colour shown last. A perimeter in mode change gets the other colour
// each call: p2 is given ButtonFace and returns Red, and handing that Red back returns ButtonFace.
// Armed shows Red and watch shows ButtonFace, whatever the last colour was.
TEST(LiveRules, PerimeterPanelsShowModesAndAModeChangeBlinks)
{
    // 0x24: perimeter 1 watch, 2 mode change, 3 armed, 4 watch.
    const PerimeterPanelView p1 = PerimeterPanelOf(0x24, 1, LiveColour::Red);
    EXPECT_EQ(p1.Caption, QStringLiteral("НАБЛЮДЕНИЕ"));
    EXPECT_EQ(p1.Colour, LiveColour::ButtonFace);
    const PerimeterPanelView p2 = PerimeterPanelOf(0x24, 2, LiveColour::ButtonFace);
    EXPECT_EQ(p2.Caption, QStringLiteral("Смена режима"));
    EXPECT_EQ(p2.Colour, LiveColour::Red);
    EXPECT_EQ(PerimeterPanelOf(0x24, 2, p2.Colour).Colour, LiveColour::ButtonFace) << "blinks back";
    const PerimeterPanelView p3 = PerimeterPanelOf(0x24, 3, LiveColour::ButtonFace);
    EXPECT_EQ(p3.Caption, QStringLiteral("ОХРАНА"));
    EXPECT_EQ(p3.Colour, LiveColour::Red);
    EXPECT_EQ(PerimeterPanelOf(0x24, 4, LiveColour::ButtonFace).Caption, QStringLiteral("НАБЛЮДЕНИЕ"));
    for (int p = 1; p <= 4; ++p) {
        // A mode byte of 0xFF blanks all four perimeters, giving an empty caption and ButtonFace
        // even when the last colour was Red.
        const PerimeterPanelView blank = PerimeterPanelOf(0xFF, p, LiveColour::Red);
        EXPECT_TRUE(blank.Caption.isEmpty()) << p;
        EXPECT_EQ(blank.Colour, LiveColour::ButtonFace) << p;
    }
}

TEST(LiveRules, BatteryMainsAndTemperature)
{
    // Each row maps a charge byte to its percent text, bar value and message. The bytes 101, 254
    // and 255 lie above a percentage and show 0% with an empty bar: 254 shows the battery test
    // message, while 101 and 255 show the no-battery message. Zero still counts as a connected
    // battery.
    const struct {
        const char *what;
        std::uint8_t charge;
        const char *percent;
        int bar;
        const char *message;
    } batteries[] = {
        {.what = "full", .charge = 100, .percent = "100%", .bar = 100, .message = "\nАккумулятор подключен"},
        {.what = "empty or failed read", .charge = 0, .percent = "0%", .bar = 0, .message = "\nАккумулятор подключен"},
        {.what = "no battery", .charge = 101, .percent = "0%", .bar = 0, .message = "\nАккумулятор не подключен"},
        {.what = "test",
         .charge = 254,
         .percent = "0%",
         .bar = 0,
         .message = "Тестирование АКБ,\nподождите (не более 1 мин.)"},
        {.what = "top", .charge = 255, .percent = "0%", .bar = 0, .message = "\nАккумулятор не подключен"},
    };
    for (const auto &c : batteries) {
        const BatteryView v = BatteryViewOf(c.charge);
        EXPECT_EQ(v.Percent, QString::fromUtf8(c.percent)) << c.what;
        EXPECT_EQ(v.Bar, c.bar) << c.what;
        EXPECT_EQ(v.Message, QString::fromUtf8(c.message)) << c.what;
    }

    // The mains reading is in tenths of a volt, so 126 gives "12.6 В" in the English locale and
    // 165 gives "16,5 В" in the Russian one. Readings below 5 show as zero. The bar stops at 165,
    // but the text keeps the reading, so 200 shows "20,0 В" over a full bar.
    const struct {
        const char *what;
        std::uint8_t tenths;
        const QLocale &locale;
        const char *text;
        int bar;
    } mains[] = {
        {.what = "below 5 counts as 0", .tenths = 4, .locale = russian, .text = "0,0 В", .bar = 0},
        {.what = "5", .tenths = 5, .locale = russian, .text = "0,5 В", .bar = 5},
        {.what = "point locale", .tenths = 126, .locale = english, .text = "12.6 В", .bar = 126},
        {.what = "full scale", .tenths = 165, .locale = russian, .text = "16,5 В", .bar = 165},
        {.what = "beyond the bar: clamped, text as read",
         .tenths = 200,
         .locale = russian,
         .text = "20,0 В",
         .bar = 165},
    };
    for (const auto &c : mains) {
        const MainsView v = MainsViewOf(c.tenths, c.locale);
        EXPECT_EQ(v.Text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(v.Bar, c.bar) << c.what;
    }

    // The bar stays within -40 to 90 while the text keeps the reading, so -100 gives bar -40 and
    // "-100° C", and 127 gives bar 90. An invalid reading hides the bar and empties the value even
    // though 25 was passed.
    const TemperatureView minus5 = TemperatureViewOf(-5, true, russian);
    EXPECT_EQ(minus5.Caption, QStringLiteral("Текущее значение"));
    EXPECT_TRUE(minus5.BarVisible);
    EXPECT_EQ(minus5.Bar, -5);
    EXPECT_EQ(minus5.Value, QStringLiteral("-5° C"));
    EXPECT_EQ(TemperatureViewOf(-100, true, russian).Bar, -40);
    EXPECT_EQ(TemperatureViewOf(-100, true, russian).Value, QStringLiteral("-100° C"));
    EXPECT_EQ(TemperatureViewOf(127, true, russian).Bar, 90);
    const TemperatureView off = TemperatureViewOf(25, false, russian);
    EXPECT_EQ(off.Caption, QStringLiteral("Текущее значение температуры не доступно"));
    EXPECT_FALSE(off.BarVisible);
    EXPECT_TRUE(off.Value.isEmpty());
}

TEST(LiveRules, BalanceIsGroupedWithTwoDecimalsInTheUsersFormat)
{
    // An invalid balance gives no text at all, whatever the amount.
    EXPECT_TRUE(BalanceText(false, 12.5f, russian).isEmpty());
    const QString prefix = QStringLiteral("Баланс лицевого счета: ");
    EXPECT_EQ(BalanceText(true, 1234.5f, english), prefix + QStringLiteral("1,234.50"));
    EXPECT_EQ(BalanceText(true, -3.25f, english), prefix + QStringLiteral("-3.25"));
    // Seven significant digits first, then two decimals.
    EXPECT_EQ(BalanceText(true, 123456.789f, english), prefix + QStringLiteral("123,456.80"));
    // The Russian group separator is not written out here. The prefix plus "1", one separator and
    // "234,50" is 8 characters, so the size check needs exactly one separator character of any
    // kind.
    const QString ru = BalanceText(true, 1234.5f, russian);
    EXPECT_TRUE(ru.endsWith(QStringLiteral("234,50"))) << ru.toStdString();
    EXPECT_EQ(ru.size(), prefix.size() + 8) << "with the locale's group separator";
}

TEST(LiveRules, InputValuesAreTakenFromTheirPageAndHeldInTheBar)
{
    // The sixteen values run from 100 to 115. Input 17 reads InputValues[0] and input 32 reads
    // InputValues[15], so the input number is 17 above the array index.
    DeviceState s{};
    for (int i = 0; i < 16; ++i)
        s.InputValues[i] = static_cast<std::uint16_t>(100 + i);
    EXPECT_EQ(InputValueOf(s, 17), 100);
    EXPECT_EQ(InputValueOf(s, 32), 115);
    // The bar value is capped at 4095, so 4096 and 0xFFFF both fill it exactly.
    EXPECT_EQ(InputBarValue(4095), 4095);
    EXPECT_EQ(InputBarValue(4096), 4095);
    EXPECT_EQ(InputBarValue(0xFFFF), 4095);
}
