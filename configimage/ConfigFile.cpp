/*
 * Converts between area 1 of a configuration image and a ".cnt" file. SaveConfigFile assembles the
 * whole file in one zeroed buffer (fixed header, version text taken from the image, area 1 with
 * the password cleared, a trailing check byte over area 1 only) and passes it to
 * WriteFileReplacing. LoadConfigFile checks header, block and check byte in that order, and copies
 * into the image only after every check and the close have succeeded.
 */
#include "configimage/ConfigFile.h"

#include "platform/FileIo.h"
#include "link/LinkFrame.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace zmv::config {

int SaveConfigFile(const ZMVConfigImage &image, const QString &fileName)
{
    QByteArray file(kConfigFileSize, '\0');
    auto *out = reinterpret_cast<std::uint8_t *>(file.data());
    std::memcpy(out, kConfigHeaderFixed, kConfigHeaderFixedSize);
    std::memcpy(out + kConfigHeaderFixedSize, image.data() + kVersionTextOffset, kVersionTextSize);
    out[kConfigHeaderSize - 1] = ']';

    std::uint8_t *block = out + kConfigHeaderSize;
    std::memcpy(block, image.data() + kMainConfigOffset, kMainConfigSize);
    // Cleared after the copy and before the check byte is computed, so the stored check byte
    // matches the zeroed bytes the reader will see.
    std::memset(block + kSysPassword, 0, kSysPasswordSize); // the password never goes into a file
    out[kConfigFileSize - 1] = link::Checksum(block, kMainConfigSize);

    return WriteFileReplacing(fileName, file) ? cfOk : cfCannotOpen;
}

int LoadConfigFile(ZMVConfigImage &image, const QString &fileName)
{
    ByteReader file;
    if (!file.Open(fileName))
        return cfCannotOpen;

    std::array<std::uint8_t, kConfigHeaderSize> header{};
    // A negative count is a read error and gives 1; a smaller count means the file ended early.
    const int headerRead = file.ReadChecked(header.data(), kConfigHeaderSize);
    if (headerRead < 0)
        return cfCannotOpen;
    std::array<std::uint8_t, kConfigHeaderSize> expected{};
    std::memcpy(expected.data(), kConfigHeaderFixed, kConfigHeaderFixedSize);
    std::memcpy(expected.data() + kConfigHeaderFixedSize, kConfigVersion, kVersionTextSize);
    expected[kConfigHeaderSize - 1] = ']';
    // A short header or a mismatch in the 29 fixed bytes means not a configuration file; a file
    // whose fixed part matches but whose version text or closing bracket differs gets 3 instead.
    if (headerRead < kConfigHeaderSize || std::memcmp(header.data(), expected.data(), kConfigHeaderFixedSize) != 0)
        return cfUnknownFormat;
    if (header != expected)
        return cfWrongVersion;

    std::array<std::uint8_t, kMainConfigSize> block;
    const int blockRead = file.ReadChecked(block.data(), kMainConfigSize);
    if (blockRead < 0)
        return cfCannotOpen;
    if (blockRead < kMainConfigSize)
        return cfUnknownFormat;
    std::uint8_t check = 0;
    const int checkRead = file.ReadChecked(&check, 1);
    if (checkRead < 0)
        return cfCannotOpen;
    if (checkRead < 1 || check != link::Checksum(block.data(), kMainConfigSize))
        return cfUnknownFormat;
    // Bytes after the check byte are not read; a failing close still rejects a file that passed
    // every check.
    if (!file.Close())
        return cfCannotOpen;

    std::memcpy(image.data() + kMainConfigOffset, block.data(), kMainConfigSize);
    return cfOk;
}

} // namespace zmv::config
