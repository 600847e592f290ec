/*
 * Tests of importing WAV files into a VoiceBank, using files built byte by byte with the
 * WavBuilder helpers. importBytes wraps a byte vector in a memory ByteReader and passes it to
 * ImportWav. slotCodes reads a slot's packed codes back, and referenceCodes encodes the same
 * samples with ReferenceAdpcm to give the expected result. The table-driven test refills slot 5
 * with a 77-sample marker before every case, so a refused file shows as an unchanged slot. Later
 * tests cover encoding, real files, a full memory, message captions and the seconds display.
 */
#include "voice/FragmentInfo.h"
#include "voice/WavImport.h"

#include "ReferenceAdpcm.h"
#include "WavBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace zmv;
using namespace zmv::test;

namespace {

// The reader borrows `file` without copying, which works because `file` outlives the whole
// ImportWav call.
WavImportResult importBytes(VoiceBank &bank, std::uint8_t slot, const Bytes &file)
{
    ByteReader reader(file);
    return ImportWav(bank, slot, reader);
}

// Copies exactly the bytes that PackedSize gives for the slot's Count, starting at Data, so it can
// be compared byte for byte with referenceCodes.
Bytes slotCodes(const VoiceBank &bank, int slot)
{
    const VoiceSlot &s = bank.Slot(slot);
    return {s.Data, s.Data + PackedSize(s.Count)};
}

// A fresh ReferenceAdpcm for each call, so the expected codes always start from the encoder's
// reset state, as each import is expected to.
Bytes referenceCodes(const std::vector<std::int16_t> &samples)
{
    ReferenceAdpcm reference;
    std::vector<int> codes;
    for (std::int16_t s : samples)
        codes.push_back(reference.Encode(s));
    return ReferenceAdpcm::Pack(codes);
}

// Writes an id, the payload size and the payload, with no pad byte after an odd payload, so an odd
// payload leaves every later chunk at an odd offset.
Bytes chunk(const char *id, const Bytes &payload)
{
    Bytes b;
    putText(b, id);
    put32(b, static_cast<std::uint32_t>(payload.size()));
    return b + payload;
}

} // namespace

