// The ".cnt" configuration file: writer, reader and their result codes.

#include "configimage/ConfigFile.h"
#include "link/LinkFrame.h"
#include "tests/support/FileTestSupport.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace zmv;
using namespace zmv::config;
using namespace zmv::test;

namespace {

// Each test gets its own QTemporaryDir, so files written under fixed names such as probe.cnt never
// meet between tests.
class ConfigFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A valid file of the factory configuration with an administrative
    // password in the image.
    QByteArray savedFactory()
    {
        ZMVConfigImage image = FactoryImage();
        // These eight bytes at offset 20 sit in the nine-byte password field, which the writer
        // puts into the file as zeros (see FactoryFileLayout).
        std::memcpy(image.data() + 20, "admin123", 8);
        const QString file = path("saved.cnt");
        EXPECT_EQ(SaveConfigFile(image, file), cfOk);
        return ReadBytes(file);
    }

    // Reads `bytes` as a file into a random image; on refusal the image must
    // stay as it was.
    int load(const QByteArray &bytes, ZMVConfigImage *accepted = nullptr)
    {
        const QString file = path("probe.cnt");
        WriteBytes(file, bytes);
        // Seed 42 fills the image with random bytes, so any write a refused load makes shows up in
        // the comparison below.
        ZMVConfigImage image = RandomImage(42);
        const ZMVConfigImage before = image;
        const int result = LoadConfigFile(image, file);
        if (result != cfOk) {
            EXPECT_TRUE(image == before) << "a refused file changed the image (result " << result << ")";
        }
        if (accepted)
            *accepted = image;
        return result;
    }

    QTemporaryDir dir;
};

// Rewrites the last byte with the checksum of the block after the header, so a file equal to its
// own withCheckByte carries a matching check byte.
QByteArray withCheckByte(QByteArray file)
{
    file[kConfigFileSize - 1] = static_cast<char>(
        link::Checksum(reinterpret_cast<const std::uint8_t *>(file.constData()) + kConfigHeaderSize, kMainConfigSize));
    return file;
}

} // namespace

TEST_F(ConfigFileTest, FactoryFileLayout)
{
    ZMVConfigImage image = FactoryImage();
    std::memcpy(image.data() + 20, "admin123", 8);
    const ZMVConfigImage before = image;
    const QString file = path("factory.cnt");
    ASSERT_EQ(SaveConfigFile(image, file), cfOk);
    EXPECT_TRUE(image == before) << "the image keeps its password";

    const QByteArray bytes = ReadBytes(file);
    // The file is 5328 bytes: the 35-byte header, the block from offset 35 and the check byte at
    // 5327, so the block is 5292 bytes long.
    ASSERT_EQ(bytes.size(), 5328);
    EXPECT_EQ(bytes.left(35), QByteArray("[ZMVControllerConfiguration_v01.02]"));
    // File offset 55 is image offset 20 plus the 35-byte header: all nine bytes of the password
    // field are saved as zeros.
    EXPECT_EQ(bytes.mid(55, 9), QByteArray(9, '\0'));
    QByteArray block(reinterpret_cast<const char *>(before.data()), kMainConfigSize);
    // The check byte is computed over this blanked block, not over the image in memory.
    block.replace(20, 9, QByteArray(9, '\0'));
    EXPECT_EQ(bytes.mid(35, kMainConfigSize), block);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[5327]),
              link::Checksum(reinterpret_cast<const std::uint8_t *>(block.constData()), kMainConfigSize));
}

TEST_F(ConfigFileTest, OpeningRestoresAreaOneWithoutThePassword)
{
    ZMVConfigImage image;
    ASSERT_EQ(load(savedFactory(), &image), cfOk);
    ZMVConfigImage expected = RandomImage(42);
    // Only the first kMainConfigSize bytes come from the file, so the rest must still hold seed
    // 42.
    std::memcpy(expected.data(), FactoryImage().data(), kMainConfigSize);
    EXPECT_TRUE(image == expected) << "area 1 from the file, the other areas untouched";
    EXPECT_EQ(Bytes(image, 20, 9), std::vector<std::uint8_t>(9, 0));
}

TEST_F(ConfigFileTest, RefusedFilesGiveTheirCodes)
{
    const QByteArray good = savedFactory();
    QByteArray oneByte = good;
    // Offset 35 + 1000 lies inside the block; a single flipped bit must be caught by the check
    // byte alone.
    oneByte[35 + 1000] = static_cast<char>(oneByte[35 + 1000] ^ 0x01);
    QByteArray badCheck = good;
    badCheck[5327] = static_cast<char>(badCheck[5327] + 1);
    QByteArray newer = good;
    // Bytes 29 to 33 of the header hold the version text 01.02, and byte 34 holds the closing
    // bracket.
    newer.replace(29, 5, "01.03");
    QByteArray foreignHeader = good;
    foreignHeader[3] = 'X';
    QByteArray noBracket = good;
    noBracket[34] = ')';

    // The codes show the order of the reader's checks. A difference in the first 29 header bytes
    // gives cfUnknownFormat, and a later header difference gives cfWrongVersion even in a
    // truncated file. Only after that do length and check byte count, and bytes past 5328 are
    // ignored.
    const struct {
        const char *name;
        QByteArray bytes;
        int result;
    } cases[] = {
        {"one block byte changed", oneByte, cfUnknownFormat},
        {"check byte wrong", badCheck, cfUnknownFormat},
        {"version 01.03", newer, cfWrongVersion},
        {"newer version, truncated", newer.left(100), cfWrongVersion},
        {"header differs in its first 29", foreignHeader, cfUnknownFormat},
        {"closing bracket differs", noBracket, cfWrongVersion},
        {"empty", QByteArray(), cfUnknownFormat},
        {"header only", good.left(35), cfUnknownFormat},
        {"part of the header", good.left(20), cfUnknownFormat},
        {"without check byte", good.left(5327), cfUnknownFormat},
        {"one block byte short", good.left(5326), cfUnknownFormat},
        {"a voice file", QByteArray("[VoiceMessage H.01.00]") + QByteArray(6000, '\0'), cfUnknownFormat},
        {"trailing bytes after the check byte", good + QByteArray(100, 'x'), cfOk},
    };
    for (const auto &c : cases)
        EXPECT_EQ(load(c.bytes), c.result) << c.name;
}

