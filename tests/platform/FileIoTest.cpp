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
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zmv;
namespace fs = std::filesystem;

namespace {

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
    if (fd < 0 || path.native().size() >= sizeof address.sun_path)
        return -1;
    std::strcpy(address.sun_path, path.c_str());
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
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero-link");
    fs::create_symlink(dir / "fifo", dir / "fifo-link");
    fs::create_symlink(dir / "nowhere", dir / "dangling-link");
    fs::create_directory(dir / "folder");
    const int socket = bindSocket(dir / "socket");
    ASSERT_GE(socket, 0);
    writeFile(dir / "empty", 0);
    writeFile(dir / "at-limit", 100);
    writeFile(dir / "over-limit", 101);
    fs::create_symlink(dir / "at-limit", dir / "file-link");

    const struct {
        const char *what;
        fs::path path;
        FileReadStatus status;
        std::size_t size = 0;
    } cases[] = {
        {.what = "a pipe (nobody writes: an open would block)", .path = dir / "fifo", .status = FileReadStatus::NotAFile},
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
        EXPECT_EQ(whole.Bytes.size(), qsizetype(c.size)) << c.what;

        ByteReader reader;
        const bool regular = c.status == FileReadStatus::Read || c.status == FileReadStatus::TooLarge;
        EXPECT_EQ(reader.Open(c.path), regular) << c.what;
        std::uint8_t byte;
        EXPECT_EQ(reader.Read(&byte, 1), regular && fs::file_size(c.path) != 0 ? 1u : 0u) << c.what;
    }
    ::close(socket);
}
