/*
 * Tests how VoiceBank packs its slots into the fixed-size image and unpacks them again. As the
 * helpers read it, the image starts with an 8-byte header, followed by 250 six-byte directory
 * entries, each a 24-bit little-endian offset and a 24-bit sample count. Offsets count from byte
 * 8, so the codes begin at image byte 1508, offset 1500. The tests check the empty layout, slots
 * placed back to back, slots beyond the events being dropped, an exact round trip, and UnpackImage
 * rejecting entries outside the limits. After each unpack, expectBankWithinLimits checks the rules
 * every slot must keep.
 */
#include "voice/Voicebank.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace zmv;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Entry {
    std::uint32_t offset, count;
};

Entry entry(const VoiceBank &bank, int i)
{
    // Entry i starts at byte 8+6i, so entry 249 ends at byte 1508, where the codes begin.
    const std::uint8_t *p = bank.Image() + 8 + 6 * i;
    // The bytes are read little-endian: DC 05 00 gives 1500.
    return {static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16),
            static_cast<std::uint32_t>(p[3] | p[4] << 8 | p[5] << 16)};
}

void setEntry(VoiceBank &bank, int i, std::uint32_t offset, std::uint32_t count)
{
    // Entries are written raw, with nothing checked, so tests can plant entries that UnpackImage
    // must reject. Only the low 24 bits of each value are kept.
    std::uint8_t *p = bank.Image() + 8 + 6 * i;
    for (int b = 0; b < 3; ++b) {
        p[b] = static_cast<std::uint8_t>(offset >> (8 * b));
        p[3 + b] = static_cast<std::uint8_t>(count >> (8 * b));
    }
}

Bytes imageBytes(const VoiceBank &bank, std::uint32_t from, std::uint32_t to)
{
    return {bank.Image() + from, bank.Image() + to};
}

Bytes slotCodes(const VoiceBank &bank, int slot)
{
    const VoiceSlot &s = bank.Slot(slot);
    // Codes take two per byte, so PackedSize(5) is 3 bytes.
    return {s.Data, s.Data + PackedSize(s.Count)};
}

void fill(VoiceBank &bank, int slot, std::uint32_t count, std::mt19937 &random)
{
    bank.ClearSlot(static_cast<std::uint8_t>(slot));
    std::vector<std::int16_t> samples(count);
    // This is a xorshift generator, and the OR with 1 keeps its state nonzero, because a zero
    // state would give zeros forever.
    std::uint32_t x = random() | 1;
    for (auto &s : samples) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s = static_cast<std::int16_t>(x);
    }
    bank.AppendSamples(static_cast<std::uint8_t>(slot), samples.data(), samples.size());
}

// Every slot within the rules: total packed size within the data area, bytes
// beyond each packed size (and a spare nibble) zero.
void expectBankWithinLimits(const VoiceBank &bank)
{
    // The total is counted in packed bytes. The scan after each slot checks up to 64 bytes past
    // its codes, capped at the slot's data size.
    std::uint64_t total = 0;
    for (int i = 0; i < kVoiceSlotCount; ++i) {
        const VoiceSlot &s = bank.Slot(i);
        ASSERT_LE(s.Count, VoiceCapacity) << i;
        if (i >= kVoiceEventCount) {
            ASSERT_EQ(s.Count, 0u) << i;
        }
        const std::uint32_t bytes = PackedSize(s.Count);
        total += bytes;
        if (s.Count & 1) {
            ASSERT_EQ(s.Data[bytes - 1] & 0xF0, 0) << i;
        }
        for (std::uint32_t k = bytes; k < std::min(bytes + 64, kVoiceSlotDataSize); ++k)
            ASSERT_EQ(s.Data[k], 0) << i;
    }
    ASSERT_LE(total, kVoiceDataAreaSize);
    // Used samples are two per packed byte, so an odd count is charged one spare: 5 samples count
    // as 6.
    EXPECT_EQ(bank.UsedSamples(), 2 * total);
}

} // namespace

TEST(VoiceImage, EmptyBankPacksToHeaderAndEmptyDirectory)
{
    VoiceBank bank;
    // The image is filled with junk first, to show that packing rewrites all of it and not only
    // the entries.
    std::memset(bank.Image(), 0xA5, kVoiceImageSize); // a transfer's leftovers
    bank.PackImage();
    EXPECT_EQ(imageBytes(bank, 0, 8), (Bytes{'v', '.', '0', '1', '.', '0', '0', 0}));
    // Each empty entry holds offset 1500 (DC 05 00) and count 0.
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ(imageBytes(bank, 8 + 6 * i, 14 + 6 * i), (Bytes{0xDC, 0x05, 0x00, 0x00, 0x00, 0x00})) << i;
    EXPECT_EQ(imageBytes(bank, 1508, kVoiceImageSize), Bytes(kVoiceImageSize - 1508, 0));

    // ClearImage restores the header and zeroes everything after it.
    bank.ClearImage();
    EXPECT_EQ(imageBytes(bank, 0, 8), (Bytes{'v', '.', '0', '1', '.', '0', '0', 0}));
    EXPECT_EQ(imageBytes(bank, 8, kVoiceImageSize), Bytes(kVoiceImageSize - 8, 0));
}

