#include "platform/FileIo.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zmv {
namespace {

// One read(2), repeated when interrupted; 0 at the end or on an error.
std::size_t readSome(int fd, std::uint8_t *destination, std::size_t count, bool &failed)
{
    for (;;) {
        const ssize_t n = ::read(fd, destination, count);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            failed = true;
            return 0;
        }
    }
}

bool writeAll(int fd, const std::uint8_t *bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a regular file for reading, or says why not. The type is looked at
// before the open, so that no pipe, device or socket is ever opened (opening
// one may block, or act on the device), and again on the open descriptor, in
// case the name was replaced in between.
int openRegularFile(const std::filesystem::path &path, FileReadStatus &why, struct stat &st)
{
    if (path.empty()) {
        why = FileReadStatus::Missing;
        return -1;
    }
    if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = FileReadStatus::NotAFile;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = FileReadStatus::NotAFile;
        ::close(fd);
        return -1;
    }
    why = FileReadStatus::Read;
    return fd;
}

// Renames `from` to `to` unless something (a file, a folder, a link, even
// one to nothing) has the name `to`; errno is EEXIST then. File systems that
// cannot rename without replacing get a look first.
bool renameWithoutReplacing(const std::filesystem::path &from, const std::filesystem::path &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void syncDirectory(const std::filesystem::path &directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path FilePath(const QString &fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

QString StartDirectory()
{
    std::error_code error;
    const std::string raw = std::filesystem::current_path(error).native();
    if (error || raw.empty())
        return {};
    const QString name = QFile::decodeName(QByteArray::fromStdString(raw));
    if (QFile::encodeName(name).toStdString() != raw)
        return {};
    return name.endsWith(QLatin1Char('/')) ? name : name + QLatin1Char('/');
}

ByteReader::ByteReader(std::span<const std::uint8_t> bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

ByteReader::~ByteReader()
{
    Close();
}

bool ByteReader::Open(const std::filesystem::path &path)
{
    Close();
    failed_ = false;
    FileReadStatus why;
    struct stat st;
    const int fd = openRegularFile(path, why, st);
    if (fd < 0)
        return false;
    fd_ = fd;
    next_ = end_ = nullptr;
    return true;
}

bool ByteReader::Close()
{
    if (fd_ < 0)
        return true;
    const int fd = fd_;
    fd_ = -1;
    next_ = end_ = nullptr;
    return ::close(fd) == 0;
}

bool ByteReader::Refill()
{
    if (fd_ < 0)
        return false;
    const std::size_t n = readSome(fd_, buffer_.data(), buffer_.size(), failed_);
    next_ = buffer_.data();
    end_ = next_ + n;
    return n != 0;
}

std::size_t ByteReader::Read(std::uint8_t *destination, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        if (next_ == end_) {
            // Large reads go straight to the destination.
            if (fd_ >= 0 && count - done >= buffer_.size()) {
                const std::size_t n = readSome(fd_, destination + done, count - done, failed_);
                if (n == 0)
                    break;
                done += n;
                continue;
            }
            if (!Refill())
                break;
        }
        const std::size_t n = std::min(static_cast<std::size_t>(end_ - next_), count - done);
        std::memcpy(destination + done, next_, n);
        next_ += n;
        done += n;
    }
    return done;
}

FileContents ReadWholeFile(const std::filesystem::path &path, std::size_t limit)
{
    FileContents contents;
    struct stat st;
    const int fd = openRegularFile(path, contents.Status, st);
    if (fd < 0)
        return contents;
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        contents.Status = FileReadStatus::TooLarge;
        return contents;
    }
    // Up to one byte beyond the limit, which tells a file that grew since.
    const std::size_t most = limit + 1;
    QByteArray bytes(static_cast<qsizetype>(std::min<std::uintmax_t>(st.st_size + 1, most)), Qt::Uninitialized);
    std::size_t got = 0;
    bool failed = false;
    for (;;) {
        if (got == static_cast<std::size_t>(bytes.size())) {
            if (got >= most)
                break;
            bytes.resize(static_cast<qsizetype>(std::min(most, 2 * got)));
        }
        const std::size_t n = readSome(fd, reinterpret_cast<std::uint8_t *>(bytes.data()) + got,
                                       static_cast<std::size_t>(bytes.size()) - got, failed);
        if (n == 0)
            break;
        got += n;
    }
    failed = ::close(fd) != 0 || failed;
    if (failed)
        contents.Status = FileReadStatus::Unreadable;
    else if (got > limit)
        contents.Status = FileReadStatus::TooLarge;
    else {
        bytes.truncate(static_cast<qsizetype>(got));
        contents.Bytes = std::move(bytes);
    }
    return contents;
}

bool WriteFileReplacing(const std::filesystem::path &fileName,
                        std::initializer_list<std::span<const std::uint8_t>> parts)
{
    if (fileName.empty())
        return false;
    std::error_code error;
    std::filesystem::path target = std::filesystem::absolute(fileName, error);
    if (error)
        return false;
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (error)
            return false;
        target = resolved;
    }

    struct stat old{};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false; // a folder, a device or a protected file is left alone

    // A new name beside the file, so that the rename stays on its file system.
    const std::filesystem::path directory = target.parent_path();
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = directory / ("." + target.filename().string() + "." +
                                 std::to_string(QRandomGenerator::global()->generate()) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = true;
    for (const auto &part : parts)
        ok = ok && writeAll(fd, part.data(), part.size());
    // The old file's permissions stay, but never set-user-ID or set-group-ID:
    // a data file that ran with its owner's rights would be a gift to
    // whoever can write it next.
    if (ok && exists)
        ok = ::fchmod(fd, old.st_mode & 07777 & ~(S_ISUID | S_ISGID)) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

bool WriteFileReplacing(const QString &fileName, const QByteArray &contents)
{
    return WriteFileReplacing(FilePath(fileName),
                              {std::span(reinterpret_cast<const std::uint8_t *>(contents.constData()),
                                         static_cast<std::size_t>(contents.size()))});
}

QString BackupName(const QString &fileName, int number)
{
    return number == 0 ? fileName + QStringLiteral(".bak")
                       : fileName + QLatin1Char('.') + QString::number(number) + QStringLiteral(".bak");
}

QString SetFileAside(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const std::filesystem::path from = FilePath(fileName);
    for (int number = 0; number <= kLastBackupNumber; ++number) {
        const QString backup = BackupName(fileName, number);
        if (renameWithoutReplacing(from, FilePath(backup)))
            return backup;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace zmv