// Each file is 12 bytes of RIFF header, a 24-byte fmt chunk, an 8-byte data header and 2 bytes per
// sample. The standard file is 12 + 24 + 8 + 2000 = 2044 bytes, and its "data" word sits at offset
// 36.
TEST(WavImport, HeaderWalkAndBudgets)
{
    const auto samples = speech(1000);
    const Bytes data = dataChunk(samples);
    const Bytes fmt = formatChunk();
    const Bytes standard = standardWav(samples);
    EXPECT_EQ(standard.size(), 44u + 2000);
    EXPECT_EQ(std::string(standard.begin() + 36, standard.begin() + 40), "data");
    Bytes dataWord;
    putText(dataWord, "data");
    // After the LIST chunk only 3 stray bytes follow, too few for an 8-byte chunk header, and the
    // word "data" appears nowhere.
    const Bytes noData = riff(fmt + chunk("LIST", Bytes(40, 'x')) + Bytes(3, 'd'));
    // The LIST payload starts with "data", a size of 4 and 6 sample bytes. The table expects 2
    // samples, so the import takes the first "data" word even inside another chunk and uses its
    // 4-byte size.
    const Bytes hiddenData = riff(fmt + chunk("LIST", dataWord + Bytes{4, 0, 0, 0} + sampleBytes({1, 2, 3})));
    const Bytes fmtOnly = riff(fmt);
    // The size field is 2001 and the payload is 2000 sample bytes plus one extra byte. The table
    // expects 1000 samples, so the odd last byte is dropped.
    Bytes oddData = riff(fmt + dataChunk(2001, sampleBytes(samples) + Bytes{0x7F}));
    Bytes cutFormat = riff(fmt);
    // 30 bytes keep the 12-byte RIFF header, the 8-byte fmt header and only 10 of the 16 format
    // bytes.
    cutFormat.resize(30);
    Bytes rifx = standardWav(samples);
    // Changes the fourth letter of "RIFF" to make "RIFX".
    rifx[3] = 'X';
    // A LIST chunk sits between "WAVE" and "fmt ", and the table refuses that order.
    Bytes noFmt = riff(chunk("LIST", Bytes(8, 0)) + fmt + data);
    // A fmt header whose size is 0xFFFFFFF0, followed by the normal 16 format bytes; fmt.begin() +
    // 8 skips the normal 8-byte header.
    Bytes hugeFormat;
    putText(hugeFormat, "fmt ");
    put32(hugeFormat, 0xFFFFFFF0);
    hugeFormat = hugeFormat + Bytes(fmt.begin() + 8, fmt.end());

    // `samples` counts only when `slotChanged` is true. Worked RIFF sizes: the size covers "WAVE"
    // (4), fmt (24), the data header (8) and the payload. 4 + 24 + 8 + 1001 leaves 1001 bytes,
    // which is 500 whole samples. 11 ends before the 4-byte format size, 27 ends one byte short of
    // the 28 needed for the format chunk, and 31 or 35 end before or inside the data header. Sizes
    // 0 and 7 are expected to import all 1000 samples.
    const struct {
        const char *name;
        Bytes file;
        WavMessage message;
        bool slotChanged;
        std::uint32_t samples;
    } cases[] = {
        // Accepted shapes.
        {"standard 44-byte header", standard, WavMessage::None, true, 1000},
        {"format chunk of 18 bytes", riff(formatChunk({.size = 18}) + data), WavMessage::None, true, 1000},
        {"format chunk of 100 bytes", riff(formatChunk({.size = 100}) + data), WavMessage::None, true, 1000},
        {"LIST chunk before the data", riff(fmt + chunk("LIST", Bytes(27, 'a')) + data), WavMessage::None, true, 1000},
        {"first \"data\" inside another chunk", hiddenData, WavMessage::None, true, 2},
        {"odd data size", oddData, WavMessage::None, true, 1000},
        {"data size 0", riff(fmt + dataChunk(0, {})), WavMessage::None, true, 0},
        {"data size 1", riff(fmt + dataChunk(1, {9, 9})), WavMessage::None, true, 0},
        {"file ends before the data size", riff(fmt + dataChunk(8000, sampleBytes(samples))), WavMessage::None, true,
         1000},
        {"trailing odd byte of a cut file", riff(fmt + dataChunk(8000, sampleBytes(samples) + Bytes{1})),
         WavMessage::None, true, 1000},
        {"RIFF size bounds the samples", riff(fmt + data, 4 + 24 + 8 + 2 * 500 + 1), WavMessage::None, true, 500},
        {"RIFF size 0 wraps the budget", riff(fmt + data, 0), WavMessage::None, true, 1000},
        {"RIFF size 7 wraps the budget", riff(fmt + data, 7), WavMessage::None, true, 1000},
        {"huge data size", riff(fmt + dataChunk(0xFFFFFFFF, sampleBytes(samples))), WavMessage::Truncated, true, 1000},
        // Refused before the slot is touched.
        {"empty file", {}, WavMessage::ReadError, false, 0},
        {"15 bytes", Bytes(standard.begin(), standard.begin() + 15), WavMessage::ReadError, false, 0},
        {"not RIFF", rifx, WavMessage::WrongFormat, false, 0},
        {"form type not followed by fmt", noFmt, WavMessage::WrongFormat, false, 0},
        {"RIFF size leaves no room for the format size", riff(fmt + data, 11), WavMessage::WrongFormat, false, 0},
        {"RIFF size smaller than the format chunk", riff(fmt + data, 12 + 15), WavMessage::WrongFormat, false, 0},
        {"RIFF size ends before data", riff(fmt + data, 4 + 24 + 3), WavMessage::WrongFormat, false, 0},
        {"RIFF size ends inside the data word", riff(fmt + data, 4 + 24 + 4 + 3), WavMessage::WrongFormat, false, 0},
        {"format chunk of 14 bytes", riff(formatChunk({.size = 14}) + data), WavMessage::WrongFormat, false, 0},
        {"format chunk of 101 bytes", riff(formatChunk({.size = 101}) + data), WavMessage::WrongFormat, false, 0},
        {"huge format chunk size", riff(hugeFormat + data, 0), WavMessage::WrongFormat, false, 0},
        {"format chunk cut short", cutFormat, WavMessage::WrongFormat, false, 0},
        {"no data chunk", noData, WavMessage::WrongFormat, false, 0},
        {"file ends after the format chunk", fmtOnly, WavMessage::WrongFormat, false, 0},
        {"data size cut", riff(fmt + Bytes(data.begin(), data.begin() + 6)), WavMessage::WrongFormat, false, 0},
        // Wrong sample format.
        {"stereo", riff(formatChunk({.channels = 2, .byteRate = 32000, .align = 4}) + data), WavMessage::NotPcm8000Mono,
         false, 0},
        {"11025 per second", riff(formatChunk({.rate = 11025, .byteRate = 22050}) + data), WavMessage::NotPcm8000Mono,
         false, 0},
        {"16000 per second", riff(formatChunk({.rate = 16000, .byteRate = 32000}) + data), WavMessage::NotPcm8000Mono,
         false, 0},
        {"8-bit", riff(formatChunk({.byteRate = 8000, .align = 1, .bits = 8}) + data), WavMessage::NotPcm8000Mono,
         false, 0},
        {"compressed", riff(formatChunk({.tag = 17}) + data), WavMessage::NotPcm8000Mono, false, 0},
        {"wrong bytes per second only", riff(formatChunk({.byteRate = 16001}) + data), WavMessage::NotPcm8000Mono,
         false, 0},
    };
    // One bank is used for every case. Slot 5 is cleared and refilled each time, so no case
    // depends on the one before it.
    VoiceBank bank;
    // 77 samples from seed 9 differ from every expected count, so an untouched slot cannot pass as
    // an import.
    const auto marker = speech(77, 9);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bank.ClearSlot(5);
        bank.AppendSamples(5, marker.data(), marker.size());
        const WavImportResult result = importBytes(bank, 5, c.file);
        EXPECT_EQ(result.Message, c.message);
        EXPECT_EQ(result.SlotChanged, c.slotChanged);
        // A refused file must report 0 samples, not the marker's count.
        EXPECT_EQ(result.Samples, c.slotChanged ? c.samples : 0);
        EXPECT_EQ(bank.Slot(5).Count, c.slotChanged ? c.samples : 77u);
        // Slot 5 is the only slot in use, so the bank's used count must equal twice its packed
        // bytes. This shows that neither a refusal nor an import leaves stray space in use.
        EXPECT_EQ(bank.UsedSamples(), 2 * PackedSize(bank.Slot(5).Count));
    }
}

