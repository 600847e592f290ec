#include "voice/VoiceFile.h"

#include "link/LinkFrame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace zmv {
namespace {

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

// A new file beside `target` that no one else uses; -1 on failure.
int createTemporary(const std::filesystem::path &target, std::string *name)
{
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target.string() + ".~" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncDirectory(const std::filesystem::path &target)
{
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::uint16_t SaveVoiceFile(const std::filesystem::path &path, ConstVoiceImageSpan image)
{
    std::filesystem::path target = path;
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error)
            target = resolved;
    }

    std::string temporary;
    const int fd = createTemporary(target, &temporary);
    if (fd < 0)
        return 1;

    struct stat existing;
    bool ok = true;
    if (stat(target.c_str(), &existing) == 0)
        ok = fchmod(fd, existing.st_mode & 07777) == 0;
    const std::uint8_t check = link::Checksum(image.data(), static_cast<int>(image.size()));
    ok = ok && writeAll(fd, reinterpret_cast<const std::uint8_t *>(kVoiceFileHeader), kVoiceFileHeaderSize) &&
         writeAll(fd, image.data(), image.size()) && writeAll(fd, &check, 1) && fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return 1;
    }
    syncDirectory(target);
    return 0;
}

std::uint16_t ReadVoiceFile(ByteReader &file, VoiceImageSpan image)
{
    std::uint8_t header[kVoiceFileHeaderSize];
    if (file.Read(header, sizeof header) != sizeof header ||
        std::memcmp(header, kVoiceFileHeader, kVoiceFileHeaderSize) != 0)
        return vfCannotRead;
    if (file.Read(image.data(), image.size()) != image.size())
        return vfCannotRead;
    std::uint8_t check;
    if (file.Read(&check, 1) != 1)
        return vfCannotRead;
    return link::Checksum(image.data(), static_cast<int>(image.size())) == check ? vfOk : vfBadCheckByte;
}

std::uint16_t LoadVoiceFile(const std::filesystem::path &path, VoiceImageSpan image)
{
    ByteReader file;
    if (!file.Open(path))
        return vfCannotRead;
    std::uint16_t result = ReadVoiceFile(file, image);
    if (!file.Close())
        result = vfCannotRead;
    return result;
}

QString VoiceFileOpenCaption() { return QStringLiteral("Открытие файла голосовых сообщений"); }

QString VoiceFileSaveCaption() { return QStringLiteral("Сохранение файла голосовых сообщений"); }

QString VoiceFileLoadMessage(std::uint16_t result)
{
    switch (result) {
    case vfOk:
        return {};
    case vfBadCheckByte:
        return QStringLiteral("Неизвестный формат файла");
    default:
        return QStringLiteral("Невозможно открыть файл");
    }
}

QString VoiceFileSaveFailedMessage() { return QStringLiteral("Невозможно сохранить файл"); }

QString VoiceFileReplaceQuestion() { return QStringLiteral("Файл уже существует, заменить?"); }

} // namespace zmv
