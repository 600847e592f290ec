// Single-command transactions (modes 3-11) against the emulator.

#include "tests/link/LinkFixture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Prepends the seven opening bytes, the text BINARY and a carriage return, which the raw log is
// expected to hold ahead of the first frame.
Bytes withOpening(Bytes frame)
{
    Bytes all = {'B', 'I', 'N', 'A', 'R', 'Y', '\r'};
    all.insert(all.end(), frame.begin(), frame.end());
    return all;
}

} // namespace

TEST_F(LinkTest, WorkedRequestsGoOutByteForByte)
{
    // Each case gives a mode, its payload and length, and the exact frame expected on the wire. A
    // login with an empty payload and length 0 still sends a frame.
    const struct {
        const char *what;
        std::int8_t mode;
        Bytes payload;
        int length;
        Bytes wire;
    } cases[] = {
        // clang-format off
        {"identification", rmReadIdent, Bytes(88), 88, {0x05, 0x05, 0x00, 0x00, 0xFB}},
        {"live state", rmReadState, Bytes(56), 56, {0x05, 0x0C, 0x00, 0x00, 0xF4}},
        {"touch key", rmReadTouchKey, Bytes(12), 12, {0x05, 0x0E, 0x00, 0x00, 0xF2}},
        {"apply", rmApplyConfig, {0x00}, 1, {0x05, 0x0F, 0x01, 0x00, 0x00, 0xF2}},
        {"restart", rmRestart, {0x00}, 1, {0x05, 0x10, 0x01, 0x00, 0x00, 0xEF}},
        {"login, empty 9-byte password", rmLogin, Bytes(9), 9,
         {0x05, 0x11, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE8}},
        {"login without payload", rmLogin, {}, 0, {0x05, 0x11, 0x00, 0x00, 0xEF}},
        {"set clock", rmSetClock, {0x0F, 0x0C, 0x0F, 0x0A, 0x1E, 0x00}, 6,
         {0x05, 0x0D, 0x06, 0x00, 0x0F, 0x0C, 0x0F, 0x0A, 0x1E, 0x00, 0xED}},
        {"relay 1 on", rmControl, {0x02, 0x00, 0x01}, 3, {0x05, 0x14, 0x03, 0x00, 0x02, 0x00, 0x01, 0xEC}},
        // clang-format on
    };
    for (const auto &c : cases) {
        // ClearLog makes RawReceived and Requests hold only this case's traffic.
        device.ClearLog();
        Bytes buffer = c.payload;
        EXPECT_EQ(single(c.mode, buffer.data(), c.length), 0) << c.what;
        const Bytes received = device.RawReceived();
        const Bytes sent = withOpening(c.wire);
        // Only the first sent.size() received bytes are compared. min keeps the slice inside
        // received when fewer bytes came in, so a short transmission fails the equality instead of
        // reading past the end.
        EXPECT_EQ(Bytes(received.begin(), received.begin() + std::min(received.size(), sent.size())), sent) << c.what;
        // Each case must give exactly one request, because a single command sends one frame and
        // the comparison with port.Timeouts folds any retry into it.
        EXPECT_EQ(device.Requests(port.Timeouts), std::vector<Bytes>{c.wire}) << c.what;
        EXPECT_EQ(status.lastColour(), clBlue) << c.what;
    }
}

TEST_F(LinkTest, IdentificationCopiesTheRecordAndShowsItsTexts)
{
    // The record is sent with only the name, modification and firmware version set, and memcmp
    // over sizeof got checks that it arrives byte for byte.
    DeviceIdent sent{};
    std::memcpy(sent.DeviceName, "ZMV640", 6);
    std::memcpy(sent.Modification, "VT+K207D", 8);
    sent.FirmwareVersion = 0x0103;
    device.SetIdent(sent);
    DeviceIdent got{};
    EXPECT_EQ(single(rmReadIdent, &got, sizeof got), 0);
    EXPECT_EQ(std::memcmp(&got, &sent, sizeof got), 0);
    // VersionString joins the modification text with the firmware version's two bytes as two-digit
    // fields, so 0x0103 gives .01.03.
    EXPECT_EQ(VersionString(got), QStringLiteral("VT+K207D.01.03"));
    // Identification shows exactly two texts: the identification text in black while it works,
    // then the read text in blue.
    ASSERT_EQ(status.shown.size(), 2u);
    EXPECT_EQ(status.shown[0], std::make_pair(msg(lmIdentification), clBlack));
    EXPECT_EQ(status.shown[1], std::make_pair(QStringLiteral("Версия устройства считана"), clBlue));
}

