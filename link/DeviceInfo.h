#pragma once

// The controller's identification as the windows of both programs show it:
// one text per field of the record, and the version string that the version
// checks compare. The two programs differ only in how they write the two
// serial numbers.

#include "link/ControllerRecords.h"

#include <QString>

#include <cstdint>

namespace zmv {

// The value labels of an identification, in the order they are filled.
enum class IdentField {
    DeviceName,
    Modification,
    HardwareVersion,
    FirmwareVersion,
    BootVersion,
    BuildDate,
    CountryCode,
    LockedSerial,
    Imei,
    SerialNumber,
};

// How a window writes a serial number (four 32-bit words).
enum class SerialLayout {
    // Ten decimal digits a word, two words a line (the configuration program).
    DecimalTwoLines,
    // Eight upper-case hexadecimal digits a word, the last word first, on one
    // line (the voice programmer).
    HexOneLine,
};

// Where a window shows an identification; user-interface thread only.
class DeviceInfoDisplay {
public:
    virtual ~DeviceInfoDisplay() = default;
    virtual void ShowIdentField(IdentField field, const QString &text) = 0;
    // Status panel 2: the modification, a point and the firmware version.
    virtual void ShowVersionString(const QString &text) = 0;
};

// Fills the display field by field, the version string right after the
// firmware version.
void ShowDeviceInfo(DeviceInfoDisplay &display, const DeviceIdent &ident, SerialLayout layout);

// The texts of the two serial numbers, each with its own text for "none"
// (all four words zero).
QString LockedSerialText(const std::uint32_t (&words)[4], SerialLayout layout);
QString SerialNumberText(const std::uint32_t (&words)[4], SerialLayout layout);

} // namespace zmv
