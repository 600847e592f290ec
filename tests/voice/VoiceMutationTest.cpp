// Seeded random mutations of good WAV files, voice images, voice files, the
// settings file and the language file: the readers must neither crash nor
// read outside their input (the test suite runs under AddressSanitizer), the
// bank must keep its rules and the small files read as their layout says.

#include "fuzz/VoiceChecks.h"
#include "fuzz/VoiceFileChecks.h"
#include "fuzz/VoiceSeeds.h"
#include "link/LinkFrame.h"

#include "WavBuilder.h"
#include "tests/support/ByteMutator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zmv;
using namespace zmv::test;

namespace {

// Values and names a WAV file and the voice image care about.
ByteMutator voiceMutator(unsigned seed)
{
    // A seed, then the numbers the mutator may write into the input, then the names it may insert.
    // The numbers include the sizes around VoiceCapacity and the values at the 32-bit sign and
    // wrap limits.
    return ByteMutator(seed,
                       {0,
                        1,
                        2,
                        3,
                        4,
                        7,
                        8,
                        15,
                        16,
                        17,
                        100,
                        101,
                        1500,
                        8000,
                        16000,
                        0x7FFFFFFF,
                        0x80000000,
                        0xFFFFFFFF,
                        0xFFFFFFF8,
                        1048568,
                        VoiceCapacity,
                        VoiceCapacity + 1,
                        0xFFFFFF},
                       {"data", "fmt ", "RIFF", "LIST", "dat"});
}

std::vector<std::int16_t> tone(std::size_t count)
{
    // Deterministic samples from 0 to 29999, shifted down by 15000 to the range -15000..14999. The
    // subtraction wraps in size_t, and the conversion to int16_t keeps the value modulo 65536, so
    // the signed result survives.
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
    // A LIST chunk that declares 9 bytes and holds nine filler bytes, so the data chunk after it
    // starts at an odd size step.
    putText(list, "LIST");
    put32(list, 9);
    list.resize(list.size() + 9, 'i');
    // The third seed's data chunk declares 0xFFFFFFFF bytes but holds only the real samples.
    const Bytes seeds[] = {
        standardWav(samples),
        riff(formatChunk({.size = 18}) + list + dataChunk(samples)),
        riff(formatChunk() + dataChunk(0xFFFFFFFF, sampleBytes(samples)), 0),
    };
    VoiceBank bank;
    // Nearly full, so that cuts and a full memory happen too.
    const auto filler = tone(VoiceCapacity - 700);
    bank.AppendSamples(50, filler.data(), filler.size());
    ByteMutator mutate = voiceMutator(20240611);
    // Both the seed and the target slot are i % 3, so each seed always goes to the slot with its
    // own number.
    for (int i = 0; i < 3000; ++i) {
        const Bytes input = mutate(seeds[i % std::size(seeds)]);
        const std::string fault = fuzz::CheckWavImport(bank, static_cast<std::uint8_t>(i % 3), input);
        // An empty string means no fault was found. The assertion stops at the first fault, and
        // the mutation number lets it be replayed with the same seed.
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}

TEST(VoiceMutation, DamagedImagesStayWithinTheBank)
{
    VoiceBank bank;
    const auto samples = tone(5001);
    // Slots 0 and 40 get 5001 samples and slots 1 and 97 get 5000, so the directory holds both odd
    // and even counts.
    for (int slot : {0, 1, 40, 97})
        bank.AppendSamples(static_cast<std::uint8_t>(slot), samples.data(), samples.size() - slot % 2);
    bank.PackImage();
    // Header, directory and the first fragments.
    const Bytes seed(bank.Image(), bank.Image() + 8000);
    ByteMutator mutate = voiceMutator(77);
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
    // Header text, then the whole packed image, then one check byte computed by link::Checksum
    // over the image. The unmutated file must pass first, so any later fault comes from a
    // mutation.
    file.insert(file.end(), bank.Image(), bank.Image() + kVoiceImageSize);
    file.push_back(link::Checksum(bank.Image(), kVoiceImageSize));
    ASSERT_EQ(fuzz::CheckVoiceImage(bank, file), "");
    ByteMutator mutate = voiceMutator(5);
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
    // 6001 - slot % 2 gives 6001 samples for slots 0 and 40 and 6000 for slot 97.
    for (int slot : {0, 40, 97})
        EXPECT_EQ(bank.Slot(slot).Count, 6001u - slot % 2) << slot;
    EXPECT_EQ(fuzz::CheckVoiceImage(bank, seed), "");

    // One changed byte anywhere in the image is caught by the check byte.
    for (std::size_t at : {std::size_t(kVoiceFileHeaderSize), std::size_t(kVoiceFileSize / 2), seed.size() - 2}) {
        Bytes damaged = seed;
        // The positions are the first image byte after the header, the middle of the file and the
        // byte before the last one, which is the check byte. XOR with 0x10 flips a single bit.
        damaged[at] ^= 0x10;
        ByteReader reader(damaged);
        EXPECT_EQ(ReadVoiceFile(reader, VoiceImageSpan(bank.Image(), kVoiceImageSize)), vfBadCheckByte) << at;
    }
}

TEST(VoiceMutation, SettingsFilesReadAsTheirLayoutSays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bytes good;
    putText(good, voice::kVoiceSettingsHeader);
    // The layout is the header text, one value byte (5 here), then kVoiceSettingsCheckWord in four
    // bytes, least significant first.
    good.push_back(5);
    for (int i = 0; i < 4; ++i)
        good.push_back(static_cast<std::uint8_t>(voice::kVoiceSettingsCheckWord >> (8 * i)));
    ASSERT_EQ(fuzz::CheckVoiceSettings(dir.path(), good), "");
    // The mutations can insert the check word itself and the header text, so damaged inputs still
    // look close to valid.
    ByteMutator mutate(29, {0, 1, 8, 9, voice::kVoiceSettingsCheckWord}, {"[PhraseStoreComposerCfg]", "COM"});
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(fuzz::CheckVoiceSettings(dir.path(), mutate(good)), "") << "mutation " << i;
}

TEST(VoiceMutation, LanguageFilesAreUsedWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bytes good;
    putText(good, voice::VoiceLanguageSignature().toLatin1().constData());
    for (int i = 1; i < voice::kVoiceLanguageLineCount; ++i) {
        // Odd lines follow "\r\n" and even lines "\n", so the good file already mixes both line
        // ends.
        putText(good, i % 2 ? "\r\n" : "\n");
        putText(good, ("\xC3\xEE\xEB\xEE\xF1 " + std::to_string(i)).c_str()); // "Голос" in Windows-1251
    }
    ASSERT_EQ(fuzz::CheckVoiceLanguageFile(dir.path(), good), "");
    // The inserted values and texts are CR and LF combinations and "//", so most mutations change
    // how many lines the file splits into.
    ByteMutator mutate(175, {0, 0x0A0D, 0x0D0D, 0x0A0A, 0x000A}, {"\r\n", "\n", "\r", "\r\n\r\n", "//"});
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(fuzz::CheckVoiceLanguageFile(dir.path(), mutate(good)), "") << "mutation " << i;
}
