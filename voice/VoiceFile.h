#pragma once

// The voice file ".vce": the text header "[VoiceMessage H.01.00]", a 1 MiB
// voice-memory image and the negated-XOR check byte over the image.

#include "platform/FileIo.h"
#include "voice/Voicebank.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <span>

namespace zmv {

constexpr char kVoiceFileHeader[] = "[VoiceMessage H.01.00]";
constexpr std::uint32_t kVoiceFileHeaderSize = 22;
constexpr std::uint32_t kVoiceFileSize = kVoiceFileHeaderSize + kVoiceImageSize + 1; // 1,048,599
static_assert(sizeof(kVoiceFileHeader) == kVoiceFileHeaderSize + 1);

using VoiceImageSpan = std::span<std::uint8_t, kVoiceImageSize>;
using ConstVoiceImageSpan = std::span<const std::uint8_t, kVoiceImageSize>;

// Results of the reader.
enum : std::uint16_t {
    vfOk = 0,
    vfCannotRead = 1, // cannot open or read, header not recognised, file cut short
    vfBadCheckByte = 2,
};

// Writes header, image and check byte to a new file beside `path` and then
// renames it over `path`, so that a failure at any step leaves an existing
// file as it was (and no new file behind). An existing file's permissions
// carry over; a symbolic link is followed. 0 written, 1 failed.
std::uint16_t SaveVoiceFile(const std::filesystem::path &path, ConstVoiceImageSpan image);

// Reads a voice file into `image`: 0 loaded, vfCannotRead, vfBadCheckByte.
// Bytes after the check byte are ignored. After a failure the image holds
// whatever was read.
std::uint16_t LoadVoiceFile(const std::filesystem::path &path, VoiceImageSpan image);
// The same on an open reader (not closed here).
std::uint16_t ReadVoiceFile(ByteReader &file, VoiceImageSpan image);

// Message boxes of the voice-file actions (default texts; a warning icon and
// an OK button, the replace question Yes and No).
QString VoiceFileOpenCaption();        // "Открытие файла голосовых сообщений"
QString VoiceFileSaveCaption();        // "Сохранение файла голосовых сообщений"
QString VoiceFileLoadMessage(std::uint16_t result); // for results 1 and 2; empty for 0
QString VoiceFileSaveFailedMessage();  // "Невозможно сохранить файл"
QString VoiceFileReplaceQuestion();    // "Файл уже существует, заменить?"

} // namespace zmv
