// The clock page's texts and settings, the live commands' payloads and the
// support mail's subject, without widgets.

#include "operations/ClockText.h"
#include "operations/ControlPayloads.h"
#include "operations/SupportMailText.h"

#include <gtest/gtest.h>

#include <array>

using namespace zmv;
using namespace zmv::operations;

namespace {
// Flattens a clock record into its six bytes in year, month, day, hour, minute, second order, so
// records compare as arrays.
std::array<std::uint8_t, 6> bytes(const ClockSetRecord &r)
{
    return {r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second};
}
// Flattens a control command into kind, index and value in the same way.
std::array<std::uint8_t, 3> bytes(const ControlCommand &c)
{
    return {c.Kind, c.Index, c.Value};
}
} // namespace

TEST(ClockText, ControllerAndComputerClockTexts)
{
    DeviceState s{};
    s.Year = 0x0F, s.Month = 0x0C, s.Day = 0x0F, s.Hour = 0x0A, s.Minute = 0x1E, s.Second = 0;
    // The controller's fields are plain binary, with 0x0F shown as 15, printed as day.month.year
    // hour:minute:second with two digits each.
    EXPECT_EQ(ControllerClockText(s), QStringLiteral("15.12.15 10:30:00"));
    s.Year = 100;
    s.Second = 7;
    // A year of 100 is not cut to two digits.
    EXPECT_EQ(ControllerClockText(s), QStringLiteral("15.12.100 10:30:07")) << "100 and more: three digits";
    // The computer's clock prints the year in two digits, so 2015 gives 15.
    EXPECT_EQ(ComputerClockText(QDateTime(QDate(2015, 12, 15), QTime(10, 30, 7))), QStringLiteral("15.12.15 10:30:07"));
}

TEST(ClockText, SettingsBuiltFromATimeText)
{
    const struct {
        const char *what;
        const char *text;
        std::array<std::uint8_t, 6> record;
    } cases[] = {
        {.what = "computer time", .text = "15.12.15 10:30:07", .record = {0x0F, 0x0C, 0x0F, 0x0A, 0x1E, 0x07}},
        {.what = "last second of a century",
         .text = "31.12.99 23:59:59",
         .record = {0x63, 0x0C, 0x1F, 0x17, 0x3B, 0x3B}},
        {.what = "seconds are sent as typed", .text = "01.01.15 00:00:75", .record = {15, 1, 1, 0, 0, 0x4B}},
        {.what = "blank fields are 0", .text = "  .  .     :  :  ", .record = {0, 0, 0, 0, 0, 0}},
        {.what = "one digit stops at the blank", .text = "1 .12.15 10:30:00", .record = {15, 12, 1, 10, 30, 0}},
    };
    // ClockRecordOfText reads each field from its fixed place in the text. Seconds are not
    // range-checked, so 75 becomes 0x4B, blank fields give 0, and a field's number ends at the
    // first non-digit, so "1 " is 1.
    for (const auto &c : cases)
        EXPECT_EQ(bytes(ClockRecordOfText(QString::fromLatin1(c.text))), c.record) << c.what;
    // ClockFieldNumber reads digits from the given index, so from index 1 of 12345 it gives 2345.
    // No digits, or an index past the end, give 0.
    EXPECT_EQ(ClockFieldNumber(QStringLiteral("12345"), 1), 2345);
    EXPECT_EQ(ClockFieldNumber(QStringLiteral("ab"), 0), 0);
    EXPECT_EQ(ClockFieldNumber(QStringLiteral("ab"), 5), 0);
}

TEST(ClockText, EditedTimesTheControllerCannotTakeAreRefusedField)
{
    const struct {
        const char *what;
        const char *text;
        const char *refusal; // nullptr: accepted
    } cases[] = {
        {.what = "good", .text = "31.12.99 23:59:59", .refusal = nullptr},
        {.what = "day", .text = "32.01.15 10:00:00", .refusal = "Не верно установлено число"},
        {.what = "month", .text = "12.13.15 10:00:00", .refusal = "Не верно установлен месяц"},
        {.what = "hour", .text = "12.12.15 24:00:00", .refusal = "Не верно установлены часы"},
        {.what = "minute", .text = "12.12.15 23:60:00", .refusal = "Не верно установлены минуты"},
        {.what = "day before month", .text = "40.13.15 10:00:00", .refusal = "Не верно установлено число"},
        {.what = "seconds are not tested", .text = "12.12.15 10:00:99", .refusal = nullptr},
        {.what = "day and month 0 pass", .text = "00.00.15 10:00:00", .refusal = nullptr},
    };
    // ClockTextRefusal tests day, month, hour and minute in that order and returns the first
    // failing field's text. 32, 13, 24 and 60 are refused, while 31, 12, 23 and 59 are accepted.
    // With both day 40 and month 13 the day's text wins, seconds of 99 pass, and a day or month of
    // 0 passes.
    for (const auto &c : cases) {
        const auto refusal = ClockTextRefusal(QString::fromLatin1(c.text));
        if (c.refusal)
            EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal)) << c.what;
        else
            EXPECT_FALSE(refusal.has_value()) << c.what;
    }
    EXPECT_EQ(ClockRefusalCaption(), QStringLiteral("Установка времени и даты"));
}

