// Field conversions of the page codecs: the cases each page's rules single
// out.

#include "configimage/PageCodecs.h"
#include "platform/Cp1251.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zmv;
using namespace zmv::config;
using namespace zmv::test;

using ByteVector = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------
// Page 1

TEST(GeneralPage, UncheckedAdministrativePasswordStoresZerosAndEmptiesTheEdit)
{
    // Every byte of RandomImage(1) is random, so nine zeros at 20–28 can only come from the store.
    ZMVConfigImage image = RandomImage(1);
    GeneralPageValues v;
    LoadGeneralPage(image, v);
    v.MaskEditSysPassword = QStringLiteral("secret");
    v.CheckBoxSysPassword = false;
    // With the box unchecked, the nine password bytes at 20 become zero and the edit text is
    // cleared, whatever was typed.
    StoreGeneralPage(image, v);
    EXPECT_EQ(Bytes(image, 20, 9), ByteVector(9, 0));
    EXPECT_TRUE(v.MaskEditSysPassword.isEmpty());

    v.CheckBoxSysPassword = true;
    v.MaskEditSysPassword = QStringLiteral(" adm1    ");
    // The password is trimmed at both ends before it is written: " adm1    " is stored as "adm1".
    StoreGeneralPage(image, v);
    EXPECT_EQ(image.Text(20, 9), QStringLiteral("adm1"));
    v.CheckBoxSysPassword = false;
    LoadGeneralPage(image, v);
    EXPECT_FALSE(v.CheckBoxSysPassword) << "the box is not part of the image";
    EXPECT_EQ(v.MaskEditSysPassword, QStringLiteral("adm1"));
}

TEST(GeneralPage, SmsCentreLosesItsBlanksWithinItsSixteenBytes)
{
    ZMVConfigImage image = FactoryImage();
    // Byte 68 is the first byte past the 16-byte SMS centre field at 52. Its 0x5C shows that the
    // store stays inside bytes 52–67.
    image[68] = 0x5C;
    GeneralPageValues v;
    LoadGeneralPage(image, v);
    v.MaskEditSMSCA = QStringLiteral("+7916  1234567 ");
    // Every blank is removed, not only those at the ends. "+7916  1234567 " becomes the 12
    // characters "+79161234567", followed by four zero bytes.
    StoreGeneralPage(image, v);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(image.data() + 52), 16),
              QByteArray("+79161234567\0\0\0\0", 16));
    EXPECT_EQ(image[68], 0x5C);
    LoadGeneralPage(image, v);
    EXPECT_EQ(v.MaskEditSMSCA, QStringLiteral("+79161234567"));
}

TEST(GeneralPage, NumberEditsAreTrimmedAndClamped)
{
    const struct {
        const char *minVal;
        unsigned storedMin;
        const char *period;
        unsigned storedPeriod;
        const char *modbus;
        unsigned storedModbus;
    } cases[] = {
        {"70000", 65535, "300", 255, "250", 247},
        {"-1", 65535, "-1", 255, "0", 1},
        {"abc", 0, "x", 0, "", 1},
        {" 120 ", 120, " 24", 24, "17 ", 17},
        {"65535", 65535, "255", 255, "247", 247},
        {"-65536", 0, "256", 255, "-5", 1},
    };
    // The cases trace each field. The U16 at 2838 stores 65535 for both 70000 and -1, and 0 for
    // -65536 or a non-number. The byte at 2840 stores 255 for 300, 256 and -1. The Modbus address
    // at 14 stays within 1–247, and 0, -5 or empty text give 1.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        GeneralPageValues v;
        LoadGeneralPage(image, v);
        v.EditBalansMinVal = QString::fromLatin1(c.minVal);
        v.EditReqPeriodH = QString::fromLatin1(c.period);
        v.EditModBusAddress = QString::fromLatin1(c.modbus);
        StoreGeneralPage(image, v);
        EXPECT_EQ(image.U16(2838), c.storedMin) << c.minVal;
        EXPECT_EQ(image[2840], c.storedPeriod) << c.period;
        EXPECT_EQ(image[14], c.storedModbus) << c.modbus;
        // The edit keeps the trimmed text as typed, not the clamped value; only the reload shows
        // what was stored.
        EXPECT_EQ(v.EditBalansMinVal, QString::fromLatin1(c.minVal).trimmed()) << "written back trimmed";
        LoadGeneralPage(image, v);
        EXPECT_EQ(v.EditBalansMinVal, QString::number(c.storedMin));
        EXPECT_EQ(v.EditModBusAddress, QString::number(c.storedModbus));
    }
}

TEST(GeneralPage, HiddenModbusAddressOfZeroBecomesOne)
{
    ZMVConfigImage image = FactoryImage();
    image[14] = 0;
    PageValues values;
    LoadPage(page::General, image, values);
    EXPECT_EQ(values.General.EditModBusAddress, QStringLiteral("0"));
    // The load shows the stored 0 unchanged; only the store raises it to 1.
    StorePage(page::General, image, values);
    EXPECT_EQ(image[14], 1);
    ZMVConfigImage expected = FactoryImage();
    // Apart from that byte, a load and store of the general page reproduces the factory image
    // exactly.
    EXPECT_TRUE(image == expected) << "nothing else changes on the factory image";
}

TEST(GeneralPage, BalanceKeyWordKeepsTrailingBlanks)
{
    ZMVConfigImage image = FactoryImage();
    GeneralPageValues v;
    LoadGeneralPage(image, v);
    v.MaskEditBalansReqCMD = QStringLiteral(" *105# ");
    v.MaskEditBalansIdWord = QStringLiteral(" OCTATOK ");
    // The request command is trimmed at both ends, but the identifying word only at the start, so
    // " OCTATOK " keeps its trailing blank.
    StoreGeneralPage(image, v);
    LoadGeneralPage(image, v);
    EXPECT_EQ(v.MaskEditBalansReqCMD, QStringLiteral("*105#"));
    EXPECT_EQ(v.MaskEditBalansIdWord, QStringLiteral("OCTATOK "));
}

TEST(GeneralPage, FactoryValues)
{
    GeneralPageValues v;
    LoadGeneralPage(FactoryImage(), v);
    EXPECT_EQ(v.ComboBoxCall2CallPauseX10S, 1);
    EXPECT_TRUE(v.CheckBoxACK && v.CheckBoxControlOnlyList && v.CheckBoxDTMFControlOnlyList);
    EXPECT_EQ(v.ComboBoxDialPriority, 0);
    EXPECT_EQ(v.ComboBoxOutdatedMsgTime, 15);
    EXPECT_EQ(v.ComboBoxDATAProtocol, 1);
    EXPECT_EQ(v.MaskEditDTMFPass, QStringLiteral("5860"));
    EXPECT_EQ(v.MaskEditPassword, QStringLiteral("wuxo"));
}

// ---------------------------------------------------------------------------
// Page 51

