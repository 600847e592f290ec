#pragma once

// Properties the readers of the voice programmer's small files, "sld.cfg" and
// "Vcelng.txt", must keep for any file whatever; shared by the fuzz targets
// and the mutation tests. Each check works in the directory it is given and
// returns an empty string, or what went wrong.

#include "fuzz/TextChecks.h"
#include "link/LinkFrame.h"
#include "voice/VoiceLanguageFile.h"
#include "voice/VoiceSettingsFile.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <exception>
#include <span>
#include <string>

namespace zmv::fuzz {

// `input` read as "sld.cfg". By the layout: the 24-byte header, the port
// byte (1..8 names COM1..COM8 and is taken even when the check word then
// fails; any other byte leaves the port as it was), the check word. What was
// accepted is written back byte for byte as the layout has it.
inline std::string CheckVoiceSettings(const QString &directory, std::span<const std::uint8_t> input)
{
    using namespace voice;
    const QString path = directory + QStringLiteral("/sld.cfg");
    if (!PutFile(path, input))
        return "cannot write the input file";

    const bool headerRight = input.size() >= static_cast<std::size_t>(kVoiceSettingsHeaderSize) &&
                             std::memcmp(input.data(), kVoiceSettingsHeader, kVoiceSettingsHeaderSize) == 0;
    const int portByte = headerRight && input.size() > 24 ? input[24] : -1;
    const bool named = portByte >= 1 && portByte <= 8;
    const bool checkRight = headerRight && input.size() >= static_cast<std::size_t>(kVoiceSettingsFileSize) &&
                            link::Get32(input.data() + 25) == kVoiceSettingsCheckWord;
    const std::string designed = "COM1";
    const std::string expectedPort = named ? "COM" + std::to_string(portByte) : designed;

    std::string port = designed;
    const int result = LoadVoiceSettings(path, port);
    if (result != (checkRight ? 0 : 1))
        return "result " + std::to_string(result) + " where the layout gives " + (checkRight ? "0" : "1");
    if (port != expectedPort)
        return "port \"" + port + "\" where the layout gives \"" + expectedPort + "\"";
    if (result != 0)
        return {};

    const QString copy = directory + QStringLiteral("/copy.cfg");
    if (SaveVoiceSettings(copy, port) != 0)
        return "an accepted port cannot be saved";
    QByteArray written(reinterpret_cast<const char *>(input.data()), kVoiceSettingsFileSize);
    written[24] = static_cast<char>(named ? portByte : 1);
    if (FileBytes(copy) != written)
        return "the saved file is not the layout of the port read";
    std::string again = "COM2";
    if (LoadVoiceSettings(copy, again) != 0 || again != port)
        return "the saved port does not read back";
    return {};
}

// `input` read as "Vcelng.txt": used exactly when it has 175 lines and the
// signature first, with its lines byte for byte.
inline std::string CheckVoiceLanguageFile(const QString &directory, std::span<const std::uint8_t> input)
{
    static const LanguageFormat format{.what = "voice language file",
                                       .lineCount = voice::kVoiceLanguageLineCount,
                                       .signature = voice::VoiceLanguageSignature(),
                                       .largest = 4 << 20};
    std::optional<QStringList> used;
    try {
        return CheckLanguageLines(directory + QStringLiteral("/Vcelng.txt"), input, format,
                                  &voice::ReadVoiceLanguageFile, used);
    } catch (const std::exception &e) {
        return std::string("a readable file threw: ") + e.what();
    }
}

} // namespace zmv::fuzz
