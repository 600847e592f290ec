/*
 * Builds the texts of a controller identification and hands them to a display in field order. Text
 * fields go through IdentText and versions through VersionText; the two serial numbers go through
 * one formatter per layout, and each has its own text when all four words are zero.
 */
#include "link/DeviceInfo.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace zmv {
namespace {

bool allZero(const std::uint32_t (&words)[4])
{
    return std::all_of(std::begin(words), std::end(words), [](std::uint32_t w) { return w == 0; });
}

QString fourWords(const std::uint32_t (&words)[4], SerialLayout layout)
{
    // Words in reverse order: {1, 0, 0, 0x1F} gives "0000001F 00000000 00000000 00000001".
    if (layout == SerialLayout::HexOneLine) {
        QStringList parts;
        for (int i = 3; i >= 0; --i)
            parts << QStringLiteral("%1").arg(words[i], 8, 16, QLatin1Char('0')).toUpper();
        return parts.join(QLatin1Char(' '));
    }
    // The decimal layout needs 45 characters at most, since a 32-bit word never has more than ten
    // digits.
    char text[64];
    // Words in order, CR LF after the second; the second line starts with a space.
    std::snprintf(text, sizeof text, "%010u %010u\r\n %010u %010u", words[0], words[1], words[2], words[3]);
    return QString::fromLatin1(text);
}

} // namespace

QString LockedSerialText(const std::uint32_t (&words)[4], SerialLayout layout)
{
    if (!allZero(words))
        return fourWords(words, layout);
    // The two layouts write "none" differently: 46 spaces and a word, or 48 spaces and a dash.
    if (layout == SerialLayout::HexOneLine)
        return QString(46, QLatin1Char(' ')) + QStringLiteral("Нет");
    return QString(48, QLatin1Char(' ')) + QLatin1Char('-');
}

QString SerialNumberText(const std::uint32_t (&words)[4], SerialLayout layout)
{
    if (!allZero(words))
        return fourWords(words, layout);
    // Eight dashes stand for each word, groups two spaces apart; the decimal layout breaks after
    // the second group, as its numbers do.
    if (layout == SerialLayout::HexOneLine)
        return QStringLiteral("- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -");
    return QStringLiteral("- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -");
}

void ShowDeviceInfo(DeviceInfoDisplay &display, const DeviceIdent &ident, SerialLayout layout)
{
    display.ShowIdentField(IdentField::DeviceName, IdentText(ident.DeviceName));
    display.ShowIdentField(IdentField::Modification, IdentText(ident.Modification));
    display.ShowIdentField(IdentField::HardwareVersion, VersionText(ident.HardwareVersion));
    display.ShowIdentField(IdentField::FirmwareVersion, VersionText(ident.FirmwareVersion));
    // VersionString reads the modification and firmware version from the record again, rather than
    // taking the texts just shown.
    display.ShowVersionString(VersionString(ident));
    display.ShowIdentField(IdentField::BootVersion, VersionText(ident.BootVersion));
    display.ShowIdentField(IdentField::BuildDate, IdentText(ident.BuildDate));
    display.ShowIdentField(IdentField::CountryCode, IdentText(ident.CountryCode));
    display.ShowIdentField(IdentField::LockedSerial, LockedSerialText(ident.LockedSerial, layout));
    display.ShowIdentField(IdentField::Imei, IdentText(ident.Imei));
    display.ShowIdentField(IdentField::SerialNumber, SerialNumberText(ident.SerialNumber, layout));
}

} // namespace zmv