TEST_F(LinkTest, EachModeEndsWithItsSuccessText)
{
    // modes and lengths are parallel arrays, so lengths[i] belongs to modes[i] and both must be
    // edited together. The 64-byte buffers cover the largest length, 56.
    const std::pair<std::int8_t, int> modes[] = {
        // clang-format off
        {rmReadState, lmDataRead},  {rmReadTouchKey, lmDataRead}, {rmSetClock, lmDataSent},
        {rmApplyConfig, lmDataSent}, {rmRestart, lmRestartStarted}, {rmLogin, lmDataSent},
        {rmControl, lmDataSent},    {rmReadCommand21, lmDataRead},
        // clang-format on
    };
    const int lengths[] = {56, 12, 6, 1, 1, 9, 3, 16};
    for (size_t i = 0; i < std::size(modes); ++i) {
        status.shown.clear();
        Bytes buffer(64);
        EXPECT_EQ(single(modes[i].first, buffer.data(), lengths[i]), 0) << int(modes[i].first);
        // Every mode shows the identification text first, then its own success text in blue.
        EXPECT_EQ(status.texts(), (std::vector<QString>{msg(lmIdentification), msg(modes[i].second)}));
        EXPECT_EQ(status.lastColour(), clBlue);
    }
}

TEST_F(LinkTest, FaultsShowTheirMessageAndRetryOnlyShortOrMissingReplies)
{
    // result is what single returns, and attempts is the least number of frames the fault forces.
    // Silence and short replies are retried until the third attempt, so short twice succeeds on
    // the third and silent once on the second. A bad check byte, a wrong echo or a status fault
    // fails at the first frame.
    const struct {
        const char *what;
        std::int8_t mode;
        Fault fault;
        int result;
        int message; // -1: success text
        int attempts;
    } cases[] = {
        {"silence", rmReadIdent, {Fault::Silence}, 1, lmNoAnswer, 3},
        {"short", rmReadIdent, {Fault::Short, -1, 0, -1, 10}, 1, lmNoCorrectAnswer, 3},
        {"short twice, then whole", rmReadIdent, {Fault::Short, -1, 0, 2, 10}, 0, -1, 3},
        {"silent once", rmRestart, {Fault::Silence, -1, 0, 1}, 0, -1, 2},
        {"bad check byte", rmReadIdent, {Fault::BadCheck}, 1, lmTransferError2, 1},
        {"bad echo of a read", rmReadState, {Fault::BadEcho}, 1, lmTransferError3, 1},
        {"status 1", rmLogin, {Fault::Status, -1, 0, -1, 1}, 1, lmFlashError, 1},
        {"status 2", rmLogin, {Fault::Status, -1, 0, -1, 2}, 1, lmPasswordRequired, 1},
        {"status 9", rmControl, {Fault::Status, -1, 0, -1, 9}, 1, lmTransferError3, 1},
        {"status 0, wrong echo", rmApplyConfig, {Fault::BadEcho}, 1, lmTransferError3, 1},
        {"short status reply", rmSetClock, {Fault::Short, -1, 0, -1, 5}, 1, lmNoCorrectAnswer, 3},
        {"bad check of a status", rmSetClock, {Fault::BadCheck}, 1, lmTransferError2, 1},
        {"slow but within time", rmReadIdent, {Fault::Delay, -1, 0, -1, 40}, 0, -1, 1},
        {"extra bytes after a whole reply", rmReadIdent, {Fault::Long, -1, 0, -1, 7}, 0, -1, 1},
    };
    for (const auto &c : cases) {
        device.ClearFaults();
        device.ClearLog();
        status.shown.clear();
        device.Inject(c.fault);
        Bytes buffer(88, 0xAA);
        // The length per mode is 88 for identification, 56 for the state, 6 for the clock, 3 for a
        // control command and 1 for the rest, all within the 88-byte buffer.
        const int length = c.mode == rmReadIdent   ? 88
                           : c.mode == rmReadState ? 56
                           : c.mode == rmSetClock  ? 6
                           : c.mode == rmControl   ? 3
                                                   : 1;
        EXPECT_EQ(single(c.mode, buffer.data(), length), c.result) << c.what;
        // The fault forces that many attempts; a late reply on a busy
        // machine may add one, and nothing else sends a frame twice.
        EXPECT_GE(device.Frames().size(), size_t(c.attempts)) << c.what;
        EXPECT_LE(device.Frames().size(), size_t(kAttempts)) << c.what;
        // Retries of one command collapse into a single request, however many frames went out.
        EXPECT_EQ(device.Requests(port.Timeouts).size(), 1u) << c.what;
        // A message of -1 marks a success case, which is checked only by its blue colour.
        if (c.message >= 0) {
            EXPECT_EQ(status.lastText(), msg(c.message)) << c.what;
            EXPECT_EQ(status.lastColour(), clRed) << c.what;
            EXPECT_EQ(buffer, Bytes(88, 0xAA)) << c.what; // a failed read leaves the buffer alone
        } else {
            EXPECT_EQ(status.lastColour(), clBlue) << c.what;
        }
    }
}

