/*
 * Writes and reads the 29-byte settings file that remembers the voice programmer's serial port:
 * the header, one port byte, then the check word. Loading reads these fields in that order and
 * stops with 1 at the first short read or mismatch.
 */
#include "voice/VoiceSettingsFile.h"

#include "link/LinkFrame.h"
#include "platform/FileIo.h"

#include <cstring>

namespace zmv::voice {

std::uint8_t VoiceSettingsPortByte(const std::string &portName)
{
    // Example: "COM3" gives 3, while "COM9", "COM10" and "com3" all give 2.
    if (portName.size() == 4 && portName.compare(0, 3, "COM") == 0 && portName[3] >= '1' && portName[3] <= '8')
        return static_cast<std::uint8_t>(portName[3] - '0');
    return 2;
}

int SaveVoiceSettings(const QString &path, const std::string &portName)
{
    char bytes[kVoiceSettingsFileSize];
    std::memcpy(bytes, kVoiceSettingsHeader, kVoiceSettingsHeaderSize);
    bytes[24] = static_cast<char>(VoiceSettingsPortByte(portName));
    for (int i = 0; i < 4; ++i)
        bytes[25 + i] = static_cast<char>(kVoiceSettingsCheckWord >> (8 * i));
    return WriteFileReplacing(path, QByteArray(bytes, sizeof bytes)) ? 0 : 1;
}

int LoadVoiceSettings(const QString &path, std::string &portName)
{
    ByteReader file;
    if (!file.Open(path))
        return 1;
    char header[kVoiceSettingsHeaderSize];
    if (file.ReadChecked(header, sizeof header) != sizeof header ||
        std::memcmp(header, kVoiceSettingsHeader, kVoiceSettingsHeaderSize) != 0)
        return 1;
    char port;
    if (file.ReadChecked(&port, 1) != 1)
        return 1;
    if (port >= 1 && port <= 8)
        portName = "COM" + std::to_string(int(port));
    unsigned char check[4];
    if (file.ReadChecked(check, 4) != 4)
        return 1;
    if (link::Get32(check) != kVoiceSettingsCheckWord)
        return 1;
    // Bytes after the check word are never read.
    return file.Close() ? 0 : 1;
}

} // namespace zmv::voice
