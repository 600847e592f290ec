#pragma once

// Sequential reading of a file or of bytes in memory, buffered so that the
// small reads of the WAV and voice-file readers cost no system call each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace zmv {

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
    // no regular file (a directory, a pipe, a device).
    bool Open(const std::filesystem::path &path);
    // Up to `count` bytes into `destination`; fewer only at the end of the
    // input or after a read error.
    std::size_t Read(std::uint8_t *destination, std::size_t count);
    // Closes an open file; false when closing fails.
    bool Close();

private:
    bool Refill();

    int fd_ = -1;
    const std::uint8_t *next_ = nullptr;
    const std::uint8_t *end_ = nullptr;
    std::array<std::uint8_t, 64 * 1024> buffer_;
};

} // namespace zmv
