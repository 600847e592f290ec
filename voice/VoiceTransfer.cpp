#include "voice/VoiceTransfer.h"

#include "link/ReadData.h"
#include "platform/Thread.h"
#include "voice/VoiceDeviceWindow.h"
#include "voice/VoiceEvents.h"
#include "voice/Voicebank.h"

namespace zmv::voice {
namespace {

int exchange(VoiceDeviceWindow &window, TReadDataMode mode, void *buffer, int length)
{
    return RunTransaction({.Mode = mode,
                           .Buffer = static_cast<std::uint8_t *>(buffer),
                           .Length = length,
                           .Port = &window.Port(),
                           .StatusLabel = &window.ActionStatus(),
                           .Messages = &window.LinkTexts()});
}

// The whole voice memory; its result is not read: the transaction's own
// texts tell the outcome.
void transferVoiceMemory(VoiceDeviceWindow &window, TReadDataMode mode)
{
    RunTransaction({.Mode = mode,
                    .Area = link::faVoiceMemory,
                    .Buffer = window.Voices().Image(),
                    .Length = kVoiceImageSize,
                    .Address = 0,
                    .Port = &window.Port(),
                    .ProgressBar = &window.TransferProgress(),
                    .StatusLabel = &window.ActionStatus(),
                    .Messages = &window.LinkTexts()});
}

// The head of the three operations: the controls off, the controller
// identified and shown, its version checked; false when the operation ends
// there.
bool identify(VoiceDeviceWindow &window)
{
    window.DisableControls();
    window.Repaint();
    DeviceIdent ident{};
    if (exchange(window, rmReadIdent, &ident, sizeof ident) != 0) {
        ShowDeviceInfo(window, BlankDeviceIdent);
        return false;
    }
    ShowDeviceInfo(window, ident);
    window.Repaint();
    if (!IsVersionSupported(window)) {
        window.SetActionCaption(VersionRefusal(window));
        return false;
    }
    return true;
}

// Writing and reading log in without a password: an empty payload.
bool login(VoiceDeviceWindow &window)
{
    return exchange(window, rmLogin, nullptr, 0) == 0;
}

} // namespace

void ShowDeviceInfo(VoiceDeviceWindow &window, const DeviceIdent &ident)
{
    zmv::ShowDeviceInfo(window, ident, SerialLayout::HexOneLine);
}

bool IsVersionSupported(const VoiceDeviceWindow &window)
{
    return AcceptedVersions().contains(window.ShownVersion());
}

QString VersionRefusal(const VoiceDeviceWindow &window)
{
    return QStringLiteral("Версия ") + window.ShownVersion() + QStringLiteral(" не поддерживается");
}

void ProgramVoiceMemory(VoiceDeviceWindow &window)
{
    UiOperation::Scope operation;
    if (identify(window) && login(window)) {
        window.Voices().PackImage();
        transferVoiceMemory(window, rmProgramArea);
    }
    window.EnableControls();
}

void ReadVoiceMemory(VoiceDeviceWindow &window)
{
    UiOperation::Scope operation;
    if (identify(window) && login(window)) {
        // A failed read leaves the freshly packed set in the image, so
        // unpacking it gives the same set back.
        window.Voices().PackImage();
        transferVoiceMemory(window, rmReadArea);
        window.Voices().UnpackImage();
        window.ShowFragmentInfo();
    }
    window.EnableControls();
}

void CompareVoiceMemory(VoiceDeviceWindow &window)
{
    UiOperation::Scope operation;
    if (identify(window)) {
        window.Voices().PackImage();
        transferVoiceMemory(window, rmCompareArea);
    }
    window.EnableControls();
}

} // namespace zmv::voice
