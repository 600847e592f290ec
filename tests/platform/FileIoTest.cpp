// The one file reader of both programs: only regular files, never a block on
// open, never more than the limit.

#include "platform/FileIo.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zmv;
namespace fs = std::filesystem;

namespace {

// Fills the file at `path` with `size` bytes of 'x', replacing any earlier contents. A failed
// ASSERT here returns only from this helper, not from the calling test.
void writeFile(const fs::path &path, std::size_t size)
{
    const std::string bytes(size, 'x');
    FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
}

// A listening Unix socket bound to `path`; its descriptor, or -1.
int bindSocket(const fs::path &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // `sun_path` must hold the path and its closing NUL, so a path of `sizeof sun_path` bytes or
    // more is refused with -1.
    if (fd < 0 || path.native().size() >= sizeof address.sun_path)
        return -1;
    std::strcpy(address.sun_path, path.c_str());
    // The bind is what makes a socket-type entry appear at `path`. The descriptor stays open until
    // the test closes it after its loop.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

TEST(FileIo, OnlyRegularFilesAreReadAndNothingBlocksOnOpen)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path dir = temporary.path().toStdString();
    // No process opens the other end of this pipe, so an opening read without non-blocking mode
    // would wait forever. The loop returning at all shows the reader did not block on it.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The link leads to an endless character device. Its case expects NotAFile, so the kind is
    // judged after following the link.
    fs::create_symlink("/dev/zero", dir / "zero-link");
    fs::create_symlink(dir / "fifo", dir / "fifo-link");
    // A link to nothing is expected as Missing, not NotAFile, as is a path below a regular file.
    fs::create_symlink(dir / "nowhere", dir / "dangling-link");
    fs::create_directory(dir / "folder");
    const int socket = bindSocket(dir / "socket");
    ASSERT_GE(socket, 0);
    writeFile(dir / "empty", 0);
    // The limit passed below is 100, so these two files show it is inclusive: 100 bytes are read,
    // 101 give TooLarge.
    writeFile(dir / "at-limit", 100);
    writeFile(dir / "over-limit", 101);
    fs::create_symlink(dir / "at-limit", dir / "file-link");

    // `size` defaults to 0, so every case that is not read expects empty Bytes.
    const struct {
        const char *what;
        fs::path path;
        FileReadStatus status;
        std::size_t size = 0;
    } cases[] = {
        {.what = "a pipe (nobody writes: an open would block)",
         .path = dir / "fifo",
         .status = FileReadStatus::NotAFile},
        {.what = "a link to a pipe", .path = dir / "fifo-link", .status = FileReadStatus::NotAFile},
        {.what = "a link to /dev/zero (endless)", .path = dir / "zero-link", .status = FileReadStatus::NotAFile},
        {.what = "a device", .path = "/dev/null", .status = FileReadStatus::NotAFile},
        {.what = "a terminal", .path = "/dev/tty", .status = FileReadStatus::NotAFile},
        {.what = "a directory", .path = dir / "folder", .status = FileReadStatus::NotAFile},
        {.what = "a socket", .path = dir / "socket", .status = FileReadStatus::NotAFile},
        {.what = "no file", .path = dir / "missing", .status = FileReadStatus::Missing},
        {.what = "a link to nothing", .path = dir / "dangling-link", .status = FileReadStatus::Missing},
        {.what = "below a file", .path = dir / "at-limit" / "x", .status = FileReadStatus::Missing},
        {.what = "an empty file", .path = dir / "empty", .status = FileReadStatus::Read, .size = 0},
        {.what = "a file of the limit", .path = dir / "at-limit", .status = FileReadStatus::Read, .size = 100},
        {.what = "a link to a file", .path = dir / "file-link", .status = FileReadStatus::Read, .size = 100},
        {.what = "a file over the limit", .path = dir / "over-limit", .status = FileReadStatus::TooLarge},
    };
    for (const auto &c : cases) {
        const FileContents whole = ReadWholeFile(c.path, 100);
        EXPECT_EQ(whole.Status, c.status) << c.what;
        // `QByteArray::size` returns `qsizetype`, so the expected size is cast to compare without
        // a sign mismatch.
        EXPECT_EQ(whole.Bytes.size(), qsizetype(c.size)) << c.what;

        ByteReader reader;
        // ByteReader is given no limit, so it is expected to open the 101-byte file too. It is
        // expected to refuse everything that is not a regular file.
        const bool regular = c.status == FileReadStatus::Read || c.status == FileReadStatus::TooLarge;
        EXPECT_EQ(reader.Open(c.path), regular) << c.what;
        std::uint8_t byte;
        // A one-byte read yields 1 only for an opened, non-empty file, and 0 for the empty file or
        // a refused open. The `&&` keeps `fs::file_size` from running on missing paths,
        // directories or devices, where it would throw.
        EXPECT_EQ(reader.Read(&byte, 1), regular && fs::file_size(c.path) != 0 ? 1u : 0u) << c.what;
    }
    ::close(socket);
}

namespace {

// Reads with a 1 MiB limit (1 << 20 = 1048576 bytes). Anything not Read becomes "(none)", so
// folders and dangling links can still be compared before and after.
QByteArray contentsOf(const fs::path &path)
{
    const FileContents whole = ReadWholeFile(path, 1 << 20);
    return whole.Status == FileReadStatus::Read ? whole.Bytes : QByteArray("(none)");
}

// Overwrites the file with the text, without its terminating NUL.
void writeText(const fs::path &path, const char *text)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
}

// `lstat` does not follow links, so a dangling link reports S_IFLNK instead of failing. Nothing at
// the path gives 0.
mode_t kindOf(const fs::path &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

// A file set aside takes the first backup name nothing has; whatever has one
// of those names (an earlier backup above all) stays as it was.
TEST(FileIo, AFileSetAsideNeverTakesTheNameOfAnother)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path dir = temporary.path().toStdString();
    const fs::path started = fs::current_path();
    // Builds a `make` step that writes "older" under the backup name of each given number. By
    // these cases, number 0 is "f.bak" and a taken 0 pushes "f" to "f.1.bak".
    auto backups = [](std::vector<int> numbers) {
        return [numbers](const fs::path &at) {
            for (int n : numbers)
                writeText(at / BackupName(QStringLiteral("f"), n).toStdString(), "older");
        };
    };
    // `expected` empty means SetFileAside is expected to return an empty name and move nothing.
    // `file` false leaves no "f" at all.
    const struct {
        const char *what;
        std::function<void(const fs::path &)> make;
        bool file = true;   // "f" is there to be set aside
        QString expected;   // the name it takes, empty: it stays
    } cases[] = {
        {.what = "nothing there yet", .make = backups({}), .expected = QStringLiteral("f.bak")},
        {.what = "an earlier backup", .make = backups({0}), .expected = QStringLiteral("f.1.bak")},
        {.what = "three earlier backups", .make = backups({0, 1, 2}), .expected = QStringLiteral("f.3.bak")},
        {.what = "a gap among them", .make = backups({0, 2}), .expected = QStringLiteral("f.1.bak")},
        {.what = "a folder of the first name",
         .make = [](const fs::path &at) { fs::create_directory(at / "f.bak"); },
         .expected = QStringLiteral("f.1.bak")},
        {.what = "a link to nothing of the first name",
         .make = [](const fs::path &at) { fs::create_symlink(at / "nowhere", at / "f.bak"); },
         .expected = QStringLiteral("f.1.bak")},
        {.what = "every name taken",
         .make =
             [](const fs::path &at) {
                 // The loop runs through `kLastBackupNumber` inclusive, so not one backup name is
                 // left free.
                 for (int n = 0; n <= kLastBackupNumber; ++n)
                     writeText(at / BackupName(QStringLiteral("f"), n).toStdString(), "older");
             },
         .expected = QString()},
        {.what = "no file to set aside", .make = backups({}), .file = false, .expected = QString()},
    };
    // Each case gets its own numbered subdirectory, so no case sees another's files.
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path at = dir / std::to_string(++row);
        fs::create_directory(at);
        c.make(at);
        // What stood there before, to be found unchanged.
        std::vector<std::pair<fs::path, std::pair<mode_t, QByteArray>>> before;
        // The snapshot is taken before "f" is written, so only the entries that `make` created are
        // checked afterwards.
        for (const auto &entry : fs::directory_iterator(at))
            before.push_back({entry.path(), {kindOf(entry.path()), contentsOf(entry.path())}});
        if (c.file)
            writeText(at / "f", "refused");
        // By a name relative to the current directory, as the programs do.
        std::error_code error;
        // The error-code overload reports a failure instead of throwing, which lets the ASSERT
        // name it.
        fs::current_path(at, error);
        ASSERT_FALSE(error);

        EXPECT_EQ(SetFileAside(QStringLiteral("f")), c.expected);
        if (!c.expected.isEmpty()) {
            // On success "f" is gone and its text now sits under the returned name. For example,
            // the gap case {0, 2} moves it to "f.1.bak".
            EXPECT_FALSE(fs::exists(at / "f"));
            EXPECT_EQ(contentsOf(at / c.expected.toStdString()), QByteArray("refused"));
        } else if (c.file) {
            EXPECT_EQ(contentsOf(at / "f"), QByteArray("refused"));
        }
        // Every entry that stood there keeps its kind and contents. In the gap case, "f.bak" and
        // "f.2.bak" still read "older".
        for (const auto &[path, was] : before) {
            EXPECT_EQ(kindOf(path), was.first) << path;
            EXPECT_EQ(contentsOf(path), was.second) << path;
        }
        // Restores the starting directory, so the next case and the removal of the temporary
        // directory do not run from inside it.
        fs::current_path(started, error);
    }
}

