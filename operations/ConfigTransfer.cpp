#include "operations/ConfigTransfer.h"

#include "configimage/Configuration.h"
#include "operations/DeviceSequence.h"

#include <cstring>

namespace zmv::operations {

const char16_t kInvalidConfigurationText[] = u"Контроллер не содержит достоверную конфигурацию.\n"
                                             u"Настройте параметры как необходимо и запрограммируйте конфигурацию.";

namespace {

constexpr StatusTarget kLabel = StatusTarget::ActionName;

std::uint8_t *mainArea(DeviceWindow &window)
{
    return window.Image().data() + config::kMainConfigOffset;
}

// Area 4 from its factory constant; the result of its write.
int clearModesMemory(DeviceSequence &sequence)
{
    config::ZMVConfigImage &image = sequence.Window().Image();
    config::LoadDefaultModesMemory(image);
    return sequence.TransferArea(rmProgramArea, link::faModesMemory, image.data() + config::kModesMemoryOffset,
                                 config::kModesMemorySize, kLabel);
}

// Identification, checks, page and login: the part of program and
// reconfigure before their writes.
bool prepareWrite(DeviceSequence &sequence)
{
    if (!sequence.Identify())
        return false;
    sequence.StoreAndLoadPage();
    return sequence.Login();
}

// Texts of at most `width` characters, up to a zero byte.
bool sameText(const std::uint8_t *a, const std::uint8_t *b, int width)
{
    return strnlen(reinterpret_cast<const char *>(a), width) == strnlen(reinterpret_cast<const char *>(b), width) &&
           std::memcmp(a, b, strnlen(reinterpret_cast<const char *>(a), width)) == 0;
}

} // namespace

bool HoldsValidConfiguration(const config::ZMVConfigImage &image)
{
    // The factory block is the first area of a fresh factory image.
    const std::uint8_t *fresh = config::DefaultMainBlock.data();
    return image[config::kFormatMarker] == fresh[config::kFormatMarker] &&
           sameText(image.data() + config::kVersionMarker, fresh + config::kVersionMarker, 8);
}

void ProgramConfiguration(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!prepareWrite(sequence))
        return;
    int result = sequence.TransferArea(rmProgramArea, link::faMainConfig, mainArea(window), config::kMainConfigSize,
                                       kLabel);
    if (result == 0 && window.ClearModesMemoryRequested())
        result = clearModesMemory(sequence);
    if (result != 0)
        return; // the poller and the actions back at once
    std::uint8_t restart = 0;
    sequence.Send(rmRestart, &restart, 1, kLabel);
    sequence.RestartWait();
}

void ReconfigureConfiguration(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!prepareWrite(sequence))
        return;
    const int result = sequence.TransferArea(rmProgramArea, link::faMainConfig, mainArea(window),
                                             config::kMainConfigSize, kLabel);
    // A controller told to apply a half-written area 1 would run it: the
    // apply follows only a complete write, and the failure text stays.
    if (result != 0)
        return;
    if (window.ClearModesMemoryRequested())
        clearModesMemory(sequence);
    std::uint8_t apply = 0;
    sequence.Send(rmApplyConfig, &apply, 1, StatusTarget::Hidden);
    sequence.End(true);
}

void ReadConfiguration(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!sequence.Identify() || !sequence.Login())
        return;
    sequence.StorePage();
    // The transaction replaces area 1 only when the whole area came.
    sequence.TransferArea(rmReadArea, link::faMainConfig, mainArea(window), config::kMainConfigSize, kLabel);
    if (!HoldsValidConfiguration(window.Image())) {
        config::LoadDefaultMainBlock(window.Image());
        window.SetStatusPanelText(0, QStringLiteral("default.cnt"));
        sequence.Label().SetStatus(QString::fromUtf16(kInvalidConfigurationText), clRed);
    }
    sequence.LoadPage();
    sequence.End(true);
}

void CompareConfiguration(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller);
    if (!sequence.Identify())
        return;
    sequence.StoreAndLoadPage();
    // Its own text tells the outcome; the image stays as it is.
    sequence.TransferArea(rmCompareArea, link::faMainConfig, mainArea(window), config::kMainConfigSize, kLabel);
    sequence.End(true);
}

} // namespace zmv::operations
