/*
 * Splits Windows-1251 text into lines, and reads a file into them while keeping ReadWholeFile's
 * status.
 */
#include "platform/TextFile.h"

#include "platform/Cp1251.h"

namespace zmv {

QStringList SplitTextLines(const QByteArray &cp1251Text)
{
    QStringList lines;
    const auto *data = reinterpret_cast<const unsigned char *>(cp1251Text.constData());
    // Bytes from the first NUL on are ignored.
    const qsizetype nul = cp1251Text.indexOf('\0');
    const qsizetype size = nul < 0 ? cp1251Text.size() : nul;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        if (data[i] != '\r' && data[i] != '\n') {
            ++i;
            continue;
        }
        lines << FromCp1251(data + start, i - start);
        // A CR directly followed by LF counts as one break: "a\r\nb\n" gives lines "a" and "b",
        // nothing more.
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = ++i;
    }
    // Only a final line without a break is still pending here.
    if (start < size)
        lines << FromCp1251(data + start, size - start);
    return lines;
}

TextFileLines ReadTextFileLines(const QString &fileName, std::size_t limit)
{
    const FileContents file = ReadWholeFile(fileName, limit);
    TextFileLines text;
    text.Status = file.Status;
    if (file.Status == FileReadStatus::Read)
        text.Lines = SplitTextLines(file.Bytes);
    return text;
}

} // namespace zmv
