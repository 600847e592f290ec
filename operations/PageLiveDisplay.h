#pragma once

// The live display on the window's pages: what each page shows of the
// poller's readings. Every call runs on the user-interface thread and only
// sets the widgets the window lends (LiveWindow); the rules themselves are
// plain values (LiveRules).

#include "operations/LiveDisplay.h"
#include "operations/LiveRules.h"
#include "operations/LiveWindow.h"

#include <QLocale>

class QWidget;

namespace zmv::operations {

class PageLiveDisplay : public LiveDisplay {
public:
    explicit PageLiveDisplay(LiveWindow &window, QLocale locale = QLocale());

    // Status page.
    void ShowSignalQuality(std::uint8_t signalFlags) override;
    void ShowGsmStateText(const QString &text) override;
    void ShowPerimeterModes(std::uint8_t modes) override;
    void ShowInputLeds(std::uint16_t leds) override;
    void ShowOutputLeds(std::uint8_t leds) override;
    void ShowBalance(bool valid, float balance) override;
    // Status and power pages.
    void ShowModemTemperature(std::int8_t celsius, bool valid) override;
    // Power page.
    void ShowBatteryCharge(std::uint8_t charge) override;
    void ShowMainPower(std::uint8_t tenthsOfVolt) override;

    // Clock page.
    void ShowComputerTime(const QString &text) override;
    bool EditingControllerTime() const override;
    void ShowControllerTime(const DeviceState &state) override;

    // Input pages.
    void ShowCurrentInputValue(int value) override;
    void UpdateSensorValueLabels() override;
    void UpdateSensorStateColor(bool validReading) override;

    // Perimeter pages.
    void RestoreKeyLabelColours() override;
    void ShowKeyLoginRefused(const QString &text) override;
    void ShowKeyTouched() override;
    void AddTouchKey(const QString &keyText) override;

    void ClearGpsInfo() override;

private:
    LiveWindow &window_;
    QLocale locale_;
};

// The background of a panel or label in a live colour; the colour given last
// can be read back (the blinking of a mode change depends on it).
void SetLiveColour(QWidget *widget, LiveColour colour);
LiveColour LiveColourOf(const QWidget *widget);

} // namespace zmv::operations