TEST(VoiceImage, SlotsLieBackToBackInSlotOrder)
{
    VoiceBank bank;
    for (std::int16_t s : {0, 1000, 1000, 1000, -1000})
        bank.AppendSample(0, s);
    bank.ClearSlot(2);
    for (std::int16_t s : {0, 1000, 1000, 1000})
        bank.AppendSample(2, s);
    bank.PackImage();

    // Slot 0's 5 samples take 3 bytes, offsets 1500 to 1502. Empty slot 1 gets the next offset,
    // 1503, with count 0. Slot 2's 4 samples take 2 bytes, so every later entry points at 1505.
    EXPECT_EQ(entry(bank, 0).offset, 1500u);
    EXPECT_EQ(entry(bank, 0).count, 5u);
    EXPECT_EQ(entry(bank, 1).offset, 1503u);
    EXPECT_EQ(entry(bank, 1).count, 0u);
    EXPECT_EQ(entry(bank, 2).offset, 1503u);
    EXPECT_EQ(entry(bank, 2).count, 4u);
    for (int i = 3; i < 250; ++i) {
        ASSERT_EQ(entry(bank, i).offset, 1505u) << i;
        ASSERT_EQ(entry(bank, i).count, 0u) << i;
    }
    // Image bytes 1508 to 1513 are offsets 1500 to 1505: slot 0's three bytes, slot 2's two, then
    // the zero free byte. The upper nibble of the third byte stays zero because slot 0's count is
    // odd.
    EXPECT_EQ(imageBytes(bank, 1508, 1514), (Bytes{0x70, 0x77, 0x0F, 0x70, 0x77, 0x00}));
}

TEST(VoiceImage, PackingEmptiesSlotsBeyondTheEvents)
{
    VoiceBank bank;
    bank.AppendSample(120, 5000);
    bank.AppendSample(97, 5000);
    bank.PackImage();
    // Packing empties slot 120 in the bank itself, not only in the image. Slot 97 stays, and its
    // one sample takes one byte, so slot 120's entry points at 1501.
    EXPECT_EQ(bank.Slot(120).Count, 0u);
    EXPECT_EQ(bank.Slot(97).Count, 1u);
    EXPECT_EQ(entry(bank, 97).count, 1u);
    EXPECT_EQ(entry(bank, 120).count, 0u);
    EXPECT_EQ(entry(bank, 120).offset, 1501u);
    EXPECT_EQ(bank.UsedSamples(), 2u);
}

TEST(VoiceImage, PackThenUnpackKeepsEverySlot)
{
    std::mt19937 random(2024);
    VoiceBank bank;
    VoiceBank other;
    // A few shapes: sparse, a full bank spread over all events, one slot
    // holding everything, odd counts everywhere.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        bank.ClearAll();
        // Samples left are reduced by twice the packed size, so odd counts are charged the spare
        // nibble as well.
        std::uint32_t left = VoiceCapacity;
        for (int slot = 0; slot < kVoiceEventCount && left > 0; ++slot) {
            std::uint32_t count = 0;
            switch (round) {
            case 0: count = slot % 7 == 0 ? random() % 5000 : 0; break;
            // Round 1 gives each slot 2*(VoiceCapacity/196) samples and the last slot the
            // remainder, so the bank ends up full, as the check after the loop requires.
            case 1: count = slot == kVoiceEventCount - 1 ? left : std::min(left, 2 * (VoiceCapacity / 196)); break;
            case 2: count = slot == 42 ? VoiceCapacity : 0; break;
            case 3: count = std::min(left - left % 2, static_cast<std::uint32_t>(random() % 20000)) | 1; break;
            }
            count = std::min(count, left);
            fill(bank, slot, count, random);
            left -= 2 * PackedSize(count);
        }
        if (round == 1 || round == 2) {
            ASSERT_EQ(bank.FreeSamples(), 0u);
        }
        bank.PackImage();
        std::memcpy(other.Image(), bank.Image(), kVoiceImageSize);
        // The sample added to slot 5 must not survive the unpack, and the predictor value read
        // after adding it must come through the unpack unchanged.
        other.AppendSample(5, 77); // replaced by the unpack
        const std::int32_t predictor = other.Predictor();
        EXPECT_EQ(other.UnpackImage(), 0);
        for (int slot = 0; slot < kVoiceEventCount; ++slot) {
            ASSERT_EQ(other.Slot(slot).Count, bank.Slot(slot).Count) << slot;
            ASSERT_EQ(slotCodes(other, slot), slotCodes(bank, slot)) << slot;
        }
        EXPECT_EQ(other.UsedSamples(), bank.UsedSamples());
        EXPECT_EQ(other.Predictor(), predictor);
        expectBankWithinLimits(other);
        other.PackImage();
        // Repacking the unpacked bank must reproduce the original image byte for byte.
        EXPECT_EQ(std::memcmp(other.Image(), bank.Image(), kVoiceImageSize), 0);
    }
}

