#pragma once

// The guarded pattern every device operation of the configuration program
// runs on the user-interface thread:
//
//   DeviceSequence sequence(window, poller, {});   // S1-S3: poller stopped,
//                                                  // status page, actions off
//   if (sequence.Identify()                        // S4-S6: a supported controller
//       && (sequence.StoreAndLoadPage(), sequence.Login())) {  // S7, S8
//       int r = sequence.TransferArea(rmProgramArea, ...);     // S9
//       ...
//   }
//   sequence.End(ok);     // S10: poller back, actions back; or RestartWait()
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
    // S2: show the status page first (the page switch stores the page left).
    bool selectStatusPage = true;
    // S3 and S10: the device actions off during the operation, on after it.
    bool switchActions = true;
};

class DeviceSequence {
public:
    // The restart wait: the poller and the actions come back this much later.
    static constexpr int kRestartWaitMs = 3000;

    // Runs S1 to S3.
    DeviceSequence(DeviceWindow &window, DeviceOperations &poller, SequenceSteps steps = {});
    ~DeviceSequence();
    DeviceSequence(const DeviceSequence &) = delete;
    DeviceSequence &operator=(const DeviceSequence &) = delete;

    // S4 to S6: identifies the controller and shows it; true when it is the
    // supported model with an accepted version. A refusal is shown in red.
    bool Identify();

    // S7, or its halves: the image takes the visible page's edits, the page
    // shows the image.
    void StoreAndLoadPage();
    void StorePage();
    void LoadPage();

    // S8: logs in with the administrative password of the image, or with an
    // empty one (nine zero bytes); true when the controller accepted it.
    bool Login();
    bool LoginWithEmptyPassword();

    // A single-command transaction that is waited for: its result, 0 success.
    int Exchange(TReadDataMode mode, void *buffer, int length, StatusTarget label);
    // The same, its result not read: its own text is the only report.
    void Send(TReadDataMode mode, void *buffer, int length, StatusTarget label);
    // An area transfer at address 0 with the label's progress bar; result.
    int TransferArea(TReadDataMode mode, int area, std::uint8_t *buffer, int length, StatusTarget label);

    // S10: the poller and the actions back (on success the poller first).
    void End(bool success);
    // After a restart command, instead of S10: the identification blanked,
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
    // Timer2 was about to give the actions back when S1 stopped it (a
    // start-up or a restart wait not yet over): S10 gives them back instead.
    bool tookOverPendingStart_ = false;
    bool ended_ = false;
};

} // namespace zmv::operations
