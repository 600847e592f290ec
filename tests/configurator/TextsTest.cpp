/*
 * Checks the text tables built into the configurator. The raw tree text must have a fixed byte
 * size, a closing NUL and one CRLF per page, and it must parse into page lines with the right
 * nesting level and wording. The form's name lists and message tables must have their sizes and
 * edge entries, including exact leading and trailing blanks. The generated time and temperature
 * lists must have their counts and first and last items. A last check confirms that the default
 * widget font has glyphs for Cyrillic letters.
 */
#include "configurator/Texts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zmv::configurator;

TEST(TreeText, HasTheFixedSizeLinesAndNesting)
{
    const QByteArray text = BuiltInTreeText();
    // The text is compared as raw bytes, before any decoding, so the size includes the closing
    // NUL.
    ASSERT_EQ(text.size(), kTreeTextSize);
    EXPECT_EQ(text.back(), '\0');
    // Each page line ends in CRLF, so counting the CRLFs counts the pages.
    EXPECT_EQ(text.count("\r\n"), kTreePageCount);
    // Windows-1251: "GSM " followed by the byte of the Cyrillic letter "к".
    EXPECT_TRUE(text.startsWith("GSM \xEA"));

    // Parsing yields one entry per page, in tree order; Level 0 is the root, 1 a section and 2 an
    // item under a section.
    const QList<TreeLine> lines = ParseTreeText(text);
    ASSERT_EQ(lines.size(), kTreePageCount);
    struct Case {
        int page;
        int level;
        const char *text;
    } cases[] = {
        // clang-format off
        {0, 0, "GSM контроллер ZMV640-VT+K207"}, {1, 1, "Общие параметры соединений"},
        {2, 2, "Соединение 1"},                  {9, 2, "Соединение 8"},
        {10, 1, "Часы, планировщик задач"},      {11, 1, "Питание, температура, индикация, контроль вскрытия"},
        {15, 1, "Периметр 4"},                   {16, 1, "Входы"},
        {32, 2, "Вход 16"},                      {33, 1, "Выходы"},
        {35, 2, "Реле 2"},                       {40, 2, "Выход 5"},
        {41, 2, "Сценарии управления"},          {42, 1, "Профили"},
        {50, 2, "Профиль 8"},                    {51, 1, "Системные параметры"},
        // clang-format on
    };
    // Each case is labelled with its page number, so a failure names the line that differs.
    for (const Case &c : cases) {
        EXPECT_EQ(lines[c.page].Level, c.level) << c.page;
        EXPECT_EQ(lines[c.page].Text, QString::fromUtf8(c.text)) << c.page;
    }
}

