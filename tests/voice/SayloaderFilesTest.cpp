/*
 * Checks the voice programmer's small files and tables without a window: the settings file
 * "sld.cfg" with its port byte and check word, the event names, the accepted firmware versions,
 * and the language file "Vcelng.txt" with its map from event to line. Each test works in its own
 * temporary directory and reads or writes raw bytes through the support helpers, so no test
 * depends on another's files.
 */
#include "tests/support/FileTestSupport.h"
#include "voice/VoiceEvents.h"
#include "voice/VoiceLanguageFile.h"
#include "voice/VoiceSettingsFile.h"
#include "voice/Voicebank.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zmv::voice;

TEST(VoiceSettingsFile, LayoutAndPortNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sld.cfg"));
    ASSERT_EQ(SaveVoiceSettings(path, "COM5"), 0);
    const QByteArray bytes = zmv::test::ReadBytes(path);
    // 29 bytes: the 24-byte header, the port byte at offset 24, then four bytes that must not all
    // be zero and that act as a check word (flipping a bit of byte 28 is refused in the next
    // test).
    ASSERT_EQ(bytes.size(), 29);
    EXPECT_EQ(bytes.left(24), QByteArray("[PhraseStoreComposerCfg]"));
    EXPECT_EQ(bytes[24], 5);
    EXPECT_NE(bytes.mid(25), QByteArray(4, 0));
    std::string port = "COM1";
    EXPECT_EQ(LoadVoiceSettings(path, port), 0);
    EXPECT_EQ(port, "COM5");

    // Only COM1 to COM8 get their own number. Every other name here expects 2, the byte COM2 also
    // gets: lowercase, a number past 8, zero, or not a COM name at all.
    const std::pair<const char *, int> bytesOf[] = {{"COM1", 1}, {"COM8", 8},    {"COM12", 2}, {"COM9", 2},
                                                    {"com3", 2}, {"ttyUSB0", 2}, {"pts/3", 2}, {"COM0", 2}};
    for (const auto &[name, byte] : bytesOf)
        EXPECT_EQ(VoiceSettingsPortByte(name), byte) << name;
}

TEST(VoiceSettingsFile, RefusedFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sld.cfg"));
    ASSERT_EQ(SaveVoiceSettings(path, "COM3"), 0);
    const QByteArray good = zmv::test::ReadBytes(path);

    QByteArray wrongCheck = good;
    wrongCheck[28] = char(wrongCheck[28] ^ 1);
    QByteArray wrongHeader = good;
    wrongHeader[1] = 'p';
    // Result 1 is a refusal. The expected ports show that a wrong check word or a missing last
    // byte still takes COM3 from byte 24, while a wrong header or no port byte leaves COM1. Port
    // bytes 0 and 9 are accepted with 0 yet change nothing.
    const struct {
        const char *what;
        QByteArray bytes;
        int result;
        std::string port;
    } cases[] = {
        {"wrong check word", wrongCheck, 1, "COM3"},
        {"other header", wrongHeader, 1, "COM1"},
        {"28 bytes", good.left(28), 1, "COM3"},
        {"header only", good.left(24), 1, "COM1"},
        {"empty", QByteArray(), 1, "COM1"},
        {"port byte 0", good.left(24) + char(0) + good.mid(25), 0, "COM1"},
        {"port byte 9", good.left(24) + char(9) + good.mid(25), 0, "COM1"},
    };
    for (const auto &c : cases) {
        zmv::test::WriteBytes(path, c.bytes);
        // Reset before each case, so that a port the load leaves alone reads as COM1.
        std::string port = "COM1";
        EXPECT_EQ(LoadVoiceSettings(path, port), c.result) << c.what;
        EXPECT_EQ(port, c.port) << c.what;
    }
    std::string port = "COM1";
    // A file that does not exist is refused like a damaged one.
    EXPECT_EQ(LoadVoiceSettings(dir.filePath(QStringLiteral("missing.cfg")), port), 1);
    // A valid file the user may not write is still read.
    zmv::test::WriteBytes(path, good);
    // The owner may read but not write, so the load must open the file for reading only to return
    // 0.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(LoadVoiceSettings(path, port), 0);
}

TEST(VoiceSettingsFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sld.cfg"));
    ASSERT_EQ(SaveVoiceSettings(path, "COM4"), 0);
    // The directory does not exist, so this save returns 1; the file saved before still reads
    // COM4.
    EXPECT_EQ(SaveVoiceSettings(dir.filePath(QStringLiteral("no/such/dir/sld.cfg")), "COM5"), 1);
    std::string port;
    EXPECT_EQ(LoadVoiceSettings(path, port), 0);
    EXPECT_EQ(port, "COM4");
}

