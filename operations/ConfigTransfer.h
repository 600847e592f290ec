#pragma once

// The four whole-configuration operations of area 1 on the status page:
// program (and restart), reconfigure (program and apply), read (with the
// validity test) and compare; program and reconfigure also clear the modes
// memory (area 4) when the window asks for it.

namespace zmv::config {
class ZMVConfigImage;
}

namespace zmv::operations {

class DeviceOperations;
class DeviceWindow;

void ProgramConfiguration(DeviceWindow &window, DeviceOperations &poller);
void ReconfigureConfiguration(DeviceWindow &window, DeviceOperations &poller);
void ReadConfiguration(DeviceWindow &window, DeviceOperations &poller);
void CompareConfiguration(DeviceWindow &window, DeviceOperations &poller);

// True when area 1 of the image carries the signature of a configuration
// this program writes (the factory block's format byte and version text).
bool HoldsValidConfiguration(const config::ZMVConfigImage &image);

// Shown when a controller's configuration fails that test.
extern const char16_t kInvalidConfigurationText[];

} // namespace zmv::operations
