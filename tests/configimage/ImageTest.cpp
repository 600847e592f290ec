// The image's layout and the encodings every page shares.

#include "configimage/ZMVConfigImage.h"
#include "platform/Cp1251.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zmv;
using namespace zmv::config;
using namespace zmv::test;

TEST(ConfigImage, AreaViewsCoverTheFourAreas)
{
    const struct {
        int area;
        int offset;
        int length;
    } cases[] = {{1, 0, 5292}, {4, 5292, 10}, {5, 5304, 24}, {6, 5328, 18032}};
    // Area 1 ends where area 4 starts, at 5292, but area 4 ends at 5302. That leaves bytes 5302
    // and 5303 outside every view, before area 5 starts at 5304.
    for (const auto &c : cases) {
        const AreaView *view = FindAreaView(c.area);
        ASSERT_NE(view, nullptr) << c.area;
        EXPECT_EQ(view->offset, c.offset);
        EXPECT_EQ(view->length, c.length);
        // FindFlashArea's result is dereferenced without a check, so each of the four areas must
        // also be known to the link.
        EXPECT_EQ(link::FindFlashArea(c.area)->size, c.length) << "the link moves the same length";
    }
    for (int area : {0, 2, 3, 7, 8})
        EXPECT_EQ(FindAreaView(area), nullptr) << area;

    ZMVConfigImage image;
    EXPECT_EQ(image.Area(*FindAreaView(6)).data(), image.data() + 5328);
    // Area 6 runs to the end of the image: 5328 + 18032 = kImageSize.
    EXPECT_EQ(static_cast<int>(image.Area(*FindAreaView(6)).size()) + 5328, kImageSize);
}

