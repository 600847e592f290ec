/*
 * Tests of the VoiceBank encoder and slot storage. The encoder is checked step by step against
 * worked numbers and against ReferenceAdpcm, including every decision boundary and the range
 * limits. The bulk append paths must give the same codes as sample-by-sample encoding, packed two
 * 4-bit codes per byte. Capacity is counted in packed nibbles, and full slots refuse samples
 * without touching the encoder. Clearing a slot must return its memory pages, which residentPages
 * measures with mincore.
 */
#include "voice/Voicebank.h"

#include "ReferenceAdpcm.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace zmv;

namespace {

// The data bytes of a slot up to and a little beyond its packed size.
std::vector<std::uint8_t> slotBytes(const VoiceBank &bank, int slot, std::uint32_t extra = 0)
{
    const VoiceSlot &s = bank.Slot(slot);
    // extra lets a test also read bytes past the last code, which should still be zero.
    return {s.Data, s.Data + PackedSize(s.Count) + extra};
}

// Resident pages among the whole pages of [begin, end).
int residentPages(const std::uint8_t *begin, const std::uint8_t *end)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // begin is rounded up and end rounded down to page boundaries, so only whole pages count. With
    // 4096-byte pages, begin 0x1001 and end 0x5000 give first 0x2000, last 0x5000 and 3 pages.
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (last <= first)
        return 0;
    std::vector<unsigned char> map((last - first) / page);
    // -1 on failure makes every equality check below fail, not pass.
    if (mincore(reinterpret_cast<void *>(first), last - first, map.data()) != 0)
        return -1;
    int n = 0;
    for (unsigned char m : map)
        n += m & 1;
    return n;
}

} // namespace

TEST(VoiceEncoder, WorkedExamplesFromTheResetState)
{
    // From the reset state (predictor 0, index 0, step 7), the sample 1000 differs by at least 7,
    // so all three magnitude bits are set: code 7, predictor 0 + 7 + 3 + 1 = 11, index 0 + 8 = 8.
    // A 0 sample gives code 0, adds 7 >> 3 = 0 and keeps index 0 clamped.
    const struct {
        const char *name;
        std::vector<std::int16_t> samples;
        std::vector<int> codes, predictors, indexes;
    } cases[] = {
        {"rise and fall", {0, 1000, 1000, 1000, -1000}, {0, 7, 7, 7, 15}, {0, 11, 41, 104, -32}, {0, 8, 16, 24, 32}},
        {"silence", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"lowest sample", {-32768}, {15}, {-11}, {8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VoiceBank bank;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_EQ(bank.EncodeSample(c.samples[i]), c.codes[i]) << i;
            EXPECT_EQ(bank.Predictor(), c.predictors[i]) << i;
            EXPECT_EQ(bank.StepIndex(), c.indexes[i]) << i;
        }
    }
}

TEST(VoiceEncoder, ExtremeInputStaysWithinTheLimits)
{
    VoiceBank bank;
    int highestIndex = 0;
    for (int i = 0; i < 2000; ++i) {
        // Alternating full-scale samples push the index to its top. The predictor must stay in
        // int16 range and the index in 0..88.
        bank.EncodeSample(i % 2 ? -32768 : 32767);
        ASSERT_GE(bank.Predictor(), -32768);
        ASSERT_LE(bank.Predictor(), 32767);
        ASSERT_GE(bank.StepIndex(), 0);
        ASSERT_LE(bank.StepIndex(), 88);
        highestIndex = std::max<int>(highestIndex, bank.StepIndex());
    }
    EXPECT_EQ(highestIndex, 88);

    // After a reset, a steady maximum must clamp the predictor at 32767, not overflow.
    bank.ResetEncoder();
    for (int i = 0; i < 200; ++i)
        bank.EncodeSample(32767);
    EXPECT_EQ(bank.Predictor(), 32767);
}

TEST(VoiceEncoder, MatchesTheReferenceOnRandomAudio)
{
    VoiceBank bank;
    test::ReferenceAdpcm reference;
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 3000);
    for (int i = 0; i < 200000; ++i) {
        // Speech-like swings, bursts and clipping.
        const double tone = 12000 * std::sin(i * 0.03) * std::sin(i * 0.0007);
        // In every third block of 5000 samples, the noise is eight times larger and the clamp
        // clips it.
        const int sample = std::clamp(static_cast<int>(tone + (i / 5000 % 3 == 0 ? noise(random) * 8 : noise(random))),
                                      -32768, 32767);
        ASSERT_EQ(bank.EncodeSample(static_cast<std::int16_t>(sample)), reference.Encode(sample)) << i;
        ASSERT_EQ(bank.Predictor(), reference.valprev) << i;
        ASSERT_EQ(bank.StepIndex(), reference.index) << i;
    }
}

