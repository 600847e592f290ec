#pragma once

// The guarded pattern every device operation of the configuration program
// runs on the user-interface thread:
//
//   DeviceSequence sequence(window, poller, {});   // poller stopped, status
//                                                  // page shown, actions off
//   if (sequence.Identify()                        // a supported controller
//       && (sequence.StoreAndLoadPage(),           // the page's edits kept
//           sequence.Login())) {                   // the password presented
//       int r = sequence.TransferArea(rmProgramArea, ...);  // the operation's
//       ...                                                 // own transfers
//   }
//   sequence.End(ok);     // poller back, actions back; or RestartWait()
//
// The steps that differ between operations are the fields of SequenceSteps.
// The object holds the window's "operation running" state for its whole
// life, so timers and close requests wait for it; if neither End nor
// RestartWait ran, the destructor ends it as a failure.

#include "link/ReadData.h"
#include "operations/DeviceWindow.h"
#include "platform/Thread.h"

#include <QStringList>

#include <cstdint>

namespace zmv::operations {

struct SequenceSteps {
    // Where the identification, the checks and the login report.
    StatusTarget label = StatusTarget::ActionName;
    // Show the status page first (the page switch stores the page left).
    bool selectStatusPage = true;
    // The device actions off during the operation, on after it.
    bool switchActions = true;
};

class DeviceSequence {
public:
    // The restart wait: the poller and the actions come back this much later.
    static constexpr int kRestartWaitMs = 3000;

    // Stops the poller (and a start of it still pending), then shows the
    // status page and turns the device actions off where the steps ask.
    DeviceSequence(DeviceWindow &window, DeviceOperations &poller, SequenceSteps steps = {});
    ~DeviceSequence();
    DeviceSequence(const DeviceSequence &) = delete;
    DeviceSequence &operator=(const DeviceSequence &) = delete;

    // Identifies the controller and shows it; true when it is the
    // supported model with an accepted version. A refusal is shown in red.
    bool Identify();

    // The image takes the visible page's edits and the page shows the
    // image; or one half of that.
    void StoreAndLoadPage();
    void StorePage();
    void LoadPage();

    // Logs in with the administrative password of the image, or with an
    // empty one (nine zero bytes); true when the controller accepted it.
    bool Login();
    bool LoginWithEmptyPassword();

    // A single-command transaction that is waited for: its result, 0 success.
    int Exchange(TReadDataMode mode, void *buffer, int length, StatusTarget label);
    // The same, its result not read: its own text is the only report.
    void Send(TReadDataMode mode, void *buffer, int length, StatusTarget label);
    // An area transfer at address 0 with the label's progress bar; result.
    int TransferArea(TReadDataMode mode, int area, std::uint8_t *buffer, int length, StatusTarget label);

    // The end: the poller and the actions back (on success the poller first).
    void End(bool success);
    // After a restart command, instead of End: the identification blanked,
    // the poller and the actions back kRestartWaitMs later through Timer2.
    void RestartWait();

    DeviceWindow &Window() { return window_; }
    StatusLabel &Label() { return window_.Status(steps_.label); }

private:
    UiOperation::Scope operation_;
    DeviceWindow &window_;
    DeviceOperations &poller_;
    const SequenceSteps steps_;
    const QStringList messages_;
    // Timer2 was about to give the actions back when the constructor stopped
    // it (a start-up or a restart wait not yet over): End gives them back
    // instead.
    bool tookOverPendingStart_ = false;
    bool ended_ = false;
};

} // namespace zmv::operations
