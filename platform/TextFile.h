#pragma once

// Text files of the programs' own kind: Windows-1251 bytes split into lines
// the way a string list loads them. Both programs' language files are of it.

#include "platform/FileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace zmv {

// The lines of a text: breaks are CR LF, a lone LF or a lone CR; a break at
// the very end ends the last line and adds none; a NUL byte ends the text.
// Each line is taken whole, blanks included.
QStringList SplitTextLines(const QByteArray &cp1251Text);

struct TextFileLines {
    FileReadStatus Status = FileReadStatus::Missing;
    QStringList Lines; // empty unless Status is Read
};

// The lines of a regular file of at most `limit` bytes; anything else (no
// file, a pipe or a device, a larger file, a read error) gives no lines and
// says why.
TextFileLines ReadTextFileLines(const QString &fileName, std::size_t limit);

} // namespace zmv
