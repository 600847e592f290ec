#pragma once

// What the voice programmer's device operations need of its main window. The
// window implements it and lends it to the operations (VoiceTransfer.h),
// which know nothing else of it.

#include "link/DeviceInfo.h"
#include "platform/StatusOutput.h"

#include <QString>
#include <QStringList>

namespace zmv {
class TComPort;
class VoiceBank;
} // namespace zmv

namespace zmv::voice {

// Everything here is called on the user-interface thread only. The
// identification group and status panel 2 are its DeviceInfoDisplay.
class VoiceDeviceWindow : public DeviceInfoDisplay {
public:
    // The voice set in force, whose image the transfers carry, and the port.
    virtual VoiceBank &Voices() = 0;
    virtual TComPort &Port() = 0;
    // The texts handed to every link transaction.
    virtual const QStringList &LinkTexts() const = 0;

    // ActionName and ProgressBar2, where the transactions report.
    virtual StatusLabel &ActionStatus() = 0;
    virtual ProgressBar &TransferProgress() = 0;
    // ActionName's caption alone: its colour stays that of the last link
    // text.
    virtual void SetActionCaption(const QString &text) = 0;
    // Status panel 2: the version string of the last identification.
    virtual QString ShownVersion() const = 0;

    // The device, file, port and import controls off and on again.
    virtual void DisableControls() = 0;
    virtual void EnableControls() = 0;
    // Shows what changed at once, while the user-interface thread waits.
    virtual void Repaint() = 0;
    // The selected event's duration and the memory use, after the bank
    // changed.
    virtual void ShowFragmentInfo() = 0;
};

} // namespace zmv::voice