// The bulk paths (16-bit samples, and a WAV's little-endian bytes) give the
// reference's codes, split at every parity and across clipping.
TEST(VoiceBank, BulkAppendsMatchTheReferenceCodeForCode)
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 9000);
    std::vector<int> speech(60001), clipped(40000), alternating(5001);
    for (std::size_t i = 0; i < speech.size(); ++i)
        speech[i] = std::clamp(static_cast<int>(10000 * std::sin(i * 0.05) + noise(random) / 4), -32768, 32767);
    for (std::size_t i = 0; i < clipped.size(); ++i)
        clipped[i] = std::clamp(static_cast<int>(60000 * std::sin(i * 0.002) + noise(random)), -32768, 32767);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = i % 2 ? -32768 : 32767;
    const struct {
        const char *what;
        const std::vector<int> &samples;
        std::size_t firstPart; // appended first, the rest in a second call
        bool littleEndian;
    } cases[] = {
        {.what = "speech, one call", .samples = speech, .firstPart = speech.size(), .littleEndian = false},
        {.what = "speech, odd split", .samples = speech, .firstPart = 777, .littleEndian = false},
        {.what = "speech from bytes, odd split", .samples = speech, .firstPart = 1, .littleEndian = true},
        {.what = "clipped, even split", .samples = clipped, .firstPart = 20000, .littleEndian = false},
        {.what = "clipped from bytes", .samples = clipped, .firstPart = 3, .littleEndian = true},
        {.what = "full-scale alternation", .samples = alternating, .firstPart = 2501, .littleEndian = false},
        {.what = "full-scale alternation from bytes", .samples = alternating, .firstPart = 0, .littleEndian = true},
    };
    for (const auto &c : cases) {
        test::ReferenceAdpcm reference;
        std::vector<int> codes;
        for (int sample : c.samples)
            codes.push_back(reference.Encode(sample));

        VoiceBank bank;
        bank.ClearSlot(7);
        // The count is in samples for both paths. A little-endian sample is its low byte, then its
        // high byte: -1000 (0xFC18) becomes 0x18, 0xFC.
        const auto append = [&](std::size_t from, std::size_t count) {
            if (c.littleEndian) {
                std::vector<std::uint8_t> bytes;
                for (std::size_t i = from; i < from + count; ++i) {
                    bytes.push_back(static_cast<std::uint8_t>(c.samples[i] & 0xFF));
                    bytes.push_back(static_cast<std::uint8_t>((c.samples[i] >> 8) & 0xFF));
                }
                bank.AppendLittleEndianSamples(7, bytes.data(), count);
            } else {
                std::vector<std::int16_t> samples(c.samples.begin() + from, c.samples.begin() + from + count);
                bank.AppendSamples(7, samples.data(), count);
            }
        };
        // A firstPart of 0 or of the full size makes one call empty. An odd firstPart ends the
        // first call mid-byte, so the second call must start in a high nibble.
        append(0, c.firstPart);
        append(c.firstPart, c.samples.size() - c.firstPart);
        ASSERT_EQ(bank.Slot(7).Count, c.samples.size()) << c.what;
        // The 16 bytes after the last code must stay zero.
        EXPECT_EQ(slotBytes(bank, 7, 16), [&] {
            auto packed = test::ReferenceAdpcm::Pack(codes);
            packed.resize(packed.size() + 16, 0);
            return packed;
        }()) << c.what;
        // The encoder state after both calls must equal the reference's state after the whole
        // sequence.
        EXPECT_EQ(bank.Predictor(), reference.valprev) << c.what;
        EXPECT_EQ(bank.StepIndex(), reference.index) << c.what;
    }
}

