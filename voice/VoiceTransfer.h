#pragma once

// The voice programmer's three controller operations on the whole voice
// memory (flash area 2, 1 MiB at address 0), on the window they are given:
// the controls off, the controller identified and its version checked, for
// program and read a login without a password, one transfer of the bank's
// freshly packed image, the controls back. Each runs on the user-interface
// thread and returns when its last transaction has ended; the transactions'
// own texts tell the outcome.

#include "link/ControllerRecords.h"

#include <QString>

namespace zmv::voice {

class VoiceDeviceWindow;

// Write and verify the image of the bank.
void ProgramVoiceMemory(VoiceDeviceWindow &window);
// Read the controller's voice memory into the bank; after a failed read the
// bank is as it was.
void ReadVoiceMemory(VoiceDeviceWindow &window);
// Compare the controller's voice memory with the image of the bank.
void CompareVoiceMemory(VoiceDeviceWindow &window);

// The identification in the window: serial numbers in eight hexadecimal
// digits a word, the last word first.
void ShowDeviceInfo(VoiceDeviceWindow &window, const DeviceIdent &ident);
// Status panel 2 is exactly one of the accepted versions.
bool IsVersionSupported(const VoiceDeviceWindow &window);
// "Версия ... не поддерживается" for what status panel 2 shows.
QString VersionRefusal(const VoiceDeviceWindow &window);

} // namespace zmv::voice
