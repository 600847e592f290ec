#include "voice/VoiceSettingsFile.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace zmv::voice {

std::uint8_t VoiceSettingsPortByte(const std::string &portName)
{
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    if (file.write(bytes, sizeof bytes) != sizeof bytes)
        return 1;
    return file.commit() ? 0 : 1;
}

int LoadVoiceSettings(const QString &path, std::string &portName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    char header[kVoiceSettingsHeaderSize];
    if (file.read(header, sizeof header) != sizeof header ||
        std::memcmp(header, kVoiceSettingsHeader, kVoiceSettingsHeaderSize) != 0)
        return 1;
    char port;
    if (file.read(&port, 1) != 1)
        return 1;
    if (port >= 1 && port <= 8)
        portName = "COM" + std::to_string(int(port));
    unsigned char check[4];
    if (file.read(reinterpret_cast<char *>(check), 4) != 4)
        return 1;
    const std::uint32_t word = check[0] | check[1] << 8 | check[2] << 16 | static_cast<std::uint32_t>(check[3]) << 24;
    return word == kVoiceSettingsCheckWord ? 0 : 1;
}

} // namespace zmv::voice
