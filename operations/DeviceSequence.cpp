#include "operations/DeviceSequence.h"

#include "configimage/ZMVConfigImage.h"
#include "operations/Identification.h"

namespace zmv::operations {

DeviceSequence::DeviceSequence(DeviceWindow &window, DeviceOperations &poller, SequenceSteps steps)
    : window_(window), poller_(poller), steps_(steps), messages_(window.LinkMessages())
{
    // The poller stopped: Timer2 first, so that it cannot start a poller
    // while this one ends.
    tookOverPendingStart_ = window_.StopPollerTimer();
    poller_.StopPoller();
    // The last operation's outcome has been there to read until now.
    window_.Outcome() = {};
    // The status page shown.
    if (steps_.selectStatusPage)
        window_.SelectPage(0);
    // The device actions off, repainted before the first wait.
    if (steps_.switchActions) {
        window_.DisableControls();
        window_.Repaint();
    }
    // From here on the status label tells this operation's course, and its
    // last text stays after the end.
    window_.Outcome().OnStatusLabel = steps_.label == StatusTarget::ActionName;
}

DeviceSequence::~DeviceSequence()
{
    if (!ended_)
        End(false);
}

int DeviceSequence::Exchange(TReadDataMode mode, void *buffer, int length, StatusTarget label)
{
    return RunTransaction({.Mode = mode,
                           .Buffer = static_cast<std::uint8_t *>(buffer),
                           .Length = length,
                           .Port = &window_.Port(),
                           .StatusLabel = &window_.Status(label),
                           .Messages = &messages_});
}

void DeviceSequence::Send(TReadDataMode mode, void *buffer, int length, StatusTarget label)
{
    Exchange(mode, buffer, length, label);
}

int DeviceSequence::TransferArea(TReadDataMode mode, int area, std::uint8_t *buffer, int length, StatusTarget label)
{
    return RunTransaction({.Mode = mode,
                           .Area = static_cast<std::int8_t>(area),
                           .Buffer = buffer,
                           .Length = length,
                           .Port = &window_.Port(),
                           .ProgressBar = &window_.Progress(label),
                           .StatusLabel = &window_.Status(label),
                           .Messages = &messages_});
}

bool DeviceSequence::Identify()
{
    // The identification.
    DeviceIdent ident{};
    if (Exchange(rmReadIdent, &ident, sizeof ident, steps_.label) != 0) {
        ShowDeviceInfo(window_, BlankDeviceIdent);
        return false;
    }
    ShowDeviceInfo(window_, ident);
    window_.Repaint();
    // The model and the version. A refusal is a failure of the operation and
    // shows as one.
    if (!IsModelSupported(window_)) {
        Label().SetStatus(ModelRefusal(window_), clRed);
        return false;
    }
    if (!IsVersionSupported(window_)) {
        Label().SetStatus(VersionRefusal(window_), clRed);
        return false;
    }
    return true;
}

void DeviceSequence::StorePage()
{
    window_.StorePage(window_.TreePage());
}

void DeviceSequence::LoadPage()
{
    window_.LoadPage(window_.TreePage());
}

void DeviceSequence::StoreAndLoadPage()
{
    StorePage();
    LoadPage();
}

bool DeviceSequence::Login()
{
    auto payload = AdminLoginPayload(window_.Image().data() + config::kSysPassword);
    return Exchange(rmLogin, payload.data(), static_cast<int>(payload.size()), steps_.label) == 0;
}

bool DeviceSequence::LoginWithEmptyPassword()
{
    std::array<std::uint8_t, 9> payload{};
    return Exchange(rmLogin, payload.data(), static_cast<int>(payload.size()), steps_.label) == 0;
}

void DeviceSequence::End(bool success)
{
    if (ended_)
        return;
    ended_ = true;
    const bool giveActionsBack = steps_.switchActions || tookOverPendingStart_;
    if (success) {
        poller_.StartPoller();
        if (giveActionsBack)
            window_.EnableControls();
    } else {
        if (giveActionsBack)
            window_.EnableControls();
        poller_.StartPoller();
    }
}

void DeviceSequence::RestartWait()
{
    if (ended_)
        return;
    ended_ = true;
    ShowDeviceInfo(window_, BlankDeviceIdent);
    window_.StartPollerTimer(kRestartWaitMs);
}

} // namespace zmv::operations