TEST(GeneralPage, ModBusAddressIsClampedWhenTheEditIsLeft)
{
    const struct {
        const char *typed, *shown;
    } cases[] = {
        {"300", "247"}, {"248", "247"}, {"247", "247"}, {" 12 ", "12"}, {"1", "1"},
        {"0", "1"},     {"-5", "1"},    {"abc", "1"},   {"", "1"},      {"1 2", "1"},
    };
    // Leaving the edit trims the text and reads it as a whole number. Anything above 247 shows
    // 247. Anything below 1, or anything that isn't a number, such as "abc" or "1 2", shows 1.
    for (const auto &c : cases)
        EXPECT_EQ(ModBusAddressOnExit(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
}


TEST(SystemParamsPage, ClockCorrectionKeepsSeventeenBitsAndTheDirection)
{
    const struct {
        const char *text;
        std::uint32_t stored;
        const char *shown;
    } cases[] = {
        // clang-format off
        {"200000", 0x1FFFF, "131071"}, {" 1000 ", 1000, "1000"}, {"-1", 0x1FFFF, "131071"},
        {"abc", 0, "0"},               {"131072", 0x1FFFF, "131071"},
        // clang-format on
    };
    // The U32 at 5304 keeps the correction in bits 0–16, with a maximum of 0x1FFFF = 131071. So
    // 200000, 131072 and -1 all store 131071, and a non-number stores 0. Bit 17 and bits 18–31
    // keep their values.
    for (const auto &c : cases) {
        ZMVConfigImage image;
        // 0xABCE0000 has bit 16 clear, so ORing in the stored value gives exactly the expected
        // word.
        image.SetU32(5304, 0xABCE0000); // direction bit 17 set, bits 18-31 arbitrary
        SystemParamsPageValues v;
        LoadSystemParamsPage(image, v);
        EXPECT_EQ(v.ComboBoxCALDIR, 1);
        v.EditCALVAL = QString::fromLatin1(c.text);
        StoreSystemParamsPage(image, v);
        EXPECT_EQ(image.U32(5304), 0xABCE0000u | c.stored) << c.text;
        EXPECT_EQ(v.EditCALVAL, QString::fromLatin1(c.text).trimmed());
        LoadSystemParamsPage(image, v);
        EXPECT_EQ(v.EditCALVAL, QString::fromLatin1(c.shown));
    }
}

TEST(SystemParamsPage, FlagsAndTheirNeighbours)
{
    ZMVConfigImage image;
    std::memset(image.data() + 5304, 0xAA, 24);
    SystemParamsPageValues v;
    v.EditCALVAL = QStringLiteral("5");
    v.ComboBoxCALDIR = 0;
    v.ComboBoxBatteryType = 1;
    v.CheckBoxFWUpdateEnable = true;
    v.CheckBoxCRCCheckDisable = false;
    StoreSystemParamsPage(image, v);
    // Starting from the 0xAA fill, 5 fills the low bytes as 05 00. Byte 5306 becomes 0xA8 because
    // direction 0 clears bit 17 of the word. Bytes 5307, 5310 and 5311 keep 0xAA, and bytes 5308
    // and 5309 each gain only bit 0.
    EXPECT_EQ(Bytes(image, 5304, 8), (ByteVector{0x05, 0x00, 0xA8, 0xAA, 0xAB, 0xAB, 0xAA, 0xAA}));
}

// ---------------------------------------------------------------------------
// Pages 2-9

TEST(ConnectionPage, FactoryRecordThree)
{
    ConnectionPageValues v;
    // Record index 2 is the third record, and group combo index 2 is group 3.
    LoadConnectionPage(FactoryImage(), 2, v);
    EXPECT_EQ(v.ComboBoxGroupNum, 2) << "group 3";
    EXPECT_EQ(v.ComboBoxDialTranspWaitTime, 9);
    EXPECT_EQ(v.ComboBoxSMSTranspWaitTime, 9);
    EXPECT_EQ(v.ComboBoxLang, 1);
    EXPECT_EQ(v.ComboBoxUserId, 1);
    EXPECT_EQ(v.ComboBoxTransportPriority, 0);
    EXPECT_EQ(v.ComboBoxIncomungCallAction, 0);
    for (Qt::CheckState s : v.CheckBoxMaskDInput)
        EXPECT_EQ(s, Qt::Unchecked);
    for (Qt::CheckState s : v.CheckBoxMaskSInput)
        EXPECT_EQ(s, Qt::Unchecked);
    EXPECT_FALSE(v.CheckBoxCallEn || v.CheckBoxSMSEn || v.CheckBoxMaskDPower || v.CheckBoxMaskSTest);
}

TEST(ConnectionPage, GrayedAndCheckedInputBoxes)
{
    ZMVConfigImage image = FactoryImage();
    ConnectionPageValues v;
    LoadConnectionPage(image, 0, v);
    v.CheckBoxMaskDInput[2] = Qt::PartiallyChecked;
    v.CheckBoxMaskDInput[3] = Qt::Checked;
    v.CheckBoxMaskSInput[15] = Qt::PartiallyChecked;
    // Record 0 starts at 68. The D input words get A = 0x000C at +22 and B = 0x0008 at +24: grayed
    // box 2 sets only A, while checked box 3 sets both. The S word A at +30 gets bit 15 for grayed
    // box 15.
    StoreConnectionPage(image, 0, v);
    EXPECT_EQ(image.U16(68 + 22), 0x000C);
    EXPECT_EQ(image.U16(68 + 24), 0x0008);
    EXPECT_EQ(image.U16(68 + 30), 0x8000);
    EXPECT_EQ(image.U16(68 + 32), 0x0000);
    ConnectionPageValues back;
    LoadConnectionPage(image, 0, back);
    EXPECT_EQ(back.CheckBoxMaskDInput, v.CheckBoxMaskDInput);
    EXPECT_EQ(back.CheckBoxMaskSInput, v.CheckBoxMaskSInput);
}

TEST(ConnectionPage, ValuesBeyondTheListsAreWrittenBackAsAllOnes)
{
    ZMVConfigImage image = FactoryImage();
    // Record 4 starts at 68 + 36 * 4 = 212.
    const int r = 68 + 36 * 4;
    image.SetBits(r + 17, 4, 2, 3); // IncomungCallAction 3: the removed fourth item
    image.SetBits(r + 29, 0, 2, 2); // language code 2
    image.SetBits(r + 16, 2, 4, 12); // group 13
    ConnectionPageValues v;
    LoadConnectionPage(image, 4, v);
    // A stored 3 lies beyond the action list and group value 12 beyond the groups, so both load as
    // -1. Language code 2 loads as item 2.
    EXPECT_EQ(v.ComboBoxIncomungCallAction, -1);
    EXPECT_EQ(v.ComboBoxLang, 2);
    EXPECT_EQ(v.ComboBoxGroupNum, -1);
    StoreConnectionPage(image, 4, v);
    // A -1 selection stores all ones of its width: 3 in two bits and 15 in four bits. Language
    // item 2 encodes as 3.
    EXPECT_EQ(image.Bits(r + 17, 4, 2), 3u);
    EXPECT_EQ(image.Bits(r + 29, 0, 2), 3u) << "code 2 comes back as 3";
    EXPECT_EQ(image.Bits(r + 16, 2, 4), 15u);
}

TEST(ConnectionPage, PhoneFillsFifteenBytesAndLosesItsBlanks)
{
    ZMVConfigImage image = RandomImage(4);
    const int r = 68 + 36 * 7;
    const std::uint8_t next = image[r + 16];
    ConnectionPageValues v;
    LoadConnectionPage(image, 7, v);
    v.MaskEditPhone = QStringLiteral("123456789012345");
    StoreConnectionPage(image, 7, v);
    // Fifteen digits fill bytes 0–14 of the record, and byte 15 takes the zero. Byte 16 belongs to
    // the next field and keeps its random value.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(image.data() + r), 16), QByteArray("123456789012345\0", 16));
    EXPECT_EQ(image[r + 16], next);
    v.MaskEditPhone = QStringLiteral(" +7 916 12  ");
    // Blanks inside the number are dropped too: " +7 916 12  " stores "+791612" followed by nine
    // zero bytes.
    StoreConnectionPage(image, 7, v);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(image.data() + r), 16),
              QByteArray("+791612\0\0\0\0\0\0\0\0\0", 16));
}

TEST(ConnectionPage, OutputActionOfIncomingCalls)
{
    ZMVConfigImage image = FactoryImage();
    ConnectionPageValues v;
    LoadConnectionPage(image, 1, v);
    v.ComboBoxICToOUOutN = 3; // output 2
    v.ComboBoxICToOUScnN = 16; // scenario 14
    StoreConnectionPage(image, 1, v);
    // The combo indexes go into byte 18 of record 1 as they are. 0x83 = 16 << 3 | 3, the same
    // packing as EncodeOutputAction(3, 16).
    EXPECT_EQ(image[68 + 36 + 18], 0x83);
}

// ---------------------------------------------------------------------------
// Page 10

TEST(SchedulerPage, RowFieldsAndTheirBytes)
{
    ZMVConfigImage image = FactoryImage();
    SchedulerPageValues v;
    LoadSchedulerPage(image, v);
    SchedulerGridRow &row = v.StringGrid3[2];
    row.Enabled = true;
    row.Time = QStringLiteral("07:05");
    row.Days = {true, false, false, false, true, false, false};
    row.TestMsg = true;
    row.Action = 6; // "Управление Выходом 2"
    ApplyActionGroupRule(row);
    row.Param = 5;  // "сценарий 3"
    StoreSchedulerPage(image, v);
    const int r = 2680 + 32;
    // Row 2 starts at 2680 + 2 * 16 = 2712. The enabled byte 1 is at +0, and days 0 and 4 set bits
    // 0 and 4 of +4 (0x11). Hour 7 and minute 5 are at +5 and +6. Byte +12 holds 0x0D, which is
    // kind 3 in bits 2–7 plus bit 0. Byte +13 holds 3, and reaction 5 lands in +14.
    EXPECT_EQ(Bytes(image, r, 16), (ByteVector{1, 0, 0, 0, 0x11, 7, 5, 0, 0, 0, 0, 0, 0x0D, 3, 5, 0}));

    SchedulerPageValues back;
    LoadSchedulerPage(image, back);
    EXPECT_EQ(back.StringGrid3[2].Time, QStringLiteral("07:05"));
    EXPECT_EQ(back.StringGrid3[2].Action, 6);
    EXPECT_EQ(back.StringGrid3[2].Param, 5);
    EXPECT_EQ(back.StringGrid3[2].ParamList, SchedulerParamList::Reactions);
    EXPECT_TRUE(back.StringGrid3[2].ParamVisible);
    EXPECT_EQ(back.StringGrid3[2].Days, row.Days);
    EXPECT_TRUE(back.StringGrid3[2].TestMsg && !back.StringGrid3[2].InfoMsg && back.StringGrid3[2].Enabled);
}

