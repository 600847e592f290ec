#pragma once

// What the status poller shows of its readings, page by page. The poller
// calls these on the user-interface thread, in the order of its cycle's
// steps; a window that shows no live values leaves them as they are here.

#include "link/ControllerRecords.h"

#include <QString>

#include <cstdint>

namespace zmv::operations {

class LiveDisplay {
public:
    virtual ~LiveDisplay() = default;

    // The status page (a reset passes the values given in brackets).
    virtual void ShowSignalQuality(std::uint8_t /*signalFlags, 0*/) {}
    virtual void ShowGsmStateText(const QString & /*text, empty*/) {}
    virtual void ShowPerimeterModes(std::uint8_t /*modes, 255*/) {}
    virtual void ShowInputLeds(std::uint16_t /*leds, 0*/) {}
    virtual void ShowOutputLeds(std::uint8_t /*leds, 0*/) {}
    virtual void ShowBalance(bool /*valid*/, float /*balance*/) {}
    // Status and power pages.
    virtual void ShowModemTemperature(std::int8_t /*temperature*/, bool /*valid*/) {}
    // The power page.
    virtual void ShowBatteryCharge(std::uint8_t /*charge, 0*/) {}
    virtual void ShowMainPower(std::uint8_t /*mainsVoltage, 0*/) {}

    // The clock page: the computer's time ("dd.mm.yy hh:mm:ss"), whether the
    // user is editing the controller's time, and the controller's time.
    virtual void ShowComputerTime(const QString & /*text*/) {}
    virtual bool EditingControllerTime() const { return false; }
    virtual void ShowControllerTime(const DeviceState & /*state*/) {}

    // The input pages: the current value of the input shown (0 without a
    // valid reading), then its value labels and alarm colour.
    virtual void ShowCurrentInputValue(int /*value*/) {}
    virtual void UpdateSensorValueLabels() {}
    virtual void UpdateSensorStateColor(bool /*validReading*/) {}

    // The perimeter pages: the key labels back in their parent's colour, the
    // refused login's text, a touched key (labels red, its text to the key
    // table).
    virtual void RestoreKeyLabelColours() {}
    virtual void ShowKeyLoginRefused(const QString & /*text*/) {}
    virtual void ShowKeyTouched() {}
    virtual void AddTouchKey(const QString & /*keyText*/) {}

    // The GPS display, once when a connected controller stops answering.
    virtual void ClearGpsInfo() {}
};

} // namespace zmv::operations
