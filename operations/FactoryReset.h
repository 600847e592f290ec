#pragma once

// Restoring the factory configuration in the controller and the editor. A
// controller that refuses the empty password must stay connected through a
// countdown (TFormClearConfig) before the factory configuration is written.

#include "operations/DeviceWindow.h"

#include <functional>

namespace zmv::operations {

struct FactoryResetCountdown {
    int seconds = 1800;
    int stepMs = 1000;
    // True once the poller watching the link during the countdown has seen
    // an identification fail.
    std::function<bool()> linkLost;
};

void RestoreFactoryConfiguration(DeviceWindow &window, DeviceOperations &poller,
                                 const FactoryResetCountdown &countdown);

} // namespace zmv::operations
