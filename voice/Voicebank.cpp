#include "voice/Voicebank.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace zmv {
namespace {

// IMA ADPCM step sizes and index adjustments (by the whole 4-bit code).
constexpr std::int16_t kStepSizes[89] = {
    // clang-format off
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
    // clang-format on
};
constexpr std::int8_t kIndexAdjust[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// The encoder runs the standard's steps without a branch: each of the three
// magnitude bits is a subtraction whose sign picks the remainder, and the
// predictor's change is (s >> 3) plus what the bits took from |diff|. The
// step index only ever selects the next step size, so the encoder carries
// the step size and a row of successors instead: for each magnitude the
// next step size and the next row. The chain from one sample to the next is
// then one table read and a few arithmetic steps, which is what bounds the
// encoder's speed.
struct alignas(64) EncoderRow {
    std::int32_t nextStep[8]; // the step size after magnitude m
    std::uint16_t nextRow[8]; // byte offset of the row after magnitude m
};
static_assert(sizeof(EncoderRow) == 64);

struct EncoderTables {
    EncoderRow rows[89];
};

constexpr EncoderTables makeEncoderTables()
{
    EncoderTables tables{};
    for (int index = 0; index < 89; ++index) {
        for (int m = 0; m < 8; ++m) {
            const int next = std::clamp(index + kIndexAdjust[m], 0, 88);
            tables.rows[index].nextStep[m] = kStepSizes[next];
            tables.rows[index].nextRow[m] = static_cast<std::uint16_t>(next * sizeof(EncoderRow));
        }
    }
    return tables;
}

alignas(64) constexpr EncoderTables kEncoder = makeEncoderTables();

// The encoder's state while it runs: the predictor, the step size and the
// row of its step index.
struct EncoderState {
    std::int32_t predictor;
    std::int32_t step;
    const EncoderRow *row;
};

inline EncoderState stateOf(std::int32_t predictor, std::int8_t stepIndex)
{
    const auto index = static_cast<std::uint8_t>(stepIndex);
    return {predictor, kStepSizes[index], &kEncoder.rows[index]};
}

inline std::int8_t stepIndexOf(const EncoderState &state)
{
    return static_cast<std::int8_t>(state.row - kEncoder.rows);
}

// One magnitude bit: takes step from the remainder when it reaches it.
inline std::uint32_t takeStep(std::int32_t &remainder, std::int32_t step)
{
    const std::int32_t rest = remainder - step;
    remainder = rest < 0 ? remainder : rest;
    return rest >= 0;
}

inline std::uint8_t encodeStep(EncoderState &state, std::int32_t sample)
{
    const std::int32_t s = state.step;
    const std::int32_t p = state.predictor;
    const std::int32_t diff = sample - p;
    const bool negative = diff < 0;
    const std::int32_t magnitude = negative ? -diff : diff;
    std::int32_t rest = magnitude;
    const std::uint32_t b4 = takeStep(rest, s);
    const std::uint32_t b2 = takeStep(rest, s >> 1);
    const std::uint32_t b1 = takeStep(rest, s >> 2);
    const std::size_t m = b4 * 4 + b2 * 2 + b1;
    // The change is (s >> 3) plus what the bits took; both signs are ready
    // before the remainder is.
    const std::int32_t taken = magnitude + (s >> 3);
    std::int32_t predicted = negative ? (p - taken) + rest : (p + taken) - rest;
    // Only a clipped signal reaches the limits: a branch that is almost
    // never taken costs nothing on the chain from sample to sample.
    if (static_cast<std::uint32_t>(predicted + 32768) > 65535u) [[unlikely]]
        predicted = predicted < 0 ? -32768 : 32767;
    state.predictor = predicted;
    const EncoderRow &row = *state.row;
    state.step = row.nextStep[m];
    state.row = reinterpret_cast<const EncoderRow *>(reinterpret_cast<const char *>(kEncoder.rows) + row.nextRow[m]);
    return static_cast<std::uint8_t>(m | (negative ? 8u : 0u));
}

inline std::uint8_t encodeStep(std::int32_t &predictor, std::int8_t &stepIndex, std::int16_t sample)
{
    EncoderState state = stateOf(predictor, stepIndex);
    const std::uint8_t code = encodeStep(state, sample);
    predictor = state.predictor;
    stepIndex = stepIndexOf(state);
    return code;
}

// Samples as the caller holds them: 16-bit values, or the little-endian
// bytes of a WAV file.
struct NativeSamples {
    const std::int16_t *p;
    std::int32_t operator[](std::size_t i) const { return p[i]; }
};

struct LittleEndianSamples {
    const std::uint8_t *p;
    std::int32_t operator[](std::size_t i) const
    {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2 * i] | p[2 * i + 1] << 8));
    }
};