// The 18-byte format chunk and the 3-byte LIST put the first sample at offset 12 + 26 + 11 + 8 =
// 57, an odd offset.
TEST(WavImport, CodesMatchAnIndependentEncoding)
{
    VoiceBank bank;
    const auto first = speech(30001, 3);
    // An even count in slot 1, after the odd count of 30001 in slot 0.
    const auto second = speech(64000, 4);
    // An odd-length chunk before the data puts the samples at odd offsets.
    ASSERT_EQ(
        importBytes(bank, 0, riff(formatChunk({.size = 18}) + chunk("LIST", Bytes(3, 'z')) + dataChunk(first))).Message,
        WavMessage::None);
    // The second import starts from a reset encoder although the first one
    // left it elsewhere.
    ASSERT_NE(bank.StepIndex(), 0);
    // The ASSERT_NE above makes sure the encoder's step index is not 0 before this import, so the
    // reset is really tested.
    ASSERT_EQ(importBytes(bank, 1, standardWav(second)).Message, WavMessage::None);
    EXPECT_EQ(slotCodes(bank, 0), referenceCodes(first));
    EXPECT_EQ(slotCodes(bank, 1), referenceCodes(second));
    // 30001 is odd, so the last packed byte of slot 0 holds a single code, and its upper four bits
    // must be zero.
    EXPECT_EQ(bank.Slot(0).Data[PackedSize(30001) - 1] & 0xF0, 0);
}