TEST(VoiceEvents, NinetyEightNamesInTableOrder)
{
    const QStringList names = DefaultVoiceEventNames();
    // The count is kVoiceEventCount, and names are checked at fixed indices so that a shift in the
    // table shows.
    ASSERT_EQ(names.size(), zmv::kVoiceEventCount);
    EXPECT_EQ(names[2], QStringLiteral("Переход в режим \"ОХРАНА\""));
    EXPECT_EQ(names[5], QStringLiteral("Активен 1-й вход"));
    EXPECT_EQ(names[20], QStringLiteral("8-й вход неактивен"));
    EXPECT_EQ(names[37], QStringLiteral("Реле 1 - активное состояние"));
    EXPECT_EQ(names[50], QStringLiteral("Выход 5 - пассивное состояние"));
    EXPECT_EQ(names[56], QStringLiteral("Вспомогательная фраза: \"...для отмены дальнейшего оповещения...\""));
    EXPECT_EQ(names[58], QStringLiteral("Имя 1-го пользователя"));
    EXPECT_EQ(names[97], QStringLiteral("Имя 32-го ключа"));
}

TEST(VoiceEvents, AcceptedVersionsAreTwentySevenWellFormedRows)
{
    const QStringList &rows = AcceptedVersions();
    ASSERT_EQ(rows.size(), 27);
    // Ten of the 27 rows are required: VT+K207 and VT+K207D, each with .01.00 to .01.04.
    for (const char *required : {"VT+K207", "VT+K207D"})
        for (int minor = 0; minor <= 4; ++minor)
            EXPECT_TRUE(rows.contains(QStringLiteral("%1.01.0%2").arg(QLatin1String(required)).arg(minor)));
    // Each row is a name without a dot, then two groups of exactly two upper-case hex digits,
    // anchored at both ends.
    for (const QString &row : rows)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[^.]+\\.[0-9A-F]{2}\\.[0-9A-F]{2}$")).match(row).hasMatch())
            << row.toStdString();
    QStringList unique = rows;
    // removeDuplicates returns how many it removed, so 0 means every row is distinct.
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST(VoiceLanguageFile, OnlyExactlyOneHundredSeventyFiveLinesWithTheSignatureCount)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vcelng.txt"));
    auto fileOf = [](int count, const QByteArray &first, const char *breakText) {
        QByteArray bytes = first + breakText;
        for (int i = 1; i < count; ++i)
            bytes += "line " + QByteArray::number(i) + breakText;
        return bytes;
    };
    const QByteArray signature = "// DERERI Language file - do not change this line!";
    zmv::test::WriteBytes(path, fileOf(175, signature, "\r\n"));
    auto lines = ReadVoiceLanguageFile(path);
    ASSERT_TRUE(lines.has_value());
    // Index 0 holds the signature, so index i holds line i.
    EXPECT_EQ(lines->at(1), QStringLiteral("line 1"));
    zmv::test::WriteBytes(path, fileOf(175, signature, "\n"));
    EXPECT_TRUE(ReadVoiceLanguageFile(path).has_value());
    // One line short or one too many is refused, so the count must be exactly 175.
    for (int count : {174, 176}) {
        zmv::test::WriteBytes(path, fileOf(count, signature, "\r\n"));
        EXPECT_FALSE(ReadVoiceLanguageFile(path).has_value()) << count;
    }
    // The signature is compared case for case: the same words in capitals are refused.
    zmv::test::WriteBytes(path, fileOf(175, signature.toUpper(), "\r\n"));
    EXPECT_FALSE(ReadVoiceLanguageFile(path).has_value());
    EXPECT_FALSE(ReadVoiceLanguageFile(dir.filePath(QStringLiteral("none.txt"))).has_value());
}

TEST(VoiceLanguageFile, EventLinesSkipTheGaps)
{
    EXPECT_EQ(VoiceLanguageEventLine(0), 56);
    EXPECT_EQ(VoiceLanguageEventLine(12), 68);
    EXPECT_EQ(VoiceLanguageEventLine(13), 77);
    EXPECT_EQ(VoiceLanguageEventLine(20), 84);
    EXPECT_EQ(VoiceLanguageEventLine(21), 93);
    EXPECT_EQ(VoiceLanguageEventLine(97), 169);
}
