#pragma once

// What the live display shows for a reading of the controller, as plain
// values: captions, bar positions and colours. The widgets only receive them
// (LiveDisplay). Number texts follow the user's locale.

#include "link/ControllerRecords.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace zmv::operations {

// The colours of the live display.
enum class LiveColour { ButtonFace, Red, Lime, Green, Black };

// ---- Status page ------------------------------------------------------------

// The GSM state text: state values from 11 up share the "unknown" text.
QString GsmStateText(const QStringList &texts, std::uint8_t state);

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

inline LiveColour LampColour(bool on) { return on ? LiveColour::Lime : LiveColour::Green; }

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
inline int InputBarValue(std::uint16_t raw) { return raw > kInputValueMax ? kInputValueMax : raw; }
// The measurement of input page 17-32 (input 1-16).
std::uint16_t InputValueOf(const DeviceState &state, int inputPage);

// The alarm colour of the current input value. One rule for the whole run:
// colouring starts with the first valid reading and never stops; before it
// the value stays button face whatever the barriers do. The hysteresis levels
// keep the last colour between the barriers.
class SensorColourRule {
public:
    // activeLevel: item index of the active-level list (0-5); value, lo, hi:
    // positions of the value bar and the two barrier bars.
    LiveColour Update(bool validReading, int activeLevel, int value, int lo, int hi);
    bool Started() const { return started_; }
    LiveColour Colour() const { return colour_; }

private:
    bool started_ = false;
    LiveColour colour_ = LiveColour::ButtonFace;
};

// ---- Perimeter pages: the key table ----------------------------------------------

constexpr int kKeyTableRows = 32;
struct KeyTableChange {
    enum Kind { AlreadyListed, Added, Full } What = Full;
    int Row = 0; // Added: the key row 1-32 filled
};
// Where a touched key goes: rows 1-32 in order; a key already listed is
// reported, otherwise the first empty slot (blanks only) takes it.
KeyTableChange PlaceTouchedKey(const std::array<QString, kKeyTableRows> &keyCells, const QString &key);
// The user name a new key row gets: "KEY7" for row 7.
inline QString NewKeyUserName(int row) { return QStringLiteral("KEY") + QString::number(row); }

} // namespace zmv::operations
