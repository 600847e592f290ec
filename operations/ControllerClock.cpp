#include "operations/ControllerClock.h"

#include "operations/ClockText.h"
#include "operations/DeviceSequence.h"
#include "operations/LiveCommands.h"
#include "platform/Dialogs.h"

namespace zmv::operations {

namespace {

// The clock settings keep the page shown and switch the device actions.
constexpr SequenceSteps kClockSteps{
    .label = StatusTarget::ActionName, .selectStatusPage = false, .switchActions = true};

// Identifies and checks the controller, then sends the setting on the
// hidden label; false when no supported controller answered.
bool sendClock(DeviceWindow &window, DeviceOperations &poller, ClockSetRecord record)
{
    DeviceSequence sequence(window, poller, kClockSteps);
    if (!sequence.Identify())
        return false;
    SendShowingInPanel3(sequence, rmSetClock, &record, sizeof record);
    sequence.End(true);
    return true;
}

} // namespace

void SetClockFromComputer(DeviceWindow &window, DeviceOperations &poller, const QDateTime &now)
{
    sendClock(window, poller, ClockRecordOfText(ComputerClockText(now)));
}

ClockSetting SetClockFromText(DeviceWindow &window, DeviceOperations &poller, const QString &text)
{
    if (const auto refusal = ClockTextRefusal(text)) {
        MessageBox(window.DialogOwner(), *refusal, ClockRefusalCaption(), MB_OK | MB_ICONWARNING);
        return ClockSetting::Refused;
    }
    return sendClock(window, poller, ClockRecordOfText(text)) ? ClockSetting::Sent : ClockSetting::NotReached;
}

} // namespace zmv::operations
