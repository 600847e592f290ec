#pragma once

// What the checks of the file readers share: putting an input into a file
// for a reader to open, and the line-per-text files (both programs' language
// files) as their format lays them out, written here independently of the
// reader. Each check returns an empty string, or what went wrong.

#include "platform/Cp1251.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zmv::fuzz {

// Puts `bytes` into the file `path` (replacing it): the file a reader is given.
inline bool PutFile(const QString &path, std::span<const std::uint8_t> bytes)
{
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char *>(bytes.data()), size) == size;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::span<const std::uint8_t> SpanOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The lines of a text as the format has them: CR LF, a lone LF or a lone CR
// ends a line; a break at the very end adds no line; a NUL byte ends the text.
inline std::vector<std::string> FormatLines(std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool begun = false; // text after the last break
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0; ++i) {
        const std::uint8_t b = bytes[i];
        if (b == '\r' || b == '\n') {
            lines.push_back(line);
            line.clear();
            begun = false;
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        line += static_cast<char>(b);
        begun = true;
    }
    if (begun)
        lines.push_back(line);
    return lines;
}

// A language file: how many lines, the first line, the largest file read.
struct LanguageFormat {
    const char *what;
    int lineCount;
    QString signature;
    std::size_t largest;
};

// `input` read as a language file by `read` (a file name in, the lines or
// nothing out): the file is used exactly when the format says so, its lines
// are the format's lines byte for byte, and the lines written out again (each
// with its own break, so that an empty last line stays) read back the same.
template <typename Read>
std::string CheckLanguageLines(const QString &path, std::span<const std::uint8_t> input, const LanguageFormat &format,
                               Read &&read, std::optional<QStringList> &used)
{
    if (!PutFile(path, input))
        return "cannot write the input file";
    used = read(path);
    const std::vector<std::string> lines = FormatLines(input);
    const QByteArray signature = ToCp1251(format.signature);
    const bool usable = input.size() <= format.largest && static_cast<int>(lines.size()) == format.lineCount &&
                        lines[0] == signature.toStdString();
    if (used.has_value() != usable)
        return std::string(usable ? "a " : "not a ") + format.what + (usable ? " was not used" : " but used");
    if (!used)
        return {};
    if (used->size() != format.lineCount)
        return "used with " + std::to_string(used->size()) + " lines";
    for (int i = 0; i < format.lineCount; ++i) {
        const QString &text = used->at(i);
        if (text.size() != static_cast<qsizetype>(lines[i].size()) || ToCp1251(text).toStdString() != lines[i])
            return "line " + std::to_string(i) + " is not the file's";
    }

    static const char *const breaks[] = {"\r\n", "\n", "\r"};
    const char *lineBreak = breaks[input.size() % 3];
    QByteArray again;
    for (const QString &text : *used)
        again += ToCp1251(text) + lineBreak;
    if (!PutFile(path, SpanOf(again)))
        return "cannot write the file again";
    const std::optional<QStringList> reread = read(path);
    if (!reread || *reread != *used)
        return "its lines written out again do not read back the same";
    return {};
}

} // namespace zmv::fuzz
