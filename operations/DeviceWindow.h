#pragma once

// What the device operations need of the main window, and what the window
// asks of them. The window implements DeviceWindow and lends it to the
// operations; the operations implement DeviceOperations, which the window's
// handlers call. Neither side knows the other's class.

#include "configimage/ZMVConfigImage.h"
#include "operations/LiveDisplay.h"
#include "platform/StatusOutput.h"

#include <QStringList>

class QLabel;
class QWidget;

namespace zmv {
class TComPort;
}

namespace zmv::operations {

// The status outputs an operation reports on.
enum class StatusTarget {
    ActionName, // the status page's label, all window operations
    SysParMsg,  // the system-parameters page's label
    Hidden,     // TMPLabel: texts nobody needs to see
};

// The value labels of the identification group on the status page. They are
// the only store of the last identification: the model and version checks
// read their captions back.
struct IdentificationLabels {
    QLabel *DeviceName = nullptr;   // iDeviceNameLabel
    QLabel *Modification = nullptr; // iModificationLabel
    QLabel *HardVer = nullptr;      // iHardVerLabel
    QLabel *SoftVer = nullptr;      // iSoftVerLabel
    QLabel *Date = nullptr;         // iDateLabel
    QLabel *CountryCode = nullptr;  // iLabelCountryCode
    QLabel *DevSN = nullptr;        // iLabelDevSN
    QLabel *DevSNLocked = nullptr;  // iLabelDevSNLocked
    QLabel *Imei = nullptr;         // iGSMIMEILabel
    QLabel *BootLoader = nullptr;   // iBLLabel
};

// What the last device operation left for the user to read: its texts on the
// status label (with the bar where its transfer stopped) and, for a live
// command or a clock setting, in status panel 3. They stay until the next
// operation starts; the poller's own texts never replace them.
struct OperationOutcome {
    bool OnStatusLabel = false; // ActionName
    bool InPanel3 = false;
};

// Everything here is called on the user-interface thread only: the poller
// hands its calls over and waits for them, and takes the port when it is
// made (TMainPanelControl), not from its own thread.
class DeviceWindow {
public:
    virtual ~DeviceWindow() = default;

    // The configuration being edited and the port of the window.
    virtual config::ZMVConfigImage &Image() = 0;
    virtual TComPort &Port() = 0;

    // Texts handed to every link transaction and to every poller.
    virtual QStringList LinkMessages() const = 0;
    virtual QStringList GsmStateMessages() const = 0;
    // The controller versions the window accepts, in row order.
    virtual QStringList AcceptedVersionList() const = 0;

    // The page shown (TreePage, 0..51), selecting another (the page switch
    // stores the page left into the image), and store and load of a page.
    virtual int TreePage() const = 0;
    virtual void SelectPage(int page) = 0;
    virtual void StorePage(int page) = 0;
    virtual void LoadPage(int page) = 0;

    // Status label and progress bar of an operation.
    virtual StatusLabel &Status(StatusTarget target) = 0;
    virtual ProgressBar &Progress(StatusTarget target) = 0;
    // Panels of the status bar (0 file, 1 port or "NC", 2 version, 3 text).
    virtual QString StatusPanelText(int panel) const = 0;
    virtual void SetStatusPanelText(int panel, const QString &text) = 0;
    virtual IdentificationLabels Identification() = 0;
    // Where the last operation's outcome is held.
    virtual OperationOutcome &Outcome() = 0;

    // The ten device actions off and on again.
    virtual void DisableControls() = 0;
    virtual void EnableControls() = 0;
    // Shows what changed at once, while the user-interface thread waits.
    virtual void Repaint() = 0;

    // "Clear the modes memory when programming" (CheckBoxClearSaveArea).
    virtual bool ClearModesMemoryRequested() const = 0;

    // Timer2, which starts a poller and gives the actions back when it
    // fires: the first start after start-up and the wait after a restart.
    // Stopping tells whether it was about to fire.
    virtual void StartPollerTimer(int milliseconds) = 0;
    virtual bool StopPollerTimer() = 0;

    // The COM port dialog: its owner and the two texts the window holds.
    virtual QWidget *DialogOwner() = 0;
    virtual QString ComPortCaption() const = 0;
    virtual QString ComPortOpenErrorText() const = 0;

    // What the poller shows page by page.
    virtual LiveDisplay &Live() = 0;
};

// The operations a window's handlers start. Each runs on the user-interface
// thread and returns when its last transaction has ended.
class DeviceOperations {
public:
    virtual ~DeviceOperations() = default;

    virtual void Program() = 0;
    virtual void Reconfigure() = 0;
    virtual void Read() = 0;
    virtual void Compare() = 0;
    virtual void Restart() = 0;
    virtual void FactoryReset() = 0;
    virtual void ReadImei() = 0;
    virtual void ChoosePort() = 0;

    // The status poller: started once the window is up and after every
    // operation, stopped before every operation and when the window goes.
    virtual void StartPoller() = 0;
    virtual void StopPoller() = 0;
    virtual bool PollerRunning() const = 0;
};

} // namespace zmv::operations
