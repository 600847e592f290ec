#include "operations/FactoryReset.h"

#include "configimage/Configuration.h"
#include "operations/ClearConfigForm.h"
#include "operations/DeviceSequence.h"
#include "platform/Dialogs.h"

namespace zmv::operations {

namespace {

constexpr StatusTarget kLabel = StatusTarget::ActionName;

// The countdown, shown modally; true when it ran out. It waits for the user,
// so it runs outside any device sequence: the user's input reaches it.
bool countDown(DeviceWindow &window, const FactoryResetCountdown &countdown)
{
    TFormClearConfig dialog(window.DialogOwner(), countdown.seconds, countdown.stepMs);
    dialog.LinkLost = countdown.linkLost;
    ShowModal(dialog);
    return dialog.Completed == 1;
}

// The factory configuration into the editor and the controller: area 1,
// then, when it was written, area 4 and the apply command.
void writeFactoryConfiguration(DeviceSequence &sequence)
{
    config::ZMVConfigImage &image = sequence.Window().Image();
    config::LoadDefaultMainBlock(image);
    sequence.LoadPage();
    const int result = sequence.TransferArea(rmProgramArea, link::faMainConfig,
                                             image.data() + config::kMainConfigOffset, config::kMainConfigSize, kLabel);
    if (result == 0) {
        config::LoadDefaultModesMemory(image);
        sequence.TransferArea(rmProgramArea, link::faModesMemory, image.data() + config::kModesMemoryOffset,
                              config::kModesMemorySize, kLabel);
        std::uint8_t apply = 0;
        sequence.Send(rmApplyConfig, &apply, 1, StatusTarget::Hidden);
    }
    sequence.End(true);
}

} // namespace

void RestoreFactoryConfiguration(DeviceWindow &window, DeviceOperations &poller, const FactoryResetCountdown &countdown)
{
    {
        DeviceSequence sequence(window, poller);
        if (!sequence.Identify())
            return;
        if (sequence.LoginWithEmptyPassword()) {
            writeFactoryConfiguration(sequence);
            return;
        }
        // A poller watches the link while the countdown runs; the device
        // actions stay off.
        sequence.End(false);
    }
    window.DisableControls();
    if (!countDown(window, countdown)) {
        // Cancelled or link lost: image and controller untouched.
        window.EnableControls();
        return;
    }
    // The poller stopped again; no other login: the controller has dropped
    // its password when the countdown ran out.
    DeviceSequence sequence(window, poller);
    writeFactoryConfiguration(sequence);
}

} // namespace zmv::operations
