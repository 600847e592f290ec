#pragma once

// The voice bank of the voice programmer: one slot of 4-bit IMA ADPCM codes
// per spoken event of the controller, the encoder that fills them, and the
// 1 MiB voice-memory image the bank packs into and unpacks from.
//
// Memory: the 250 slots keep their fixed layout (a count and 1 MiB of packed
// codes each, 262,145,000 bytes in all), but the block is only reserved
// address space. Pages become resident when codes are written to them and go
// back to the system when a slot is cleared, so the process holds about as
// much memory as there are codes. The image buffer is handled the same way.
// Nothing is allocated after construction.

#include <cstddef>
#include <cstdint>

namespace zmv {

// Codes that fit the data area of the voice-memory image, two per byte.
constexpr std::uint32_t VoiceCapacity = 2094136;
constexpr int kVoiceSlotCount = 250;
// Slots 0..97 carry the events of the main window; the rest stay empty.
constexpr int kVoiceEventCount = 98;
constexpr std::uint32_t kVoiceSlotDataSize = 1048576;

// VoiceMemoryImage: header, directory of 250 entries, codes back to back.
constexpr std::uint32_t kVoiceImageSize = 1048576;
constexpr std::uint32_t kVoiceImageHeaderSize = 8;
constexpr std::uint32_t kVoiceDirectoryOffset = 8;
constexpr std::uint32_t kVoiceDirectoryEntrySize = 6;
constexpr std::uint32_t kVoiceDataOffset = 1508;
constexpr std::uint32_t kVoiceDataAreaSize = kVoiceImageSize - kVoiceDataOffset; // 1,047,068
// Directory offsets count from the start of the directory.
constexpr std::uint32_t kVoiceFirstSlotOffset = kVoiceDataOffset - kVoiceDirectoryOffset; // 1500
constexpr char kVoiceImageHeader[kVoiceImageHeaderSize] = {'v', '.', '0', '1', '.', '0', '0', '\0'};

static_assert(VoiceCapacity == 2 * kVoiceDataAreaSize);

// Code k of a slot lies in byte k / 2, low nibble first. Bytes beyond the
// packed size, and the spare high nibble after an odd count, are 0.
struct VoiceSlot {
    std::uint32_t Count;
    std::uint8_t Data[kVoiceSlotDataSize];
};
static_assert(sizeof(VoiceSlot) == 1048580);

// One IMA ADPCM encoder step on the given state (predictor -32768..32767,
// step index 0..88; a state outside is clamped first); returns the code
// 0..15. The bank's encoder runs the same step on its own state.
std::uint8_t ImaAdpcmEncode(std::int32_t &predictor, std::int8_t &stepIndex, std::int16_t sample);

// Packed size of a slot in bytes.
constexpr std::uint32_t PackedSize(std::uint32_t count)
{
    return count / 2 + (count & 1);
}

class VoiceBank {
public:
    // Throws std::bad_alloc when the address space cannot be reserved.
    VoiceBank();
    ~VoiceBank();
    VoiceBank(const VoiceBank &) = delete;
    VoiceBank &operator=(const VoiceBank &) = delete;

    // The image buffer: the working area that packing fills and that device
    // transfers read or fill (kVoiceImageSize bytes).
    std::uint8_t *Image() { return Image_; }
    const std::uint8_t *Image() const { return Image_; }

    // All 250 slots, for reading. Slot numbers from 250 up name no slot: the
    // operations below ignore them.
    const VoiceSlot *Slots() const { return Slots_; }
    const VoiceSlot &Slot(int slot) const { return Slots_[slot]; }

    std::int32_t Predictor() const { return Predictor_; }
    std::int8_t StepIndex() const { return StepIndex_; }

    // Image all zero but for the header.
    void ClearImage();
    // Every slot empty; the encoder state is kept.
    void ClearAll();
    // One slot empty, then the encoder reset.
    void ClearSlot(std::uint8_t slot);
    // Encodes the sample and appends its code. A full slot (VoiceCapacity
    // codes) takes nothing and leaves the encoder as it was; so does a bank
    // whose packed size fills the image's data area, when the code would
    // need a new byte (an import never gets there: it takes at most the free
    // codes).
    void AppendSample(std::uint8_t slot, std::int16_t sample);
    // AppendSample for each sample in turn.
    void AppendSamples(std::uint8_t slot, const std::int16_t *samples, std::size_t count);
    // The same from count samples as a WAV file holds them: 2 bytes each,
    // little-endian.
    void AppendLittleEndianSamples(std::uint8_t slot, const std::uint8_t *bytes, std::size_t count);
    // Free and used capacity of the whole bank in codes, each slot counted at
    // its packed size (an odd count takes one code more); they add up to
    // VoiceCapacity.
    std::uint32_t FreeSamples() const;
    std::uint32_t UsedSamples() const;

    // Bank to image. Slots 98..249 are emptied in the bank itself.
    void PackImage();
    // Image to bank, slots 0..97 from their directory entries, the rest
    // empty; the header is not examined and the encoder state is kept. An
    // entry outside the image's limits (count above VoiceCapacity, codes past
    // the end of the image, or more codes in all than the data area holds,
    // counted in slot order) leaves its slot empty. Returns the number of
    // entries dropped that way. A spare high nibble after an odd count is
    // cleared.
    int UnpackImage();

    void ResetEncoder();
    // One IMA ADPCM encoder step; returns the code 0..15.
    std::uint8_t EncodeSample(std::int16_t sample);

private:
    void EmptySlot(VoiceSlot &slot);
    // How many of count codes the slot takes now.
    std::size_t Room(std::uint8_t slot, std::size_t count) const;
    // Encodes up to `count` samples from `source` into a slot, as far as it has room.
    template <class Source>
    void appendEncoded(std::uint8_t slot, Source source, std::size_t count);
    void Appended(VoiceSlot &slot, std::size_t n);

    VoiceSlot *Slots_;
    std::uint8_t *Image_;
    std::int32_t Predictor_ = 0;
    std::int8_t StepIndex_ = 0;
    // Packed size of all slots in bytes; never above kVoiceDataAreaSize.
    std::uint32_t PackedBytes_ = 0;
};

} // namespace zmv
