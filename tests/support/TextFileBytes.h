#pragma once

// The bytes of a text file of the programs' own kind, as a language file is
// written: every line in Windows-1251, each ended by the line break.

#include "platform/Cp1251.h"

#include <QByteArray>
#include <QStringList>

namespace zmv::test {

inline QByteArray TextFileBytes(const QStringList &lines, const char *lineBreak = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += ToCp1251(line) + lineBreak;
    return bytes;
}

} // namespace zmv::test