// Encodes n samples into packed codes from code position c of out (byte
// c / 2 onward), low nibble first; the bytes from there on are 0 but for a
// low nibble already written when c is odd.
template <typename Samples>
void encodeInto(EncoderState &state, Samples in, std::size_t n, std::uint8_t *out, std::uint32_t c)
{
    std::size_t i = 0;
    out += c / 2;
    if ((c & 1) && n > 0) {
        *out++ |= static_cast<std::uint8_t>(encodeStep(state, in[0]) << 4);
        i = 1;
    }
    for (; n - i >= 2; i += 2) {
        const std::uint8_t low = encodeStep(state, in[i]);
        *out++ = static_cast<std::uint8_t>(low | encodeStep(state, in[i + 1]) << 4);
    }
    if (i < n)
        *out = encodeStep(state, in[i]);
}

std::size_t pageSize()
{
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::uint8_t *pageUp(std::uint8_t *p)
{
    const std::uintptr_t mask = pageSize() - 1;
    return reinterpret_cast<std::uint8_t *>((reinterpret_cast<std::uintptr_t>(p) + mask) & ~mask);
}

std::uint8_t *pageDown(std::uint8_t *p)
{
    const std::uintptr_t mask = pageSize() - 1;
    return reinterpret_cast<std::uint8_t *>(reinterpret_cast<std::uintptr_t>(p) & ~mask);
}

// Sets [lo, hi) to 0, knowing that [hi, limit) is 0 already. Whole pages go
// back to the system (they read as zeros afterwards); the rest is written.
void zeroRange(std::uint8_t *lo, std::uint8_t *hi, std::uint8_t *limit)
{
    std::uint8_t *first = pageUp(lo);
    std::uint8_t *last = std::min(pageUp(hi), pageDown(limit));
    if (first < last && madvise(first, static_cast<std::size_t>(last - first), MADV_DONTNEED) == 0) {
        std::memset(lo, 0, static_cast<std::size_t>(first - lo));
        if (hi > last)
            std::memset(last, 0, static_cast<std::size_t>(hi - last));
    } else if (lo < hi) {
        std::memset(lo, 0, static_cast<std::size_t>(hi - lo));
    }
}

std::size_t roundToPages(std::size_t bytes)
{
    return (bytes + pageSize() - 1) / pageSize() * pageSize();
}

constexpr std::size_t kSlotsBytes = sizeof(VoiceSlot) * kVoiceSlotCount;

// Zero-filled address space whose pages are only backed once written.
void *reserve(std::size_t bytes)
{
    void *p = mmap(nullptr, roundToPages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

std::uint32_t get24(const std::uint8_t *p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16;
}

void put24(std::uint8_t *p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
}

} // namespace

VoiceBank::VoiceBank() : Slots_(static_cast<VoiceSlot *>(reserve(kSlotsBytes)))
{
    try {
        Image_ = static_cast<std::uint8_t *>(reserve(kVoiceImageSize));
    } catch (...) {
        munmap(Slots_, roundToPages(kSlotsBytes));
        throw;
    }
    ClearImage();
    ClearAll();
}

VoiceBank::~VoiceBank()
{
    munmap(Image_, roundToPages(kVoiceImageSize));
    munmap(Slots_, roundToPages(kSlotsBytes));
}

void VoiceBank::ClearImage()
{
    zeroRange(Image_, Image_ + kVoiceImageSize, Image_ + kVoiceImageSize);
    std::memcpy(Image_, kVoiceImageHeader, kVoiceImageHeaderSize);
}

void VoiceBank::EmptySlot(VoiceSlot &slot)
{
    const std::uint32_t bytes = PackedSize(slot.Count);
    zeroRange(slot.Data, slot.Data + bytes, slot.Data + kVoiceSlotDataSize);
    slot.Count = 0;
    PackedBytes_ -= bytes;
}

void VoiceBank::ClearAll()
{
    // Only slots holding codes are written, so empty ones stay unbacked.
    for (int i = 0; i < kVoiceSlotCount; ++i)
        if (Slots_[i].Count != 0)
            EmptySlot(Slots_[i]);
}

void VoiceBank::ClearSlot(std::uint8_t slot)
{
    if (slot >= kVoiceSlotCount)
        return;
    if (Slots_[slot].Count != 0)
        EmptySlot(Slots_[slot]);
    ResetEncoder();
}

void VoiceBank::AppendSample(std::uint8_t slot, std::int16_t sample)
{
    if (Room(slot, 1) == 0)
        return;
    VoiceSlot &s = Slots_[slot];
    const std::uint8_t code = EncodeSample(sample);
    std::uint8_t &byte = s.Data[s.Count / 2];
    byte = (s.Count & 1) ? static_cast<std::uint8_t>(byte | code << 4) : code;
    Appended(s, 1);
}

std::size_t VoiceBank::Room(std::uint8_t slot, std::size_t count) const
{
    if (slot >= kVoiceSlotCount)
        return 0;
    const std::uint32_t c = Slots_[slot].Count;
    // A full slot takes nothing, and neither does a bank whose packed size
    // fills the image's data area when a code needs a new byte: the packed
    // bank always fits the image.
    const std::uint32_t slotRoom = c < VoiceCapacity ? VoiceCapacity - c : 0;
    const std::uint32_t bankRoom = 2 * (kVoiceDataAreaSize - PackedBytes_) + (c & 1);
    return std::min<std::size_t>(count, std::min(slotRoom, bankRoom));
}

void VoiceBank::Appended(VoiceSlot &slot, std::size_t n)
{
    const std::uint32_t c = slot.Count;
    const std::uint32_t newCount = c + static_cast<std::uint32_t>(n);
    PackedBytes_ += PackedSize(newCount) - PackedSize(c);
    slot.Count = newCount;
}

template <class Source>
void VoiceBank::appendEncoded(std::uint8_t slot, Source source, std::size_t count)
{
    const std::size_t n = Room(slot, count);
    if (n == 0)
        return;
    EncoderState state = stateOf(Predictor_, StepIndex_);
    encodeInto(state, source, n, Slots_[slot].Data, Slots_[slot].Count);
    Predictor_ = state.predictor;
    StepIndex_ = stepIndexOf(state);
    Appended(Slots_[slot], n);
}

void VoiceBank::AppendSamples(std::uint8_t slot, const std::int16_t *samples, std::size_t count)
{
    appendEncoded(slot, NativeSamples{samples}, count);
}

void VoiceBank::AppendLittleEndianSamples(std::uint8_t slot, const std::uint8_t *bytes, std::size_t count)
{
    appendEncoded(slot, LittleEndianSamples{bytes}, count);
}

std::uint32_t VoiceBank::FreeSamples() const
{
    return VoiceCapacity - UsedSamples();
}

std::uint32_t VoiceBank::UsedSamples() const
{
    return std::min(2 * PackedBytes_, VoiceCapacity);
}

void VoiceBank::PackImage()
{
    for (int i = kVoiceEventCount; i < kVoiceSlotCount; ++i)
        if (Slots_[i].Count != 0)
            EmptySlot(Slots_[i]);

    std::memcpy(Image_, kVoiceImageHeader, kVoiceImageHeaderSize);
    std::uint32_t running = 0;
    for (int i = 0; i < kVoiceSlotCount; ++i) {
        const VoiceSlot &s = Slots_[i];
        std::uint8_t *entry = Image_ + kVoiceDirectoryOffset + kVoiceDirectoryEntrySize * i;
        put24(entry, running + kVoiceFirstSlotOffset);
        put24(entry + 3, s.Count);
        const std::uint32_t bytes = PackedSize(s.Count);
        std::memcpy(Image_ + kVoiceDataOffset + running, s.Data, bytes);
        running += bytes;
    }
    // The rest of the image may hold anything a transfer left there.
    zeroRange(Image_ + kVoiceDataOffset + running, Image_ + kVoiceImageSize, Image_ + kVoiceImageSize);
}

int VoiceBank::UnpackImage()
{
    ClearAll();
    std::uint32_t total = 0;
    int dropped = 0;
    for (int i = 0; i < kVoiceEventCount; ++i) {
        const std::uint8_t *entry = Image_ + kVoiceDirectoryOffset + kVoiceDirectoryEntrySize * i;
        const std::uint32_t offset = get24(entry);
        const std::uint32_t count = get24(entry + 3);
        if (count == 0)
            continue;
        const std::uint32_t bytes = PackedSize(count);
        if (count > VoiceCapacity || kVoiceDirectoryOffset + offset + bytes > kVoiceImageSize ||
            total + bytes > kVoiceDataAreaSize) {
            ++dropped;
            continue;
        }
        VoiceSlot &s = Slots_[i];
        std::memcpy(s.Data, Image_ + kVoiceDirectoryOffset + offset, bytes);
        if (count & 1)
            s.Data[bytes - 1] &= 0x0F;
        s.Count = count;
        total += bytes;
    }
    PackedBytes_ = total;
    return dropped;
}

void VoiceBank::ResetEncoder()
{
    Predictor_ = 0;
    StepIndex_ = 0;
}

std::uint8_t VoiceBank::EncodeSample(std::int16_t sample)
{
    return encodeStep(Predictor_, StepIndex_, sample);
}

std::uint8_t ImaAdpcmEncode(std::int32_t &predictor, std::int8_t &stepIndex, std::int16_t sample)
{
    // A state from outside is brought into range before it indexes a table.
    predictor = std::clamp<std::int32_t>(predictor, -32768, 32767);
    stepIndex = std::clamp<std::int8_t>(stepIndex, 0, 88);
    return encodeStep(predictor, stepIndex, sample);
}

} // namespace zmv
