// "Vcelng.txt" is read only when it is a regular file of a sensible size:
// a pipe, a device or a directory of that name is no language file.

#include "tests/support/FileTestSupport.h"
#include "voice/VoiceLanguageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace zmv;
using namespace zmv::test;
using namespace zmv::voice;

TEST(VoiceLanguageFile, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    QByteArray text = VoiceLanguageSignature().toLatin1();
    for (int i = 1; i < kVoiceLanguageLineCount; ++i)
        text += "\r\nline " + QByteArray::number(i);
    WriteBytes(path("regular"), text);
    // Same text plus 5 << 20 = 5242880 spaces, so only its size sets it apart from "regular".
    WriteBytes(path("huge"), text + QByteArray(5 << 20, ' '));
    // Nothing ever writes to this pipe, so a blocking open of it would hang the test.
    ASSERT_EQ(::mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", path("zero").toStdString());
    std::filesystem::create_directory(path("folder").toStdString());

    const struct {
        const char *what;
        const char *name;
        bool used;
    } cases[] = {
        {.what = "a language file", .name = "regular", .used = true},
        {.what = "a pipe (the open would wait for a writer)", .name = "fifo", .used = false},
        {.what = "a link to /dev/zero (endless)", .name = "zero", .used = false},
        {.what = "a directory", .name = "folder", .used = false},
        {.what = "a file far too large", .name = "huge", .used = false},
        {.what = "no file", .name = "missing", .used = false},
    };
    for (const auto &c : cases) {
        std::optional<QStringList> lines;
        EXPECT_NO_THROW(lines = ReadVoiceLanguageFile(path(c.name))) << c.what;
        EXPECT_EQ(lines.has_value(), c.used) << c.what;
        // Index 174 is read only when lines came back, so a wrong result fails the has_value check
        // and never reads past the list.
        if (lines && c.used)
            EXPECT_EQ(lines->at(174), QStringLiteral("line 174")) << c.what;
    }
}
