#pragma once

// The operations of the status, clock and system-parameters pages that the
// window's buttons start, beside the device actions of DeviceOperations.
// Each runs on the user-interface thread and returns when its last
// transaction has ended.

#include "link/ControllerRecords.h"

#include <QString>

namespace zmv::operations {

// How an attempt to set the clock from the edited time ended.
enum class ClockSetting {
    Refused,   // a field out of range: told in a message box, nothing sent
    NotReached, // no supported controller answered: nothing sent
    Sent,      // the setting went to the controller (its text in panel 3)
};

class LiveOperations {
public:
    virtual ~LiveOperations() = default;

    // One command of the status page's buttons (relays, outputs, scenarios,
    // perimeters, protection, input simulation).
    virtual void SendControlCommand(const ControlCommand &command) = 0;

    // The controller's clock to the computer's time at the press, or to an
    // edited time text.
    virtual void SetClockFromComputer() = 0;
    virtual ClockSetting SetClockFromText(const QString &text) = 0;

    // The system parameters of the page: a read tells whether it succeeded
    // (programming is offered from then on); a program goes only to the
    // controller they were read from.
    virtual bool ReadSystemParams() = 0;
    virtual void ProgramSystemParams() = 0;

    // A mail to technical support naming the controller shown.
    virtual void WriteToSupport() = 0;
};

} // namespace zmv::operations