TEST(SchedulerPage, TimeTextIsMaskedNotChecked)
{
    const struct {
        const char *time;
        unsigned hour;
        unsigned minute;
        const char *shown;
    } cases[] = {
        {"25:70", 25, 6, "25:06"}, {"-7:05", 0, 5, "00:05"}, {"12:--", 12, 0, "12:00"},
        {"", 0, 0, "00:00"},       {"9", 9, 0, "09:00"},     {"99:99", 3, 35, "03:35"},
    };
    for (const auto &c : cases) {
        ZMVConfigImage image = RandomImage(2);
        const int r = 2680;
        // Bits 5–7 of the hour byte are not part of the time and must survive the store.
        const unsigned hourKept = image[r + 5] & 0xE0;
        SchedulerPageValues v;
        LoadSchedulerPage(image, v);
        v.StringGrid3[0].Time = QString::fromLatin1(c.time);
        StoreSchedulerPage(image, v);
        // Time parts are masked to their widths, not range-checked. Minute 70 keeps 70 & 63 = 6,
        // and 99:99 gives 99 & 31 = 3 and 99 & 63 = 35. A part that isn't a number, such as "-7"
        // or "--", stores 0, and "9" with no minute stores 9:00.
        EXPECT_EQ(image.Bits(r + 5, 0, 5), c.hour) << c.time;
        EXPECT_EQ(image.Bits(r + 6, 0, 6), c.minute) << c.time;
        EXPECT_EQ(image[r + 5] & 0xE0u, hourKept);
        LoadSchedulerPage(image, v);
        EXPECT_EQ(v.StringGrid3[0].Time, QString::fromLatin1(c.shown));
    }
}

TEST(SchedulerPage, ActionKindsOnLoadAndStore)
{
    ZMVConfigImage image = FactoryImage();
    const int r = 2680 + 16 * 5;
    image.SetBits(r + 12, 2, 6, 7); // unknown kind
    image[r + 13] = 0x44;
    image[r + 14] = 0x55;
    SchedulerPageValues v;
    LoadSchedulerPage(image, v);
    // Kind 7 is unknown, so the row loads as action 0 with parameter 0.
    EXPECT_EQ(v.StringGrid3[5].Action, 0);
    EXPECT_EQ(v.StringGrid3[5].Param, 0);
    StoreSchedulerPage(image, v);
    // Storing action 0 writes kind 0 and parameter byte 0, but leaves the reaction byte.
    EXPECT_EQ(image.Bits(r + 12, 2, 6), 0u);
    EXPECT_EQ(image[r + 13], 0);
    EXPECT_EQ(image[r + 14], 0x55) << "kind 0 leaves the reaction";

    // "Применить профиль 3": kind 4, parameter 2, the reaction kept.
    v.StringGrid3[5].Action = 12;
    ApplyActionGroupRule(v.StringGrid3[5]);
    EXPECT_FALSE(v.StringGrid3[5].ParamVisible);
    StoreSchedulerPage(image, v);
    EXPECT_EQ(image.Bits(r + 12, 2, 6), 4u);
    EXPECT_EQ(image[r + 13], 2);
    EXPECT_EQ(image[r + 14], 0x55);
    LoadSchedulerPage(image, v);
    EXPECT_EQ(v.StringGrid3[5].Action, 12);

    // Arm with perimeters 3 and 4.
    v.StringGrid3[5].Action = 1;
    ApplyActionGroupRule(v.StringGrid3[5]);
    EXPECT_EQ(v.StringGrid3[5].ParamList, SchedulerParamList::Perimeters);
    // On the perimeter list, parameter index 5 is stored in +13 as it is, with kind 1.
    v.StringGrid3[5].Param = 5;
    StoreSchedulerPage(image, v);
    EXPECT_EQ(image.Bits(r + 12, 2, 6), 1u);
    EXPECT_EQ(image[r + 13], 5);
}

TEST(SchedulerPage, HiddenParameterKeepsTheListItLastHeld)
{
    ZMVConfigImage image = FactoryImage();
    const int r = 2680;
    image[r + 13] = 10; // kind 0 with a parameter of 10
    SchedulerPageValues v;
    v.StringGrid3[0].ParamList = SchedulerParamList::Perimeters; // left there by an earlier arm row
    // The load decodes the parameter against the list the row already holds. 10 is past the seven
    // perimeter choices, so it reads as -1 and stores back as 0xFF.
    LoadSchedulerPage(image, v);
    EXPECT_EQ(v.StringGrid3[0].Param, -1) << "10 lies beyond the 7 perimeter choices";
    StoreSchedulerPage(image, v);
    EXPECT_EQ(image[r + 13], 0xFF);

    SchedulerPageValues fresh; // the reaction list of start-up
    image[r + 13] = 10;
    LoadSchedulerPage(image, fresh);
    // A fresh SchedulerPageValues starts on the reaction list, where 10 is a valid index.
    EXPECT_EQ(fresh.StringGrid3[0].Param, 10);
}

TEST(SchedulerPage, CommittedTimeIsOneTheRowCanHold)
{
    const struct {
        const char *what, *typed, *cell;
    } cases[] = {
        {.what = "a time of day", .typed = "07:05", .cell = "07:05"},
        {.what = "hour and minute beyond the day", .typed = "25:70", .cell = "23:59"},
        {.what = "the largest the mask admits", .typed = "99:99", .cell = "23:59"},
        {.what = "hour 24", .typed = "24:00", .cell = "23:00"},
        {.what = "minute 60", .typed = "12:60", .cell = "12:59"},
        {.what = "last minute of the day", .typed = "23:59", .cell = "23:59"},
        {.what = "unfilled minute", .typed = "12:--", .cell = "12:00"},
        {.what = "half-filled parts count as 0", .typed = "1-:-5", .cell = "00:00"},
        {.what = "nothing typed", .typed = "--:--", .cell = "00:00"},
    };
    for (const auto &c : cases) {
        // Hour and minute are clamped separately, to 23 and 59. A part holding any '-' counts as
        // 0, so "1-:-5" commits as 00:00.
        const QString cell = CommittedSchedulerTime(QString::fromLatin1(c.typed));
        EXPECT_EQ(cell, QString::fromLatin1(c.cell)) << c.what;
        // What the cell holds is stored unchanged.
        const SchedulerTime time = ReadSchedulerTime(cell);
        // Formatting the parsed time with two digits each must give the cell back, so the stored
        // time is exactly the committed one.
        EXPECT_EQ(QStringLiteral("%1:%2").arg(time.Hour, 2, 10, QChar(u'0')).arg(time.Minute, 2, 10, QChar(u'0')), cell)
            << c.what;
    }
}


TEST(SchedulerPage, FactoryRowsAndClockFields)
{
    SchedulerPageValues v;
    LoadSchedulerPage(FactoryImage(), v);
    EXPECT_EQ(v.ComboBoxTimeZone, 16);
    for (const SchedulerGridRow &row : v.StringGrid3) {
        EXPECT_FALSE(row.Enabled);
        EXPECT_EQ(row.Time, QStringLiteral("00:00"));
        EXPECT_EQ(row.Days, (std::array<bool, 7>{}));
        EXPECT_EQ(row.Action, 0);
        EXPECT_FALSE(row.ParamVisible);
    }

    ZMVConfigImage image = FactoryImage();
    // The time zone byte is a signed offset, shown at index offset + 12. So -3 shows index 9, and
    // index 25 stores 13. An offset of 14 would be index 26, which is past the list, so it shows
    // -1, and -1 stores -1 - 12 = -13.
    image.SetInt8(2672, -3);
    image[2673] = 0xFE;
    image[2678] = 0xFF;
    LoadSchedulerPage(image, v);
    EXPECT_EQ(v.ComboBoxTimeZone, 9);
    // 0xFE at 2673 has bit 0 clear, which loads as DST off. Checking the box sets that bit again,
    // giving 0xFF.
    EXPECT_FALSE(v.CheckBoxDSTEnable);
    v.ComboBoxTimeZone = 25;
    v.CheckBoxDSTEnable = true;
    v.CheckBoxInfoIn[15] = true;
    StoreSchedulerPage(image, v);
    EXPECT_EQ(image[2672], 13);
    EXPECT_EQ(image[2673], 0xFF);
    // Input info box 15 is bit 15 of the U16 at 2676.
    EXPECT_EQ(image.U16(2676), 0x8000);
    EXPECT_EQ(image[2678], 0x7F) << "the whole byte is written, bit 7 zero";
    image.SetInt8(2672, 14);
    LoadSchedulerPage(image, v);
    EXPECT_EQ(v.ComboBoxTimeZone, -1);
    StoreSchedulerPage(image, v);
    EXPECT_EQ(image.Int8(2672), -13);
}

