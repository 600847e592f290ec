/*
 * Runs the live commands as DeviceSequence steps: identify, log in, one transaction, then End or
 * the restart wait. A failed identification or login returns at once and leaves ending the
 * sequence to DeviceSequence. SendShowingInPanel3 sends through a label that records its last
 * text, puts that text in status panel 3 and sets Outcome().InPanel3. While that flag is set, the
 * poller's copyLastText and showOnActionName leave panel 3 alone.
 */
#include "operations/LiveCommands.h"

#include "operations/DeviceSequence.h"
#include "platform/Dialogs.h"

#include <QLabel>

namespace zmv::operations {

namespace {

// The hidden label, remembering the last text it was given.
class RecordingHiddenLabel : public StatusLabel {
public:
    explicit RecordingHiddenLabel(DeviceWindow &window) : window_(window) {}
    void SetStatus(const QString &text, TColor colour) override
    {
        last = text;
        // The text also reaches the real hidden status label with its colour; only the text is
        // kept.
        window_.Status(StatusTarget::Hidden).SetStatus(text, colour);
    }
    QString last;

private:
    DeviceWindow &window_;
};

// The live commands keep the page shown and switch the device actions.
constexpr SequenceSteps kLiveCommandSteps{
    .label = StatusTarget::ActionName, .selectStatusPage = false, .switchActions = true};

} // namespace

void SendShowingInPanel3(DeviceSequence &sequence, TReadDataMode mode, void *buffer, int length)
{
    DeviceWindow &window = sequence.Window();
    RecordingHiddenLabel hidden(window);
    // A local copy, because the transaction gets its address and reads it while it runs.
    const QStringList messages = window.LinkMessages();
    RunTransaction({.Mode = mode,
                    .Buffer = static_cast<std::uint8_t *>(buffer),
                    .Length = length,
                    .Port = &window.Port(),
                    .StatusLabel = &hidden,
                    .Messages = &messages});
    // The transaction's return value is ignored; the user judges the result from this text.
    window.SetStatusPanelText(3, hidden.last);
    window.Outcome().InPanel3 = true;
}

void SendControlCommand(DeviceWindow &window, DeviceOperations &poller, const ControlCommand &command)
{
    // kLiveCommandSteps reports on the action name label, keeps the current page and switches the
    // device actions.
    DeviceSequence sequence(window, poller, kLiveCommandSteps);
    if (!sequence.Identify() || !sequence.Login())
        return; // ended as a failure: the actions back before the poller
    // A mutable copy, because the transaction takes a non-const buffer.
    ControlCommand payload = command;
    SendShowingInPanel3(sequence, rmControl, &payload, sizeof payload);
    sequence.End(true);
}

void RestartController(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!sequence.Identify() || !sequence.Login())
        return;
    std::uint8_t restart = 0;
    // The payload is a single zero byte.
    sequence.Send(rmRestart, &restart, 1, StatusTarget::ActionName);
    // Whatever the command returned: the controller may be restarting.
    sequence.RestartWait();
}

void CopyImeiToClipboard(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!sequence.Identify() || !sequence.Login())
        return;
    QLabel *imei = window.Identification().Imei;
    // A null IMEI label still copies "IMEI: " followed by empty text.
    SetClipboardText(QStringLiteral("IMEI: ") + (imei ? imei->text() : QString()));
    sequence.End(true);
}

} // namespace zmv::operations
