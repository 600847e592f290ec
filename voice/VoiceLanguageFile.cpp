#include "voice/VoiceLanguageFile.h"

#include "platform/Cp1251.h"
#include "platform/FileIo.h"

#include <stdexcept>

namespace zmv::voice {

QString VoiceLanguageSignature()
{
    return QStringLiteral("// DERERI Language file - do not change this line!");
}

QStringList SplitLanguageLines(const QByteArray &bytes)
{
    QStringList lines;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        if (data[i] == '\r' || data[i] == '\n') {
            lines << FromCp1251(data + start, i - start);
            if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < size)
        lines << FromCp1251(data + start, size - start);
    return lines;
}

std::optional<QStringList> ReadVoiceLanguageFile(const QString &path)
{
    // 175 lines of texts are far below this; anything larger is no language file.
    constexpr std::size_t kLargest = 4 << 20;
    const FileContents file = ReadWholeFile(path, kLargest);
    switch (file.Status) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::Unreadable:
        throw std::runtime_error("cannot read " + path.toStdString());
    default: // missing, no regular file (a pipe, a device), too large
        return std::nullopt;
    }
    const QStringList lines = SplitLanguageLines(file.Bytes);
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