TEST(ConfigImage, PackedBitsWriteOnlyTheirOwnBits)
{
    ZMVConfigImage image;
    image[100] = 0b1010'0101;
    // Bits 2–4 are all set: 0b1010'0101 | 0b0001'1100 gives 0b1011'1101, and the bits outside the
    // field are untouched.
    image.SetBits(100, 2, 3, 0b111);
    EXPECT_EQ(image[100], 0b1011'1101);
    // 0b1000 keeps only its low three bits, 000, so bits 2–4 clear and 0b1011'1101 becomes
    // 0b1010'0001.
    image.SetBits(100, 2, 3, 0b1000); // masked to the width
    EXPECT_EQ(image[100], 0b1010'0001);
    // Bits 5–7 of 0b1010'0001 are 101.
    EXPECT_EQ(image.Bits(100, 5, 3), 0b101u);
    image.SetBit(100, 7, false);
    EXPECT_EQ(image[100], 0b0010'0001);
}

TEST(ConfigImage, NumbersAreLittleEndian)
{
    ZMVConfigImage image;
    image.SetU16(10, 0x1234);
    image.SetU32(20, 0xA1B2C3D4);
    image.SetFloat32(30, 10.0f);
    image.SetInt8(40, -25);
    EXPECT_EQ(Bytes(image, 10, 2), (std::vector<std::uint8_t>{0x34, 0x12}));
    EXPECT_EQ(Bytes(image, 20, 4), (std::vector<std::uint8_t>{0xD4, 0xC3, 0xB2, 0xA1}));
    // 10.0f has the IEEE 754 bit pattern 0x41200000, so its low byte 00 comes first.
    EXPECT_EQ(Bytes(image, 30, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0x20, 0x41}));
    // -25 is stored in two's complement: 256 - 25 = 231 = 0xE7.
    EXPECT_EQ(image[40], 0xE7);
    EXPECT_EQ(image.Int8(40), -25);
    EXPECT_EQ(image.Float32(30), 10.0f);
}

TEST(ConfigImage, ComboFieldsAndIndexes)
{
    EXPECT_EQ(ComboField(-1, 2), 3u) << "no selection stores all ones";
    EXPECT_EQ(ComboField(-1, 8), 0xFFu);
    // Only the low bits of the given width are kept: 9 is 0b1001, and three bits leave 001.
    EXPECT_EQ(ComboField(9, 3), 1u);
    EXPECT_EQ(ComboIndex(2, 3), 2);
    EXPECT_EQ(ComboIndex(3, 3), -1) << "beyond the list: no selection";
}

TEST(ConfigImage, OutputActionAndReaction)
{
    // The output takes the low three bits and the reaction the five bits above them. For example,
    // 5 << 3 = 0x28, plus output 2, gives 0x2A, and reaction 16 alone gives 0x80.
    EXPECT_EQ(EncodeOutputAction(2, 5), 0x2A);
    EXPECT_EQ(EncodeOutputAction(-1, -1), 0xFF);
    EXPECT_EQ(EncodeOutputAction(0, 16), 0x80);
    EXPECT_EQ(OutputActionOutput(0x2A), 2);
    EXPECT_EQ(OutputActionReaction(0x2A), 5);
    // Output value 7 has no item. 0x88 >> 3 = 17, which is past reaction 16, the last one.
    EXPECT_EQ(OutputActionOutput(0x07), -1);
    EXPECT_EQ(OutputActionReaction(0x88), -1) << "reaction 17 has no item";
    EXPECT_EQ(EncodeReaction(16), 16);
    EXPECT_EQ(EncodeReaction(-1), 0xFF);
    EXPECT_EQ(DecodeReaction(16), 16);
    EXPECT_EQ(DecodeReaction(17), -1);
}

TEST(ConfigImage, LanguageCodeShowsTheThirdItemForCodesTwoAndThree)
{
    const struct {
        unsigned code;
        int item;
        unsigned storedBack;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 3}, {3, 2, 3}};
    for (const auto &c : cases) {
        EXPECT_EQ(DecodeLanguageCode(c.code), c.item) << c.code;
        // Codes 2 and 3 both show item 2, which encodes as 3, so a stored 2 comes back from a load
        // and store as 3.
        EXPECT_EQ(EncodeLanguageCode(DecodeLanguageCode(c.code)), c.storedBack) << c.code;
    }
    EXPECT_EQ(EncodeLanguageCode(-1), 3u);
}

TEST(ConfigImage, TriStateMaskKeepsGrayedAndCheckedApart)
{
    ZMVConfigImage image;
    std::array<Qt::CheckState, 16> boxes{};
    boxes[0] = Qt::PartiallyChecked;
    boxes[1] = Qt::Checked;
    boxes[15] = Qt::Checked;
    // Word A at 200 gets the bit of every checked or grayed box, and word B at 202 only the
    // checked ones. Boxes 0, 1 and 15 give A = 0x8003; boxes 1 and 15 give B = 0x8002.
    StoreTriStateInputMask(image, 200, boxes);
    EXPECT_EQ(image.U16(200), 0x8003); // A: checked or grayed
    EXPECT_EQ(image.U16(202), 0x8002); // B: checked

    std::array<Qt::CheckState, 16> loaded;
    loaded.fill(Qt::Checked);
    LoadTriStateInputMask(image, 200, loaded);
    EXPECT_EQ(loaded, boxes);

    // A B bit without its A bit still shows checked and is written back whole.
    image.SetU16(200, 0);
    image.SetU16(202, 0x0010);
    // Box 4 has only its B bit. Loading shows it checked, and storing that checked box sets bit 4
    // in A as well.
    LoadTriStateInputMask(image, 200, loaded);
    EXPECT_EQ(loaded[4], Qt::Checked);
    StoreTriStateInputMask(image, 200, loaded);
    EXPECT_EQ(image.U16(200), 0x0010);
    EXPECT_EQ(image.U16(202), 0x0010);
}

TEST(ConfigImage, FixedWidthTexts)
{
    const struct {
        const char *text;
        TextTrim trim;
        int width;
        QByteArray field; // all `width` bytes
    } cases[] = {
        {"  *100# ", TextTrim::Both, 9, QByteArray("*100#\0\0\0\0", 9)},
        {" Баланс ", TextTrim::Leading, 9, ToCp1251(QStringLiteral("Баланс ")) + QByteArray(2, '\0')},
        {" ВХОД1 ", TextTrim::None, 9, ToCp1251(QStringLiteral(" ВХОД1 ")) + QByteArray(2, '\0')},
        {"123456789", TextTrim::Both, 9, QByteArray("12345678\0", 9)},
        {"", TextTrim::Both, 5, QByteArray(5, '\0')},
        {"\t x\r\n", TextTrim::Both, 5, QByteArray("x\0\0\0\0", 5)},
    };
    // Each case checks the whole field. A text never fills more than width - 1 bytes, so nine
    // digits keep eight plus a zero. The Both trim also removes tabs, CR and LF.
    for (const auto &c : cases) {
        ZMVConfigImage image;
        // The 0xEE in the byte after the field shows that SetText writes no further than its
        // width.
        image.bytes()[500 + c.width] = 0xEE; // the next field
        image.SetText(500, c.width, QString::fromUtf8(c.text), c.trim);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(image.data() + 500), c.width), c.field) << c.text;
        EXPECT_EQ(image[500 + c.width], 0xEE) << c.text;
    }
}

TEST(ConfigImage, TextsEndAtTheFirstZeroOrBeforeTheLastByte)
{
    ZMVConfigImage image;
    std::memcpy(image.data() + 300, "abc\0def", 7);
    // Text stops at the first zero byte.
    EXPECT_EQ(image.Text(300, 9), QStringLiteral("abc"));
    std::memset(image.data() + 300, 'x', 20);
    // With no zero inside the nine bytes, Text returns the first eight and treats the last byte as
    // the terminator.
    EXPECT_EQ(image.Text(300, 9), QStringLiteral("xxxxxxxx"));
    const QByteArray cyrillic = ToCp1251(QStringLiteral("НЕАКТИВЕН"));
    std::memcpy(image.data() + 400, cyrillic.constData(), cyrillic.size());
    image[400 + cyrillic.size()] = 0;
    // The CP1251 bytes decode back to the Cyrillic text; the 17-byte field holds these nine
    // letters and the zero after them.
    EXPECT_EQ(image.Text(400, 17), QStringLiteral("НЕАКТИВЕН"));
}
