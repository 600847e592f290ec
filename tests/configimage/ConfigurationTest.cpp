// The factory configuration and the helpers of unit Configuration.

#include "configimage/Configuration.h"
#include "platform/Cp1251.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace zmv;
using namespace zmv::config;
using namespace zmv::test;

namespace {

// The factory block written out byte by byte here, apart from the code that
// builds it.
std::map<int, std::uint8_t> ExpectedFactoryBytes()
{
    // Maps each offset to its expected byte; any offset missing from the map is expected to be
    // zero, so writing a zero here changes nothing.
    std::map<int, std::uint8_t> bytes;
    const auto text = [&](int offset, const QString &s) {
        // Texts go through ToCp1251 and are written without a terminator; the zero after each
        // comes from the map having no entry there.
        const QByteArray b = ToCp1251(s);
        for (int i = 0; i < b.size(); ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(b[i]);
    };
    const auto u16 = [&](int offset, unsigned v) {
        // Stored little-endian: 1365 (0x0555) becomes 0x55 then 0x05, and 2730 (0x0AAA) becomes
        // 0xAA then 0x0A.
        bytes[offset] = v & 0xFF;
        bytes[offset + 1] = v >> 8;
    };
    bytes[0] = 1;
    text(1, "v.01.02");
    bytes[12] = 0x39;
    bytes[13] = 0x1F;
    bytes[14] = 1;
    text(38, "5860");
    text(43, "wuxo");
    for (int i = 0; i < 8; ++i) {
        // Eight records of 36 bytes start at offset 68; record 0 gets no byte 16, since 4 * 0
        // would only write the zero already expected.
        const int r = 68 + 36 * i;
        if (i > 0)
            bytes[r + 16] = 4 * i;
        bytes[r + 17] = 0x09;
        bytes[r + 28] = 0x09;
        bytes[r + 29] = 0x05;
    }
    bytes[356] = 0x07;
    for (int k = 1; k <= 16; ++k) {
        // Sixteen input records of 92 bytes start at 360; they end at 360 + 92 * 16 = 1832, where
        // the outputs begin.
        const int r = 360 + 92 * (k - 1);
        text(r, QStringLiteral("ВХОД") + QString::number(k));
        text(r + 17, QStringLiteral("АКТИВЕН"));
        text(r + 34, QStringLiteral("НЕАКТИВЕН"));
        bytes[r + 52] = 0x22;
        bytes[r + 54] = 0x40;
        bytes[r + 55] = 0x02;
        u16(r + 58, 1365);
        u16(r + 60, 2730);
        bytes[r + 63] = 0x02;
        bytes[r + 74] = 0x20; // 10.0f = 00 00 20 41
        bytes[r + 75] = 0x41;
    }
    const char *outputs[] = {"РЕЛЕ1", "РЕЛЕ2", "ВЫХОД1", "ВЫХОД2", "ВЫХОД3", "ВЫХОД4", "ВЫХОД5"};
    for (int n = 0; n < 7; ++n) {
        // Seven output records of 52 bytes start at 1832 and end at 2196, where the scenarios
        // begin.
        const int r = 1832 + 52 * n;
        text(r, QString::fromUtf8(outputs[n]));
        text(r + 17, QStringLiteral("ВКЛ"));
        text(r + 34, QStringLiteral("ВЫКЛ"));
        bytes[r + 51] = 0xA0;
    }
    const std::vector<std::vector<unsigned>> scenarios = {
        // clang-format off
        {0x0000, 0x8001, 0x0001},           {0x0000, 0x8002, 0x0002, 0x8002, 0x0002},
        {0x0000, 0x8005, 0x0005, 0x800A, 0x000A}, {0x0001, 0x8002, 0x0002, 0x8002},
        {0x0001, 0x0001, 0x8001, 0x0002, 0x8000}, {0x0000, 0x8002, 0x0003},
        {0x0001, 0x8005},
        // clang-format on
    };
    // Fourteen scenarios of 34 bytes run from 2196 to 2672: the first seven come from the table,
    // and the other seven share four words. Zero words are skipped.
    for (int s = 0; s < 14; ++s) {
        const auto &words = s < 7 ? scenarios[s] : std::vector<unsigned>{0x0001, 0x8001, 0x0000, 0x8000};
        for (size_t w = 0; w < words.size(); ++w)
            if (words[w] != 0)
                u16(2196 + 34 * s + 2 * static_cast<int>(w), words[w]);
    }
    bytes[2672] = 4;
    bytes[2808] = 0xC9;
    bytes[2812] = 0x94;
    bytes[2813] = 0xA8;
    bytes[2817] = 0x04;
    bytes[2842] = 1;
    // Negative values are stored as their two's-complement byte: -25 becomes 231, -20 becomes 236
    // and -15 becomes 241.
    bytes[2843] = static_cast<std::uint8_t>(-25);
    bytes[2844] = 60;
    bytes[2845] = static_cast<std::uint8_t>(-20);
    bytes[2847] = static_cast<std::uint8_t>(-15);
    bytes[2849] = 1;
    // The GPRS placeholders come from their constants; the next test checks that they fit their
    // fields.
    text(2852, QString::fromLatin1(kFactoryAccessPointName));
    text(2885, QString::fromLatin1(kFactoryGprsUserName));
    text(2902, "bqe");
    bytes[2934] = 0xFF;
    bytes[2935] = 0x1B;
    bytes[2936] = 0x03;
    bytes[2937] = 0x03;
    bytes[2980] = bytes[3024] = bytes[3068] = 0x90;
    bytes[3080] = 0x10;
    bytes[3081] = 0x0E;
    bytes[3082] = 0x64;
    bytes[3084] = 0x3C;
    // Four names of 51 bytes start at 3087, running from ПЕРИМЕТР1 to ПЕРИМЕТР4.
    for (int p = 1; p <= 4; ++p)
        text(3087 + 51 * (p - 1), QStringLiteral("ПЕРИМЕТР") + QString::number(p));
    for (int l = 0; l < 8; ++l) {
        // Eight profiles of 122 bytes run from 4316 to 5292, the block's end; each has sixteen
        // 6-byte slots whose first two words are 1365 and 2730.
        const int r = 4316 + 122 * l;
        text(r, l == 0   ? QStringLiteral("КОМФОРТ")
                : l == 1 ? QStringLiteral("ЭКОНОМ")
                         : QStringLiteral("ПРОФИЛЬ") + QString::number(l + 1));
        for (int j = 0; j < 16; ++j) {
            u16(r + 20 + 6 * j, 1365);
            u16(r + 22 + 6 * j, 2730);
        }
    }
    return bytes;
}

} // namespace

TEST(FactoryDefaults, MainBlockIsZeroExceptTheListedBytes)
{
    const auto expected = ExpectedFactoryBytes();
    for (int i = 0; i < kMainConfigSize; ++i) {
        const auto it = expected.find(i);
        EXPECT_EQ(DefaultMainBlock[i], it == expected.end() ? 0 : it->second) << "byte " << i;
    }
}

TEST(FactoryDefaults, GprsPlaceholdersFitTheirFieldsAndAreTerminated)
{
    const ZMVConfigImage image = FactoryImage();
    // Each read stops at the next field's offset, so the placeholder must fit before it.
    EXPECT_EQ(image.Text(kAccessPointName, kGprsUserName - kAccessPointName),
              QString::fromLatin1(kFactoryAccessPointName));
    EXPECT_EQ(image.Text(kGprsUserName, kGprsPassword - kGprsUserName), QString::fromLatin1(kFactoryGprsUserName));
    EXPECT_EQ(std::strlen(kFactoryGprsUserName), 3u);
    EXPECT_EQ(image.Text(kGprsPassword, 4), QStringLiteral("bqe"));
}

TEST(FactoryDefaults, BuildFillsAllFourAreasAndLeavesTheGapAlone)
{
    ZMVConfigImage image = RandomImage(7);
    // Bytes 5302 and 5303, between the areas, get random values that BuildFactoryImage must leave
    // as they were.
    const std::uint8_t gap0 = image[5302];
    const std::uint8_t gap1 = image[5303];
    BuildFactoryImage(image);
    EXPECT_EQ(image[5302], gap0);
    EXPECT_EQ(image[5303], gap1);
    EXPECT_EQ(Bytes(image, 0, kMainConfigSize),
              std::vector<std::uint8_t>(DefaultMainBlock.begin(), DefaultMainBlock.end()));
    // These are the areas after the main block, checked as the factory leaves them: ten bytes from
    // 5292, 24 from 5304 and 32 from 5328. Phone entries start at 5360.
    EXPECT_EQ(Bytes(image, 5292, 10), (std::vector<std::uint8_t>{0, 0, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0}));
    EXPECT_EQ(Bytes(image, 5304, 24), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(Bytes(image, 5328, 32), std::vector<std::uint8_t>(32, 0));
    // A factory phone entry holds 24 zeros, eight 0xFF and four zeros. Its check byte at offset 32
    // is the first of the last four, so it is 0.
    std::vector<std::uint8_t> entry(24, 0);
    entry.insert(entry.end(), 8, 0xFF);
    entry.insert(entry.end(), 4, 0);
    for (int i = 0; i < kPhoneEntryCount; ++i) {
        ASSERT_EQ(Bytes(image, 5360 + 36 * i, 36), entry) << "entry " << i;
        ASSERT_EQ(image[5392 + 36 * i], 0) << "check byte of entry " << i;
    }
    // Building into a default image gives FactoryImage, so the factory image depends on nothing
    // but BuildFactoryImage.
    EXPECT_TRUE(FactoryImage() == [] {
        ZMVConfigImage zero;
        BuildFactoryImage(zero);
        return zero;
    }());
}

TEST(FactoryDefaults, PhoneEntryCheckByteCoversTheEntryWithItselfAsZero)
{
    ZMVConfigImage image = RandomImage(3);
    const int entry = PhoneEntryAt(123);
    std::memset(image.data() + entry, 0, 36);
    image[entry + 5] = 0x50;
    image[entry + 35] = 0x0A; // the other 35 bytes XOR to 0x5A
    image[entry + 32] = 0x77; // whatever the check byte held before
    const ZMVConfigImage before = image;
    SetPhoneEntryCheck(image, 123);
    // The expected 0xA6 comes from the entry's other bytes alone; the 0x77 held before plays no
    // part.
    EXPECT_EQ(image[entry + 32], 0xA6);
    image[entry + 32] = before[entry + 32];
    EXPECT_TRUE(image == before) << "only the check byte changes";
    // Indices past the list or below zero leave every byte alone.
    SetPhoneEntryCheck(image, 500); // beyond the list: nothing
    SetPhoneEntryCheck(image, -1);
    image[entry + 32] = before[entry + 32];
    EXPECT_TRUE(image == before);
}

TEST(FactoryDefaults, RemoveSpaces16)
{
    // In the first case two spaces go and the two zeros stay, so 14 bytes are kept. Only spaces
    // are dropped, and the freed tail is filled with zeros.
    const struct {
        QByteArray field;
        QByteArray result;
        int kept;
    } cases[] = {
        {QByteArray("+7  9161234567\0\0", 16), QByteArray("+79161234567\0\0\0\0", 16), 14},
        {QByteArray("  1 2 3        4", 16), QByteArray("1234\0\0\0\0\0\0\0\0\0\0\0\0", 16), 4},
        {QByteArray("0123456789012345", 16), QByteArray("0123456789012345", 16), 16},
        {QByteArray(16, ' '), QByteArray(16, '\0'), 0},
    };
    for (const auto &c : cases) {
        std::uint8_t buffer[17];
        std::memcpy(buffer, c.field.constData(), 16);
        // A sentinel past the 16-byte field catches any write beyond it.
        buffer[16] = 0xEE;
        EXPECT_EQ(RemoveSpaces16(buffer), c.kept);
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buffer), 16), c.result);
        EXPECT_EQ(buffer[16], 0xEE) << "the byte after the field";
    }
}

