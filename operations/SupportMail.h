#pragma once

// The support mail link of the status page: a new mail to technical support
// whose subject names the controller the identification group shows.

#include "operations/DeviceWindow.h"

namespace zmv::operations {

// When no mail program takes the link, a message shows the address and the
// subject to copy.
void WriteToSupport(DeviceWindow &window);

} // namespace zmv::operations