// ---------------------------------------------------------------------------
// Page 11

TEST(PowerPage, BatteryBordersLoadOrderedAndStoreBack)
{
    const struct {
        std::uint8_t warn, alarm; // 2813, 2812
        int warnPercent, alarmPercent;
        std::uint8_t storedWarn, storedAlarm;
    } cases[] = {
        // clang-format off
        {0xA8, 0x94, 40, 20, 0xA8, 0x94},
        {0x5F, 0x14, 90, 20, 0x5A, 0x14}, // 95 % comes back as 90 %
        {0x28, 0x32, 50, 50, 0x32, 0x32}, // second above first: both 50 %
        {0x7F, 0x7F, 90, 90, 0x5A, 0x5A}, // 127 % lies beyond the bars
        {0x00, 0x00, 0, 0, 0x00, 0x00},
        // clang-format on
    };
    // Bytes 2813 and 2812 keep a percentage in bits 0–6 plus a bit 7 that is written back as read,
    // so 0xA8 is 40 % and stores back unchanged. Percentages clamp to 90, so 0x7F and 0x5F both
    // store 0x5A. A second border above the first raises the first to it. Each bar holds 100 minus
    // its percentage.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        image[2813] = c.warn;
        image[2812] = c.alarm;
        PowerPageValues v;
        // The preset value shows that the load overwrites the alarm bar rather than leaving an
        // earlier page's value.
        v.TrackBarDischargeAlarm = 3; // whatever an earlier page left
        LoadPowerPage(image, v);
        EXPECT_EQ(100 - v.TrackBarDischargeWarn, c.warnPercent) << int(c.warn);
        EXPECT_EQ(100 - v.TrackBarDischargeAlarm, c.alarmPercent) << int(c.alarm);
        StorePowerPage(image, v);
        EXPECT_EQ(image[2813], c.storedWarn) << int(c.warn);
        EXPECT_EQ(image[2812], c.storedAlarm) << int(c.alarm);
    }
}

TEST(PowerPage, TemperatureBordersAndLevels)
{
    const struct {
        int low, high;
        int shownLow, shownHigh;
    } cases[] = {{-25, 60, -25, 60}, {0, 10, 0, 10},       {20, 19, 17, 19},
                 {85, 90, 80, 82},   {-40, -40, -32, -30}, {-128, 127, -32, 82}};
    // Loading bounds the low border to -32…80 and the high border to -30…82, keeping the low at
    // least 2 below the high. So 20 and 19 give 17 and 19, 85 and 90 give 80 and 82, and -40 and
    // -40 give -32 and -30.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        image.SetInt8(2843, c.low);
        image.SetInt8(2844, c.high);
        PowerPageValues v;
        v.TrackBarTemperatHiBorder = -40;
        LoadPowerPage(image, v);
        EXPECT_EQ(v.TrackBarTemperatLowBorder, c.shownLow) << c.low << " " << c.high;
        EXPECT_EQ(v.TrackBarTemperatHiBorder, c.shownHigh) << c.low << " " << c.high;
        StorePowerPage(image, v);
        EXPECT_EQ(image.Int8(2843), c.shownLow);
        EXPECT_EQ(image.Int8(2844), c.shownHigh);
    }

    ZMVConfigImage image = FactoryImage();
    image.SetInt8(2847, 100);
    PowerPageValues v;
    LoadPowerPage(image, v);
    // Levels show at index 89 minus the temperature. 100 °C would be index -11, which is off the
    // list, so it shows -1. The lower level's index 109 is 89 + 20, which is -20 °C.
    EXPECT_EQ(v.ComboBoxHiBorderLevel, -1);
    EXPECT_EQ(v.ComboBoxLoBorderLevel, 109) << "-20 °C";
    StorePowerPage(image, v);
    // The empty selection -1 stores 89 - (-1) = 90.
    EXPECT_EQ(image.Int8(2847), 90);
    EXPECT_EQ(image.Int8(2845), -20);
}

TEST(PowerPage, PerimeterBitsOfTheIndicationByteSurvive)
{
    ZMVConfigImage image = FactoryImage();
    // Bits 4–6 (0x70) are the redirect bits the perimeter pages set in 2817, and they must come
    // through unchanged.
    image[2817] = 0x70 | 0x04;
    PowerPageValues v;
    for (int i = 0; i < 3; ++i) {
        LoadPowerPage(image, v);
        v.ComboBoxIndFunction = 3;
        v.CheckBoxShowActiveInsToArmOut = true;
        v.CheckBoxAlarmBlinking = false;
        StorePowerPage(image, v);
    }
    // Three rounds end in the same byte, and 0xF3 still holds 0x70.
    EXPECT_EQ(image[2817], 0xF3);
}

TEST(PowerPage, OrderingRulesOfTheBars)
{
    PowerPageValues v;
    v.TrackBarDischargeWarn = 60;  // 40 %
    v.TrackBarDischargeAlarm = 80; // 20 %
    v.TrackBarDischargeWarn = 5;   // dragged to 95 %
    // Bars hold 100 minus the percentage. The first border dragged to bar 5 (95 %) is clamped to
    // bar 10 (90 %), and the second border is left alone.
    FirstBatteryBorderRule(v);
    EXPECT_EQ(v.TrackBarDischargeWarn, 10);
    EXPECT_EQ(v.TrackBarDischargeAlarm, 80);

    v.TrackBarDischargeWarn = 60;
    v.TrackBarDischargeAlarm = 40; // second dragged to 60 %
    // The second border at 60 % lies above the first at 40 %, so the first follows it up to bar
    // 40.
    SecondBatteryBorderRule(v);
    EXPECT_EQ(v.TrackBarDischargeWarn, 40);

    v.TrackBarDischargeAlarm = 70; // second at 30 %
    v.TrackBarDischargeWarn = 75;  // first dragged to 25 %
    // Now the first border falls to 25 %, below the second at 30 %, so the second follows it down
    // to bar 75.
    FirstBatteryBorderRule(v);
    EXPECT_EQ(v.TrackBarDischargeAlarm, 75);

    v.TrackBarDischargeWarn = 50;
    v.TrackBarDischargeAlarm = 2; // second dragged to 98 %: both end at 90 %
    // 98 % is first clamped to 90 %, and the first border follows to the same bar 10.
    SecondBatteryBorderRule(v);
    EXPECT_EQ(v.TrackBarDischargeWarn, 10);
    EXPECT_EQ(v.TrackBarDischargeAlarm, 10);

    v.TrackBarTemperatLowBorder = 19;
    v.TrackBarTemperatHiBorder = 20;
    // A high border of 20 needs the low border at 18 or below, two degrees lower.
    TemperatHiBorderRule(v);
    EXPECT_EQ(v.TrackBarTemperatLowBorder, 18);
    v.TrackBarTemperatLowBorder = 85;
    // A low border of 85 is clamped to 80 and pushes the high border to 82, keeping the two-degree
    // gap.
    TemperatLowBorderRule(v);
    EXPECT_EQ(v.TrackBarTemperatLowBorder, 80);
    EXPECT_EQ(v.TrackBarTemperatHiBorder, 82);

    v.ComboBoxLoBorderLevel = 89 - 15;
    v.ComboBoxHiBorderLevel = 89 - 10; // upper level 10 °C below the lower 15 °C
    // Index 89 - t stands for t °C. Each rule moves only the other level, so HiBorderLevelRule
    // pulls the lower level down to the upper one's 10 °C.
    HiBorderLevelRule(v);
    EXPECT_EQ(v.ComboBoxLoBorderLevel, 89 - 10);
    v.ComboBoxLoBorderLevel = 89 - 20;
    v.ComboBoxHiBorderLevel = 89 - 5;
    LoBorderLevelRule(v);
    // With the lower level at 20 °C and the upper at 5 °C, the rule leaves the lower level where
    // it was set.
    EXPECT_EQ(v.ComboBoxLoBorderLevel, 89 - 20);
    v.ComboBoxLoBorderLevel = 89 - 40;
    v.ComboBoxHiBorderLevel = 89 - 30;
    LoBorderLevelRule(v);
    // The lower level raised to 40 °C, above the upper at 30 °C, pulls the upper level up to 40
    // °C.
    EXPECT_EQ(v.ComboBoxHiBorderLevel, 89 - 40);
}

