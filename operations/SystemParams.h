#pragma once

// The two buttons of the system-parameters page: read area 5 into the page,
// and program it back. The values belong to one controller (calibration,
// battery type), so a program goes only to the controller they were read
// from.

#include "operations/DeviceWindow.h"

#include <QString>

namespace zmv::operations {

class SystemParams {
public:
    // True when area 5 was read; the page then shows it and programming is
    // offered.
    bool Read(DeviceWindow &window, DeviceOperations &poller);
    // Refused with a text on the page's label when the controller attached
    // is not the one the parameters were read from.
    void Program(DeviceWindow &window, DeviceOperations &poller);

    static QString OtherControllerText();

private:
    // The serial number (as the identification shows it) of the controller
    // the parameters were last read from; empty before a read.
    QString readFrom_;
};

} // namespace zmv::operations
