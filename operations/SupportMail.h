#pragma once

// The support mail link of the status page: a new mail to technical support
// whose subject names the controller the identification group shows.

#include "operations/DeviceWindow.h"

namespace zmv::operations {

// Nothing is shown when no mail program takes the link.
void WriteToSupport(DeviceWindow &window);

} // namespace zmv::operations