TEST(PowerPage, FactoryValues)
{
    PowerPageValues v;
    LoadPowerPage(FactoryImage(), v);
    EXPECT_EQ(v.ComboBoxPowerSignAverTime, 1);
    EXPECT_TRUE(v.CheckBoxExtPowerFault && v.CheckBoxExtPowerRec);
    EXPECT_EQ(v.ComboBoxRecoveryTime, 4);
    EXPECT_EQ(v.TrackBarTemperatLowBorder, -25);
    EXPECT_EQ(v.TrackBarTemperatHiBorder, 60);
    EXPECT_EQ(v.ComboBoxHiBorderLevel, 89 + 15);
    EXPECT_EQ(v.ComboBoxHiBorderOut, 0);
    EXPECT_EQ(v.ComboBoxHiBorderScn, 0);
    EXPECT_TRUE(v.CheckBoxTamperEnable && v.CheckBoxAlarmBlinking && v.CheckBoxTemperatureEvent);
}

// ---------------------------------------------------------------------------
// Pages 16-32

TEST(InputPage, TextsAreStoredAsTyped)
{
    ZMVConfigImage image = RandomImage(8);
    // Input records are 92 bytes each, starting at 360. The three texts take 17 bytes each, at +0,
    // +17 and +34.
    const int r = 360 + 92 * 3;
    InputPageValues v;
    LoadInputPage(image, 3, v);
    v.ComboBoxSensName = QStringLiteral("ОКНО СПАЛЬНИ 123");
    v.ComboBoxSensActSt = QStringLiteral(" ОТКРЫТО ");
    v.ComboBoxSensPassSt = QStringLiteral("ЗАКРЫТО И ЗАПЕРТО НАДЁЖНО");
    StoreInputPage(image, 3, v);
    // A 16-character name fills 16 bytes, and the 17th byte is the terminating zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(image.data() + r), 17),
              ToCp1251(QStringLiteral("ОКНО СПАЛЬНИ 123")) + QByteArray(1, '\0'));
    EXPECT_EQ(image.Text(r + 17, 17), QStringLiteral(" ОТКРЫТО "));
    // Longer text is cut to 16 characters, so the 17th byte stays zero.
    EXPECT_EQ(image.Text(r + 34, 17), QStringLiteral("ЗАКРЫТО И ЗАПЕРТ"));
    EXPECT_EQ(image[r + 50], 0);
}

TEST(InputPage, LoadTerminatesTheTextFieldsInTheImage)
{
    ZMVConfigImage image = FactoryImage();
    const int r = 360;
    // 51 bytes of 'A' fill all three text fields with no terminator.
    std::memset(image.data() + r, 'A', 51);
    InputPageValues v;
    LoadInputPage(image, 0, v);
    EXPECT_EQ(v.ComboBoxSensName, QString(16, u'A'));
    // The load writes a zero into the last byte of each field in the image itself, leaving byte 15
    // of the name as it was.
    EXPECT_EQ(image[r + 16], 0);
    EXPECT_EQ(image[r + 33], 0);
    EXPECT_EQ(image[r + 50], 0);
    EXPECT_EQ(image[r + 15], 'A');
}

TEST(InputPage, ScaleValues)
{
    const struct {
        const char *minText, *maxText;
        float minVal, maxVal;
    } cases[] = {
        {"-50,5", "150", -50.5f, 150.0f}, {"", "", -1.0f, 1.0f},      {"3", "3.0", 2.0f, 4.0f},
        {"abc", "1e3", 0.0f, 1000.0f},    {" 2,5x", "7", 2.5f, 7.0f}, {"1e50", "-1e50", 3.4028235e38f, -3.4028235e38f},
    };
    // The float minimum at +68 and maximum at +72 are read with a comma taken as the point. Equal
    // values, including two empty texts read as 0, are widened to value - 1 and value + 1. A
    // non-number reads as 0. Magnitudes beyond float range clamp to ±FLT_MAX, and a minimum above
    // the maximum is not reordered.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        InputPageValues v;
        LoadInputPage(image, 5, v);
        v.MaskEditMinVal = QString::fromLatin1(c.minText);
        v.MaskEditMaxVal = QString::fromLatin1(c.maxText);
        StoreInputPage(image, 5, v);
        EXPECT_EQ(image.Float32(360 + 92 * 5 + 68), c.minVal) << c.minText;
        EXPECT_EQ(image.Float32(360 + 92 * 5 + 72), c.maxVal) << c.maxText;
    }
}

TEST(InputPage, ScaleValuesAreShownWithSevenDigitsInTheLocale)
{
    ZMVConfigImage image = FactoryImage();
    image.SetFloat32(360 + 68, -50.5f);
    image.SetFloat32(360 + 72, 12.3456789f);
    InputPageValues v;
    // The load formats with the locale's decimal separator and seven digits, so 12.3456789f shows
    // as 12,34568.
    LoadInputPage(image, 0, v, QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(v.MaskEditMinVal, QStringLiteral("-50,5"));
    EXPECT_EQ(v.MaskEditMaxVal, QStringLiteral("12,34568"));
    LoadInputPage(image, 0, v, QLocale::c());
    EXPECT_EQ(v.MaskEditMinVal, QStringLiteral("-50.5"));
    LoadInputPage(image, 0, v, QLocale(QLocale::Russian, QLocale::Russia));
    StoreInputPage(image, 0, v);
    EXPECT_EQ(image.Float32(360 + 68), -50.5f) << "the comma is read back as a point";
    // Storing reads the comma as a point, and only the seven shown digits survive: 12.34568f, not
    // the original value.
    EXPECT_EQ(image.Float32(360 + 72), 12.34568f);
}

TEST(InputPage, BarriersComeBackOrderedAndClamped)
{
    const struct {
        unsigned lo, hi;
        int shownLo, shownHi;
    } cases[] = {{1365, 2730, 1365, 2730},
                 {3000, 1000, 3000, 3000},
                 {5000, 9000, 4095, 4095},
                 {0, 0, 0, 0},
                 {65535, 100, 4095, 4095}};
    // The lower barrier at +58 and the upper at +60 are clamped to 4095, and the upper is raised
    // to the lower when it is below. So 3000 and 1000 give 3000 twice, and 65535 and 100 give 4095
    // twice.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        image.SetU16(360 + 58, static_cast<std::uint16_t>(c.lo));
        image.SetU16(360 + 60, static_cast<std::uint16_t>(c.hi));
        InputPageValues v;
        v.TrackBarLoBarrier = 2000; // left from another input
        v.TrackBarHiBarrier = 2000;
        LoadInputPage(image, 0, v);
        EXPECT_EQ(v.TrackBarLoBarrier, c.shownLo) << c.lo << " " << c.hi;
        EXPECT_EQ(v.TrackBarHiBarrier, c.shownHi) << c.lo << " " << c.hi;
        StoreInputPage(image, 0, v);
        EXPECT_EQ(image.U16(360 + 58), c.shownLo);
        EXPECT_EQ(image.U16(360 + 60), c.shownHi);
    }
}

TEST(InputPage, IndexFieldsBeyondTheirListsStoreAllOnes)
{
    ZMVConfigImage image = FactoryImage();
    const int r = 360 + 92 * 9;
    image.SetBits(r + 55, 1, 3, 5); // sensor type 5
    image.SetBits(r + 62, 4, 4, 12); // listen to connection 12
    image[r + 76] = 40;              // reaction 40
    image[r + 56] = 0x9C;            // perimeter links
    InputPageValues v;
    LoadInputPage(image, 9, v);
    // Type 5, connection 12 and reaction 40 each lie past their lists, so each loads as -1.
    EXPECT_EQ(v.ComboBoxSensType, -1);
    EXPECT_EQ(v.ComboBoxListenNum, -1);
    EXPECT_EQ(v.ComboBoxActRele[0], -1);
    StoreInputPage(image, 9, v);
    // Each -1 stores all ones of its field: 7 in three bits, 15 in four bits, and 0xFF for the
    // reaction byte.
    EXPECT_EQ(image.Bits(r + 55, 1, 3), 7u);
    EXPECT_EQ(image.Bits(r + 62, 4, 4), 15u);
    EXPECT_EQ(image[r + 76], 0xFF);
    EXPECT_EQ(image[r + 56], 0x9C) << "the input page never writes the perimeter links";
}

