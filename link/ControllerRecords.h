#pragma once

// The fixed-layout records that cross the link as payloads of single
// commands. Multi-byte numbers are little-endian on the wire and on the hosts
// we build for; texts are Windows-1251, zero-terminated inside their fields.

#include <QString>

#include <bit>
#include <cstdint>

namespace zmv {

static_assert(std::endian::native == std::endian::little, "records are laid out little-endian");

#pragma pack(push, 1)

// Reply to command 5.
struct DeviceIdent {
    char DeviceName[9];
    char Modification[9];
    std::uint16_t HardwareVersion; // high byte major, low byte minor
    std::uint16_t FirmwareVersion;
    std::uint16_t BootVersion;
    char BuildDate[12];
    char CountryCode[4];
    std::uint32_t LockedSerial[4]; // all 0: none
    char Imei[16];
    std::uint32_t SerialNumber[4]; // all 0: none
};

// Reply to command 12.
struct DeviceState {
    std::uint8_t Year; // 0..99
    std::uint8_t Month;
    std::uint8_t Day;
    std::uint8_t Hour;
    std::uint8_t Minute;
    std::uint8_t Second;
    std::uint16_t InputValues[16]; // input n (1..16) at index n - 1; 0..4095
    std::uint8_t MainsVoltage;     // 0.1 V; below 5 counts as 0
    std::uint8_t Unused39;
    std::uint8_t BatteryCharge; // 0..100 per cent, 254 test running, else no battery
    std::uint8_t SignalFlags;   // bits 0-4 GSM level, bits 5 and 6 input-value flags
    std::uint8_t PerimeterModes;
    std::uint8_t ValidFlags; // bit 0 temperature, bit 1 balance
    std::uint16_t InputLeds;
    std::uint8_t OutputLeds;
    std::uint8_t GsmState; // 0..10, 11 and above unknown
    std::int8_t ModemTemperature;
    std::uint8_t Unused49[3];
    float Balance;
};

// Reply to command 14.
struct TouchKeyReply {
    std::uint8_t KeyCode[8];
    std::uint8_t Flags; // key valid only when bits 0 and 1 are both set
    std::uint8_t Unused9[3];
};

// Payload of command 13; binary, not BCD.
struct ClockSetRecord {
    std::uint8_t Year;
    std::uint8_t Month;
    std::uint8_t Day;
    std::uint8_t Hour;
    std::uint8_t Minute;
    std::uint8_t Second;
};

// Payload of command 20.
struct ControlCommand {
    std::uint8_t Kind;
    std::uint8_t Index;
    std::uint8_t Value;
};

#pragma pack(pop)

static_assert(sizeof(DeviceIdent) == 88);
static_assert(sizeof(DeviceState) == 56);
static_assert(sizeof(TouchKeyReply) == 12);
static_assert(sizeof(ClockSetRecord) == 6);
static_assert(sizeof(ControlCommand) == 3);

enum ControlKind : std::uint8_t {
    ccArm = 0,
    ccWatch = 1, // disarm
    ccOutput = 2,
    ccProtect = 3,
    ccSimulateInput = 4,
};

enum PerimeterMode : int {
    pmWatch = 0,
    pmChanging = 1,
    pmArmed = 2,
    pmNone = 3,
};

enum class BatteryStatus { Charge, Testing, Missing };

// ---- DeviceIdent -----------------------------------------------------------

// A text field of `width` bytes: up to its first zero byte, never more than
// width - 1 characters.
QString IdentText(const char *field, int width);
template <int N>
QString IdentText(const char (&field)[N])
{
    return IdentText(field, N);
}

// "01.02" for 0x0102, "--.--" for 0.
QString VersionText(std::uint16_t word);

// Modification, a point and the firmware version: "VT+K207.01.02".
QString VersionString(const DeviceIdent &ident);

// The record the displays show when no controller answered.
extern const DeviceIdent BlankDeviceIdent;

// ---- DeviceState -----------------------------------------------------------

inline int SignalLevel(const DeviceState &s)
{
    return s.SignalFlags & 0x1F;
}
// Perimeter p = 1..4.
inline PerimeterMode PerimeterModeOf(const DeviceState &s, int p)
{
    return static_cast<PerimeterMode>((s.PerimeterModes >> (2 * (p - 1))) & 3);
}
inline bool InputValuesCurrent(const DeviceState &s)
{
    return (s.SignalFlags & 0x20) || ((s.SignalFlags & 0x40) && s.BatteryCharge != 0);
}
inline bool TemperatureValid(const DeviceState &s)
{
    return s.ValidFlags & 0x01;
}
inline bool BalanceValid(const DeviceState &s)
{
    return s.ValidFlags & 0x02;
}
// Input n = 1..16.
inline bool InputLedOn(const DeviceState &s, int n)
{
    return (s.InputLeds >> (n - 1)) & 1;
}
// Output 0..6: relay 1, relay 2, output 1..5.
inline bool OutputLedOn(const DeviceState &s, int output)
{
    return (s.OutputLeds >> output) & 1;
}
inline int MainsTenthsOfVolt(const DeviceState &s)
{
    return s.MainsVoltage < 5 ? 0 : s.MainsVoltage;
}
BatteryStatus BatteryStatusOf(const DeviceState &s);

// ---- TouchKeyReply ---------------------------------------------------------

inline bool KeyValid(const TouchKeyReply &r)
{
    return (r.Flags & 0x03) == 0x03;
}
// 16 upper-case hexadecimal digits, byte 0 first.
QString KeyCodeText(const TouchKeyReply &r);

// ---- ClockSetRecord and ControlCommand --------------------------------------

inline ClockSetRecord MakeClockSetRecord(int year, int month, int day, int hour, int minute, int second)
{
    return {static_cast<std::uint8_t>(year % 100), static_cast<std::uint8_t>(month),
            static_cast<std::uint8_t>(day),        static_cast<std::uint8_t>(hour),
            static_cast<std::uint8_t>(minute),     static_cast<std::uint8_t>(second)};
}

inline ControlCommand MakeControlCommand(ControlKind kind, int index, int value = 0)
{
    return {kind, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(value)};
}

} // namespace zmv
