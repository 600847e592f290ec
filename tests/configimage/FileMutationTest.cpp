// Seeded random mutations of good ".cnt" and "ZMVConfig.cfg" files: the
// readers neither crash nor read outside their input (the suite runs under
// AddressSanitizer), give the result the file's layout gives, leave the
// image alone on refusal, and what they accept saves back as it was read.

#include "configimage/Configuration.h"
#include "fuzz/ConfigFileChecks.h"
#include "tests/support/ByteMutator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace zmv;
using namespace zmv::config;
using zmv::test::ByteMutator;

namespace {

// Saves the image through SaveConfigFile and returns the bytes that landed on disk, for use as a
// mutation seed. EXPECT_EQ is used instead of ASSERT_EQ because gtest's ASSERT macros need a
// function that returns void.
ByteMutator::Bytes savedFile(const QString &path, const ZMVConfigImage &image)
{
    EXPECT_EQ(SaveConfigFile(image, path), cfOk);
    const QByteArray bytes = fuzz::FileBytes(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(FileMutation, ConfigurationFilesReadAsTheirLayoutSays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ZMVConfigImage image;
    BuildFactoryImage(image);
    std::memcpy(image.data() + kSysPassword, "admin", 5);
    const ByteMutator::Bytes factory = savedFile(dir.filePath(QStringLiteral("factory.cnt")), image);
    // The image is reused, so the second seed keeps the password text and differs from the first
    // only at kVersionTextOffset.
    std::memcpy(image.data() + kVersionTextOffset, "01.03", 5);
    const ByteMutator::Bytes newer = savedFile(dir.filePath(QStringLiteral("newer.cnt")), image);
    // Each unmutated seed must already pass CheckConfigFile with an empty fault text, so any later
    // fault belongs to the mutation that caused it.
    for (const auto &seed : {factory, newer})
        ASSERT_EQ(fuzz::CheckConfigFile(dir.path(), seed), "");

    ByteMutator mutate(5328, {0, 1, 0xFF, 0x2E3130, 0x5D32302E}, {"[ZMVControllerConfiguration_v", "01.02]", "01.02"});
    for (int i = 0; i < 300; ++i) {
        // i % 4 is non-zero three times in four, so mutations 1, 2, 3, 5, … start from the factory
        // seed and 0, 4, 8, … start from the newer one.
        const std::string fault = fuzz::CheckConfigFile(dir.path(), mutate(i % 4 ? factory : newer));
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}

TEST(FileMutation, SettingsFilesReadAsTheirLayoutSays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<ByteMutator::Bytes> seeds;
    for (const char *port : {"COM7", "ttyUSB0", "pts/3"}) {
        // '/' becomes '-', so the seed for pts/3 is the file pts-3 directly in dir rather than a
        // path under a subdirectory that doesn't exist.
        const QString path = dir.filePath(QString::fromLatin1(port).replace(QLatin1Char('/'), QLatin1Char('-')));
        ASSERT_EQ(SaveProgramSettings(path, port), 0) << port;
        const QByteArray bytes = fuzz::FileBytes(path);
        seeds.emplace_back(bytes.begin(), bytes.end());
        ASSERT_EQ(fuzz::CheckProgramSettings(dir.path(), seeds.back()), "") << port;
    }
    ByteMutator mutate(24, {0, 0x4746435A, 0x4D4F43, 0x53797474, 0x2F737470},
                       {"[ZMVProgCfg]", "COM", "ttyS", "ttyUSB", "pts/", "/dev/", "tty"});
    for (int i = 0; i < 600; ++i) {
        // Cycling i over the three seeds gives each port 200 of the 600 mutations.
        const std::string fault = fuzz::CheckProgramSettings(dir.path(), mutate(seeds[i % seeds.size()]));
        ASSERT_EQ(fault, "") << "mutation " << i;
    }
}