TEST(InputPage, RecoveryTimeAndFactoryValues)
{
    ZMVConfigImage image = FactoryImage();
    InputPageValues v;
    LoadInputPage(image, 15, v);
    EXPECT_EQ(v.ComboBoxSensName, QStringLiteral("ВХОД16"));
    EXPECT_EQ(v.ComboBoxSensType, 1);
    EXPECT_EQ(v.ComboBoxAverageTime, 2);
    EXPECT_EQ(v.ComboBoxSensActLevel, 2);
    EXPECT_EQ(v.ComboBoxReleToAlarm, 1);
    EXPECT_EQ(v.ComboBoxAlarmTry, 0);
    EXPECT_EQ(v.ComboBoxSensorPwrSource, 2);
    EXPECT_EQ(v.MaskEditMinVal, QStringLiteral("0"));
    EXPECT_EQ(v.MaskEditMaxVal, QStringLiteral("10"));
    image[360 + 92 * 15 + 53] = 0xC0;
    v.UpDownRecoveryTime = 63;
    StoreInputPage(image, 15, v);
    // Recovery time 63 fills the low six bits of +53, and the high bits of 0xC0 are kept, giving
    // 0xFF.
    EXPECT_EQ(image[360 + 92 * 15 + 53], 0xFF);

    InputsGeneralPageValues g;
    LoadInputsGeneralPage(FactoryImage(), g);
    EXPECT_EQ(g.ComboBoxPortPwrSensAllOn, 1);
    EXPECT_EQ(g.ComboBoxLoopPwrResetTime, 3);
    EXPECT_EQ(g.ComboBoxNoScaningTimeAftArm, 0);
}

// ---------------------------------------------------------------------------
// Pages 34-41

TEST(OutputPage, TextsAndFlags)
{
    ZMVConfigImage image = FactoryImage();
    // Output records are 52 bytes each, starting at 1832. The name keeps its blanks as typed.
    const int r = 1832 + 52 * 2;
    OutputPageValues v;
    LoadOutputPage(image, 2, v);
    EXPECT_EQ(v.ComboBoxReleName, QStringLiteral("ВЫХОД1"));
    EXPECT_EQ(v.ComboBoxReleNameAct, QStringLiteral("ВКЛ"));
    EXPECT_TRUE(v.CheckBoxReleEn && v.CheckBoxRemoteControlEn && !v.CheckBoxReleInversion);
    EXPECT_EQ(v.ComboBoxCommType, 0);
    v.ComboBoxReleName = QStringLiteral(" ЗАМОК ");
    v.ComboBoxCommType = -1;
    v.CheckBoxReleInversion = true;
    StoreOutputPage(image, 2, v);
    EXPECT_EQ(image.Text(r, 17), QStringLiteral(" ЗАМОК "));
    // The -1 selection leaves 0xFF at +51.
    EXPECT_EQ(image[r + 51], 0xFF);
    image[r + 51] = 0xAF; // CommType 15: beyond the list
    LoadOutputPage(image, 2, v);
    EXPECT_EQ(v.ComboBoxCommType, -1);
}

namespace {

// Puts the cells in grid row s + 1, from column 1 on; that row holds scenario s, and column 0 is
// the row title.
ScenarioPageValues scenarioRow(int s, std::initializer_list<const char *> cells)
{
    ScenarioPageValues v;
    int c = 1;
    for (const char *cell : cells)
        v.StringGrid2[s + 1][c++] = QString::fromUtf8(cell);
    return v;
}

// Reads the first count 16-bit words of scenario s, whose record is 34 bytes (17 words) long,
// starting at 2196.
std::vector<unsigned> words(const ZMVConfigImage &image, int s, int count)
{
    std::vector<unsigned> w;
    for (int k = 0; k < count; ++k)
        w.push_back(image.U16(2196 + 34 * s + 2 * k));
    return w;
}

} // namespace

TEST(ScenarioPage, StepsAlternateFromTheStartLevel)
{
    const struct {
        std::initializer_list<const char *> cells; // columns 1 …
        std::vector<unsigned> words;               // words 0 … 4
    } cases[] = {
        {{"", "", "ВЫС", "10", "20", "30"}, {1, 0x800A, 0x0014, 0x801E, 0x0000}},
        {{"ЦИКЛ", "3", "ВЫС", "10", "20", "30"}, {3, 0x800A, 0x0014, 0x801E, 0x8000}},
        {{"ЦИКЛ", "0", "НИЗ", "5"}, {0, 0x0005, 0x0000, 0xEEEE, 0xEEEE}},
        {{"ЦИКЛ", "1", "ВЫС", "5"}, {1, 0x8005, 0x8000, 0xEEEE, 0xEEEE}},
        {{"", "", "ВЫС", "10", "", "30"}, {1, 0x800A, 0x0000, 0xEEEE, 0xEEEE}},
        {{"", "", "", ""}, {1, 0x0000, 0xEEEE, 0xEEEE, 0xEEEE}},
        {{"ЦИКЛ", "", "", ""}, {0, 0x8000, 0xEEEE, 0xEEEE, 0xEEEE}},
        {{"", "", "ВЫС", "32768", "40000"}, {1, 0x8000, 0x1C40, 0x8000, 0xEEEE}},
        {{"ЦИКЛ", "40000", "x", "abc"}, {40000, 0x8000, 0xEEEE, 0xEEEE, 0xEEEE}},
    };
    for (const auto &c : cases) {
        ZMVConfigImage image;
        // 0xEEEE marks the words the store must leave alone.
        for (int k = 0; k < 17; ++k)
            image.SetU16(2196 + 34 * 6 + 2 * k, 0xEEEE);
        ScenarioPageValues v = scenarioRow(6, c.cells);
        StoreScenarioPage(image, v);
        // Word 0 is the repeat count: 1 without ЦИКЛ, otherwise column 2's number, with empty read
        // as 0. Each step holds its duration in bits 0–14 and its level in bit 15, alternating
        // from the start level. An empty or non-numeric duration ends the train. The end word has
        // zero duration. Without ЦИКЛ its bit 15 is the level a further step would take; with ЦИКЛ
        // it is the opposite. 40000 keeps 40000 & 0x7FFF = 0x1C40.
        EXPECT_EQ(words(image, 6, 5), c.words) << *(c.cells.begin() + 2) << " " << *(c.cells.begin() + 3);
    }
}

TEST(ScenarioPage, SixteenStepsHaveNoEndMarker)
{
    ZMVConfigImage image = FactoryImage();
    ScenarioPageValues v;
    auto &row = v.StringGrid2[14];
    row[1] = QStringLiteral("ЦИКЛ");
    row[2] = QStringLiteral("2");
    row[3] = QStringLiteral("НИЗ");
    for (int k = 0; k < 16; ++k)
        row[4 + k] = QString::number(k + 1);
    // Sixteen steps fill all 16 words after the count, so no end marker fits. Starting low, step
    // 16 is high with duration 16, which gives 0x8010.
    StoreScenarioPage(image, v);
    EXPECT_EQ(image.U16(2196 + 34 * 13), 2);
    EXPECT_EQ(image.U16(2196 + 34 * 13 + 2), 0x0001);
    EXPECT_EQ(image.U16(2196 + 34 * 13 + 32), 0x8010);
    LoadScenarioPage(image, v);
    // Grid columns 4–19 hold steps 1–16.
    EXPECT_EQ(row[19], QStringLiteral("16"));
}

TEST(ScenarioPage, LoadShowsTheTrainUpToItsEnd)
{
    ZMVConfigImage image = FactoryImage();
    const int r = 2196 + 34 * 2;
    image.SetU16(r, 0xFFFF); // 65535 repetitions
    image.SetU16(r + 2, 0x0000);
    image.SetU16(r + 4, 0x8005);
    ScenarioPageValues v;
    v.StringGrid2[3][10] = QStringLiteral("stale");
    // Word 1 is already an end marker, so the row shows no level and no steps, and the stale cell
    // 10 is cleared.
    LoadScenarioPage(image, v);
    const auto &row = v.StringGrid2[3];
    EXPECT_EQ(row[0], QStringLiteral("Сценарий № 3"));
    EXPECT_EQ(row[1], QStringLiteral("ЦИКЛ"));
    EXPECT_EQ(row[2], QStringLiteral("65535"));
    EXPECT_TRUE(row[3].isEmpty());
    EXPECT_TRUE(row[4].isEmpty());
    EXPECT_TRUE(row[10].isEmpty());
    StoreScenarioPage(image, v);
    EXPECT_EQ(image.U16(r + 2), 0x8000) << "a cyclic empty train";
    EXPECT_EQ(image.U16(r + 4), 0x8005) << "words after the end marker are kept";

    // The factory scenarios.
    LoadScenarioPage(FactoryImage(), v);
    EXPECT_EQ(v.StringGrid2[1][1], QStringLiteral("ЦИКЛ"));
    EXPECT_EQ(v.StringGrid2[1][2], QStringLiteral("0"));
    EXPECT_EQ(v.StringGrid2[1][3], QStringLiteral("ВЫС"));
    EXPECT_EQ(v.StringGrid2[5][3], QStringLiteral("НИЗ"));
    EXPECT_EQ(v.StringGrid2[5][6], QStringLiteral("2"));
    EXPECT_TRUE(v.StringGrid2[5][1].isEmpty());
}

