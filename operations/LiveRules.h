#pragma once

// What the live display shows for a reading of the controller, as plain
// values: captions, bar positions and colours. The widgets only receive them
// (PageLiveDisplay). Number texts follow the user's locale.

#include "link/ControllerRecords.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace zmv::operations {

// The colours of the live display.
enum class LiveColour { ButtonFace, Red, Lime, Green, Black };

// ---- Status page ------------------------------------------------------------

// "Баланс лицевого счета: " and the balance grouped with two decimals; empty
// when the controller marks it not valid.
QString BalanceText(bool valid, float balance, const QLocale &locale);

struct PerimeterPanelView {
    QString Caption;
    LiveColour Colour = LiveColour::ButtonFace;
};
// Perimeter p (1-4) of the modes byte. A mode change blinks: it turns the
// panel red when it is button face now, button face otherwise. 255 blanks
// all four.
PerimeterPanelView PerimeterPanelOf(std::uint8_t modes, int perimeter, LiveColour current);

inline LiveColour LampColour(bool on)
{
    return on ? LiveColour::Lime : LiveColour::Green;
}

// ---- Power page ---------------------------------------------------------------

struct BatteryView {
    QString Percent; // "57%"
    int Bar = 0;     // 0-100
    QString Message;
};
BatteryView BatteryViewOf(std::uint8_t charge);

constexpr int kMainsBarMax = 165; // 16.5 V
struct MainsView {
    QString Text; // "12,6 В" in the user's format
    int Bar = 0;  // 0-165
};
MainsView MainsViewOf(std::uint8_t tenthsOfVolt, const QLocale &locale);

constexpr int kTemperatureBarMin = -40;
constexpr int kTemperatureBarMax = 90;
struct TemperatureView {
    QString Caption;
    bool BarVisible = false;
    int Bar = 0; // -40..90
    QString Value;
};
TemperatureView TemperatureViewOf(std::int8_t celsius, bool valid, const QLocale &locale);

// ---- Input pages ----------------------------------------------------------------

constexpr int kInputValueMax = 4095;
// The raw measurement as the value bar holds it.
inline int InputBarValue(std::uint16_t raw)
{
    return raw > kInputValueMax ? kInputValueMax : raw;
}
// The measurement of input page 17-32 (input 1-16).
std::uint16_t InputValueOf(const DeviceState &state, int inputPage);

} // namespace zmv::operations
