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
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
constexpr std::int8_t kIndexAdjust[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// The encoder step tabulated per step index. With step s, the three
// magnitude bits test the remainder of |diff| against s, s >> 1 and s >> 2 in
// turn; that finds the largest magnitude m whose sum of taken steps t(m) is
// at most |diff|, and as t rises strictly with m, m is simply the number of
// t(1)..t(7) that |diff| reaches. These compares are independent of each
// other, which shortens the chain from one sample to the next.
struct EncoderRow {
    std::int32_t threshold[8]; // t(m); [0] unused
    std::int32_t delta[8];     // (s >> 3) + t(m): the predictor's change
};
static_assert(sizeof(EncoderRow) == 64);

struct EncoderTables {
    EncoderRow rows[89];
    std::int8_t next[89][8]; // the step index after magnitude m
};

constexpr EncoderTables makeEncoderTables()
{
    EncoderTables tables{};
    for (int index = 0; index < 89; ++index) {
        const std::int32_t s = kStepSizes[index];
        for (int m = 0; m < 8; ++m) {
            const std::int32_t t = ((m & 4) ? s : 0) + ((m & 2) ? s >> 1 : 0) + ((m & 1) ? s >> 2 : 0);
            tables.rows[index].threshold[m] = t;
            tables.rows[index].delta[m] = (s >> 3) + t;
            tables.next[index][m] = static_cast<std::int8_t>(std::clamp(index + kIndexAdjust[m], 0, 88));
        }
    }
    return tables;
}

alignas(64) constexpr EncoderTables kEncoder = makeEncoderTables();

inline std::uint8_t encodeStep(std::int32_t &predictor, std::int8_t &stepIndex, std::int16_t sample)
{
    const std::size_t index = static_cast<std::uint8_t>(stepIndex);
    const EncoderRow &row = kEncoder.rows[index];
    std::int32_t diff = sample - predictor;
    const std::int32_t sign = diff >> 31; // 0 or -1
    diff = (diff ^ sign) - sign;
    const int m = ((diff >= row.threshold[1]) + (diff >= row.threshold[2])) +
                  ((diff >= row.threshold[3]) + (diff >= row.threshold[4])) +
                  ((diff >= row.threshold[5]) + (diff >= row.threshold[6]) + (diff >= row.threshold[7]));
    predictor = std::clamp<std::int32_t>(predictor + ((row.delta[m] ^ sign) - sign), -32768, 32767);
    stepIndex = kEncoder.next[index][m];
    return static_cast<std::uint8_t>(m | (sign & 8));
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

std::size_t roundToPages(std::size_t bytes) { return (bytes + pageSize() - 1) / pageSize() * pageSize(); }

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

VoiceBank::VoiceBank()
    : Slots_(static_cast<VoiceSlot *>(reserve(kSlotsBytes)))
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

void VoiceBank::AppendSample(std::uint8_t slot, std::int16_t sample) { AppendSamples(slot, &sample, 1); }

void VoiceBank::AppendSamples(std::uint8_t slot, const std::int16_t *samples, std::size_t count)
{
    if (slot >= kVoiceSlotCount || count == 0)
        return;
    VoiceSlot &s = Slots_[slot];
    std::uint32_t c = s.Count;
    // A full slot takes nothing, and neither does a bank whose packed size
    // fills the image's data area when a code needs a new byte: the packed
    // bank always fits the image.
    const std::uint32_t slotRoom = c < VoiceCapacity ? VoiceCapacity - c : 0;
    const std::uint32_t bankRoom = 2 * (kVoiceDataAreaSize - PackedBytes_) + (c & 1);
    std::size_t n = std::min<std::size_t>(count, std::min(slotRoom, bankRoom));
    if (n == 0)
        return;

    std::int32_t predictor = Predictor_;
    std::int8_t stepIndex = StepIndex_;
    std::uint8_t *out = s.Data + c / 2;
    const std::int16_t *in = samples;
    const std::int16_t *end = samples + n;
    if (c & 1)
        *out++ |= static_cast<std::uint8_t>(encodeStep(predictor, stepIndex, *in++) << 4);
    for (; end - in >= 2; in += 2) {
        const std::uint8_t low = encodeStep(predictor, stepIndex, in[0]);
        *out++ = static_cast<std::uint8_t>(low | encodeStep(predictor, stepIndex, in[1]) << 4);
    }
    if (in != end)
        *out = encodeStep(predictor, stepIndex, *in);

    const std::uint32_t newCount = c + static_cast<std::uint32_t>(n);
    PackedBytes_ += PackedSize(newCount) - PackedSize(c);
    s.Count = newCount;
    Predictor_ = predictor;
    StepIndex_ = stepIndex;
}

std::uint32_t VoiceBank::FreeSamples() const { return VoiceCapacity - UsedSamples(); }

std::uint32_t VoiceBank::UsedSamples() const { return std::min(2 * PackedBytes_, VoiceCapacity); }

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

std::uint8_t VoiceBank::EncodeSample(std::int16_t sample) { return encodeStep(Predictor_, StepIndex_, sample); }

std::uint8_t ImaAdpcmEncode(std::int32_t &predictor, std::int8_t &stepIndex, std::int16_t sample)
{
    // A state from outside is brought into range before it indexes a table.
    predictor = std::clamp<std::int32_t>(predictor, -32768, 32767);
    stepIndex = std::clamp<std::int8_t>(stepIndex, 0, 88);
    return encodeStep(predictor, stepIndex, sample);
}

} // namespace zmv