TEST(ScenarioPage, RepeatCountsLoadAsTheUnsignedWordTheyStoreAs)
{
    const struct {
        const char *what;
        std::uint16_t word;
        const char *shown;
    } cases[] = {
        {.what = "endless", .word = 0, .shown = "0"},
        {.what = "small", .word = 2, .shown = "2"},
        {.what = "largest signed", .word = 32767, .shown = "32767"},
        {.what = "sign bit alone", .word = 32768, .shown = "32768"},
        {.what = "above 32767", .word = 40000, .shown = "40000"},
        {.what = "largest", .word = 65535, .shown = "65535"},
    };
    // Repeat counts above 32767 must not turn negative on load. Each word shows as its unsigned
    // value and stores back unchanged.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        const int r = 2196 + 34 * 4;
        image.SetU16(r, c.word);
        ScenarioPageValues v;
        LoadScenarioPage(image, v);
        EXPECT_EQ(v.StringGrid2[5][1], QStringLiteral("ЦИКЛ")) << c.what;
        EXPECT_EQ(v.StringGrid2[5][2].toStdString(), c.shown) << c.what;
        StoreScenarioPage(image, v);
        EXPECT_EQ(image.U16(r), c.word) << c.what;
        LoadScenarioPage(image, v);
        EXPECT_EQ(v.StringGrid2[5][2].toStdString(), c.shown) << c.what << ", loaded again";
    }
}

TEST(ScenarioPage, TextsOfALanguageFileAreUsed)
{
    ScenarioTexts texts;
    texts.RowPrefix = QStringLiteral("Scenario #");
    texts.Cycle = QStringLiteral("CYCLE");
    texts.High = QStringLiteral("HI");
    texts.Low = QStringLiteral("LO");
    ZMVConfigImage image = FactoryImage();
    ScenarioPageValues v;
    LoadScenarioPage(image, v, texts);
    EXPECT_EQ(v.StringGrid2[1][0], QStringLiteral("Scenario # 1"));
    EXPECT_EQ(v.StringGrid2[1][1], QStringLiteral("CYCLE"));
    EXPECT_EQ(v.StringGrid2[1][3], QStringLiteral("HI"));
    // With the same texts on both sides, a load and store gives the factory image back.
    StoreScenarioPage(image, v, texts);
    EXPECT_TRUE(image == FactoryImage());
    StoreScenarioPage(image, v); // the built-in texts do not match "CYCLE" and "HI"
    // Without a match, the row counts as not cyclic, so word 0 is 1. "HI" reads as low, so the
    // first step loses bit 15 and becomes 0x0001.
    EXPECT_EQ(image.U16(2196), 1);
    EXPECT_EQ(image.U16(2198), 0x0001);
}

TEST(OutputSources, LinesInTheirFixedOrder)
{
    OutputSourceTexts texts;
    for (int i = 0; i < 52; ++i)
        texts.NodeTexts << QStringLiteral("N%1").arg(i);
    texts.ReactionNames << QStringLiteral("нет реакции") << QStringLiteral("включить") << QStringLiteral("выключить");
    for (int s = 1; s <= 14; ++s)
        texts.ReactionNames << QStringLiteral("сценарий %1").arg(s);

    ZMVConfigImage image = FactoryImage();
    image[360 + 92 * 2 + 76] = 1;            // input 3 active: relay 1 on
    image[3087 + 51 + 19] = 1;               // perimeter 2 ARM: relay 1 on
    image[2850] = EncodeOutputAction(0, 4);  // tamper: scenario 2
    image[2848] = EncodeOutputAction(0, 2);  // above 60: off
    // The temperature line shows the level stored at 2847, which is 45.
    image.SetInt8(2847, 45);
    image[2846] = EncodeOutputAction(1, 1);  // another output
    image[4316 + 122 * 7 + 114] = 30;         // profile 8: a reaction without a name
    image[360 + 92 * 15 + 83] = 2;           // input 16 passive: off
    const int row = 2680 + 16 * 3;           // scheduler row 4: 7:05, output relay 1, "включить"
    image[row] = 1;
    image[row + 4] = 0x01;
    image[row + 5] = 7;
    image[row + 6] = 5;
    image.SetBits(row + 12, 2, 6, 3);
    image[row + 13] = 0;
    image[row + 14] = 1;
    const int disabled = 2680 + 16 * 4;      // same action, but no weekday
    std::memcpy(image.data() + disabled, image.data() + row, 16);
    // 0x80 leaves no weekday bit set, so this row is left out of the list.
    image[disabled + 4] = 0x80;

    const QStringList expected = {
        QStringLiteral("[N10]\t\tвключить\tВ 7:5 в указанные дни недели, строка № 4"),
        QStringLiteral("[Питание, температура...]\t\tсценарий 2\tПри вскрытии корпуса"),
        QStringLiteral("[Питание, температура...]\t\tвыключить\tПри превышении температуры выше 45C"),
        QStringLiteral("N13\t\t\tвключить\tПри переходе в режим ОХРАНА"),
        QStringLiteral("[N19]\t\t\t\tвключить\tПри активизации входа 3"),
        QStringLiteral("[N32]\t\t\t\tвыключить\tПри деактивизации входа 16"),
        QStringLiteral("[N50]\t\t\t30\tПри активизации профиля 8"),
    };
    // BuildOutputSources lists, for one output, each place whose action drives it with a reaction,
    // in the order of expected: scheduler rows, tamper and temperature, perimeters, active inputs,
    // passive inputs, then profiles. Node names are taken from NodeTexts by index. Reaction 30 is
    // past the 17 names, so it shows as its number.
    EXPECT_EQ(BuildOutputSources(image, 0, texts), expected);
    // Output 1 gets only the action at 2846, shown with the factory lower level of -20 °C.
    EXPECT_EQ(BuildOutputSources(image, 1, texts),
              QStringList{QStringLiteral("[Питание, температура...]\t\tвключить\tПри падении температуры ниже -20C")});
    EXPECT_TRUE(BuildOutputSources(FactoryImage(), 0, texts).isEmpty()) << "factory actions carry no reaction";

    OutputPageValues v;
    // Given the texts, the output page fills its memo with the same lines.
    LoadOutputPage(image, 0, v, &texts);
    EXPECT_EQ(v.MemoRsOutsStimulus, expected);
}

// ---------------------------------------------------------------------------
// Pages 12-15 and 43-50

TEST(PerimeterPage, KeyCodes)
{
    const struct {
        const char *text;
        ByteVector bytes;
        const char *shown;
    } cases[] = {
        {"2F0000071B3C9A01", {0x2F, 0x00, 0x00, 0x07, 0x1B, 0x3C, 0x9A, 0x01}, "2F0000071B3C9A01"},
        {"FFFFFFFFFFFFFFFF", ByteVector(8, 0xFF), "FFFFFFFFFFFFFFFF"},
        {"abc", {0, 0, 0, 0, 0, 0, 0x0A, 0xBC}, "0000000000000ABC"},
        {"  00ab  ", {0, 0, 0, 0, 0, 0, 0, 0xAB}, "00000000000000AB"},
        {"12G4", ByteVector(8, 0), "                "},
        {"11111111111111111", ByteVector(8, 0), "                "},
        {"", ByteVector(8, 0), "                "},
    };
    // Codes are trimmed, read as up to 16 hex digits, and right-aligned in the 8 bytes at 3292 +
    // 32 * row, so "abc" ends in 0A BC. A non-hex digit, 17 digits or empty text store eight
    // zeros. Those load as 16 blanks and clear the grid's name, while the name bytes at +8 stay in
    // the image.
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        PerimeterPageValues v;
        LoadPerimeterPage(image, 0, v);
        v.StringGridPerimTouch[4].Code = QString::fromLatin1(c.text);
        v.StringGridPerimTouch[4].UserName = QStringLiteral("Иванов");
        StorePerimeterPage(image, 0, v);
        EXPECT_EQ(Bytes(image, 3292 + 32 * 4, 8), c.bytes) << c.text;
        LoadPerimeterPage(image, 0, v);
        EXPECT_EQ(v.StringGridPerimTouch[4].Code, QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(v.StringGridPerimTouch[4].UserName.isEmpty(), c.bytes == ByteVector(8, 0));
        EXPECT_EQ(image.Text(3292 + 32 * 4 + 8, 17), QStringLiteral("Иванов")) << "the name stays in the image";
    }
}

