#pragma once

// Setting the controller's clock from the clock page: to the computer's time
// or to the time the user typed. No password is needed.

#include "operations/DeviceWindow.h"
#include "operations/LiveOperations.h"

#include <QDateTime>

namespace zmv::operations {

// `now` is the computer's time when the user pressed the button: the time
// the field showed may be a cycle old, or empty before the first cycle.
void SetClockFromComputer(DeviceWindow &window, DeviceOperations &poller, const QDateTime &now);

// `text` is the controller field as it was when it lost the focus. A field
// out of range is told in a message box and nothing is sent.
ClockSetting SetClockFromText(DeviceWindow &window, DeviceOperations &poller, const QString &text);

} // namespace zmv::operations
