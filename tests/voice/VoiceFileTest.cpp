/*
 * Tests that SaveVoiceFile writes the 22-byte header, the packed voice image and one check byte,
 * and that LoadVoiceFile and ReadVoiceFile read the result back. Each test fills a VoiceBank and
 * packs it into the image that Image() wraps. The save and load functions work only on that image,
 * in a temporary directory per test. Saves return 0 on success and 1 on failure. Loads return
 * vfOk, vfBadCheckByte or vfCannotRead. The tests also cover replacing a file in place: its mode
 * must be kept, symbolic links must survive, and a failed write must leave the old file as it was.
 */
#include "tests/support/FileTestSupport.h"
#include "voice/VoiceFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <random>
#include <vector>

using namespace zmv;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// The buffer is sized from fs::file_size before reading, which throws for a missing path, so tests
// call this only on files just saved or written.
Bytes readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(fs::file_size(path));
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeAll(const fs::path &path, const Bytes &bytes)
{
    // Truncation matters because ReaderResults reuses t.vce, and a short case must not keep the
    // tail of a longer earlier one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class VoiceFileTest : public ::testing::Test {
protected:
    // An empty name yields the temporary directory itself, which some tests use as a path that
    // cannot be opened as a file.
    fs::path Path(const char *name) const { return fs::path(dir.path().toStdString()) / name; }

    // A bank with a few fragments, packed.
    void FillBank()
    {
        // The fixed seed makes the contents the same on every run. The counts 3001*(slot+1)%40000
        // come to 3001, 24008 and 14098 samples for slots 0, 7 and 97, so one slot has an odd
        // count.
        std::mt19937 random(5);
        for (int slot : {0, 7, 97}) {
            bank.ClearSlot(static_cast<std::uint8_t>(slot));
            for (int i = 0; i < 3001 * (slot + 1) % 40000; ++i)
                bank.AppendSample(static_cast<std::uint8_t>(slot), static_cast<std::int16_t>(random()));
        }
        // Packing must come last, since the save functions see only the image and not the slots.
        bank.PackImage();
    }

    VoiceImageSpan Image() { return VoiceImageSpan(bank.Image(), kVoiceImageSize); }

    QTemporaryDir dir;
    VoiceBank bank;
};

} // namespace

TEST_F(VoiceFileTest, WrittenFileIsHeaderImageAndCheckByte)
{
    FillBank();
    const fs::path path = Path("set.vce");
    ASSERT_EQ(SaveVoiceFile(path, Image()), 0);
    const Bytes file = readAll(path);
    // The size is 22 header bytes, the image and one check byte, so 1048599 implies a 1048576-byte
    // image.
    ASSERT_EQ(file.size(), 1048599u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 22), "[VoiceMessage H.01.00]");
    EXPECT_EQ(std::memcmp(file.data() + 22, bank.Image(), kVoiceImageSize), 0);
    std::uint8_t x = 0;
    for (std::uint32_t i = 0; i < kVoiceImageSize; ++i)
        x ^= bank.Image()[i];
    // The check byte is the XOR of every image byte, negated modulo 256, so an XOR of 0x01 is
    // stored as 0xFF.
    EXPECT_EQ(file.back(), static_cast<std::uint8_t>(-x));
    // A save must leave only the target file in the directory, with no side file from the write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"set.vce"}); // no temporary left
}

