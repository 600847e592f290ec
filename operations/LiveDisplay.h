#pragma once

// The live display: what each page shows of the poller's readings. Every
// call runs on the user-interface thread and only sets the widgets the window
// lends (LiveWindow); the rules themselves are plain values (LiveRules).

#include "link/ControllerRecords.h"
#include "operations/LiveRules.h"
#include "operations/LiveWindow.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

class QWidget;

namespace zmv::operations {

class LiveDisplay {
public:
    explicit LiveDisplay(LiveWindow &window, QLocale locale = QLocale());

    // One reading of a page, or none after a failed read (the reset values).
    // Status page: signal, GSM text, perimeters, lamps, balance, temperature.
    void ShowStatusReading(const DeviceState *state, const QStringList &gsmStateTexts);
    // Power page: battery, mains, temperature.
    void ShowPowerReading(const DeviceState *state);
    // Input pages 17-32: the value bar, its labels and its alarm colour; a
    // reading whose input values are not current shows no value.
    void ShowInputReading(const DeviceState *state, int inputPage);
    // Clock page.
    void ShowComputerClock(const QDateTime &now);
    void ShowControllerClock(const DeviceState &state);

    // Perimeter pages: the login before a key read, then the key read.
    void RestoreKeyCaptions();
    void ShowKeyLoginRefused();
    void ShowTouchKey(const TouchKeyReply &reply);

    // The rules one by one, by the names the window's code knows them.
    void ShowSignalQuality(std::uint8_t signalFlags);
    void ShowGsmState(const QStringList &texts, std::uint8_t state);
    void ClearGsmState();
    void ShowPerimeterModes(std::uint8_t modes);
    void ShowInputLeds(std::uint16_t leds);
    void ShowOutputLeds(std::uint8_t leds);
    void ShowBalance(bool valid, float balance);
    void ShowModemTemperature(std::int8_t celsius, bool valid);
    void ShowBatteryCharge(std::uint8_t charge);
    void ShowMainPower(std::uint8_t tenthsOfVolt);
    void ClearGpsInfo();

private:
    LiveWindow &window_;
    QLocale locale_;
};

// The background of a panel or label in a live colour; the colour given last
// can be read back (the blinking of a mode change depends on it).
void SetLiveColour(QWidget *widget, LiveColour colour);
LiveColour LiveColourOf(const QWidget *widget);

} // namespace zmv::operations
