/*
 * Saves and loads the voice-memory image as a file made of a header, the image, and one check byte
 * that link::Checksum computes over the image alone. ReadVoiceFile compares the header byte for
 * byte, reads straight into the caller's span, then compares the stored check byte with a fresh
 * checksum. LoadVoiceFile opens and closes the ByteReader around it, and the remaining functions
 * give the texts the caller shows for these results.
 */
#include "voice/VoiceFile.h"

#include "link/LinkFrame.h"

#include <cstring>

namespace zmv {

std::uint16_t SaveVoiceFile(const std::filesystem::path &path, ConstVoiceImageSpan image)
{
    const std::uint8_t check = link::Checksum(image.data(), static_cast<int>(image.size()));
    // The header span takes kVoiceFileHeaderSize bytes, so the string's terminating zero is never
    // written, as the static_assert in the header requires.
    const bool written = WriteFileReplacing(path, {std::span(reinterpret_cast<const std::uint8_t *>(kVoiceFileHeader),
                                                             kVoiceFileHeaderSize),
                                                   image, std::span(&check, 1)});
    return written ? 0 : 1;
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
    // A failed close overrides any earlier result, even vfBadCheckByte, so the caller then sees
    // vfCannotRead.
    if (!file.Close())
        result = vfCannotRead;
    return result;
}

QString VoiceFileOpenCaption()
{
    return QStringLiteral("Открытие файла голосовых сообщений");
}

QString VoiceFileSaveCaption()
{
    return QStringLiteral("Сохранение файла голосовых сообщений");
}

QString VoiceFileLoadMessage(std::uint16_t result)
{
    switch (result) {
    case vfOk: return {};
    case vfBadCheckByte: return QStringLiteral("Неизвестный формат файла");
    // Every result other than 0 and 2, including vfCannotRead and any unknown value, gets the
    // cannot-open text.
    default: return QStringLiteral("Невозможно открыть файл");
    }
}

QString VoiceFileSaveFailedMessage()
{
    return QStringLiteral("Невозможно сохранить файл");
}

QString VoiceFileReplaceQuestion()
{
    return QStringLiteral("Файл уже существует, заменить?");
}

} // namespace zmv
