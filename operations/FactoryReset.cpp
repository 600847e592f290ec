#include "operations/FactoryReset.h"

#include "configimage/Configuration.h"
#include "operations/ClearConfigForm.h"
#include "operations/DeviceSequence.h"

namespace zmv::operations {

namespace {

constexpr StatusTarget kLabel = StatusTarget::ActionName;

// The countdown with a poller watching the link; true when it ran out.
bool countDown(DeviceWindow &window, DeviceOperations &poller, const FactoryResetCountdown &countdown)
{
    poller.StartPoller();
    bool completed = false;
    {
        TFormClearConfig dialog(window.DialogOwner(), countdown.seconds, countdown.stepMs);
        dialog.LinkLost = countdown.linkLost;
        dialog.exec();
        completed = dialog.Completed == 1;
    }
    poller.StopPoller();
    return completed;
}

} // namespace

void RestoreFactoryConfiguration(DeviceWindow &window, DeviceOperations &poller,
                                 const FactoryResetCountdown &countdown)
{
    DeviceSequence sequence(window, poller);
    if (!sequence.Identify())
        return;
    if (!sequence.LoginWithEmptyPassword() && !countDown(window, poller, countdown)) {
        // Cancelled or link lost: image and controller untouched.
        sequence.End(false);
        return;
    }
    config::ZMVConfigImage &image = window.Image();
    config::LoadDefaultMainBlock(image);
    sequence.LoadPage();
    const int result = sequence.TransferArea(rmProgramArea, link::faMainConfig, image.data() + config::kMainConfigOffset,
                                             config::kMainConfigSize, kLabel);
    if (result == 0) {
        config::LoadDefaultModesMemory(image);
        sequence.TransferArea(rmProgramArea, link::faModesMemory, image.data() + config::kModesMemoryOffset,
                              config::kModesMemorySize, kLabel);
        std::uint8_t apply = 0;
        sequence.Send(rmApplyConfig, &apply, 1, StatusTarget::Hidden);
    }
    sequence.End(true);
}

} // namespace zmv::operations