TEST(ControlPayloads, EachButtonSendsItsKindIndexAndValue)
{
    const struct {
        const char *what;
        ControlCommand command;
        std::array<std::uint8_t, 3> payload;
    } cases[] = {
        {.what = "relay 1 on", .command = OutputOnCommand(0), .payload = {0x02, 0x00, 0x01}},
        {.what = "output 5 off", .command = OutputOffCommand(6), .payload = {0x02, 0x06, 0x02}},
        {.what = "scenario 14 on output 3", .command = RunScenarioCommand(4, 13), .payload = {0x02, 0x04, 0x10}},
        {.what = "scenario 1 on relay 1", .command = RunScenarioCommand(0, 0), .payload = {0x02, 0x00, 0x03}},
        {.what = "arm perimeter 3", .command = ArmCommand(2), .payload = {0x00, 0x02, 0x00}},
        {.what = "watch perimeter 1", .command = WatchCommand(0), .payload = {0x01, 0x00, 0x00}},
        {.what = "protection", .command = ProtectCommand(), .payload = {0x03, 0x00, 0x00}},
        {.what = "simulate input 8", .command = SimulateInputCommand(7), .payload = {0x04, 0x07, 0x00}},
        {.what = "simulate input 16", .command = SimulateInputCommand(15), .payload = {0x04, 0x0F, 0x00}},
        {.what = "low byte of a tag", .command = SimulateInputCommand(0x107), .payload = {0x04, 0x07, 0x00}},
    };
    // Kinds are 0 arm, 1 watch, 2 output, 3 protection and 4 simulated input. An output's value is
    // 1 for on and 2 for off, and a scenario's value is its number plus 3, so scenario 13 gives
    // 0x10 and scenario 0 gives 3. Only the low byte of an index is sent, so 0x107 becomes 0x07.
    for (const auto &c : cases)
        EXPECT_EQ(bytes(c.command), c.payload) << c.what;
}

TEST(SupportMail, SubjectNamesTheDeviceOrSaysThereIsNone)
{
    IdentificationCaptions c{.DeviceName = QStringLiteral("ZMV640"),
                             .Modification = QStringLiteral("VT+K207"),
                             .HardwareVersion = QStringLiteral("01.00"),
                             .FirmwareVersion = QStringLiteral("01.02"),
                             .BuildDate = QStringLiteral("15.12.2015"),
                             .CountryCode = QStringLiteral("RU"),
                             .BootVersion = QStringLiteral("--.--"),
                             .SerialNumber = QStringLiteral("0000000000 0000000000\r\n 0000000000 0000000123"),
                             .Imei = QStringLiteral("351234567890123")};
    // The subject joins the captions with hyphens, tagging hardware with h, software with s, the
    // boot version with d, the serial with IDi: and the IMEI with IMEI:. The serial keeps its line
    // break.
    EXPECT_EQ(SupportMailSubject(c),
              QStringLiteral("ZMV640-VT+K207-h01.00-s01.02-15.12.2015-RU-d--.---IDi:0000000000 0000000000\r\n "
                             "0000000000 0000000123-IMEI:351234567890123"));
    c.DeviceName = QStringLiteral("--------");
    // A name made only of dashes counts as no identification, and the subject becomes a fixed text
    // saying there is no version information.
    EXPECT_EQ(SupportMailSubject(c), QStringLiteral("ZMV640, нет информации о версии устройства"));
    c.DeviceName = QStringLiteral("- - - - - - - -"); // the captions before the first identification
    // Spaced dashes are not treated that way and go into the subject like any other name.
    EXPECT_TRUE(SupportMailSubject(c).startsWith(QStringLiteral("- - - - - - - --VT+K207-h")));
    // The support address must be non-empty and contain an @.
    EXPECT_FALSE(SupportMailAddress().isEmpty());
    EXPECT_TRUE(SupportMailAddress().contains(u'@'));
}