TEST(VoiceImage, UnpackDropsEntriesOutsideTheLimits)
{
    const std::uint32_t end = kVoiceImageSize - 8; // offsets count from byte 8
    // Sample cases follow. A slot at end-2 with 5 samples needs 3 bytes, running one byte past the
    // image, and is dropped; one at end-3 fits. Slots 5 and 6 take 500000 bytes each, slot 7's
    // extra 100000 exceed the data area, but slot 8's single byte still fits. Empty entries and
    // slots beyond the events are not counted as dropped.
    const struct {
        const char *name;
        std::vector<std::array<std::uint32_t, 3>> entries; // slot, offset, count
        std::vector<std::uint32_t> expectedCounts;         // per listed entry
        int dropped;
    } cases[] = {
        // clang-format off
        {"count above capacity", {{0, 1500, VoiceCapacity + 1}, {1, 1500, 10}}, {0, 10}, 1},
        {"largest 24-bit count", {{3, 1500, 0xFFFFFF}}, {0}, 1},
        {"offset past the image", {{0, 0xFFFFFF, 2}, {1, end, 1}}, {0, 0}, 2},
        {"codes running past the end", {{0, end - 2, 5}, {1, end - 3, 5}}, {0, 5}, 1},
        {"last byte of the image", {{0, end - 1, 2}}, {2}, 0},
        {"whole data area in one slot", {{0, 1500, VoiceCapacity}}, {VoiceCapacity}, 0},
        {"overlapping slots over the data area", {{0, 1500, VoiceCapacity}, {1, 1500, 2}, {2, 1500, 0}},
         {VoiceCapacity, 0, 0}, 1},
        {"total counted in slot order", {{5, 1500, 1000000}, {6, 1500, 1000000}, {7, 1500, 200000}, {8, 0, 2}},
         {1000000, 1000000, 0, 2}, 1},
        {"empty entry with a wild offset", {{4, 0xFFFFFF, 0}, {5, 100, 3}}, {0, 3}, 0},
        {"entries beyond the events", {{98, 1500, 10}, {249, 1500, 10}}, {0, 0}, 0},
        // clang-format on
    };
    VoiceBank bank;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bank.ClearAll();
        bank.PackImage();
        // Slot 60 has no entry in the image, so the unpack must leave it empty.
        bank.AppendSample(60, 1234); // not in the image: gone after the unpack
        // A varying pattern fills the data area, so that a copy taken from the wrong place cannot
        // match.
        for (std::size_t i = 0; i < kVoiceImageSize - 1508; ++i)
            bank.Image()[1508 + i] = static_cast<std::uint8_t>(i * 31 + 7);
        for (const auto &e : c.entries)
            setEntry(bank, static_cast<int>(e[0]), e[1], e[2]);
        // UnpackImage returns how many entries it rejected.
        EXPECT_EQ(bank.UnpackImage(), c.dropped);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const int slot = static_cast<int>(c.entries[i][0]);
            EXPECT_EQ(bank.Slot(slot).Count, c.expectedCounts[i]) << slot;
            const std::uint32_t bytes = PackedSize(bank.Slot(slot).Count);
            if (bytes > 0) {
                // A kept slot's codes must equal the image bytes at 8 plus its offset. With an odd
                // count, the upper nibble of the last byte is cleared.
                Bytes expected = imageBytes(bank, 8 + c.entries[i][1], 8 + c.entries[i][1] + bytes);
                if (bank.Slot(slot).Count & 1)
                    expected.back() &= 0x0F; // the spare nibble is cleared
                EXPECT_EQ(slotCodes(bank, slot), expected) << slot;
            }
        }
        EXPECT_EQ(bank.Slot(60).Count, 0u);
        expectBankWithinLimits(bank);
    }
}
