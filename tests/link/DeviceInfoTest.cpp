// The identification as both programs show it: the fields in order, the
// version string after the firmware version, and the two layouts of the
// serial numbers.

#include "link/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using namespace zmv;

namespace {

// Records every call in order, with the version string stored as field -1, so a whole display
// sequence can be compared as one vector.
class RecordingDisplay : public DeviceInfoDisplay {
public:
    void ShowIdentField(IdentField field, const QString &text) override { shown.emplace_back(int(field), text); }
    void ShowVersionString(const QString &text) override { shown.emplace_back(-1, text); }
    std::vector<std::pair<int, QString>> shown; // -1: the version string
};

} // namespace

TEST(DeviceInfo, FieldsInOrderWithTheVersionStringAfterTheFirmware)
{
    DeviceIdent id{};
    std::memcpy(id.DeviceName, "ZMV640", 6);
    std::memcpy(id.Modification, "VT+K207", 7);
    id.HardwareVersion = 0x1A0B;
    id.FirmwareVersion = 0x0102;
    id.BootVersion = 0x0101;
    // Twelve bytes go in but eleven come out, because the last byte of the build-date field never
    // shows.
    std::memcpy(id.BuildDate, "15.12.2015XYZ", 12);
    std::memcpy(id.CountryCode, "RUS", 3);
    std::memcpy(id.Imei, "351234567890123", 15);
    RecordingDisplay display;
    ShowDeviceInfo(display, id, SerialLayout::DecimalTwoLines);
    // With all-zero serial words both serial fields show placeholders. The version string sits
    // between the firmware and boot versions.
    const std::vector<std::pair<int, QString>> expected{
        {int(IdentField::DeviceName), "ZMV640"},
        {int(IdentField::Modification), "VT+K207"},
        {int(IdentField::HardwareVersion), "1A.0B"},
        {int(IdentField::FirmwareVersion), "01.02"},
        {-1, "VT+K207.01.02"},
        {int(IdentField::BootVersion), "01.01"},
        {int(IdentField::BuildDate), "15.12.2015X"},
        {int(IdentField::CountryCode), "RUS"},
        {int(IdentField::LockedSerial), QString(48, QLatin1Char(' ')) + QLatin1Char('-')},
        {int(IdentField::Imei), "351234567890123"},
        {int(IdentField::SerialNumber), "- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -"},
    };
    EXPECT_EQ(display.shown, expected);
}

TEST(DeviceInfo, SerialNumbersInTheLayoutOfEachProgram)
{
    // The decimal layout gives each word ten zero-padded digits, two words a line. The hexadecimal
    // layout gives eight digits per word and puts the last word first.
    const struct {
        const char *what;
        std::uint32_t words[4];
        SerialLayout layout;
        QString locked, serial;
    } cases[] = {
        // clang-format off
        {"decimal, none", {0, 0, 0, 0}, SerialLayout::DecimalTwoLines,
         QString(48, QLatin1Char(' ')) + QLatin1Char('-'),
         "- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -"},
        {"decimal, last word only", {0, 0, 0, 123}, SerialLayout::DecimalTwoLines,
         "0000000000 0000000000\r\n 0000000000 0000000123", "0000000000 0000000000\r\n 0000000000 0000000123"},
        {"decimal, largest first word", {4294967295u, 0, 0, 0}, SerialLayout::DecimalTwoLines,
         "4294967295 0000000000\r\n 0000000000 0000000000", "4294967295 0000000000\r\n 0000000000 0000000000"},
        {"hexadecimal, none", {0, 0, 0, 0}, SerialLayout::HexOneLine,
         QString(46, QLatin1Char(' ')) + QStringLiteral("Нет"),
         "- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -"},
        {"hexadecimal, last word first", {1, 0x2B, 0, 0xDEADBEEF}, SerialLayout::HexOneLine,
         "DEADBEEF 00000000 0000002B 00000001", "DEADBEEF 00000000 0000002B 00000001"},
        // clang-format on
    };
    // Once any word is non-zero, the locked and plain serial texts agree; they differ only in the
    // placeholders shown for all zeros.
    for (const auto &c : cases) {
        EXPECT_EQ(LockedSerialText(c.words, c.layout), c.locked) << c.what;
        EXPECT_EQ(SerialNumberText(c.words, c.layout), c.serial) << c.what;
    }
}