TEST(FactoryDefaults, MainBlockDefaultsRestoreAreaOneOnly)
{
    ZMVConfigImage image = RandomImage(11);
    const ZMVConfigImage before = image;
    LoadDefaultMainBlock(image);
    EXPECT_EQ(Bytes(image, 0, kMainConfigSize),
              std::vector<std::uint8_t>(DefaultMainBlock.begin(), DefaultMainBlock.end()));
    EXPECT_EQ(Bytes(image, kMainConfigSize, kImageSize - kMainConfigSize),
              Bytes(before, kMainConfigSize, kImageSize - kMainConfigSize));

    image = before;
    // The two other area defaults must leave area 1, the gap at 5302 and the phone list alone.
    LoadDefaultModesMemory(image);
    LoadDefaultSysParams(image);
    EXPECT_EQ(Bytes(image, 0, 5292), Bytes(before, 0, 5292));
    EXPECT_EQ(Bytes(image, 5302, 2), Bytes(before, 5302, 2));
    EXPECT_EQ(Bytes(image, 5328, kControlPhonesSize), Bytes(before, 5328, kControlPhonesSize));
}

TEST(FactoryDefaults, GprsSharedDefaultsRestoreFourBytes)
{
    ZMVConfigImage image = RandomImage(5);
    const ZMVConfigImage before = image;
    RestoreGprsSharedDefaults(image);
    // Only bytes 2934 to 2937 change, back to the factory values the map gives them.
    EXPECT_EQ(Bytes(image, 2934, 4), (std::vector<std::uint8_t>{0xFF, 0x1B, 0x03, 0x03}));
    for (int i = 2934; i < 2938; ++i)
        image[i] = before[i];
    EXPECT_TRUE(image == before);
}
