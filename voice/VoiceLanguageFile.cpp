#include "voice/VoiceLanguageFile.h"

#include "platform/TextFile.h"

#include <stdexcept>

namespace zmv::voice {

QString VoiceLanguageSignature()
{
    return QStringLiteral("// DERERI Language file - do not change this line!");
}

std::optional<QStringList> ReadVoiceLanguageFile(const QString &path)
{
    // 175 lines of texts are far below this; anything larger is no language file.
    constexpr std::size_t kLargest = 4 << 20;
    TextFileLines file = ReadTextFileLines(path, kLargest);
    switch (file.Status) {
    case FileReadStatus::Read: break;
    case FileReadStatus::Unreadable: throw std::runtime_error("cannot read " + path.toStdString());
    default: // missing, no regular file (a pipe, a device), too large
        return std::nullopt;
    }
    const QStringList lines = std::move(file.Lines);
    if (lines.size() != kVoiceLanguageLineCount || lines[0] != VoiceLanguageSignature())
        return std::nullopt;
    return lines;
}

int VoiceLanguageEventLine(int event)
{
    if (event < 13)
        return 56 + event;
    if (event < 21)
        return 77 + event - 13;
    return 93 + event - 21;
}

} // namespace zmv::voice
