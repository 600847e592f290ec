#pragma once

// Properties the readers of the configuration program's own files, ".cnt"
// and "ZMVConfig.cfg", must keep for any file whatever; shared by the fuzz
// targets and the mutation tests. The result a reader gives is compared with
// the one the file's layout gives, worked out here from the layout alone.
// Each check works in the directory it is given and returns an empty string,
// or what went wrong.

#include "configimage/ConfigFile.h"
#include "configimage/ProgramSettings.h"
#include "fuzz/TextChecks.h"
#include "link/LinkFrame.h"
#include "platform/ComPort.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>
#include <span>
#include <string>

namespace zmv::fuzz {

// The result a ".cnt" file of these bytes gives, by its layout: a header of
// 35 bytes whose first 29 name the file and whose five version characters
// must be "01.02", the block, its check byte. Anything cut short is refused
// as of unknown format (unless its header already names another version).
inline int ConfigFileResultOf(std::span<const std::uint8_t> bytes)
{
    using namespace config;
    if (bytes.size() < static_cast<std::size_t>(kConfigHeaderSize) ||
        std::memcmp(bytes.data(), kConfigHeaderFixed, kConfigHeaderFixedSize) != 0)
        return cfUnknownFormat;
    if (std::memcmp(bytes.data() + kConfigHeaderFixedSize, kConfigVersion, kVersionTextSize) != 0 ||
        bytes[kConfigHeaderSize - 1] != ']')
        return cfWrongVersion;
    if (bytes.size() < static_cast<std::size_t>(kConfigFileSize))
        return cfUnknownFormat;
    if (link::Checksum(bytes.data() + kConfigHeaderSize, kMainConfigSize) != bytes[kConfigFileSize - 1])
        return cfUnknownFormat;
    return cfOk;
}

// `input` opened as a ".cnt" file: the result its layout gives; a refused
// file leaves the image alone; an accepted one puts its block over area 1
// and nothing else; saving that image gives the file back with the password
// left out and the header naming the version the block holds, and opening
// the saved file gives the same image again without the password.
inline std::string CheckConfigFile(const QString &directory, std::span<const std::uint8_t> input)
{
    using namespace config;
    const QString path = directory + QStringLiteral("/probe.cnt");
    if (!PutFile(path, input))
        return "cannot write the input file";

    ZMVConfigImage image;
    for (int i = 0; i < kImageSize; ++i)
        image.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const ZMVConfigImage before = image;
    const int result = LoadConfigFile(image, path);
    const int expected = ConfigFileResultOf(input);
    if (result != expected)
        return "result " + std::to_string(result) + " where the layout gives " + std::to_string(expected);
    if (result != cfOk)
        return image == before ? std::string() : "a refused file changed the image";

    const std::uint8_t *block = input.data() + kConfigHeaderSize;
    if (std::memcmp(image.data() + kMainConfigOffset, block, kMainConfigSize) != 0)
        return "area 1 is not the file's block";
    if (std::memcmp(image.data() + kMainConfigSize, before.data() + kMainConfigSize, kImageSize - kMainConfigSize) != 0)
        return "an accepted file changed more than area 1";

    const QString copy = directory + QStringLiteral("/copy.cnt");
    if (SaveConfigFile(image, copy) != cfOk)
        return "an accepted configuration cannot be saved";
    QByteArray expectedFile(reinterpret_cast<const char *>(input.data()), kConfigFileSize);
    auto *out = reinterpret_cast<std::uint8_t *>(expectedFile.data());
    std::memcpy(out + kConfigHeaderFixedSize, block + kVersionTextOffset, kVersionTextSize);
    std::memset(out + kConfigHeaderSize + kSysPassword, 0, kSysPasswordSize);
    out[kConfigFileSize - 1] = link::Checksum(out + kConfigHeaderSize, kMainConfigSize);
    if (FileBytes(copy) != expectedFile)
        return "saving an accepted file does not give it back";

    ZMVConfigImage reread = before;
    const int again = LoadConfigFile(reread, copy);
    const bool sameVersion = std::memcmp(block + kVersionTextOffset, kConfigVersion, kVersionTextSize) == 0;
    if (again != (sameVersion ? cfOk : cfWrongVersion))
        return "the saved file gives result " + std::to_string(again);
    if (sameVersion) {
        ZMVConfigImage withoutPassword = image;
        std::memset(withoutPassword.data() + kSysPassword, 0, kSysPasswordSize);
        if (!(reread == withoutPassword))
            return "the saved file does not give the image back";
    }
    return {};
}

// `input` read as "ZMVConfig.cfg". By the layout: the record starts out as
// the header, "COM1" and a zero check word, and the file's first 24 bytes
// lie over it (a short file meets the rest); the header must match, the port
// name (up to the first zero, at most 8 characters) must be one the port
// layer opens, and the check word must be the constant. The name is taken as
// soon as it passes, even when the check word then fails. An accepted name
// of up to 7 characters is written back as it was read.
inline std::string CheckProgramSettings(const QString &directory, std::span<const std::uint8_t> input)
{
    using namespace config;
    const QString path = ProgramSettingsPath(directory);
    if (!PutFile(path, input))
        return "cannot write the input file";

    std::array<std::uint8_t, kProgramSettingsSize> record{};
    std::memcpy(record.data(), kProgramSettingsHeader, kProgramSettingsHeaderSize);
    std::memcpy(record.data() + kProgramSettingsHeaderSize, "COM1", 4);
    std::memcpy(record.data(), input.data(), std::min<std::size_t>(input.size(), record.size()));
    const bool headerRight = std::memcmp(record.data(), kProgramSettingsHeader, kProgramSettingsHeaderSize) == 0;
    const char *field = reinterpret_cast<const char *>(record.data() + kProgramSettingsHeaderSize);
    const std::string name(field, strnlen(field, kProgramSettingsPortSize));
    const bool nameRight = headerRight && TComPort::IsValidPortName(name);
    const bool checkRight = link::Get32(record.data() + kProgramSettingsHeaderSize + kProgramSettingsPortSize) ==
                            kProgramSettingsCheckWord;
    const int expected = nameRight && checkRight ? 0 : 1;

    std::string port = "unchanged";
    int asked = 0;
    std::string askedName;
    const int result = LoadProgramSettings(path, port, [&](const std::string &given) {
        ++asked;
        askedName = given;
        return TComPort::IsValidPortName(given);
    });
    if (result != expected)
        return "result " + std::to_string(result) + " where the layout gives " + std::to_string(expected);
    if (asked != (headerRight ? 1 : 0) || (headerRight && askedName != name))
        return "the port name check was not asked about the file's name";
    if (port != (nameRight ? name : std::string("unchanged")))
        return "port set to \"" + port + "\"";
    if (result != 0 || name.size() >= static_cast<std::size_t>(kProgramSettingsPortSize))
        return {};

    const QString copy = directory + QStringLiteral("/copy.cfg");
    if (SaveProgramSettings(copy, port) != 0)
        return "an accepted port cannot be saved";
    QByteArray written(kProgramSettingsSize, '\0');
    std::memcpy(written.data(), kProgramSettingsHeader, kProgramSettingsHeaderSize);
    std::memcpy(written.data() + kProgramSettingsHeaderSize, name.data(), name.size());
    auto *out = reinterpret_cast<std::uint8_t *>(written.data());
    link::Put32(out + kProgramSettingsHeaderSize + kProgramSettingsPortSize, kProgramSettingsCheckWord);
    if (FileBytes(copy) != written)
        return "the saved file is not the layout of the port read";
    std::string again;
    if (LoadProgramSettings(copy, again, &TComPort::IsValidPortName) != 0 || again != name)
        return "the saved port does not read back";
    return {};
}

} // namespace zmv::fuzz