TEST_F(ConfigFileTest, EveryTruncationIsRefused)
{
    const QByteArray good = savedFactory();
    // Sizes 0 to 39 go byte by byte, covering each cut inside the header; steps of 97 (40, 137,
    // ...) then sample the block, short of the full size.
    for (int size = 0; size < kConfigFileSize; size += (size < 40 ? 1 : 97))
        EXPECT_NE(load(good.left(size)), cfOk) << size;
}

TEST_F(ConfigFileTest, ReadOnlyFilesAreAccepted)
{
    const QString file = path("protected.cnt");
    WriteBytes(file, savedFactory());
    // Only read permissions are left, so the load must open the file for reading alone.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ZMVConfigImage image = RandomImage(1);
    EXPECT_EQ(LoadConfigFile(image, file), cfOk);
    EXPECT_EQ(Bytes(image, 0, 20), Bytes(FactoryImage(), 0, 20));
}

TEST_F(ConfigFileTest, WhatIsNoFileGivesOne)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cnt")));
    ZMVConfigImage image = RandomImage(2);
    const ZMVConfigImage before = image;
    // A missing file, a directory, an empty name and a device all give cfCannotOpen, and none of
    // them touches the image.
    for (const QString &name : {path("missing.cnt"), path("folder.cnt"), QString(), QStringLiteral("/dev/null")})
        EXPECT_EQ(LoadConfigFile(image, name), cfCannotOpen) << name.toStdString();
    EXPECT_TRUE(image == before);
}

TEST_F(ConfigFileTest, VersionOfTheImageGoesIntoTheHeader)
{
    ZMVConfigImage image = FactoryImage();
    // Image bytes 3 to 7 hold the version (the factory block has v.01.02 from offset 1). The
    // writer copies them into the header, so this reader refuses the saved file.
    std::memcpy(image.data() + 3, "01.03", 5); // read from a newer controller
    const QString file = path("newer.cnt");
    ASSERT_EQ(SaveConfigFile(image, file), cfOk);
    EXPECT_EQ(ReadBytes(file).left(35), QByteArray("[ZMVControllerConfiguration_v01.03]"));
    ZMVConfigImage other = FactoryImage();
    EXPECT_EQ(LoadConfigFile(other, file), cfWrongVersion);
}

TEST_F(ConfigFileTest, RandomFilesNeverChangeTheImage)
{
    std::mt19937 random(7);
    const QByteArray good = savedFactory();
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes;
        // Cases 2 and 3 both mutate a valid file, so half of the 200 runs start from one.
        switch (i % 4) {
        case 0: // noise of any length
            bytes.resize(static_cast<int>(random() % 6000));
            for (char &b : bytes)
                b = static_cast<char>(random());
            break;
        case 1: // the right header, then noise
            bytes = good.left(35);
            bytes.resize(35 + static_cast<int>(random() % 5400));
            for (int k = 35; k < bytes.size(); ++k)
                bytes[k] = static_cast<char>(random());
            break;
        default: // a valid file with a few bytes changed
            bytes = good;
            for (int k = 0; k < 1 + static_cast<int>(random() % 3); ++k)
                bytes[static_cast<int>(random() % bytes.size())] ^= static_cast<char>(1 + random() % 255);
            break;
        }
        const int result = load(bytes);
        EXPECT_GE(result, cfOk);
        EXPECT_LE(result, cfWrongVersion);
        if (result == cfOk) {
            // A mutated file is accepted only if its check byte still matches its block.
            EXPECT_EQ(withCheckByte(bytes.left(kConfigFileSize)), bytes.left(kConfigFileSize));
        }
    }
}

TEST_F(ConfigFileTest, AFailedWriteKeepsThePreviousFile)
{
    const QString file = path("default.cnt");
    WriteBytes(file, "previous contents");
    {
        // While this limit lives the save is expected to fail; afterwards the old contents and the
        // directory listing show that the failed write changed neither.
        FileSizeLimit full(1000);
        EXPECT_EQ(SaveConfigFile(FactoryImage(), file), cfCannotOpen);
    }
    EXPECT_EQ(ReadBytes(file), QByteArray("previous contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("default.cnt")})
        << "no temporary file is left behind";

    EXPECT_EQ(SaveConfigFile(FactoryImage(), file), cfOk);
    EXPECT_EQ(ReadBytes(file).size(), kConfigFileSize);
}

TEST_F(ConfigFileTest, UnwritablePlacesGiveOne)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cnt")));
    // Saving onto a directory fails and leaves the directory in place; a missing parent folder and
    // an empty name fail the same way.
    EXPECT_EQ(SaveConfigFile(FactoryImage(), path("folder.cnt")), cfCannotOpen);
    EXPECT_TRUE(QFileInfo(path("folder.cnt")).isDir());
    EXPECT_EQ(SaveConfigFile(FactoryImage(), path("no/such/folder.cnt")), cfCannotOpen);
    EXPECT_EQ(SaveConfigFile(FactoryImage(), QString()), cfCannotOpen);
}
