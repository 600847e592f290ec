#pragma once

// Small file helpers of the configuration files: a reader that opens regular
// files for reading only, and a writer that replaces a file only once its new
// contents are completely on disk.

#include <QByteArray>
#include <QString>

namespace zmv::config {

// A regular file opened for reading only; anything else (missing, a
// directory, a device or pipe) fails to open.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &fileName);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Reads up to `count` bytes, fewer only at the end of the file; -1 on a
    // read error.
    int read(void *buffer, int count);
    // false when the close fails.
    bool close();

private:
    int fd_ = -1;
};

// Writes `contents` to a temporary file beside `fileName` and renames it over
// the old file. An existing file that may not be written is left alone.
bool WriteFileReplacing(const QString &fileName, const QByteArray &contents);

} // namespace zmv::config