TEST_F(LinkTest, StatusOneWinsOverAWrongEcho)
{
    // Both faults hit the same status reply, and the flash error is expected, so the status is
    // judged before the echo.
    device.Inject({Fault::Status, -1, 0, -1, 1});
    device.Inject({Fault::BadEcho});
    std::uint8_t zero = 0;
    EXPECT_EQ(single(rmApplyConfig, &zero, 1), 1);
    EXPECT_EQ(status.lastText(), msg(lmFlashError));
}

TEST_F(LinkTest, LoginWithAWrongPasswordIsRefused)
{
    // The device takes a four-character password, and the login sends nine bytes padded with
    // zeros. A wrong last character is refused with the password text, and the same buffer with
    // that character corrected logs in.
    device.SetPassword({'1', '2', '3', '4'});
    Bytes password = {'1', '2', '3', '5', 0, 0, 0, 0, 0};
    EXPECT_EQ(single(rmLogin, password.data(), 9), 1);
    EXPECT_EQ(status.lastText(), msg(lmPasswordRequired));
    password[3] = '4';
    EXPECT_EQ(single(rmLogin, password.data(), 9), 0);
}

TEST_F(LinkTest, GarbageRepliesFailWithoutCrashing)
{
    // Garbage replies of 1, 5, 93 and 300 bytes lie below, at and above the 93-byte identification
    // reply used in the timing test. Each ends in 1, red, and an untouched buffer.
    for (int size : {1, 5, 93, 300}) {
        device.ClearFaults();
        device.Inject({Fault::Garbage, -1, 0, -1, size});
        Bytes buffer(88, 0x11);
        EXPECT_EQ(single(rmReadIdent, buffer.data(), 88), 1) << size;
        EXPECT_EQ(status.lastColour(), clRed) << size;
        EXPECT_EQ(buffer, Bytes(88, 0x11)) << size;
    }
}

TEST_F(LinkTest, PortThatCannotBeOpenedSendsNothing)
{
    // Each name fails at opening with one red text naming the port, and no byte reaches the
    // device.
    const std::string names[] = {"ttyUSB_missing", "../../etc/passwd", "/tmp/ttyS0", "COM0"};
    for (const auto &name : names) {
        status.shown.clear();
        port.Port = name;
        std::uint8_t buffer[88];
        EXPECT_EQ(single(rmReadIdent, buffer, 88), 1);
        ASSERT_EQ(status.shown.size(), 1u);
        EXPECT_EQ(status.shown[0],
                  std::make_pair(QStringLiteral("Невозможно открыть ") + QString::fromStdString(name), clRed));
    }
    EXPECT_TRUE(device.RawReceived().empty());
}

TEST_F(LinkTest, PortInUseCannotBeOpened)
{
    // A second TComPort holding the same port open makes the transaction's opening fail with the
    // cannot-open text and the port name.
    TComPort other;
    other.Port = port.Port;
    other.Open();
    std::uint8_t buffer[88];
    EXPECT_EQ(single(rmReadIdent, buffer, 88), 1);
    EXPECT_EQ(status.lastText(), msg(lmCannotOpen) + portName());
    EXPECT_TRUE(device.RawReceived().empty());
}

TEST_F(LinkTest, UnknownModeOpensAndClosesThePortSilently)
{
    // Modes 12 and -1 are outside the known set. They give result 1 with no text shown and leave
    // the port closed, and nothing reaches the device.
    for (std::int8_t mode : {std::int8_t(12), std::int8_t(-1)}) {
        std::uint8_t buffer[16] = {};
        EXPECT_EQ(single(mode, buffer, 16), 1);
        EXPECT_TRUE(status.shown.empty());
        EXPECT_FALSE(port.Connected());
    }
    EXPECT_TRUE(device.RawReceived().empty());
}