// Replacing a file keeps its permissions but for set-user-ID and set-group-ID,
// which a written file never carries.
TEST(FileIo, WrittenFilesNeverCarrySetIdBits)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path file = fs::path(temporary.path().toStdString()) / "written";
    const struct {
        const char *what;
        mode_t old;
        mode_t written;
    } cases[] = {
        // clang-format off
        {.what = "set-user-ID", .old = 04755, .written = 0755},
        {.what = "set-group-ID", .old = 02750, .written = 0750},
        {.what = "both", .old = 06640, .written = 0640},
        {.what = "neither", .old = 0604, .written = 0604},
        {.what = "owner only", .old = 0600, .written = 0600},
        // clang-format on
    };
    for (const auto &c : cases) {
        // Rewriting an existing file keeps its mode, so each case sets the old mode again with
        // chmod.
        writeText(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), c.old), 0) << c.what;
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // The 07777 mask keeps the permission, set-ID and sticky bits and drops the file type.
        ASSERT_EQ(st.st_mode & 07777, c.old) << c.what; // the old file really had them
        ASSERT_TRUE(WriteFileReplacing(QString::fromStdString(file.string()), QByteArray("new"))) << c.what;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // Only 04000 and 02000 are expected cleared and the rest kept. For example, 06640 becomes
        // 0640, while 0600 stays 0600.
        EXPECT_EQ(st.st_mode & 07777, c.written) << c.what;
        EXPECT_EQ(contentsOf(file), QByteArray("new")) << c.what;
    }
}