TEST(VoiceEncoder, MatchesTheReferenceAtEveryDecisionBoundary)
{
    // Around each sum of taken steps, for every step index, both signs, and
    // predictors that drive the result into its limits.
    const auto &steps = test::ReferenceAdpcm::kStepsizeTable;
    int checked = 0;
    for (int index = 0; index < 89; ++index) {
        const int s = steps[index];
        for (int predictor : {0, 32767, -32768, 30000, -30000}) {
            for (int m = 0; m < 8; ++m) {
                // This is the sum of the steps taken for magnitude bits m. With s = 16 and m = 7,
                // the sum is 16 + 8 + 4 = 28, and samples at sum - 2 to sum + 2 cover both sides
                // of each comparison.
                const int sum = (m & 4 ? s : 0) + (m & 2 ? s >> 1 : 0) + (m & 1 ? s >> 2 : 0);
                for (int sign : {1, -1}) {
                    for (int near = -2; near <= 2; ++near) {
                        const int sample = predictor + sign * (sum + near);
                        // Samples outside int16 range are skipped, since they cannot be input.
                        if (sample < -32768 || sample > 32767)
                            continue;
                        test::ReferenceAdpcm reference;
                        reference.valprev = predictor;
                        reference.index = index;
                        // ImaAdpcmEncode updates the predictor and index in place through p and i.
                        std::int32_t p = predictor;
                        std::int8_t i = static_cast<std::int8_t>(index);
                        ASSERT_EQ(ImaAdpcmEncode(p, i, static_cast<std::int16_t>(sample)), reference.Encode(sample))
                            << index << " " << predictor << " " << sample;
                        ASSERT_EQ(p, reference.valprev);
                        ASSERT_EQ(i, reference.index);
                        ++checked;
                    }
                }
            }
        }
    }
    // A lower bound on the checked count, so the loop cannot pass by skipping almost everything.
    EXPECT_GT(checked, 25000);
}

TEST(VoiceBank, AppendPacksTwoCodesPerByteLowNibbleFirst)
{
    VoiceBank bank;
    bank.ClearSlot(4);
    for (std::int16_t s : {0, 1000, 1000, 1000, -1000})
        bank.AppendSample(4, s);
    EXPECT_EQ(bank.Slot(4).Count, 5u);
    // Codes 0, 7, 7, 7, 15 pack low nibble first: 0x70, 0x77, then 15 alone as 0x0F, followed by
    // zero padding.
    EXPECT_EQ(slotBytes(bank, 4, 2), (std::vector<std::uint8_t>{0x70, 0x77, 0x0F, 0x00, 0x00}));
    // Five codes count as six nibbles, because used space is rounded up to whole bytes.
    EXPECT_EQ(bank.UsedSamples(), 6u);
    EXPECT_EQ(bank.FreeSamples(), VoiceCapacity - 6);
}

TEST(VoiceBank, UsedAndFreeCountPackedSizes)
{
    VoiceBank bank;
    EXPECT_EQ(bank.UsedSamples(), 0u);
    EXPECT_EQ(bank.FreeSamples(), VoiceCapacity);
    for (int i = 0; i < 3; ++i)
        bank.AppendSample(0, 100);
    EXPECT_EQ(bank.UsedSamples(), 4u);
    // Three samples count as 4, so VoiceCapacity is 2094136.
    EXPECT_EQ(bank.FreeSamples(), 2094132u);
    bank.AppendSample(97, 1);
    EXPECT_EQ(bank.UsedSamples(), 6u);
    bank.ClearAll();
    EXPECT_EQ(bank.UsedSamples(), 0u);
    EXPECT_EQ(bank.FreeSamples(), VoiceCapacity);
}

TEST(VoiceBank, FullSlotTakesNothingAndKeepsTheEncoder)
{
    VoiceBank bank;
    std::vector<std::int16_t> ramp(VoiceCapacity);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
    bank.AppendSamples(3, ramp.data(), ramp.size());
    ASSERT_EQ(bank.Slot(3).Count, VoiceCapacity);
    EXPECT_EQ(bank.FreeSamples(), 0u);
    const auto data = slotBytes(bank, 3);
    const auto predictor = bank.Predictor();
    const auto index = bank.StepIndex();

    // Samples offered to a full slot are dropped before encoding, so the bytes, predictor and
    // index stay as they were.
    bank.AppendSample(3, 12345);
    bank.AppendSample(3, -20000);
    EXPECT_EQ(bank.Slot(3).Count, VoiceCapacity);
    EXPECT_EQ(slotBytes(bank, 3), data);
    EXPECT_EQ(bank.Predictor(), predictor);
    EXPECT_EQ(bank.StepIndex(), index);

    // Another slot may not grow the bank past the image either.
    bank.AppendSample(4, 500);
    EXPECT_EQ(bank.Slot(4).Count, 0u);
    EXPECT_EQ(bank.UsedSamples(), VoiceCapacity);
}

