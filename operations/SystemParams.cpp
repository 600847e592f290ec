/*
 * Reads and programs the system-parameter area through a DeviceSequence that keeps the page and
 * the device actions as they are. A successful read records the serial number the identification
 * shows. Program identifies first and compares that serial, refusing before any login or transfer
 * when they differ or when nothing was read.
 */
#include "operations/SystemParams.h"

#include "operations/DeviceSequence.h"

#include <QLabel>

namespace zmv::operations {

namespace {

constexpr StatusTarget kLabel = StatusTarget::SysParMsg;
// The page keeps itself and the device actions as they are.
constexpr SequenceSteps kPageSteps{.label = kLabel, .selectStatusPage = false, .switchActions = false};

// Area 5 sits at kSystemParamsOffset of the window's image and spans kSystemParamsSize bytes;
// reads fill it there and programs send it from there.
std::uint8_t *area5(DeviceWindow &window)
{
    return window.Image().data() + config::kSystemParamsOffset;
}

// A missing serial label gives an empty text, which never matches a recorded serial.
QString serialShown(DeviceWindow &window)
{
    QLabel *serial = window.Identification().DevSN;
    return serial ? serial->text() : QString();
}

} // namespace

QString SystemParams::OtherControllerText()
{
    return QStringLiteral("Системные параметры считаны из другого устройства. Считайте параметры этого устройства, "
                          "измените их и запрограммируйте.");
}

bool SystemParams::Read(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller, kPageSteps);
    // A failed identification or login returns false before the page is stored or any transfer
    // runs.
    if (!sequence.Identify() || !sequence.Login())
        return false;
    // The transfer sits between StorePage and LoadPage, and End is told whether the read
    // succeeded.
    sequence.StorePage();
    // A failed read leaves area 5 of the image as it was.
    const bool read = sequence.TransferArea(rmReadArea, link::faSystemParams, area5(window), config::kSystemParamsSize,
                                            kLabel) == 0;
    if (read)
        readFrom_ = serialShown(window);
    sequence.LoadPage();
    sequence.End(read);
    return read;
}

void SystemParams::Program(DeviceWindow &window, DeviceOperations &poller)
{
    DeviceSequence sequence(window, poller, kPageSteps);
    if (!sequence.Identify())
        return;
    // E.g. read from serial "A" with "B" attached: the red refusal shows and nothing is logged
    // into or sent. The same happens when no read has succeeded yet.
    if (readFrom_.isEmpty() || serialShown(window) != readFrom_) {
        sequence.Label().SetStatus(OtherControllerText(), clRed);
        return;
    }
    sequence.StoreAndLoadPage();
    if (!sequence.Login())
        return;
    sequence.TransferArea(rmProgramArea, link::faSystemParams, area5(window), config::kSystemParamsSize, kLabel);
    sequence.End(true);
}

} // namespace zmv::operations