TEST(FormTexts, TablesHaveTheirSizesAndEdgeEntries)
{
    // The cases read the first and last entries and the table sizes, which catches any shift of
    // indexes inside a list.
    const FormTexts t = BuiltInFormTexts();
    EXPECT_EQ(t.OutputNames.size(), 7);
    EXPECT_EQ(t.OutputNames[6], QStringLiteral("Выход 5"));
    ASSERT_EQ(t.ReactionNames.size(), 17);
    EXPECT_EQ(t.ReactionNames[0], QStringLiteral("Нет реакции"));
    EXPECT_EQ(t.ReactionNames[3], QStringLiteral("сценарий 1"));
    EXPECT_EQ(t.ReactionNames[16], QStringLiteral("сценарий 14"));
    ASSERT_EQ(t.ActionNames.size(), 18);
    EXPECT_EQ(t.ActionNames[9], QStringLiteral("Управление Выходом 5"));
    EXPECT_EQ(t.ActionNames[17], QStringLiteral("Применить профиль 8"));
    EXPECT_EQ(t.LedFunctionNames.size(), 8);
    EXPECT_EQ(t.GsmStateMessages.size(), 12);
    EXPECT_EQ(t.GsmStateMessages[11], QStringLiteral("Неизвестное состояние GSM модуля"));
    ASSERT_EQ(t.LinkMessages.size(), 20);
    EXPECT_EQ(t.LinkMessages[0], QStringLiteral("Невозможно открыть "));
    // Texts with their exact blanks.
    EXPECT_TRUE(t.StimulusCaptions[0].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(t.StimulusCaptions[1].endsWith(QStringLiteral("Событие] ")));
    EXPECT_TRUE(t.RedirectCaptionPrefix.endsWith(QStringLiteral("на выходе ")));
    EXPECT_EQ(t.KeyExistsSuffix, QStringLiteral(", уже внесен в таблицу"));
    // Entries 1 and 3 pin down the order of the accepted version list; the window uses this list
    // to size its version panel.
    EXPECT_EQ(AcceptedVersions()[1], QStringLiteral("VT+K207D.01.02"));
    EXPECT_EQ(AcceptedVersions()[3], QStringLiteral("VT+K207.01.04"));
}

TEST(GeneratedLists, CountsAndEdgeItems)
{
    // There are 26 zones, one per whole hour from GMT-12 to GMT+13, so the item index is the
    // offset plus 12. For example, index 16 is GMT+4.
    const QStringList zones = TimeZoneItems();
    ASSERT_EQ(zones.size(), 26);
    EXPECT_EQ(zones[0], QStringLiteral("(GMT-12:00)"));
    EXPECT_EQ(zones[11], QStringLiteral("(GMT-1:00)"));
    EXPECT_EQ(zones[12], QStringLiteral("(GMT) Время по Гринвичу: Дублин, Лондон"));
    EXPECT_EQ(zones[13], QStringLiteral("(GMT+1:00)"));
    EXPECT_EQ(zones[14], QStringLiteral("(GMT+2:00) Афины, Бейрут, Киев, Минск"));
    EXPECT_EQ(zones[16], QStringLiteral("(GMT+4:00) Москва, Санкт-Петербург, Тула"));
    EXPECT_EQ(zones[23], QStringLiteral("(GMT+11:00) Владивосток"));
    EXPECT_EQ(zones[25], QStringLiteral("(GMT+13:00)"));

    const QStringList online = OnLineTimeItems();
    // From index 2 on, each item is that many seconds, so index 61 reads "61 Sec.".
    ASSERT_EQ(online.size(), 62);
    EXPECT_EQ(online[1], QStringLiteral("Задается DTMF упр."));
    EXPECT_EQ(online[2], QStringLiteral("2 Sec."));
    EXPECT_EQ(online[61], QStringLiteral("61 Sec."));
    const QStringList delay = DelayTimeItems();
    // The delays go up in steps of 5 seconds from 0, so the last of the 64 items is 63 × 5 = 315.
    ASSERT_EQ(delay.size(), 64);
    EXPECT_EQ(delay[0], QStringLiteral("0 Sec."));
    EXPECT_EQ(delay[63], QStringLiteral("315 Sec."));
    const QStringList outdated = OutdatedMsgTimeItems();
    ASSERT_EQ(outdated.size(), 16);
    EXPECT_EQ(outdated[0], QStringLiteral("---"));
    EXPECT_EQ(outdated[15], QStringLiteral("30 Min."));
    EXPECT_EQ(TransportWaitTimeItems().last(), QStringLiteral("16 Min."));
    // The averaging times are the powers of two from 2 to 256 seconds.
    EXPECT_EQ(PowerAverageTimeItems(),
              (QStringList{"2 Sec.", "4 Sec.", "8 Sec.", "16 Sec.", "32 Sec.", "64 Sec.", "128 Sec.", "256 Sec."}));
    EXPECT_EQ(RecoveryTimeItems().last(), QStringLiteral("256 Min."));
    const QStringList levels = TemperatureLevelItems();
    // The levels run from 89 down to -39 °C, one per degree: 89 − (−39) + 1 = 129 items, with 0 °C
    // at index 89.
    ASSERT_EQ(levels.size(), 129);
    EXPECT_EQ(levels[0], QStringLiteral("89° C"));
    EXPECT_EQ(levels[89], QStringLiteral("0° C"));
    EXPECT_EQ(levels[128], QStringLiteral("-39° C"));
}

TEST(Fonts, TheWindowFontHasCyrillicLetters)
{
    QWidget widget;
    // A fresh widget has the application's default font, which is the one the window's texts are
    // drawn in.
    const QFontMetrics metrics(widget.font());
    for (QChar c : QStringLiteral("Жжщъё№"))
        EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
}