TEST(WavImport, FilesOnDisk)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // 150001 samples take 300002 bytes, so ByteReader::Read takes both its direct path and its
    // buffered path.
    const auto samples = speech(150001, 8); // more than one read buffer
    // The 5-byte "fact" chunk also puts the samples at an odd offset: 12 + 24 + 13 + 8 = 57.
    const Bytes file = riff(formatChunk() + chunk("fact", Bytes(5, 1)) + dataChunk(samples));
    // The temporary stream is flushed and closed at the end of this statement, before the import
    // opens the file.
    std::ofstream(folder / "a.wav", std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));

    VoiceBank bank;
    const WavImportResult result = ImportWavFile(bank, 9, folder / "a.wav");
    EXPECT_EQ(result.Message, WavMessage::None);
    EXPECT_EQ(result.Samples, 150001u);
    EXPECT_EQ(slotCodes(bank, 9), referenceCodes(samples));

    EXPECT_EQ(ImportWavFile(bank, 9, folder / "missing.wav").Message, WavMessage::CannotOpen);
    // A directory fails just as a missing file does, because ByteReader::Open accepts only regular
    // files.
    EXPECT_EQ(ImportWavFile(bank, 9, folder).Message, WavMessage::CannotOpen);
    // Neither failed open touched slot 9.
    EXPECT_EQ(bank.Slot(9).Count, 150001u);
}

TEST(WavImport, LongFragmentIsCutToTheFreeMemory)
{
    VoiceBank bank;
    // 300 s of sound into an empty bank.
    const auto samples = speech(2400000, 6);
    // 2,400,000 samples are 300 s at 8000 per second, more than VoiceCapacity, so the import is
    // cut.
    const WavImportResult result = importBytes(bank, 0, standardWav(samples));
    EXPECT_EQ(result.Message, WavMessage::Truncated);
    EXPECT_TRUE(result.SlotChanged);
    EXPECT_EQ(bank.Slot(0).Count, VoiceCapacity);
    EXPECT_EQ(bank.FreeSamples(), 0u);
    const FragmentInfo info = GetFragmentInfo(bank, 0);
    // A Russian locale uses a decimal comma, while the C locale on the next line uses a point.
    EXPECT_EQ(FragmentTimeText(info.Count, DefaultSecondsText(), QLocale(QLocale::Russian)), "261,8 Сек.");
    EXPECT_EQ(MemoryUseText(info.Used, info.Free, DefaultUsedText(), DefaultFreeText(), DefaultSecondsText(),
                            QLocale::c()),
              "Занято: 261.8 Сек.    Свободно: 0 Сек.");

    // Replacing the fragment: its own space counts as free.
    const std::vector<std::int16_t> shorter(samples.begin() + 1000, samples.begin() + 2001000);
    EXPECT_EQ(importBytes(bank, 0, standardWav(shorter)).Message, WavMessage::None);
    // The whole 2,000,000 samples fit, with no Truncated message.
    EXPECT_EQ(bank.Slot(0).Count, 2000000u);

    // Another event gets what is left, cut, encoded from the reset state.
    const auto rest = speech(100000, 8);
    EXPECT_EQ(importBytes(bank, 1, standardWav(rest)).Message, WavMessage::Truncated);
    EXPECT_EQ(bank.Slot(1).Count, VoiceCapacity - 2000000);
    // Slot 1's codes must match the reference for exactly the prefix that fit, encoded from the
    // reset state.
    EXPECT_EQ(slotCodes(bank, 1), referenceCodes({rest.begin(), rest.begin() + (VoiceCapacity - 2000000)}));

    // A full memory refuses the next one, and the event's slot is empty.
    const WavImportResult full = importBytes(bank, 3, standardWav(rest));
    EXPECT_EQ(full.Message, WavMessage::MemoryFull);
    // SlotChanged is true even though nothing was stored, because slot 3 was emptied before the
    // memory ran out.
    EXPECT_TRUE(full.SlotChanged);
    EXPECT_EQ(bank.Slot(3).Count, 0u);
    // The refused import leaves slot 1 as it was.
    EXPECT_EQ(bank.Slot(1).Count, VoiceCapacity - 2000000);
}

