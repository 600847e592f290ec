#pragma once

// Properties the WAV import and the voice-image readers must keep for any
// input whatever; shared by the fuzz targets and the mutation tests. Each
// check returns an empty string, or what went wrong.

#include "voice/VoiceFile.h"
#include "voice/Voicebank.h"
#include "voice/WavImport.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

namespace zmv::fuzz {

// Counts and data of every slot within the bank's rules.
inline std::string CheckBankRules(const VoiceBank &bank)
{
    std::uint64_t total = 0;
    for (int i = 0; i < kVoiceSlotCount; ++i) {
        const VoiceSlot &s = bank.Slot(i);
        if (s.Count > VoiceCapacity)
            return "slot " + std::to_string(i) + " above the capacity";
        const std::uint32_t bytes = PackedSize(s.Count);
        total += bytes;
        if ((s.Count & 1) && (s.Data[bytes - 1] & 0xF0) != 0)
            return "spare nibble of slot " + std::to_string(i) + " not clear";
        for (std::uint32_t k = bytes; k < std::min(bytes + 16, kVoiceSlotDataSize); ++k)
            if (s.Data[k] != 0)
                return "byte beyond the codes of slot " + std::to_string(i) + " not clear";
    }
    if (total > kVoiceDataAreaSize)
        return "packed bank larger than the data area";
    if (bank.UsedSamples() != 2 * total || bank.UsedSamples() + bank.FreeSamples() != VoiceCapacity)
        return "used and free do not match the slots";
    return {};
}

// One WAV import of `input` into `slot`.
inline std::string CheckWavImport(VoiceBank &bank, std::uint8_t slot, std::span<const std::uint8_t> input)
{
    const std::uint32_t before = bank.Slot(slot).Count;
    ByteReader reader(input);
    const WavImportResult result = ImportWav(bank, slot, reader);
    const std::uint32_t after = bank.Slot(slot).Count;
    const bool changes = result.Message == WavMessage::None || result.Message == WavMessage::Truncated ||
                         result.Message == WavMessage::MemoryFull;
    if (result.SlotChanged != changes)
        return "message and slot change disagree";
    if (!result.SlotChanged && after != before)
        return "refused file changed the slot";
    if (result.SlotChanged && after != result.Samples)
        return "sample count wrong";
    if (result.SlotChanged && static_cast<std::uint64_t>(after) * 2 > input.size())
        return "more samples than the file holds";
    if (bank.Predictor() < -32768 || bank.Predictor() > 32767 || bank.StepIndex() < 0 || bank.StepIndex() > 88)
        return "encoder state out of range";
    return CheckBankRules(bank);
}

// A voice file on the reader, and `input` taken as the start of an image
// (the rest zero) unpacked into the bank: the bank stays within its rules,
// and packing it and unpacking again changes nothing.
inline std::string CheckVoiceImage(VoiceBank &bank, std::span<const std::uint8_t> input)
{
    ByteReader reader(input);
    const std::uint16_t result = ReadVoiceFile(reader, VoiceImageSpan(bank.Image(), kVoiceImageSize));
    if (result > vfBadCheckByte)
        return "reader result out of range";
    if (result != vfCannotRead && input.size() < kVoiceFileSize)
        return "short file accepted";

    bank.ClearImage();
    std::memcpy(bank.Image(), input.data(), std::min<std::size_t>(input.size(), kVoiceImageSize));
    bank.UnpackImage();
    std::string fault = CheckBankRules(bank);
    if (!fault.empty())
        return fault;
    for (int i = kVoiceEventCount; i < kVoiceSlotCount; ++i)
        if (bank.Slot(i).Count != 0)
            return "slot beyond the events filled";

    std::uint32_t counts[kVoiceEventCount];
    for (int i = 0; i < kVoiceEventCount; ++i)
        counts[i] = bank.Slot(i).Count;
    bank.PackImage();
    if (bank.UnpackImage() != 0)
        return "packed image not accepted";
    for (int i = 0; i < kVoiceEventCount; ++i)
        if (bank.Slot(i).Count != counts[i])
            return "pack and unpack changed slot " + std::to_string(i);
    return CheckBankRules(bank);
}

} // namespace zmv::fuzz
