// The identification as the window shows it, the two checks on what it
// shows, the login payload and the poller's choice of reading by page.

#include "configimage/PageCodecs.h"
#include "operations/Identification.h"
#include "operations/MainPanelControl.h"
#include "tests/operations/DeviceFixture.h"

#include <cstring>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using namespace zmv::operations;

namespace {

// `strncpy` copies at most eight characters and pads a shorter text with zeros, so "ZMV640AB"
// fills all eight with no terminator.
DeviceIdent identOf(const char *name, const char *modification, std::uint16_t firmware)
{
    DeviceIdent id{};
    std::strncpy(id.DeviceName, name, 8);
    std::strncpy(id.Modification, modification, 8);
    id.FirmwareVersion = firmware;
    return id;
}

} // namespace

// The version text is the modification, then the firmware word's high byte and low byte in two hex
// digits each; a zero word shows "--.--".
TEST_F(WindowFixture, TheModelAndVersionChecksReadWhatTheIdentificationShows)
{
    TForm1 &f = Start();
    struct Case {
        const char *label;
        DeviceIdent ident;
        bool model, version;
        QString versionText;
    } cases[] = {
        {"accepted row 0", identOf("ZMV640", "VT+K207", 0x0102), true, true, "VT+K207.01.02"},
        {"accepted row 2", identOf("ZMV640", "VT+K207D", 0x0103), true, true, "VT+K207D.01.03"},
        {"accepted modification, other firmware", identOf("ZMV640", "VT+K207", 0x0103), true, false, "VT+K207.01.03"},
        {"firmware word 0", identOf("ZMV640", "VT+K207", 0), true, false, "VT+K207.--.--"},
        {"high byte first", identOf("ZMV640", "VT+K207", 0x0201), true, false, "VT+K207.02.01"},
        {"lower case name", identOf("zmv640", "VT+K207", 0x0102), false, true, "VT+K207.01.02"},
        {"trailing space", identOf("ZMV640 ", "VT+K207", 0x0102), false, true, "VT+K207.01.02"},
        {"nine-character name cut to eight", identOf("ZMV640AB", "VT+K207", 0x0102), false, true, "VT+K207.01.02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        f.ShowDeviceInfo(c.ident);
        EXPECT_EQ(f.StatusPanelText(2), c.versionText);
        EXPECT_EQ(f.IsModelSupported(), c.model);
        EXPECT_EQ(f.IsVersionSupported(), c.version);
    }
}

TEST_F(WindowFixture, ShowDeviceInfoFillsEveryLabelOfTheGroup)
{
    TForm1 &f = Start();
    DeviceIdent id = identOf("ZMV640", "VT+K207", 0x0102);
    id.HardwareVersion = 0x1A0B;
    id.BootVersion = 0x0101;
    // Twelve bytes are copied, but the date label shows only the first eleven characters.
    std::memcpy(id.BuildDate, "15.12.2015XYZ", 12); // a full field: at most 11 characters
    std::memcpy(id.CountryCode, "RUS", 3);
    std::memcpy(id.Imei, "351234567890123", 15);
    id.SerialNumber[3] = 123;
    id.LockedSerial[0] = 4294967295u;
    f.ShowDeviceInfo(id);
    const StatusPage &p = *f.Panel10;
    EXPECT_EQ(p.iHardVerLabel->text(), QStringLiteral("1A.0B"));
    EXPECT_EQ(p.iSoftVerLabel->text(), QStringLiteral("01.02"));
    EXPECT_EQ(p.iBLLabel->text(), QStringLiteral("01.01"));
    EXPECT_EQ(p.iDateLabel->text(), QStringLiteral("15.12.2015X"));
    EXPECT_EQ(p.iLabelCountryCode->text(), QStringLiteral("RUS"));
    EXPECT_EQ(p.iGSMIMEILabel->text(), QStringLiteral("351234567890123"));
    // Four serial words as 10-digit zero-padded numbers, two per line, with a CRLF and a space
    // between the pairs.
    EXPECT_EQ(p.iLabelDevSN->text(), QStringLiteral("0000000000 0000000000\r\n 0000000000 0000000123"));
    EXPECT_EQ(p.iLabelDevSNLocked->text(), QStringLiteral("4294967295 0000000000\r\n 0000000000 0000000000"));

    // The blank identification shows dashes in each field, and the locked serial shows 48 spaces
    // and one dash.
    f.ShowDeviceInfo(BlankDeviceIdent);
    EXPECT_EQ(p.iDeviceNameLabel->text(), QStringLiteral("--------"));
    EXPECT_EQ(f.StatusPanelText(2), QStringLiteral("--------.--.--"));
    EXPECT_EQ(p.iLabelDevSN->text(),
              QStringLiteral("- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -"));
    EXPECT_EQ(p.iLabelDevSNLocked->text(), QString(48, QLatin1Char(' ')) + QLatin1Char('-'));
    EXPECT_EQ(p.iDateLabel->text(), QStringLiteral("-----------"));
}

// The payload is the field's text up to its first zero, at most eight bytes, padded with zeros to
// nine; an empty text gives an empty payload.
TEST(LoginPayload, AtMostEightCharactersTravelAndTheRestIsZero)
{
    struct Case {
        const char *label;
        std::array<std::uint8_t, 9> field, payload;
    } cases[] = {
        {"eight characters and a ninth byte",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'},
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0}},
        {"text ends at its first zero", {'p', 'w', 0, 'x', 'y', 0, 0, 0, 0}, {'p', 'w', 0, 0, 0, 0, 0, 0, 0}},
        {"empty", {0, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AdminLoginPayload(c.field.data()), c.payload);
    }
}

// Page 0 reads status, 10 the clock, 11 power, 12 to 15 touch keys, 17 to 32 input values; pages 1
// to 9, 16, 33 and up, and negatives read nothing.
TEST(PollerChoice, EachPageReadsWhatItShows)
{
    struct Case {
        int page;
        PollerStep step;
    } cases[] = {
        // clang-format off
        {0, PollerStep::Status},      {1, PollerStep::None},       {9, PollerStep::None},
        {10, PollerStep::Clock},      {11, PollerStep::Power},     {12, PollerStep::TouchKey},
        {15, PollerStep::TouchKey},   {16, PollerStep::None},      {17, PollerStep::InputValue},
        {32, PollerStep::InputValue}, {33, PollerStep::None},      {51, PollerStep::None},
        {-1, PollerStep::None},       {52, PollerStep::None},
        // clang-format on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(PollerStepOf(c.page), c.step);
    }
}

// The list holds 12 texts; state 10 gives its own text, while 11, 12 and 255 give the
// unknown-state text.
TEST(PollerChoice, GsmStatesFromElevenUpShowTheUnknownText)
{
    const QStringList texts = DefaultGsmStateMessages();
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(GsmStateText(texts, 10), QStringLiteral("Зарегистрирован в роуменге"));
    for (int state : {11, 12, 255})
        EXPECT_EQ(GsmStateText(texts, static_cast<std::uint8_t>(state)),
                  QStringLiteral("Неизвестное состояние GSM модуля"));
}
