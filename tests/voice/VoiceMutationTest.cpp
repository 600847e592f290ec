// Seeded random mutations of good WAV files, voice images and voice files:
// the readers must neither crash nor read outside their input (the test
// suite runs under AddressSanitizer), and the bank must keep its rules.

#include "fuzz/VoiceChecks.h"
#include "fuzz/VoiceSeeds.h"
#include "link/LinkFrame.h"

#include "WavBuilder.h"

#include <gtest/gtest.h>

#include <random>

using namespace zmv;
using namespace zmv::test;

namespace {

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    Bytes operator()(Bytes b)
    {
        const int rounds = 1 + static_cast<int>(random_() % 4);
        for (int r = 0; r < rounds; ++r)
            mutateOnce(b);
        return b;
    }

private:
    std::size_t position(const Bytes &b) { return b.empty() ? 0 : random_() % b.size(); }

    void putWord(Bytes &b, std::uint32_t value, int width)
    {
        if (b.size() < static_cast<std::size_t>(width))
            return;
        const std::size_t at = random_() % (b.size() - width + 1);
        for (int i = 0; i < width; ++i)
            b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    void mutateOnce(Bytes &b)
    {
        static const std::uint32_t words[] = {0, 1, 2, 3, 4, 7, 8, 15, 16, 17, 100, 101, 1500, 8000, 16000,
                                              0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF8, 1048568,
                                              VoiceCapacity, VoiceCapacity + 1, 0xFFFFFF};
        switch (random_() % 8) {
        case 0:
            if (!b.empty())
                b[position(b)] ^= static_cast<std::uint8_t>(1 << (random_() % 8));
            break;
        case 1:
            if (!b.empty())
                b[position(b)] = static_cast<std::uint8_t>(random_());
            break;
        case 2:
            putWord(b, words[random_() % std::size(words)], 4);
            break;
        case 3:
            putWord(b, words[random_() % std::size(words)], 3);
            break;
        case 4:
            b.resize(position(b));
            break;
        case 5: {
            static const char *tokens[] = {"data", "fmt ", "RIFF", "LIST", "dat"};
            const char *t = tokens[random_() % std::size(tokens)];
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(position(b)), t, t + std::strlen(t));
            break;
        }
        case 6:
            if (!b.empty())
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(position(b)));
            break;
        default: {
            const std::size_t from = position(b);
            const std::size_t count = std::min<std::size_t>(b.size() - from, random_() % 64);
            const Bytes copy(b.begin() + static_cast<std::ptrdiff_t>(from),
                             b.begin() + static_cast<std::ptrdiff_t>(from + count));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(position(b)), copy.begin(), copy.end());
            break;
        }
        }
    }

    std::mt19937 random_;
};

std::vector<std::int16_t> tone(std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>((i * 7919) % 30000 - 15000);
    return samples;
}

} // namespace

TEST(VoiceMutation, WavImportSurvivesDamagedFiles)
{
    const auto samples = tone(600);
    Bytes list;
    putText(list, "LIST");
    put32(list, 9);
    list.resize(list.size() + 9, 'i');
    const Bytes seeds[] = {
        standardWav(samples),
        riff(formatChunk({.size = 18}) + list + dataChunk(samples)),
        riff(formatChunk() + dataChunk(0xFFFFFFFF, sampleBytes(samples)), 0),
    };
    VoiceBank bank;
    // Nearly full, so that cuts and a full memory happen too.
    const auto filler = tone(VoiceCapacity - 700);
    bank.AppendSamples(50, filler.data(), filler.size());
    Mutator mutate(20240611);
    for (int i = 0; i < 3000; ++i) {
        const Bytes input = mutate(seeds[i % std::size(seeds)]);
        const std::string fault = fuzz::CheckWavImport(bank, static_cast<std::uint8_t>(i % 3), input);
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}

TEST(VoiceMutation, DamagedImagesStayWithinTheBank)
{
    VoiceBank bank;
    const auto samples = tone(5001);
    for (int slot : {0, 1, 40, 97})
        bank.AppendSamples(static_cast<std::uint8_t>(slot), samples.data(), samples.size() - slot % 2);
    bank.PackImage();
    // Header, directory and the first fragments.
    const Bytes seed(bank.Image(), bank.Image() + 8000);
    Mutator mutate(77);
    for (int i = 0; i < 600; ++i) {
        const Bytes input = mutate(seed);
        const std::string fault = fuzz::CheckVoiceImage(bank, input);
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}

TEST(VoiceMutation, DamagedVoiceFilesAreRefused)
{
    VoiceBank bank;
    const auto samples = tone(3000);
    bank.AppendSamples(2, samples.data(), samples.size());
    bank.PackImage();
    Bytes file;
    putText(file, kVoiceFileHeader);
    file.insert(file.end(), bank.Image(), bank.Image() + kVoiceImageSize);
    file.push_back(link::Checksum(bank.Image(), kVoiceImageSize));
    ASSERT_EQ(fuzz::CheckVoiceImage(bank, file), "");
    Mutator mutate(5);
    for (int i = 0; i < 40; ++i) {
        Bytes input = mutate(file);
        const std::string fault = fuzz::CheckVoiceImage(bank, input);
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}

TEST(VoiceMutation, TheFuzzerSeedReachesTheCheckByte)
{
    Bytes seed = fuzz::FullVoiceFileSeed();
    ASSERT_EQ(seed.size(), std::size_t(kVoiceFileSize));
    VoiceBank bank;
    ByteReader whole(seed);
    EXPECT_EQ(ReadVoiceFile(whole, VoiceImageSpan(bank.Image(), kVoiceImageSize)), vfOk);
    bank.UnpackImage();
    for (int slot : {0, 40, 97})
        EXPECT_EQ(bank.Slot(slot).Count, 6001u - slot % 2) << slot;
    EXPECT_EQ(fuzz::CheckVoiceImage(bank, seed), "");

    // One changed byte anywhere in the image is caught by the check byte.
    for (std::size_t at : {std::size_t(kVoiceFileHeaderSize), std::size_t(kVoiceFileSize / 2), seed.size() - 2}) {
        Bytes damaged = seed;
        damaged[at] ^= 0x10;
        ByteReader reader(damaged);
        EXPECT_EQ(ReadVoiceFile(reader, VoiceImageSpan(bank.Image(), kVoiceImageSize)), vfBadCheckByte) << at;
    }
}