TEST_F(VoiceFileTest, SavedThenLoadedIsByteIdentical)
{
    FillBank();
    // The image is kept here and cleared before the load, so the comparison shows the load really
    // restored it.
    const Bytes packed(bank.Image(), bank.Image() + kVoiceImageSize);
    ASSERT_EQ(SaveVoiceFile(Path("a.vce"), Image()), 0);
    bank.ClearImage();
    ASSERT_EQ(LoadVoiceFile(Path("a.vce"), Image()), vfOk);
    EXPECT_EQ(Bytes(bank.Image(), bank.Image() + kVoiceImageSize), packed);
    ASSERT_EQ(SaveVoiceFile(Path("b.vce"), Image()), 0);
    // Saving the loaded image again must reproduce the first file exactly, check byte included.
    EXPECT_EQ(readAll(Path("a.vce")), readAll(Path("b.vce")));

    // Replacing a file keeps its permissions.
    chmod(Path("a.vce").c_str(), 0640);
    ASSERT_EQ(SaveVoiceFile(Path("a.vce"), Image()), 0);
    struct stat st;
    ASSERT_EQ(stat(Path("a.vce").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(VoiceFileTest, CheckByteIsTheNegatedXor)
{
    // Image bytes XOR to 0 give 0; to 0x01 give 0xFF.
    bank.ClearImage();
    // After ClearImage only the header is nonzero, so zeroing those 8 bytes makes the whole image
    // XOR to 0.
    std::memset(bank.Image(), 0, 8); // all zero
    ASSERT_EQ(SaveVoiceFile(Path("zero.vce"), Image()), 0);
    EXPECT_EQ(readAll(Path("zero.vce")).back(), 0x00);
    bank.Image()[5000] = 0x01;
    ASSERT_EQ(SaveVoiceFile(Path("one.vce"), Image()), 0);
    EXPECT_EQ(readAll(Path("one.vce")).back(), 0xFF);
}

TEST_F(VoiceFileTest, ReaderResults)
{
    FillBank();
    ASSERT_EQ(SaveVoiceFile(Path("good.vce"), Image()), 0);
    const Bytes good = readAll(Path("good.vce"));
    // Each modified copy differs from the good file in exactly one byte.
    auto changed = [&good](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes longer = good;
    longer.insert(longer.end(), {1, 2, 3});
    Bytes otherHeader = good;
    // Only the last digit of the version differs from the written header.
    std::memcpy(otherHeader.data(), "[VoiceMessage H.01.01]", 22);

    // Trailing bytes after the check byte are accepted. A wrong check byte or a changed image byte
    // gives vfBadCheckByte. A wrong header or a file shorter than header, image and check byte
    // gives vfCannotRead.
    const struct {
        const char *name;
        Bytes file;
        std::uint16_t result;
    } cases[] = {
        {"good", good, vfOk},
        {"bytes after the check byte", longer, vfOk},
        {"check byte changed", changed(good.size() - 1, static_cast<std::uint8_t>(good.back() + 1)), vfBadCheckByte},
        {"image byte changed", changed(100000, static_cast<std::uint8_t>(good[100000] ^ 0x10)), vfBadCheckByte},
        {"other header", otherHeader, vfCannotRead},
        {"header in lower case", changed(1, 'v'), vfCannotRead},
        {"empty", {}, vfCannotRead},
        {"header only", Bytes(good.begin(), good.begin() + 22), vfCannotRead},
        {"cut inside the image", Bytes(good.begin(), good.begin() + 500000), vfCannotRead},
        {"no check byte", Bytes(good.begin(), good.end() - 1), vfCannotRead},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is read both from disk and from memory through ReadVoiceFile, and the two
        // paths must give the same result.
        writeAll(Path("t.vce"), c.file);
        EXPECT_EQ(LoadVoiceFile(Path("t.vce"), Image()), c.result);
        ByteReader memory(c.file);
        EXPECT_EQ(ReadVoiceFile(memory, Image()), c.result);
    }
    EXPECT_EQ(LoadVoiceFile(Path("missing.vce"), Image()), vfCannotRead);
    EXPECT_EQ(LoadVoiceFile(Path(""), Image()), vfCannotRead); // the directory itself

    // The two failure codes map to two different fixed messages, compared here character for
    // character.
    EXPECT_EQ(VoiceFileLoadMessage(vfCannotRead), QStringLiteral("Невозможно открыть файл"));
    EXPECT_EQ(VoiceFileLoadMessage(vfBadCheckByte), QStringLiteral("Неизвестный формат файла"));
}

TEST_F(VoiceFileTest, ReadOnlyFileLoads)
{
    FillBank();
    ASSERT_EQ(SaveVoiceFile(Path("ro.vce"), Image()), 0);
    chmod(Path("ro.vce").c_str(), 0444);
    // Loading needs only read access to the file.
    EXPECT_EQ(LoadVoiceFile(Path("ro.vce"), Image()), vfOk);
}

TEST_F(VoiceFileTest, FailedSaveKeepsThePreviousFile)
{
    FillBank();
    const fs::path path = Path("kept.vce");
    ASSERT_EQ(SaveVoiceFile(path, Image()), 0);
    const Bytes before = readAll(path);

    // The file system refuses the write after 100 KiB.
    bank.ClearAll();
    bank.PackImage();
    std::uint16_t result;
    {
        // The limit is scoped so that it is lifted before the file is read back. Applied() is
        // asserted so that the test cannot pass without the limit in force.
        test::FileSizeLimit limit(100 * 1024);
        ASSERT_TRUE(limit.Applied());
        result = SaveVoiceFile(path, Image());
    }

    // The failed save reports 1, and the old contents and the lone file in the directory must both
    // survive.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.vce"});

    // A path in a directory that doesn't exist and a path naming a directory both fail with 1.
    EXPECT_EQ(SaveVoiceFile(Path("no-such-dir/x.vce"), Image()), 1);
    EXPECT_EQ(SaveVoiceFile(Path(""), Image()), 1); // a directory
}

TEST_F(VoiceFileTest, SaveThroughASymbolicLinkReplacesItsTarget)
{
    FillBank();
    ASSERT_EQ(SaveVoiceFile(Path("real.vce"), Image()), 0);
    fs::create_symlink(Path("real.vce"), Path("link.vce"));
    bank.ClearAll();
    bank.PackImage();
    ASSERT_EQ(SaveVoiceFile(Path("link.vce"), Image()), 0);
    // Saving through the link must keep it a link rather than replace it with a regular file.
    EXPECT_TRUE(fs::is_symlink(Path("link.vce")));
    // The bank is made non-empty first, so finding zero used samples after the load proves that
    // real.vce received the empty image written through the link.
    bank.AppendSample(1, 1);
    ASSERT_EQ(LoadVoiceFile(Path("real.vce"), Image()), vfOk);
    bank.UnpackImage();
    EXPECT_EQ(bank.UsedSamples(), 0u);
}
