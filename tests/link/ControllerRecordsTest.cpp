/*
 * Checks the helpers that decode the controller's raw records and build its payloads. Each test
 * lays bytes out as the device sends them and compares each helper's result, with no port or
 * emulator involved.
 */
#include "link/ControllerRecords.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zmv;

TEST(DeviceIdent, TextFieldsStopAtZeroAndNeverFillTheirLastByte)
{
    DeviceIdent ident{};
    // The ninth byte is dropped: the text ends one byte before the field does, even without a
    // zero.
    std::memcpy(ident.DeviceName, "ABCDEFGHI", 9); // nine non-zero bytes
    EXPECT_EQ(IdentText(ident.DeviceName), QStringLiteral("ABCDEFGH"));
    // The zero after the second byte ends the text, whatever follows it.
    std::memcpy(ident.Modification, "VT\0K207", 7);
    EXPECT_EQ(IdentText(ident.Modification), QStringLiteral("VT"));
    const char russian[4] = {'\xC0', '\xE1', 0, 0}; // "Аб" in Windows-1251
    EXPECT_EQ(IdentText(russian), QStringLiteral("Аб"));
}

TEST(DeviceIdent, VersionTexts)
{
    // Each word prints as its high byte, a dot and its low byte, two uppercase hex digits each.
    // Only 0 gives the dashes, so 0xFFFF still prints as digits.
    const std::pair<std::uint16_t, const char *> cases[] = {{0x0000, "--.--"}, {0x0103, "01.03"}, {0x0102, "01.02"},
                                                            {0x0201, "02.01"}, {0x1A0B, "1A.0B"}, {0xFFFF, "FF.FF"}};
    for (const auto &[word, text] : cases)
        EXPECT_EQ(VersionText(word), QString::fromLatin1(text));
    DeviceIdent ident{};
    std::memcpy(ident.Modification, "VT+K207", 7);
    ident.FirmwareVersion = 0x0102;
    // The version string is the modification text, a dot, then the firmware version.
    EXPECT_EQ(VersionString(ident), QStringLiteral("VT+K207.01.02"));
    EXPECT_EQ(VersionString(BlankDeviceIdent), QStringLiteral("--------.--.--"));
}

TEST(DeviceIdent, BlankRecord)
{
    EXPECT_EQ(IdentText(BlankDeviceIdent.DeviceName), QStringLiteral("--------"));
    EXPECT_EQ(IdentText(BlankDeviceIdent.BuildDate), QStringLiteral("-----------"));
    EXPECT_EQ(IdentText(BlankDeviceIdent.CountryCode), QStringLiteral("---"));
    // The blank IMEI has one dash fewer than the field has bytes, which leaves the terminating
    // zero that the next check reads.
    EXPECT_EQ(IdentText(BlankDeviceIdent.Imei), QStringLiteral("---------------"));
    EXPECT_EQ(BlankDeviceIdent.FirmwareVersion, 0);
    EXPECT_EQ(BlankDeviceIdent.Imei[15], 0);
    for (auto w : BlankDeviceIdent.SerialNumber)
        EXPECT_EQ(w, 0u);
}

