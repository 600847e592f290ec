#include "voice/VoiceLanguageFile.h"

#include "platform/Cp1251.h"

#include <QFile>
#include <QFileInfo>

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
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    // 175 lines of texts are far below this; anything larger is no language file.
    constexpr qint64 kLargest = 4 << 20;
    if (file.size() > kLargest)
        return std::nullopt;
    const QStringList lines = SplitLanguageLines(file.readAll());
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
