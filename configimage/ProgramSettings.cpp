/*
 * Reads and writes the 24-byte settings file: a 12-byte header, an 8-byte zero-padded port field
 * and a 4-byte check word written with link::Put32 and read with link::Get32. The save removes a
 * leading "/dev/" and writes the fallback port for names too long for the field. The load checks
 * the header, then the port name, then the check word, in file order, and returns 1 at the first
 * failure.
 */
#include "configimage/ProgramSettings.h"

#include "platform/FileIo.h"
#include "link/LinkFrame.h"

#include <QByteArray>
#include <QDir>

#include <array>
#include <cstring>

namespace zmv::config {
namespace {

// Layout: header bytes 0-11, port field 12-19, check word 20-23; the static_assert ties these to
// the 24-byte total.
constexpr int kPortOffset = kProgramSettingsHeaderSize;
constexpr int kCheckOffset = kPortOffset + kProgramSettingsPortSize;
constexpr int kPortChars = kProgramSettingsPortSize - 1;
static_assert(kCheckOffset + 4 == kProgramSettingsSize);

} // namespace

QString ProgramSettingsPath(const QString &startDir)
{
    return QDir(startDir).filePath(QString::fromLatin1(kProgramSettingsFileName));
}

int SaveProgramSettings(const QString &fileName, const std::string &portName)
{
    std::string port = portName;
    // rfind at position 0 tests only the prefix: "/dev/ttyUSB0" becomes "ttyUSB0", while
    // "ttyS0/dev/" is left alone.
    if (port.rfind("/dev/", 0) == 0)
        port.erase(0, 5);
    // A name the field cannot hold whole is not remembered: cut short it
    // would name another device (ttyUSB10 would read back as ttyUSB1).
    if (port.size() > static_cast<std::size_t>(kPortChars))
        port = kFallbackPortName;
    QByteArray record(kProgramSettingsSize, '\0');
    auto *out = reinterpret_cast<std::uint8_t *>(record.data());
    std::memcpy(out, kProgramSettingsHeader, kProgramSettingsHeaderSize);
    // Copying stops at an embedded zero, and at most 7 characters get here, so the zero fill
    // leaves at least one zero at the end of the field.
    for (int i = 0; i < static_cast<int>(port.size()) && port[i] != '\0'; ++i)
        out[kPortOffset + i] = static_cast<std::uint8_t>(port[i]);
    link::Put32(out + kCheckOffset, kProgramSettingsCheckWord);
    return WriteFileReplacing(fileName, record) ? 0 : 1;
}

int LoadProgramSettings(const QString &fileName, std::string &portName, const PortNameCheck &acceptPortName)
{
    ByteReader file;
    if (!file.Open(fileName))
        return 1;

    // What a short file is compared against: the header, "COM1" and a zero
    // check word, which never matches.
    std::array<std::uint8_t, kProgramSettingsSize> record{};
    std::memcpy(record.data(), kProgramSettingsHeader, kProgramSettingsHeaderSize);
    std::memcpy(record.data() + kPortOffset, "COM1", 4);

    if (file.ReadChecked(record.data(), kProgramSettingsHeaderSize) < 0 ||
        std::memcmp(record.data(), kProgramSettingsHeader, kProgramSettingsHeaderSize) != 0)
        return 1;
    if (file.ReadChecked(record.data() + kPortOffset, kProgramSettingsPortSize) < 0)
        return 1;
    const char *field = reinterpret_cast<const char *>(record.data() + kPortOffset);
    // strnlen is bounded by the field size, so a field with no zero still yields at most 8
    // characters instead of running into the check word.
    const std::string name(field, strnlen(field, kProgramSettingsPortSize));
    // An empty check function refuses every name.
    if (!acceptPortName || !acceptPortName(name))
        return 1;
    portName = name;
    if (file.ReadChecked(record.data() + kCheckOffset, 4) < 0 ||
        link::Get32(record.data() + kCheckOffset) != kProgramSettingsCheckWord)
        return 1;
    return file.Close() ? 0 : 1;
}

} // namespace zmv::config
