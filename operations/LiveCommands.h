#pragma once

// The live commands of the status page and the controller menu: one
// procedure sends every control command, the restart ends in the restart
// wait, and the IMEI goes to the clipboard.

#include "link/ControllerRecords.h"
#include "link/ReadData.h"
#include "operations/DeviceWindow.h"

#include <QString>

namespace zmv::operations {

class DeviceSequence;

void SendControlCommand(DeviceWindow &window, DeviceOperations &poller, const ControlCommand &command);
void RestartController(DeviceWindow &window, DeviceOperations &poller);
void CopyImeiToClipboard(DeviceWindow &window, DeviceOperations &poller);

// A transaction on the hidden label whose result is not examined; its last
// text goes to status panel 3, where the user sees how it went until the
// next operation starts.
void SendShowingInPanel3(DeviceSequence &sequence, TReadDataMode mode, void *buffer, int length);

} // namespace zmv::operations
