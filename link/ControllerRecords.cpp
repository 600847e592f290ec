/*
 * Turns the raw fields of the link records into display texts and a battery status, and builds the
 * identification record shown when no controller answered. Text fields are decoded from
 * Windows-1251 up to their first zero byte; version words become two upper-case hexadecimal bytes.
 */
#include "link/ControllerRecords.h"

#include "platform/Cp1251.h"

#include <cstring>

namespace zmv {
namespace {

// Each dash run fills its field but the last byte, which value-initialization leaves zero, so
// IdentText stops there: 8 dashes in the 9-byte name, 11 in the 12-byte date.
DeviceIdent makeBlank()
{
    DeviceIdent ident{};
    std::memcpy(ident.DeviceName, "--------", 8);
    std::memcpy(ident.Modification, "--------", 8);
    std::memcpy(ident.BuildDate, "-----------", 11);
    std::memcpy(ident.CountryCode, "---", 3);
    std::memcpy(ident.Imei, "---------------", 15);
    return ident;
}

} // namespace

const DeviceIdent BlankDeviceIdent = makeBlank();

QString IdentText(const char *field, int width)
{
    if (width <= 0)
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(field);
    int length = 0;
    // Stops at width - 1 even without a zero byte, so the last byte is never text: "ABCDEFGHI" in
    // a 9-byte field gives "ABCDEFGH".
    while (length < width - 1 && bytes[length] != 0)
        ++length;
    return FromCp1251(bytes, length);
}

QString VersionText(std::uint16_t word)
{
    if (word == 0)
        return QStringLiteral("--.--");
    // High byte before the point, low byte after, both hexadecimal: 0x0A1F gives "0A.1F".
    return QStringLiteral("%1.%2")
        .arg(word >> 8, 2, 16, QLatin1Char('0'))
        .arg(word & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString VersionString(const DeviceIdent &ident)
{
    return IdentText(ident.Modification) + QLatin1Char('.') + VersionText(ident.FirmwareVersion);
}

BatteryStatus BatteryStatusOf(const DeviceState &s)
{
    // 101..253 and 255 all count as no battery.
    if (s.BatteryCharge <= 100)
        return BatteryStatus::Charge;
    if (s.BatteryCharge == 254)
        return BatteryStatus::Testing;
    return BatteryStatus::Missing;
}

QString KeyCodeText(const TouchKeyReply &r)
{
    static const char digits[] = "0123456789ABCDEF";
    // Each byte gives two digits, high nibble first: 0x3A gives "3A".
    QString text(16, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i) {
        text[2 * i] = QLatin1Char(digits[r.KeyCode[i] >> 4]);
        text[2 * i + 1] = QLatin1Char(digits[r.KeyCode[i] & 0x0F]);
    }
    return text;
}

} // namespace zmv
