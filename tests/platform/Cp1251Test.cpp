/*
 * Checks the conversion between QString and single-byte Windows-1251 text: round trips of Russian
 * text and of all 256 byte values, fixed byte and character pairs, and '?' for characters the code
 * page lacks.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

using namespace zmv;

TEST(Cp1251, RussianTextRoundTrips)
{
    const QString text = QStringLiteral("Программа уже запущена, Ёё №1 «» — ґЎ");
    const QByteArray bytes = ToCp1251(text);
    // One byte per character, so the sizes match.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCF); // П
    EXPECT_EQ(FromCp1251(bytes), text);
}

TEST(Cp1251, EveryByteSurvivesARoundTrip)
{
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    EXPECT_EQ(ToCp1251(FromCp1251(all)), all);
}

TEST(Cp1251, KnownCodePoints)
{
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {{0xC0, u'А'}, {0xFF, u'я'}, {0xA8, u'Ё'}, {0xB8, u'ё'}, {0xB9, u'№'}, {0x88, u'€'}, {0x41, u'A'}};
    for (const auto &c : cases) {
        EXPECT_EQ(FromCp1251(&c.byte, 1), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(ToCp1251(QChar(c.unicode)), c.byte);
    }
}

TEST(Cp1251, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1251(QStringLiteral("a漢b")), QByteArray("a?b"));
}