TEST(PerimeterPage, KeyProfileColumn)
{
    const struct {
        const char *text;
        unsigned stored;
        const char *shown;
    } cases[] = {{"3", 3, "3"}, {"9", 0, "-"}, {"-", 0, "-"}, {" 8 ", 8, "8"},
                 {"0", 0, "-"}, {"", 0, "-"},  {"-3", 0, "-"}};
    for (const auto &c : cases) {
        ZMVConfigImage image = FactoryImage();
        image[3292 + 26] = 0xA0;
        PerimeterPageValues v;
        LoadPerimeterPage(image, 2, v);
        v.StringGridPerimTouch[0].Code = QStringLiteral("1");
        v.StringGridPerimTouch[0].Profile = QString::fromLatin1(c.text);
        StorePerimeterPage(image, 2, v);
        // The profile number goes into the low bits of byte +26 while the 0xA0 bits stay. Only 1–8
        // are stored; anything else stores 0 and shows "-".
        EXPECT_EQ(image[3292 + 26], 0xA0 | c.stored) << c.text;
        LoadPerimeterPage(image, 2, v);
        EXPECT_EQ(v.StringGridPerimTouch[0].Profile, QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(PerimeterPage, EachPerimeterWritesOnlyItsOwnKeyRights)
{
    ZMVConfigImage image = FactoryImage();
    PerimeterPageValues v;
    for (int p = 0; p < 4; ++p) {
        LoadPerimeterPage(image, p, v);
        v.StringGridPerimTouch[7].Code = QStringLiteral("ABCDEF");
        v.StringGridPerimTouch[7].Arm = p == 0 || p == 2;
        v.StringGridPerimTouch[7].Disarm = false;
        StorePerimeterPage(image, p, v);
    }
    // Perimeter p's arm right is bit 2p of byte +25. Perimeters 0 and 2 give bits 0 and 4 (0x11),
    // and the stores for perimeters 1 and 3 leave those bits alone.
    EXPECT_EQ(image[3292 + 32 * 7 + 25], 0x11);
    LoadPerimeterPage(image, 2, v);
    EXPECT_TRUE(v.StringGridPerimTouch[7].Arm);
    LoadPerimeterPage(image, 1, v);
    EXPECT_FALSE(v.StringGridPerimTouch[7].Arm);
}

TEST(PerimeterPage, LinkBoxesWriteTheirPerimeterBitsOfEachInput)
{
    ZMVConfigImage image = FactoryImage();
    for (int i = 0; i < 16; ++i)
        image[360 + 92 * i + 56] = 0xB7; // perimeter 2 (bits 2-3) holds 1, perimeter 3 holds 3
    PerimeterPageValues v;
    LoadPerimeterPage(image, 1, v);
    // Each input has two bits per perimeter at +56. A value of 1 shows grayed, 2 shows checked,
    // and 0 or 3 show unchecked.
    EXPECT_EQ(v.CheckBoxInputLinkType[0], Qt::PartiallyChecked);
    v.CheckBoxInputLinkType[0] = Qt::Unchecked;
    v.CheckBoxInputLinkType[1] = Qt::Checked;
    StorePerimeterPage(image, 1, v);
    // Unchecked clears bits 2–3: 0xB7 & ~0x0C = 0xB3. Checked writes 2 there, giving 0xBB. Input 2
    // stays grayed and keeps 0xB7.
    EXPECT_EQ(image[360 + 56], 0xB3);
    EXPECT_EQ(image[360 + 92 + 56], 0xBB);
    EXPECT_EQ(image[360 + 92 * 2 + 56], 0xB7);
    LoadPerimeterPage(image, 2, v);
    EXPECT_EQ(v.CheckBoxInputLinkType[5], Qt::Unchecked) << "value 3 reads as not linked";
    StorePerimeterPage(image, 2, v);
    // Bits 4–5 held 3, which reads as unchecked, and now store as 0: 0xB7 & ~0x30 = 0x87.
    EXPECT_EQ(image[360 + 92 * 5 + 56], 0x87);
}

TEST(PerimeterPage, RedirectBitsAndArmingMode)
{
    ZMVConfigImage image = FactoryImage();
    image[2817] = 0x04;
    PerimeterPageValues v;
    const std::uint8_t after[] = {0x04, 0x14, 0x34, 0x74}; // page 12 has no bit
    for (int p = 0; p < 4; ++p) {
        LoadPerimeterPage(image, p, v);
        v.CheckBoxRedirectToOut = true;
        StorePerimeterPage(image, p, v);
        // Perimeter pages 1–3 set bits 4, 5 and 6 of 2817 in turn, and page 0 leaves the byte as
        // it was.
        EXPECT_EQ(image[2817], after[p]) << p;
    }

    // Perimeter records are 51 bytes each, starting at 3087. Byte +18 holds the arming mode.
    const int r = 3087 + 51;
    image[r + 18] = 3;
    LoadPerimeterPage(image, 1, v);
    // Mode 3 checks the pulse ARM button, and mode 2 the touch AD one.
    EXPECT_TRUE(v.RadioButtonPerimPulsARM);
    image[r + 18] = 1; // never written by the page: the buttons stay as they are
    LoadPerimeterPage(image, 1, v);
    EXPECT_TRUE(v.RadioButtonPerimPulsARM && !v.RadioButtonPerimPulsAD && !v.RadioButtonPerimTouchAD);
    StorePerimeterPage(image, 1, v);
    EXPECT_EQ(image[r + 18], 3);
    v.RadioButtonPerimPulsARM = false;
    image[r + 18] = 1;
    StorePerimeterPage(image, 1, v);
    EXPECT_EQ(image[r + 18], 1) << "no button checked keeps the byte";
    image[r + 18] = 2;
    LoadPerimeterPage(image, 1, v);
    EXPECT_TRUE(v.RadioButtonPerimTouchAD && !v.RadioButtonPerimPulsAD && !v.RadioButtonPerimPulsARM);

    image[r + 17] = 250;
    image[r + 50] = 0x33;
    LoadPerimeterPage(image, 1, v);
    // The delay at +17 is capped at 240 on load, and the byte at +50 is written as 0 whatever it
    // held.
    EXPECT_EQ(v.UpDownPerimDelayARM, 240);
    StorePerimeterPage(image, 1, v);
    EXPECT_EQ(image[r + 17], 240);
    EXPECT_EQ(image[r + 50], 0);
}

TEST(PerimeterPage, FactoryPageShowsAnEmptyKeyTable)
{
    PerimeterPageValues v;
    ZMVConfigImage image = FactoryImage();
    LoadPerimeterPage(image, 3, v);
    EXPECT_EQ(v.ComboBoxPerimetrName, QStringLiteral("ПЕРИМЕТР4"));
    EXPECT_EQ(v.ComboBoxPArmToProfile, 0);
    for (const PerimeterKeyRow &row : v.StringGridPerimTouch) {
        // Factory key codes are all zero, so they show as 16 blanks with profile "-".
        EXPECT_EQ(row.Code, QString(16, u' '));
        EXPECT_EQ(row.Profile, QStringLiteral("-"));
    }
}

TEST(ProfilePage, RowsComeBackOrdered)
{
    ZMVConfigImage image = FactoryImage();
    // Profile records are 122 bytes each, starting at 4316. Input 0's lower barrier is at +20 and
    // its upper barrier at +22.
    const int r = 4316 + 122 * 3;
    image.SetU16(r + 20, 2000); // lower
    image.SetU16(r + 22, 1000); // upper
    image[r + 18] = 0xFE;
    ProfilePageValues v;
    LoadProfilePage(image, 3, v);
    EXPECT_EQ(v.ProfileInputLoBar[0], 2000);
    // An upper barrier below the lower one loads raised to it, so 2000 and 1000 give 2000 twice.
    EXPECT_EQ(v.ProfileInputHiBar[0], 2000);
    // Bit 0 of 0xFE at +18 is clear, so input 0 loads as unused; checking it stores 0xFF.
    EXPECT_FALSE(v.ProfileInputUsed[0]);
    EXPECT_EQ(v.ComboBoxProfileName, QStringLiteral("ПРОФИЛЬ4"));
    v.ProfileInputUsed[0] = true;
    v.ComboBoxProfileToR[6] = 16;
    StoreProfilePage(image, 3, v);
    EXPECT_EQ(image.U16(r + 22), 2000);
    EXPECT_EQ(image[r + 18], 0xFF);
    // ComboBoxProfileToR[6] goes to +120 unchanged.
    EXPECT_EQ(image[r + 120], 16);

    v.ProfileInputHiBar[1] = 500;
    v.ProfileInputLoBar[1] = 800; // lower dragged past the upper
    ProfileInputLoRule(v, 1);
    // Dragging the lower barrier past the upper raises the upper to it, and dragging the upper
    // below the lower pulls the lower down.
    EXPECT_EQ(v.ProfileInputHiBar[1], 800);
    v.ProfileInputHiBar[1] = 100;
    ProfileInputHiRule(v, 1);
    EXPECT_EQ(v.ProfileInputLoBar[1], 100);
}