TEST_F(LinkTest, LengthsTheFrameBuffersCannotHoldSendNothing)
{
    Bytes buffer(400);
    // Lengths 296, 1000 and -1 are refused before the port is used at all, for a read and a
    // control command alike, with no text and no bytes; 295 is the largest length accepted.
    for (int length : {296, 1000, -1}) {
        EXPECT_EQ(single(rmReadCommand21, buffer.data(), length), 1) << length;
        EXPECT_EQ(single(rmControl, buffer.data(), length), 1) << length;
    }
    EXPECT_TRUE(status.shown.empty());
    EXPECT_TRUE(device.RawReceived().empty());

    // The largest single reply that fits still works.
    Bytes data(295);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i);
    // The 295-byte reply counts up from 0, wrapping at 256, so any shifted or dropped byte shows.
    device.SetCommand21Reply(data);
    EXPECT_EQ(single(rmReadCommand21, buffer.data(), 295), 0);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 295), data);
}

TEST_F(LinkTest, ReadOfLengthZeroExpectsFiveBytesAndCopiesNothing)
{
    // An empty reply with length 0 succeeds with the read text and leaves the byte behind the
    // pointer as it was.
    device.SetCommand21Reply({});
    std::uint8_t untouched = 0x5C;
    EXPECT_EQ(single(rmReadCommand21, &untouched, 0), 0);
    EXPECT_EQ(untouched, 0x5C);
    EXPECT_EQ(status.lastText(), msg(lmDataRead));
}

TEST_F(LinkTest, ReplacedMessageTablesAreUsedAndEmptyEntriesShowEmptyTexts)
{
    // messages points the fixture at the table the transaction takes its texts from, and a cleared
    // entry is shown as an empty string in blue.
    QStringList table = DefaultLinkMessages();
    table[lmDataRead].clear();
    table[lmIdentification] = QStringLiteral("Identification...");
    messages = &table;
    DeviceState state{};
    EXPECT_EQ(single(rmReadState, &state, sizeof state), 0);
    EXPECT_EQ(status.shown.front().first, QStringLiteral("Identification..."));
    EXPECT_EQ(status.shown.back(), std::make_pair(QString(), clBlue));

    // A one-entry table has no entry for the failure message, and the failure then shows an empty
    // text in red.
    QStringList shortTable = {QStringLiteral("only one")};
    messages = &shortTable;
    device.Inject({Fault::Silence});
    EXPECT_EQ(single(rmReadState, &state, sizeof state), 1);
    EXPECT_EQ(status.shown.back(), std::make_pair(QString(), clRed));
}

TEST_F(LinkTest, AnOpenPortIsUsedAsItIsAndClosedAtTheEnd)
{
    // A port already open when the transaction starts is used as it is and still closed at the
    // end.
    port.Open();
    std::uint8_t zero = 0;
    EXPECT_EQ(single(rmApplyConfig, &zero, 1), 0);
    EXPECT_FALSE(port.Connected());
}

TEST_F(LinkTest, DeletingRightAfterResumeWaitsForTheWholeRun)
{
    std::uint8_t ident[88];
    // Deleting the TReadData right after Resume blocks until its run ends. Afterwards the last
    // text is the identification's read text and the port is closed.
    auto *t = new TReadData(
        true, {.Mode = rmReadIdent, .Buffer = ident, .Length = 88, .Port = &port, .StatusLabel = &status});
    t->Resume();
    delete t;
    EXPECT_EQ(status.lastText(), QStringLiteral("Версия устройства считана"));
    EXPECT_FALSE(port.Connected());
}

TEST_F(LinkTest, ResultStaysOneAfterAFailureFollowingASuccess)
{
    std::uint8_t zero = 0;
    // One success is followed by a status-1 failure, and the second call returns 1, so the earlier
    // run's result does not carry over.
    EXPECT_EQ(single(rmRestart, &zero, 1), 0);
    device.Inject({Fault::Status, -1, 0, -1, 1});
    EXPECT_EQ(single(rmRestart, &zero, 1), 1);
}

TEST_F(LinkTest, DeviceVanishingIsAPortError)
{
    device.Inject({Fault::Unplug, cmdIdent});
    std::uint8_t ident[88] = {};
    // The unplug is a port error, not a missing reply, and is not retried. It fails in under 600
    // ms, where three time-outs would cost about 1240 ms, as timed below.
    long long ms = millisecondsOf([&] { EXPECT_EQ(single(rmReadIdent, ident, 88), 1); });
    EXPECT_EQ(status.shown.back(), std::make_pair(QStringLiteral("Ошибка порта ") + portName(), clRed));
    EXPECT_LT(ms, 600); // fails at once, without three attempts of time-outs
    EXPECT_FALSE(port.Connected());
}