TEST(WavImport, MessageCaptions)
{
    // Problems with the file itself share one caption, and problems with memory during loading
    // share another.
    for (WavMessage m :
         {WavMessage::CannotOpen, WavMessage::ReadError, WavMessage::WrongFormat, WavMessage::NotPcm8000Mono})
        EXPECT_EQ(WavMessageCaption(m), "Открытие файла");
    for (WavMessage m : {WavMessage::MemoryFull, WavMessage::Truncated})
        EXPECT_EQ(WavMessageCaption(m), "Загрузка звукового фрагмента");
    EXPECT_TRUE(WavMessageText(WavMessage::None).isEmpty());
    // The NotPcm8000Mono text holds exactly one line break, so it shows as two lines.
    EXPECT_EQ(WavMessageText(WavMessage::NotPcm8000Mono).count(QLatin1Char('\n')), 1);
}

// Each code is 125 us. For example, 79996 codes are 9,999,500 us; rounded to four significant
// digits that is 10,000,000 us, which prints as "10".
TEST(FragmentDisplay, SecondsWithFourSignificantDigits)
{
    const struct {
        std::uint32_t codes;
        const char *text;
    } cases[] = {
        {0, "0"},           {1, "0.000125"},  {3, "0.000375"},  {4, "0.0005"},   {8, "0.001"},
        {8000, "1"},        {12345, "1.543"}, {7996, "0.9995"}, {8004, "1.001"}, // 1.0005 rounds up
        {79996, "10"},      {80000, "10"},    {80004, "10"},    {800000, "100"}, {2094136, "261.8"},
        {2094132, "261.8"}, {799996, "100"},  {1000, "0.125"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatSeconds(c.codes, QLocale::c()), c.text) << c.codes;
    EXPECT_EQ(FormatSeconds(1, QLocale(QLocale::Russian)), "0,000125");

    // An empty bank: the duration is 0 and the whole memory is free.
    VoiceBank bank;
    FragmentInfo info = GetFragmentInfo(bank, 0);
    EXPECT_EQ(FragmentTimeText(info.Count, DefaultSecondsText(), QLocale::c()), "0 Сек.");
    EXPECT_EQ(MemoryUseText(info.Used, info.Free, DefaultUsedText(), DefaultFreeText(), DefaultSecondsText(),
                            QLocale::c()),
              "Занято: 0 Сек.    Свободно: 261.8 Сек.");
    bank.AppendSample(0, 10);
    info = GetFragmentInfo(bank, 0);
    EXPECT_EQ(FragmentTimeText(info.Count, DefaultSecondsText(), QLocale::c()), "0.000125 Сек.");
    // One code already counts as 2 used, because use is counted by whole packed bytes.
    EXPECT_EQ(info.Used, 2u);
    // 2 codes are 0.00025 s. An empty free word still leaves its ": " after the four spaces.
    EXPECT_EQ(MemoryUseText(info.Used, info.Free, "Used", "", "s", QLocale::c()), "Used: 0.00025 s    : 261.8 s");
}
