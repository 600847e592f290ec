#pragma once

// What the libFuzzer targets of the file readers share: a private directory
// for the files they hand the readers (removed when the fuzzer ends
// normally), and the report of a failed property.

#include "fuzz/Report.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace zmv::fuzz {

inline const QString &ScratchDirectory()
{
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/zmv-fuzz-XXXXXX"));
    static const QString path = directory.path();
    if (!directory.isValid()) {
        std::fprintf(stderr, "cannot create a directory in %s\n", qPrintable(QDir::tempPath()));
        std::abort();
    }
    return path;
}

} // namespace zmv::fuzz