TEST(VoiceBank, BankFullOnAnOddCodeStillTakesTheSpareNibble)
{
    VoiceBank bank;
    std::vector<std::int16_t> samples(VoiceCapacity - 2, 300);
    // VoiceCapacity - 2 samples in slot 0, then one in slot 1, which counts as 2, fill the bank
    // exactly.
    bank.AppendSamples(0, samples.data(), samples.size());
    bank.AppendSample(1, 300);
    ASSERT_EQ(bank.FreeSamples(), 0u);
    bank.AppendSample(1, 300); // fills the spare nibble of slot 1's byte
    EXPECT_EQ(bank.Slot(1).Count, 2u);
    // The byte is now full, so this third sample is refused.
    bank.AppendSample(1, 300);
    EXPECT_EQ(bank.Slot(1).Count, 2u);
}

TEST(VoiceBank, ClearSlotEmptiesOnlyThatSlotAndResetsTheEncoder)
{
    VoiceBank bank;
    // Slots 10, 11 and 12 get 1011, 1012 and 1013 samples.
    for (int slot : {10, 11, 12})
        for (int i = 0; i < 1001 + slot; ++i)
            bank.AppendSample(static_cast<std::uint8_t>(slot), static_cast<std::int16_t>(i * 97 * slot));
    const auto before10 = slotBytes(bank, 10);
    const auto before12 = slotBytes(bank, 12);
    // A non-zero index before clearing makes the encoder reset observable.
    ASSERT_NE(bank.StepIndex(), 0);

    bank.ClearSlot(11);
    EXPECT_EQ(bank.Slot(11).Count, 0u);
    EXPECT_EQ(slotBytes(bank, 11, 600), std::vector<std::uint8_t>(600, 0));
    EXPECT_EQ(bank.Predictor(), 0);
    EXPECT_EQ(bank.StepIndex(), 0);
    EXPECT_EQ(slotBytes(bank, 10), before10);
    EXPECT_EQ(slotBytes(bank, 12), before12);
    // PackedSize counts bytes, so each byte adds 2 to the used count: 1011 samples take 506 bytes
    // and count 1012.
    EXPECT_EQ(bank.UsedSamples(), PackedSize(1011) * 2 + PackedSize(1013) * 2);

    // Slot numbers beyond the bank are ignored.
    bank.AppendSample(250, 1000);
    // Slot 255 is past the bank, so clearing it changes nothing.
    bank.ClearSlot(255);
    EXPECT_EQ(bank.UsedSamples(), PackedSize(1011) * 2 + PackedSize(1013) * 2);
}

TEST(VoiceBank, ClearedSlotsGiveTheirPagesBack)
{
    VoiceBank bank;
    const std::uint8_t *data = bank.Slot(20).Data;
    // A new bank's slot data has no resident pages.
    EXPECT_EQ(residentPages(data, data + kVoiceSlotDataSize), 0);

    std::vector<std::int16_t> samples(800000, 2000);
    bank.AppendSamples(20, samples.data(), samples.size());
    // 800000 samples pack into 400000 bytes, which must touch more than 90 pages.
    EXPECT_GT(residentPages(data, data + 400000), 90);
    bank.ClearSlot(20);
    // After ClearSlot, none of the slot's pages may stay resident.
    EXPECT_EQ(residentPages(data, data + kVoiceSlotDataSize), 0);

    bank.AppendSamples(20, samples.data(), 1000);
    bank.ClearAll();
    EXPECT_EQ(residentPages(data, data + kVoiceSlotDataSize), 0);

    // An empty bank's image holds the header page only.
    bank.PackImage();
    // Packing an empty bank must touch only the page that holds the header.
    EXPECT_EQ(residentPages(bank.Image(), bank.Image() + kVoiceImageSize), 1);

    // (Reading maps pages too, so the contents are checked last.)
    EXPECT_EQ(slotBytes(bank, 20, 400000), std::vector<std::uint8_t>(400000, 0));
}
