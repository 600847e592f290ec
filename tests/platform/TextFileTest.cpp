/*
 * Checks that SplitTextLines turns bytes into lines as the cases lay out, and that
 * ReadTextFileLines gives lines only for a regular file within its byte limit. The first test
 * walks a table of byte strings. In it CR, LF and CR LF each end a line, LF then CR counts as two
 * breaks, one trailing break adds no empty line, and a NUL cuts the text off. The second test
 * writes one small file into a temporary directory. It then reads that file, the directory itself
 * and a missing path, comparing both status and lines for each.
 */
#include "platform/TextFile.h"
#include "tests/support/FileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zmv;

TEST(TextFile, LinesSplitLikeAStringList)
{
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {.what = "CR LF, one at the end", .bytes = "a\r\nb\r\n", .lines = {"a", "b"}},
        {.what = "LF, none at the end", .bytes = "a\nb", .lines = {"a", "b"}},
        {.what = "lone CR", .bytes = "a\rb\r", .lines = {"a", "b"}},
        {.what = "an empty line", .bytes = "a\r\n\r\nb", .lines = {"a", "", "b"}},
        {.what = "LF CR is two breaks", .bytes = "a\n\rb", .lines = {"a", "", "b"}},
        {.what = "mixed breaks", .bytes = "a\rb\nc\r\nd", .lines = {"a", "b", "c", "d"}},
        {.what = "blanks kept", .bytes = " a \n", .lines = {" a "}},
        {.what = "nothing", .bytes = "", .lines = {}},
        {.what = "one break", .bytes = "\n", .lines = {""}},
        {.what = "a break after the last line and one more", .bytes = "a\r\n\r\n", .lines = {"a", ""}},
        {.what = "NUL ends the text", .bytes = QByteArray("a\nb\0c\nd", 7), .lines = {"a", "b"}},
        {.what = "NUL at the start", .bytes = QByteArray("\0a\nb", 4), .lines = {}},
        {.what = "NUL after a CR", .bytes = QByteArray("a\r\0\nb", 5), .lines = {"a"}},
    };
    // Each case names itself in the failure message, since the table gives no other way to tell
    // which byte string failed.
    for (const auto &c : cases)
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.what;
    // Bytes above 0x7F that do not form UTF-8 still come out as one line of the text shown, not as
    // replacement characters.
    EXPECT_EQ(SplitTextLines(QByteArray("\xC3\xEE\xEB\xEE\xF1")), QStringList{QStringLiteral("Голос")});
}

TEST(TextFile, OnlyARegularFileWithinTheLimitGivesLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    // The file is exactly 10 bytes (3 for "one", 2 for CR LF, 3 for "two", 2 for CR LF), so a
    // limit of 10 reads it and 9 is one byte over.
    zmv::test::WriteBytes(path, "one\r\ntwo\r\n");
    const struct {
        const char *what;
        QString path;
        std::size_t limit;
        FileReadStatus status;
        QStringList lines;
    } cases[] = {
        {.what = "within the limit",
         .path = path,
         .limit = 10,
         .status = FileReadStatus::Read,
         .lines = {"one", "two"}},
        {.what = "one byte over", .path = path, .limit = 9, .status = FileReadStatus::TooLarge, .lines = {}},
        {.what = "a directory", .path = dir.path(), .limit = 100, .status = FileReadStatus::NotAFile, .lines = {}},
        {.what = "no file",
         .path = dir.filePath(QStringLiteral("none")),
         .limit = 100,
         .status = FileReadStatus::Missing,
         .lines = {}},
    };
    for (const auto &c : cases) {
        // Every case other than a successful read expects an empty line list, so a failed read
        // must not hand back partial lines.
        const TextFileLines text = ReadTextFileLines(c.path, c.limit);
        EXPECT_EQ(text.Status, c.status) << c.what;
        EXPECT_EQ(text.Lines, c.lines) << c.what;
    }
}
