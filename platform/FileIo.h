#pragma once

// Reading and writing the programs' files: a buffered reader of regular files
// (or of bytes in memory), a reader of whole small files, and a writer that
// replaces a file only once its new contents are completely on disk.
//
// Every file the programs read goes through here. Only regular files are
// read: a pipe, a device, a socket or a directory given by name (or by a
// symbolic link) is refused before it is opened, so that nothing blocks on
// open and no device is touched, and no reader takes more than its limit.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>

namespace zmv {

// The path of a file name as the file system spells it.
std::filesystem::path FilePath(const QString &fileName);

// The current directory with a trailing "/", the home of the files a program
// keeps between runs; empty when it cannot be read. Also empty when its name
// does not survive the way into a QString and back (bytes that are not UTF-8,
// such as a folder named in Windows-1251): names relative to the current
// directory then reach those files byte for byte, where the decoded name
// would name another folder.
QString StartDirectory();

// Sequential reading, buffered so that small reads cost no system call each.
class ByteReader {
public:
    // Reads the given bytes (which must outlive the reader).
    explicit ByteReader(std::span<const std::uint8_t> bytes);
    // Reads nothing until Open succeeds.
    ByteReader() = default;
    ~ByteReader();
    ByteReader(const ByteReader &) = delete;
    ByteReader &operator=(const ByteReader &) = delete;

    // Opens a regular file for reading; false when it cannot be opened or is
    // no regular file (a directory, a pipe, a device, a socket).
    bool Open(const std::filesystem::path &path);
    bool Open(const QString &fileName) { return Open(FilePath(fileName)); }
    // Up to `count` bytes into `destination`; fewer only at the end of the
    // input or after a read error.
    std::size_t Read(std::uint8_t *destination, std::size_t count);
    // Read, giving the count read, or -1 after a read error.
    int ReadChecked(void *destination, int count)
    {
        const std::size_t n = Read(static_cast<std::uint8_t *>(destination), static_cast<std::size_t>(count));
        return failed_ ? -1 : static_cast<int>(n);
    }
    // Closes an open file; false when closing fails.
    bool Close();

private:
    bool Refill();

    int fd_ = -1;
    bool failed_ = false;
    const std::uint8_t *next_ = nullptr;
    const std::uint8_t *end_ = nullptr;
    std::array<std::uint8_t, 64 * 1024> buffer_;
};

// What reading a whole file gave.
enum class FileReadStatus {
    Read,        // the bytes are the whole file
    Missing,     // no such file (or a symbolic link to nothing)
    NotAFile,    // a directory, a pipe, a device or a socket
    TooLarge,    // larger than the limit
    Unreadable,  // it exists but cannot be opened or read
};

struct FileContents {
    FileReadStatus Status = FileReadStatus::Missing;
    QByteArray Bytes; // empty unless Status is Read
};

// The whole of a regular file of at most `limit` bytes.
FileContents ReadWholeFile(const std::filesystem::path &path, std::size_t limit);
inline FileContents ReadWholeFile(const QString &fileName, std::size_t limit)
{
    return ReadWholeFile(FilePath(fileName), limit);
}

// Writes the parts, in order, to a new file beside `fileName`, syncs it and
// renames it over the old file; a symbolic link is followed to the file it
// names. An existing file that may not be written (or is no regular file) is
// left alone, and so is the old file whenever anything fails.
bool WriteFileReplacing(const std::filesystem::path &fileName,
                        std::initializer_list<std::span<const std::uint8_t>> parts);
bool WriteFileReplacing(const QString &fileName, const QByteArray &contents);

// The names a file set aside may take, in the order they are tried: number 0
// is "<name>.bak", then "<name>.1.bak", "<name>.2.bak" ... up to
// "<name>.<kLastBackupNumber>.bak".
constexpr int kLastBackupNumber = 99;
QString BackupName(const QString &fileName, int number);

// Renames a file to the first of its backup names that nothing has, so that
// an earlier backup (or whatever else has one of those names) stays as it
// is. Gives the name used, or an empty string when the file could not be
// renamed; it then stays where it was.
QString SetFileAside(const QString &fileName);

} // namespace zmv