TEST(DeviceState, FieldsAndFlags)
{
    DeviceState s{};
    auto bytes = reinterpret_cast<std::uint8_t *>(&s);
    // The value is little-endian: low byte 0x34 at offset 10 and high byte 0x02 at 11 give 0x0234.
    bytes[6 + 2 * 2] = 0x34; // input 3 at offset 4 + 2n
    bytes[7 + 2 * 2] = 0x02;
    EXPECT_EQ(s.InputValues[2], 0x0234);
    // Read as two bits per perimeter from the low end, 0x24 gives 00, 01, 10 and 00 for perimeters
    // 1 to 4.
    s.PerimeterModes = 0x24;
    EXPECT_EQ(PerimeterModeOf(s, 1), pmWatch);
    EXPECT_EQ(PerimeterModeOf(s, 2), pmChanging);
    EXPECT_EQ(PerimeterModeOf(s, 3), pmArmed);
    EXPECT_EQ(PerimeterModeOf(s, 4), pmWatch);

    // clang-format off
    const std::pair<int, BatteryStatus> battery[] = {{0, BatteryStatus::Charge},    {100, BatteryStatus::Charge},
                                                     {101, BatteryStatus::Missing}, {254, BatteryStatus::Testing},
                                                     {255, BatteryStatus::Missing}};
    // clang-format on
    for (const auto &[value, status] : battery) {
        // Only the listed readings are checked: 0 and 100 are a charge, 254 a test, and 101 and
        // 255 no battery.
        s.BatteryCharge = static_cast<std::uint8_t>(value);
        EXPECT_EQ(BatteryStatusOf(s), status) << value;
    }

    // Input values count when bit 5 is set, or bit 6 with a battery value not 0.
    const struct {
        int flags, battery;
        bool current;
    } inputs[] = {{0x00, 50, false}, {0x20, 0, true}, {0x40, 0, false}, {0x40, 7, true}, {0x1F, 50, false}};
    // 0x1F sets neither bit 5 nor bit 6, so a non-zero battery value alone does not make the
    // values current.
    for (const auto &c : inputs) {
        s.SignalFlags = static_cast<std::uint8_t>(c.flags);
        s.BatteryCharge = static_cast<std::uint8_t>(c.battery);
        EXPECT_EQ(InputValuesCurrent(s), c.current) << c.flags << " " << c.battery;
    }
    // 0x7F yields 31, the low five bits, so bits 5 and 6 are not part of the level.
    s.SignalFlags = 0x7F;
    EXPECT_EQ(SignalLevel(s), 31);
    s.MainsVoltage = 4;
    EXPECT_EQ(MainsTenthsOfVolt(s), 0);
    s.MainsVoltage = 220;
    EXPECT_EQ(MainsTenthsOfVolt(s), 220);
    // The balance float starts at byte 52 of the record.
    bytes[52] = 0x00; // 100.5f little-endian: 0x42C90000
    bytes[53] = 0x00;
    bytes[54] = 0xC9;
    bytes[55] = 0x42;
    EXPECT_FLOAT_EQ(s.Balance, 100.5f);
}

TEST(TouchKeyReply, ValidOnlyWithBothFlagBits)
{
    TouchKeyReply r{};
    const std::uint8_t code[8] = {0x01, 0xAB, 0x00, 0xFF, 0x10, 0x20, 0x30, 0x4C};
    std::memcpy(r.KeyCode, code, 8);
    EXPECT_EQ(KeyCodeText(r), QStringLiteral("01AB00FF1020304C"));
    // Both low bits must be set and the other bits are ignored, so 0xFF is valid.
    for (const auto &[flags, valid] :
         {std::pair{0x01, false}, {0x02, false}, {0x03, true}, {0xFF, true}, {0x00, false}}) {
        r.Flags = static_cast<std::uint8_t>(flags);
        EXPECT_EQ(KeyValid(r), valid) << flags;
    }
}

TEST(Records, ClockAndControlPayloads)
{
    // Year 2015 is stored as 15 (0x0F), followed by month, day, hour, minute and second, one byte
    // each.
    const ClockSetRecord clock = MakeClockSetRecord(2015, 12, 15, 10, 30, 0);
    const std::uint8_t expectedClock[] = {0x0F, 0x0C, 0x0F, 0x0A, 0x1E, 0x00};
    EXPECT_EQ(std::memcmp(&clock, expectedClock, 6), 0);
    // A control payload is three bytes: the command kind, the index and the value. The value
    // defaults to 0, as the arm case shows.
    const ControlCommand relayOn = MakeControlCommand(ccOutput, 0, 1);
    const std::uint8_t expectedRelay[] = {0x02, 0x00, 0x01};
    EXPECT_EQ(std::memcmp(&relayOn, expectedRelay, 3), 0);
    const ControlCommand arm = MakeControlCommand(ccArm, 0);
    const std::uint8_t expectedArm[] = {0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(&arm, expectedArm, 3), 0);
}
