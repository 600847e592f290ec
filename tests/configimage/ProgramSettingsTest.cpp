// "ZMVConfig.cfg": the serial port name between runs.

#include "configimage/ProgramSettings.h"
#include "platform/ComPort.h"
#include "tests/support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace zmv;
using namespace zmv::config;
using namespace zmv::test;

namespace {

// Four bytes that close every written record; the test uses them only as given.
const QByteArray kCheckWord("\x5A\x43\x46\x47", 4);

// Builds a record by hand: the 12-byte header, the port name cut or NUL-padded to exactly 8 bytes,
// then the check word, which makes 24 bytes with the default check. The check word therefore sits
// at bytes 20 to 23.
QByteArray record(const QByteArray &port, const QByteArray &check = kCheckWord)
{
    QByteArray field = port.left(8);
    field.append(QByteArray(8 - field.size(), '\0'));
    return QByteArray("[ZMVProgCfg]") + field + check;
}

class ProgramSettingsTest : public ::testing::Test {
protected:
    QString file() const { return ProgramSettingsPath(dir.path()); }

    // Sets the port to a marker before loading, so each case can tell whether the loader wrote to
    // it.
    int load(const QByteArray &bytes, std::string &port)
    {
        WriteBytes(file(), bytes);
        port = "unchanged";
        return LoadProgramSettings(file(), port, &TComPort::IsValidPortName);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ProgramSettingsTest, FileLayout)
{
    EXPECT_TRUE(file().endsWith(QStringLiteral("/ZMVConfig.cfg")));
    // The save drops a "/dev/" prefix and writes a name of up to 7 bytes padded with NULs. A name
    // needing 8 or more bytes is stored as COM1 rather than cut, and an empty name becomes eight
    // NUL bytes.
    const struct {
        const char *port;
        QByteArray field;
    } cases[] = {
        {"COM7", QByteArray("COM7\0\0\0\0", 8)},
        {"/dev/ttyUSB0", QByteArray("ttyUSB0\0", 8)},
        {"ttyACM9", QByteArray("ttyACM9\0", 8)},
        // never cut to another device's name: not remembered
        {"ttyUSB10", QByteArray("COM1\0\0\0\0", 8)},
        {"/dev/ttyACM12", QByteArray("COM1\0\0\0\0", 8)},
        {"COM123456", QByteArray("COM1\0\0\0\0", 8)},
        {"", QByteArray(8, '\0')},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(SaveProgramSettings(file(), c.port), 0) << c.port;
        const QByteArray bytes = ReadBytes(file());
        EXPECT_EQ(bytes, QByteArray("[ZMVProgCfg]") + c.field + kCheckWord) << c.port;
    }
    std::string port;
    ASSERT_EQ(SaveProgramSettings(file(), "COM7"), 0);
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 0);
    EXPECT_EQ(port, "COM7");
}

TEST_F(ProgramSettingsTest, ReaderAcceptsOnlyPortsTheSerialLayerOpens)
{
    // A result of 0 means the file was accepted, and the port is written only with a name the
    // validator passes. A record with a wrong or missing check word still sets the port before
    // returning 1. A file that ends right after the header, or an empty file, sets the default
    // COM1.
    const struct {
        QByteArray bytes;
        int result;
        const char *port; // after the call
    } cases[] = {
        {record("COM12"), 0, "COM12"},
        {record("ttyUSB0"), 0, "ttyUSB0"},
        {record("ttyACM10"), 0, "ttyACM10"}, // all eight bytes of the field
        {record("pts/3"), 0, "pts/3"},
        {record("MOC9"), 1, "unchanged"},
        {record("COM0"), 1, "unchanged"},
        {record("../../x"), 1, "unchanged"},
        {record("tty/../"), 1, "unchanged"},
        {record("tty0"), 1, "unchanged"}, // a virtual console
        {record("console"), 1, "unchanged"},
        {record("COM3", QByteArray(4, '\0')), 1, "COM3"}, // set, then the check word fails
        {record("COM3").left(20), 1, "COM3"},
        {QByteArray("[ZMVProgCfg]"), 1, "COM1"},           // a short file meets the defaults
        {QByteArray(), 1, "COM1"},
        {QByteArray("[ZMVPROGCFG]") + record("COM3").mid(12), 1, "unchanged"},
        {QByteArray("[VoiceMessage H.01.00]"), 1, "unchanged"},
        {record("COM3") + "trailing", 0, "COM3"},
    };
    for (const auto &c : cases) {
        std::string port;
        // Failure messages print the bytes in hex, because the records hold NUL bytes.
        EXPECT_EQ(load(c.bytes, port), c.result) << c.bytes.toHex().toStdString();
        EXPECT_EQ(port, c.port) << c.bytes.toHex().toStdString();
    }
}

TEST_F(ProgramSettingsTest, MissingDirectoryAndReadOnlyFiles)
{
    std::string port = "x";
    // A missing file returns 1 and leaves the port untouched, unlike an empty file, which sets
    // COM1.
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 1);
    // A directory in place of the file makes both loading and saving fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ZMVConfig.cfg")));
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 1);
    EXPECT_EQ(SaveProgramSettings(file(), "COM2"), 1);
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("ZMVConfig.cfg")));
    EXPECT_EQ(port, "x");

    WriteBytes(file(), record("COM4"));
    // Loading needs only read permission on the file.
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner));
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 0);
    EXPECT_EQ(port, "COM4");
}

TEST_F(ProgramSettingsTest, SavingReplacesTheFileOnlyWhenComplete)
{
    ASSERT_EQ(SaveProgramSettings(file(), "COM5"), 0);
    ASSERT_EQ(SaveProgramSettings(file(), "COM6"), 0);
    std::string port;
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 0);
    EXPECT_EQ(port, "COM6");
    {
        // While the limit is in scope the save is expected to fail and return 1, and the COM6 file
        // saved before must still load.
        FileSizeLimit full(10);
        EXPECT_EQ(SaveProgramSettings(file(), "COM8"), 1);
    }
    EXPECT_EQ(LoadProgramSettings(file(), port, &TComPort::IsValidPortName), 0);
    EXPECT_EQ(port, "COM6");
}

TEST_F(ProgramSettingsTest, RandomFilesAreRefused)
{
    // The fixed seed repeats the same 200 inputs on every run; odd runs start with the real header
    // and are followed by 0 to 39 random bytes.
    std::mt19937 random(5);
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes = i % 2 ? QByteArray("[ZMVProgCfg]") : QByteArray();
        const int extra = static_cast<int>(random() % 40);
        for (int k = 0; k < extra; ++k)
            bytes.append(static_cast<char>(random()));
        std::string port;
        const int result = load(bytes, port);
        // An accepted file must carry the check word at bytes 20 to 23 and a name the validator
        // passes. Whatever the result, the port is either untouched or valid.
        if (result == 0) {
            EXPECT_EQ(bytes.mid(20, 4), kCheckWord);
            EXPECT_TRUE(TComPort::IsValidPortName(port)) << port;
        }
        EXPECT_TRUE(port == "unchanged" || TComPort::IsValidPortName(port)) << port;
    }
}
