/*
 * Implements ByteReader on either a caller's byte span or a POSIX file descriptor. In memory mode
 * next_ and end_ cover the span and fd_ stays -1, so Refill fails and Read stops at the span's
 * end. In file mode the window starts empty and Refill loads the 64 KiB buffer as it is needed.
 * Open and Close both reset the window, so Open must come before any file read.
 */
#include "voice/ByteReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zmv {
namespace {

// One read(2), repeated when interrupted; 0 at the end or on an error.
std::size_t readSome(int fd, std::uint8_t *destination, std::size_t count)
{
    // Retries only when interrupted by a signal. Any other error ends reading just as end of file
    // does.
    for (;;) {
        const ssize_t n = ::read(fd, destination, count);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

} // namespace

// fd_ keeps its -1 default, so the span is the only input.
ByteReader::ByteReader(std::span<const std::uint8_t> bytes)
    : next_(bytes.data()), end_(bytes.data() + bytes.size())
{
}

ByteReader::~ByteReader() { Close(); }

// Calls Close first, so an open descriptor is closed and a memory window is dropped before the
// file is opened.
bool ByteReader::Open(const std::filesystem::path &path)
{
    Close();
    // Non-blocking, so that a pipe given as the path cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    // Directories, pipes and devices are refused. For a regular file the non-blocking flag does
    // not change how reads behave.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // An empty window makes the first Read call Refill.
    next_ = end_ = nullptr;
    return true;
}

bool ByteReader::Close()
{
    if (fd_ < 0)
        return true;
    // fd_ is reset before close(2), so a failed close is never tried twice.
    const int fd = fd_;
    fd_ = -1;
    next_ = end_ = nullptr;
    return ::close(fd) == 0;
}

bool ByteReader::Refill()
{
    if (fd_ < 0)
        return false;
    // n is 0 at the end of the file or on an error; both leave an empty window and return false.
    const std::size_t n = readSome(fd_, buffer_.data(), buffer_.size());
    next_ = buffer_.data();
    end_ = next_ + n;
    return n != 0;
}

// The window is used up first. After that, a remaining request of at least 64 KiB reads straight
// into `destination`. For example, 100,000 bytes with an empty window take one direct read, while
// 1,000 bytes trigger a Refill.
std::size_t ByteReader::Read(std::uint8_t *destination, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        if (next_ == end_) {
            // Large reads go straight to the destination.
            if (fd_ >= 0 && count - done >= buffer_.size()) {
                const std::size_t n = readSome(fd_, destination + done, count - done);
                if (n == 0)
                    break;
                done += n;
                continue;
            }
            if (!Refill())
                break;
        }
        // Copies what the window holds, up to the rest of the request.
        const std::size_t n = std::min(static_cast<std::size_t>(end_ - next_), count - done);
        std::memcpy(destination + done, next_, n);
        next_ += n;
        done += n;
    }
    return done;
}

} // namespace zmv
