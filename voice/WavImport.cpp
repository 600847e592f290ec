/*
 * Checks a WAV file read through a ByteReader and encodes its 16-bit samples into one slot of a
 * VoiceBank. ImportWav reads the 16-byte RIFF head and the format chunk, then searches byte by
 * byte for "data". Every byte it consumes is subtracted from a budget taken from the RIFF size.
 * Only after that does it clear the slot, cap both the budget and the data size at twice the
 * bank's free samples, and pass control to importSamples, which streams the samples into the bank
 * block by block. ImportWavFile opens a path first, and WavMessageText and WavMessageCaption turn
 * the outcome into message box strings.
 */
#include "voice/WavImport.h"

#include "link/LinkFrame.h"

#include <algorithm>
#include <cstring>

namespace zmv {
namespace {

using link::Get16;
using link::Get32;

// The format chunk is read into a stack buffer of this size, so any larger declared size is
// refused as WrongFormat.
constexpr std::uint32_t kMaxFormatSize = 100;

// Reads 2-byte samples while both budgets allow, in blocks, and encodes them
// straight from the file's bytes.
void importSamples(VoiceBank &bank, std::uint8_t slot, ByteReader &file, std::uint32_t riffBudget,
                   std::uint32_t dataSize)
{
    // Each block holds 8192 samples, so the stack buffer is 16384 bytes.
    constexpr std::uint32_t kBlockSamples = 8192;
    std::uint8_t bytes[2 * kBlockSamples];
    // For example, a budget of 1000 and a data size of 1200 give 500 samples. With an odd byte
    // count, the last byte is dropped.
    std::uint32_t remaining = std::min(riffBudget, dataSize) / 2;
    while (remaining > 0) {
        const std::uint32_t wanted = std::min(remaining, kBlockSamples);
        // A short read is halved, so a dangling odd byte is never appended, and the loop then
        // stops.
        const std::uint32_t got = static_cast<std::uint32_t>(file.Read(bytes, 2 * wanted)) / 2;
        bank.AppendLittleEndianSamples(slot, bytes, got);
        remaining -= got;
        if (got < wanted)
            break;
    }
}

} // namespace

WavImportResult ImportWav(VoiceBank &bank, std::uint8_t slot, ByteReader &file)
{
    WavImportResult result;
    // The lambda returns a copy of result, so a refusal that comes after the slot is cleared still
    // reports SlotChanged as true.
    const auto refuse = [&result](WavMessage message) {
        result.Message = message;
        return result;
    };

    std::uint8_t head[16];
    if (file.Read(head, sizeof head) < sizeof head)
        return refuse(WavMessage::ReadError);
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVEfmt ", 8) != 0)
        return refuse(WavMessage::WrongFormat);

    // The byte budget: what the RIFF size leaves after the bytes consumed.
    std::uint32_t budget = Get32(head + 4) - 8;
    // Example: a RIFF size of 1036 leaves 1028. The format size word, a 16-byte format, "data" and
    // its size then leave 1000.
    std::uint8_t word[4];
    if (budget < 4 || file.Read(word, 4) < 4)
        return refuse(WavMessage::WrongFormat);
    const std::uint32_t formatSize = Get32(word);
    if (formatSize < 16)
        return refuse(WavMessage::WrongFormat);
    budget -= 4;
    std::uint8_t format[kMaxFormatSize];
    if (budget < formatSize || formatSize > kMaxFormatSize || file.Read(format, formatSize) < formatSize)
        return refuse(WavMessage::WrongFormat);
    // The fields, in order, are format tag 1 (PCM), 1 channel, 8000 samples per second, 16000
    // bytes per second, block align 2 and 16 bits per sample.
    if (Get16(format) != 1 || Get16(format + 2) != 1 || Get32(format + 4) != 8000 || Get32(format + 8) != 16000 ||
        Get16(format + 12) != 2 || Get16(format + 14) != 16)
        return refuse(WavMessage::NotPcm8000Mono);

    // The first "data" after the format chunk, wherever it stands.
    budget -= formatSize;
    if (budget < 4 || file.Read(word, 4) < 4)
        return refuse(WavMessage::WrongFormat);
    budget -= 4;
    // The four-byte window slides one byte at a time, so chunks between the format and "data" are
    // skipped without being parsed. Each byte costs one unit of budget, and an exhausted budget
    // ends the search.
    while (std::memcmp(word, "data", 4) != 0) {
        std::memmove(word, word + 1, 3);
        if (budget == 0 || file.Read(word + 3, 1) < 1)
            return refuse(WavMessage::WrongFormat);
        --budget;
    }
    if (budget < 4 || file.Read(word, 4) < 4)
        return refuse(WavMessage::WrongFormat);
    std::uint32_t dataSize = Get32(word);
    budget -= 4;

    bank.ClearSlot(slot);
    result.SlotChanged = true;
    const std::uint32_t free = bank.FreeSamples();
    if (free == 0)
        return refuse(WavMessage::MemoryFull);
    // 2 x free stays far below 2^32.
    if (budget > 2 * free)
        budget = 2 * free;
    // The data size is cut to what fits, and the result still imports the samples while reporting
    // Truncated.
    if (dataSize > 2 * free) {
        result.Message = WavMessage::Truncated;
        dataSize = 2 * free;
    }
    bank.ClearSlot(slot);
    importSamples(bank, slot, file, budget, dataSize);
    // The slot's count is read only for an index below kVoiceSlotCount; otherwise Samples stays 0.
    result.Samples = slot < kVoiceSlotCount ? bank.Slot(slot).Count : 0;
    return result;
}

WavImportResult ImportWavFile(VoiceBank &bank, std::uint8_t slot, const std::filesystem::path &path)
{
    ByteReader file;
    if (!file.Open(path)) {
        WavImportResult result;
        result.Message = WavMessage::CannotOpen;
        return result;
    }
    return ImportWav(bank, slot, file);
}

QString WavMessageText(WavMessage message)
{
    switch (message) {
    case WavMessage::None: return {};
    case WavMessage::CannotOpen: return QStringLiteral("Невозможно открыть файл");
    case WavMessage::ReadError: return QStringLiteral("Ошибка при открытии файла");
    case WavMessage::WrongFormat: return QStringLiteral("Неверный формат файла");
    case WavMessage::NotPcm8000Mono:
        return QStringLiteral(
            "Неверный формат файла.\nИспользуйте только WAV файл формата: PCM 8000 кГц; 16 бит; Моно.");
    case WavMessage::MemoryFull:
        return QStringLiteral("Загрузка звукового фрагмента невозможна.\nИспользовано 100% памяти.");
    case WavMessage::Truncated:
        return QStringLiteral(
            "Продолжительность звукового фрагмента превышает допустимое значение.\nФрагмент будет урезан.");
    }
    return {};
}

QString WavMessageCaption(WavMessage message)
{
    switch (message) {
    case WavMessage::None: return {};
    case WavMessage::MemoryFull:
    case WavMessage::Truncated: return QStringLiteral("Загрузка звукового фрагмента");
    // This covers CannotOpen, ReadError, WrongFormat and NotPcm8000Mono.
    default: return QStringLiteral("Открытие файла");
    }
}

} // namespace zmv