// The emulator's unplug, made on the thread that a transaction of the host
// is handing over to while that transaction holds the port open, cannot wait
// for the host: it takes effect at once. The transaction under way gets no
// answer, a host that opens again at once finds the device gone, and after
// the replug the port opens again.
TEST_F(LinkTest, AnUnplugWhileATransactionHandsOverTakesEffectAtOnce)
{
    // Status sink that unplugs the emulator when the first text, the identification text, is
    // shown, while the transaction holds the port open.
    class UnplugOnFirstStatus : public RecordingStatus {
    public:
        explicit UnplugOnFirstStatus(ControllerEmulator &device) : device_(device) {}
        void SetStatus(const QString &text, TColor colour) override
        {
            RecordingStatus::SetStatus(text, colour);
            if (shown.size() == 1)
                device_.SetVanished(true);
        }

    private:
        ControllerEmulator &device_;
    } unplugging(device);
    std::uint8_t zero = 0;
    EXPECT_EQ(
        RunTransaction({.Mode = rmRestart, .Buffer = &zero, .Length = 1, .Port = &port, .StatusLabel = &unplugging}),
        1);
    // The transaction under way sees no answer, yet at least one restart frame reached the device.
    EXPECT_EQ(unplugging.texts(), (std::vector<QString>{msg(lmIdentification), msg(lmNoAnswer)}));
    EXPECT_GE(device.FramesWithCommand(cmdRestart), 1);

    // With the device gone, the next transaction fails at opening and shows only the cannot-open
    // text.
    EXPECT_EQ(single(rmRestart, &zero, 1), 1);
    EXPECT_EQ(status.texts(), std::vector<QString>{msg(lmCannotOpen) + portName()});

    // Replugging lets the same command succeed with the restart text.
    device.SetVanished(false);
    EXPECT_EQ(single(rmRestart, &zero, 1), 0);
    EXPECT_EQ(status.lastText(), msg(lmRestartStarted));
}

TEST_F(LinkTest, SilentControllerCostsTheStatedTimes)
{
    device.Inject({Fault::Silence});
    std::uint8_t buffer[88];
    // Leading read 103 ms, then three reads of 93 bytes at 3 ms + 100 ms.
    const long long ident = millisecondsOf([&] { single(rmReadIdent, buffer, 88); });
    // 1240 = 103 + 3 * (93 * 3 + 100) = 103 + 3 * 379.
    EXPECT_GE(ident, 1240);
    EXPECT_LT(ident, 2 * 1240); // room for a busy machine
    EXPECT_EQ(status.lastText(), msg(lmNoAnswer));
    // A write command: 103 + 3 * (6 * 3 + 100).
    const long long write = millisecondsOf([&] { single(rmRestart, buffer, 1); });
    EXPECT_GE(write, 457);
    EXPECT_LT(write, 2 * 457);
    // The voice programmer's settings: 401 + 3 * 493.
    TComPort::ApplySayloaderSettings(port);
    const long long voice = millisecondsOf([&] { single(rmReadIdent, buffer, 88); });
    EXPECT_GE(voice, 1880);
    EXPECT_LT(voice, 2 * 1880);
}

TEST_F(LinkTest, AnExceptionOfTheRunIsThePortErrorOfItsTransactionAndTheProgramGoesOn)
{
    // Each case throws from the port's after-open or after-close handler. The transaction reports
    // the port error with the port's name in red and leaves the port closed.
    const struct {
        const char *what;
        bool area;
        bool afterOpen; // else after close
    } cases[] = {
        {"single command, in the after-open handler", false, true},
        {"area transfer, in the after-open handler", true, true},
        {"single command, in the after-close handler", false, false},
    };
    for (const auto &c : cases) {
        status.shown.clear();
        (c.afterOpen ? port.OnAfterOpen : port.OnAfterClose) = [] { throw std::runtime_error("handler fault"); };
        Bytes buffer(88);
        EXPECT_EQ(c.area ? area(rmReadArea, faSystemParams, buffer.data(), 24) : single(rmReadIdent, buffer.data(), 88),
                  1)
            << c.what;
        EXPECT_EQ(status.lastText(), msg(lmPortError) + portName()) << c.what;
        EXPECT_EQ(status.lastColour(), clRed) << c.what;
        EXPECT_FALSE(port.Connected()) << c.what;
        // Removing both handlers keeps the next case and the final transaction free of the
        // throwing handler.
        port.OnAfterOpen = nullptr;
        port.OnAfterClose = nullptr;
    }
    // The next transaction runs as ever.
    std::uint8_t ident[88];
    // After the exceptions, the same port and fixture still serve an ordinary identification.
    EXPECT_EQ(single(rmReadIdent, ident, 88), 0);
    EXPECT_EQ(status.lastText(), QStringLiteral("Версия устройства считана"));
}
