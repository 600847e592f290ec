#pragma once

// What the live display needs of the main window: the widgets of each page
// that show a reading, lent as plain pointers, and the few page rules that
// belong to the window. The window owns every widget; the display only sets
// them, on the user-interface thread.

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace zmv::operations {

// Page 0.
struct StatusLiveWidgets {
    QProgressBar *SignalQuality = nullptr;            // ProgressBarSignalQuality, 0-31
    QLabel *GsmState = nullptr;                       // LabelGSMState
    QLabel *Balance = nullptr;                        // LabelBalans
    std::array<QLabel *, 4> PerimeterPanels{};        // PanelP1ArmDisarmStatus..4
    std::array<QFrame *, 16> InputLamps{};            // PanelLed1..16
    std::array<QFrame *, 7> OutputLamps{};            // PanelOut1..7
};

// Page 11.
struct PowerLiveWidgets {
    QLabel *BatteryPercent = nullptr;        // Label17
    QProgressBar *BatteryBar = nullptr;      // ProgressBarBatCharge, 0-100
    QLabel *BatteryMessage = nullptr;        // LabelBatMsg
    QLabel *MainsText = nullptr;             // LabelMainPower
    QProgressBar *MainsBar = nullptr;        // ProgressBarMainPower, 0-165
    QLabel *TemperatureCaption = nullptr;    // LabelTemperature
    QProgressBar *TemperatureBar = nullptr;  // ProgressBarModemTemperature, -40..90
    QLabel *TemperatureValue = nullptr;      // LabelTempCurVal
};

// Pages 17-32.
struct InputLiveWidgets {
    QProgressBar *CurrentValue = nullptr; // ProgressBarCurrentVal, 0-4095
};

// Page 10.
struct ClockLiveWidgets {
    QLineEdit *ControllerTime = nullptr;   // MaskEditContrCurTime
    QLineEdit *ComputerTime = nullptr;     // MaskEditPCCurTime
};

// Pages 12-15: the labels of a touched key (the key table is the window's).
struct KeyLiveWidgets {
    QLabel *PerimeterMessage = nullptr;  // LabelPerimetersActionDiscription
    QLabel *TouchMessage = nullptr;      // LabelTouchActionDiscription (a panel no page shows)
    QLabel *PerimeterCaption = nullptr;  // Label163
    QLabel *TouchCaption = nullptr;      // Label21 (a panel no page shows)
};

// The GPS position group (a panel no page shows).
struct GpsLiveWidgets {
    QWidget *Validate = nullptr;  // PanelValidate
    QLabel *ValidateText = nullptr;
    std::array<QLabel *, 7>
        Values{}; // LabelDateTime, LabelLat, LabelLong, LabelAltitude, LabelSpeed, LabelCourse, LabelSatellitesUsed
    QPushButton *ShowOnMap = nullptr;
};

struct LiveWidgets {
    StatusLiveWidgets Status;
    PowerLiveWidgets Power;
    InputLiveWidgets Input;
    ClockLiveWidgets Clock;
    KeyLiveWidgets Keys;
    GpsLiveWidgets Gps;
};

class LiveWindow {
public:
    virtual ~LiveWindow() = default;

    virtual const LiveWidgets &Widgets() const = 0;
    // A key touched at the reader into the perimeter key table.
    virtual void AddTouchKey(const QString &key) = 0;
    // The input page's value labels in the unit of its sensor type.
    virtual void UpdateSensorValueLabels() = 0;
    // The alarm colour of the current value (true with a valid reading).
    virtual void UpdateSensorStateColor(bool validReading) = 0;
    // True while the user edits the controller's time: the poller leaves it.
    virtual bool ControllerTimeBeingEdited() const = 0;
};

} // namespace zmv::operations
