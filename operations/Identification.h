#pragma once

// The controller's identification as the window shows it, and the two checks
// that every device operation and every poller cycle make of what is shown.

#include "link/ControllerRecords.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zmv::operations {

class DeviceWindow;

// The only model this program configures.
inline constexpr char kSupportedModel[] = "ZMV640";

// Fills the identification group and status panel 2 (the version string:
// modification, a point, firmware version); serial numbers in ten decimal
// digits a word, two words a line.
void ShowDeviceInfo(DeviceWindow &window, const DeviceIdent &ident);
// The shown device name is exactly the supported model.
bool IsModelSupported(DeviceWindow &window);
// Status panel 2 is exactly one of the window's accepted versions.
bool IsVersionSupported(DeviceWindow &window);

// "Устройство ... не поддерживается" and "Версия ... не поддерживается" for
// what the window shows.
QString ModelRefusal(DeviceWindow &window);
QString VersionRefusal(DeviceWindow &window);

// The 9 bytes of a login with the administrative password of the image: the
// text up to its first zero byte, the rest zero; the ninth byte is always 0,
// so at most 8 characters travel.
std::array<std::uint8_t, 9> AdminLoginPayload(const std::uint8_t *imagePasswordField);

} // namespace zmv::operations
