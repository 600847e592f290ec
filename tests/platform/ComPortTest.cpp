/*
 * Tests the serial port wrapper against a pseudo-terminal whose master end the test drives as the
 * device. It covers which port names map to which device paths, exclusive opening with its open
 * and close events, a probe that puts back the line settings it found, and read time-outs built
 * from an interval, a per-byte multiplier and a constant. It also covers clearing of waiting
 * input, failure when the device vanishes, and writes that last their bytes' time on the line.
 * Tests that need a line make their own Pty and name the port by the slave's short "pts/N" name.
 */
#include "platform/ComPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace zmv;
using Clock = std::chrono::steady_clock;

namespace {

// A bare pseudo-terminal: the test writes the device's bytes itself.
struct Pty {
    // Descriptors of the two ends, -1 once closed, so closeAll may run twice and a test may close
    // the master by hand.
    int master = -1;
    int slave = -1;
    std::string name;
    Pty()
    {
        char path[128];
        // openpty fills path with the slave's device name, of the form /dev/pts/N, so the buffer
        // must be large enough for it.
        EXPECT_EQ(openpty(&master, &slave, path, nullptr, nullptr), 0);
        termios tio{};
        tcgetattr(slave, &tio);
        // Raw mode keeps the line discipline from translating or echoing bytes, so what send
        // writes arrives unchanged.
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
        // Dropping the five characters of "/dev/" gives the short form that TComPort::DevicePath
        // accepts, as the first name table shows.
        name = std::string(path).substr(5); // "pts/N"
    }
    ~Pty() { closeAll(); }
    void closeAll()
    {
        if (master >= 0)
            close(master);
        if (slave >= 0)
            close(slave);
        master = slave = -1;
    }
    // A short write fails the test; bytes go into the master, so they come out of the slave the
    // port has open.
    void send(const char *bytes) { ASSERT_EQ(write(master, bytes, strlen(bytes)), ssize_t(strlen(bytes))); }
};

// Whole milliseconds since t on the steady clock, which changes of the wall clock cannot move.
long long msSince(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

} // namespace

// COMn names become ttyS with n minus one, as COM1 to ttyS0 and COM10 to ttyS9 show; serial device
// names, with or without "/dev/", become their path under /dev.
TEST(ComPortNames, DevicePathOfAcceptedNames)
{
    const std::pair<const char *, const char *> cases[] = {
        // clang-format off
        {"COM1", "/dev/ttyS0"},       {"COM8", "/dev/ttyS7"},     {"COM10", "/dev/ttyS9"},
        {"ttyUSB0", "/dev/ttyUSB0"},  {"ttyACM3", "/dev/ttyACM3"}, {"ttyS0", "/dev/ttyS0"},
        {"pts/3", "/dev/pts/3"},      {"/dev/ttyUSB1", "/dev/ttyUSB1"}, {"/dev/pts/12", "/dev/pts/12"},
        {"rfcomm0", "/dev/rfcomm0"},  {"ttyAMA0", "/dev/ttyAMA0"}, {"ttyUSB10", "/dev/ttyUSB10"},
        {"ttymxc1", "/dev/ttymxc1"},  {"ttySAC2", "/dev/ttySAC2"},
        // clang-format on
    };
    for (const auto &[name, path] : cases)
        EXPECT_EQ(TComPort::DevicePath(name), path) << name;
}

// Anything else maps to an empty path: path steps out of /dev, blanks or a newline in the name,
// lower case or a zero COM number, stems without a number, and consoles or virtual terminals.
TEST(ComPortNames, EverythingElseIsRefused)
{
    // clang-format off
    const char *refused[] = {"",        "COM0",         "COM",          "COM1x",       "com1",
                             "tty",     "sda",          "watchdog",     "null",        "../etc/passwd",
                             "ttyS0/..", "pts/../../etc", "pts/",        "/tmp/ttyS0",  "/dev/../tmp/ttyS0",
                             "ttyS0 ",  "tty S0",       "./ttyS0",      "/dev/pts/1/x", "ttyUSB0\n",
                             // consoles and terminals that are no serial line
                             "tty0",    "tty1",         "tty63",        "/dev/tty",    "/dev/tty12",
                             "console", "/dev/console", "ttyprintk",    "ttyUSB",      "ttyp0",
                             "ptmx",    "pts/ptmx",     "ttyCOM99",     "ttyS-1",      "ttyS0x"};
    // clang-format on
    for (const char *name : refused)
        EXPECT_EQ(TComPort::DevicePath(name), "") << name;
}

TEST(ComPort, RefusedOrMissingNamesFailToOpenAndStayClosed)
{
    // A name DevicePath refuses and names that map to no existing device must all throw EComPort
    // from Open and leave the port closed.
    for (const char *name : {"../../tmp/x", "ttyUSB_missing_99", "COM200"}) {
        TComPort port;
        port.Port = name;
        EXPECT_THROW(port.Open(), EComPort) << name;
        EXPECT_FALSE(port.Connected());
    }
}

TEST(ComPort, OpenIsExclusiveAndRunsTheEvents)
{
    Pty pty;
    TComPort first, second;
    int opened = 0, closed = 0;
    // The counters show that the event runs once per real open and once per real close, not on
    // repeated calls.
    first.OnAfterOpen = [&] {
        ++opened;
        first.SetDTR(true); // harmless on a pseudo-terminal
        first.SetRTS(true);
    };
    first.OnAfterClose = [&] { ++closed; };
    first.Port = second.Port = pty.name;
    first.Open();
    EXPECT_TRUE(first.Connected());
    first.Open(); // already open: nothing
    EXPECT_EQ(opened, 1);
    // The second port opens the same slave and is refused because the first holds it exclusively.
    EXPECT_THROW(second.Open(), EComPort);
    EXPECT_FALSE(second.Connected());
    int exclusive = 0;
    // TIOCGEXCL reads whether the terminal is in exclusive mode.
    ASSERT_EQ(ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1); // the refused open leaves the holder's exclusivity alone
    first.Close();
    // A Close of a port already closed must not fire OnAfterClose again.
    first.Close();
    EXPECT_EQ(closed, 1);
    second.Open(); // free again
    EXPECT_TRUE(second.Connected());
}

TEST(ComPort, AClosedPortIsNoLongerExclusive)
{
    // Three ways of ending the use of a port; in each the exclusive flag must be set while open
    // and clear once the port is out of scope.
    const struct {
        const char *what;
        void (*use)(TComPort &port);
    } cases[] = {
        {.what = "Open and Close",
         .use =
             [](TComPort &port) {
                 port.Open();
                 port.Close();
             }},
        {.what = "Probe", .use = [](TComPort &port) { EXPECT_TRUE(port.Probe()); }},
        {.what = "Open and delete", .use = [](TComPort &port) { port.Open(); }},
    };
    // A fresh Pty per case, so one case's exclusivity cannot carry into the next.
    for (const auto &c : cases) {
        Pty pty;
        {
            TComPort port;
            port.Port = pty.name;
            port.OnAfterOpen = [&] {
                int exclusive = 0;
                ASSERT_EQ(ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
                EXPECT_EQ(exclusive, 1) << c.what << ": open, the port is the program's alone";
            };
            c.use(port);
        }
        // Read after the port's destructor has run; the "Open and delete" case relies on the
        // destructor alone to clear the flag.
        int exclusive = -1;
        ASSERT_EQ(ioctl(pty.slave, TIOCGEXCL, &exclusive), 0) << c.what;
        EXPECT_EQ(exclusive, 0) << c.what;
    }
}

TEST(ComPort, TheProbeLeavesTheLineSettingsAsItFoundThem)
{
    Pty pty;
    termios cooked{};
    ASSERT_EQ(tcgetattr(pty.slave, &cooked), 0);
    // Settings unlike raw ones in every field: canonical input with echo, output processing, seven
    // bits with parity, VMIN 4 and VTIME 9, at 9600 baud.
    cooked.c_iflag = ICRNL | IXON;
    cooked.c_oflag = OPOST | ONLCR;
    cooked.c_lflag = ICANON | ECHO | ISIG;
    cooked.c_cflag = (cooked.c_cflag & ~CSIZE) | CS7 | PARENB | HUPCL;
    cooked.c_cc[VMIN] = 4;
    cooked.c_cc[VTIME] = 9;
    cfsetispeed(&cooked, B9600);
    cfsetospeed(&cooked, B9600);
    ASSERT_EQ(tcsetattr(pty.slave, TCSANOW, &cooked), 0);
    // Read back what the kernel stored, so the later comparison is against the settings in force
    // rather than those asked for.
    ASSERT_EQ(tcgetattr(pty.slave, &cooked), 0);

    TComPort port;
    // Gives the port the settings that, as the OnAfterOpen check shows, put the line at 115200
    // baud without canonical input.
    TComPort::ApplySayloaderSettings(port);
    port.Port = pty.name;
    bool rawWhileOpen = false;
    // Samples the line while the probe holds it open, to prove the probe did change the settings
    // before putting them back.
    port.OnAfterOpen = [&] {
        termios now{};
        tcgetattr(pty.slave, &now);
        rawWhileOpen = (now.c_lflag & ICANON) == 0 && cfgetospeed(&now) == B115200;
        port.SetDTR(true);
        port.SetRTS(true);
    };
    EXPECT_TRUE(port.Probe());
    EXPECT_TRUE(rawWhileOpen);
    termios after{};
    ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
    // Every flag word, every control character and the input speed must be back to what the test
    // set.
    EXPECT_EQ(after.c_iflag, cooked.c_iflag);
    EXPECT_EQ(after.c_oflag, cooked.c_oflag);
    EXPECT_EQ(after.c_cflag, cooked.c_cflag);
    EXPECT_EQ(after.c_lflag, cooked.c_lflag);
    EXPECT_EQ(std::memcmp(after.c_cc, cooked.c_cc, sizeof after.c_cc), 0);
    EXPECT_EQ(cfgetispeed(&after), B9600);

    // A port already open is closed by the probe, and keeps the settings the
    // program gave it.
    port.OnAfterOpen = nullptr;
    // Opened by the program itself, the port is closed by the probe without a return to the cooked
    // settings, so the output speed stays 115200.
    port.Open();
    EXPECT_TRUE(port.Probe());
    EXPECT_FALSE(port.Connected());
    ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
    EXPECT_EQ(cfgetospeed(&after), B115200);
}

TEST(ComPort, ReadOfNothingTakesMultiplierTimesCountPlusConstant)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    // Only the second and third values matter here: a read that gets nothing waits 3 ms per
    // requested byte plus 100 ms, so 103 ms for one byte and 379 ms for 93.
    port.Timeouts = {500, 3, 100, 4, 200};
    port.Open();
    char buffer[100];
    for (int count : {1, 93}) {
        const auto start = Clock::now();
        EXPECT_EQ(port.Read(buffer, count), 0);
        const long long expected = 3LL * count + 100;
        const long long took = msSince(start);
        // The whole budget must pass: silence alone does not end the read early.
        EXPECT_GE(took, expected);
        EXPECT_LT(took, 2 * expected); // room for a busy machine
    }
}

TEST(ComPort, ReadEndsAfterTheIntervalOnceBytesCame)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    // An interval of 50 ms and a total of 10 ms per byte plus 2000 ms; the three bytes already
    // waiting are read, then 50 ms of silence must end the read.
    port.Timeouts = {50, 10, 2000, 0, 0};
    port.Open();
    pty.send("abc");
    char buffer[100] = {};
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 100), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    EXPECT_LT(msSince(start), 500); // the interval, not 100 * 10 + 2000
}

TEST(ComPort, ReadReturnsAtOnceWhenAllBytesCame)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    // Generous time-outs: the read must end on its last byte, long before.
    port.Timeouts = {5000, 0, 10000, 0, 0};
    port.Open();
    // The device sends the eight bytes in two halves about 20 ms apart, far inside the 5000 ms
    // interval, so only the reached count can end the read.
    std::thread device([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        pty.send("0123");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        pty.send("4567");
    });
    char buffer[8];
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 8), 8);
    EXPECT_LT(msSince(start), 5000);
    EXPECT_EQ(std::string(buffer, 8), "01234567");
    device.join();
}

TEST(ComPort, ClearBufferDropsWaitingInput)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    port.Timeouts = {10, 0, 30, 0, 100};
    port.Open();
    // Input left from before the clear; the pause lets it reach the slave's queue before
    // ClearBuffer discards it.
    pty.send("stale");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port.ClearBuffer(true, true);
    char buffer[8];
    // With nothing left, the read returns 0 after its 30 ms constant.
    EXPECT_EQ(port.Read(buffer, 8), 0);
    // Output still works after the clear: the four bytes must reach the master.
    EXPECT_EQ(port.Write("ping", 4), 4);
    char seen[4];
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(read(pty.master, seen, 4), 4);
}

TEST(ComPort, VanishedDeviceIsAFailureNotSilence)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    port.Timeouts = {0, 0, 5000, 0, 0};
    port.Open();
    // Closing the master hangs up the slave, as an unplugged device would.
    close(pty.master);
    pty.master = -1;
    char buffer[4];
    const auto start = Clock::now();
    // The read must throw EComPort instead of returning 0 bytes as a time-out would.
    EXPECT_THROW(port.Read(buffer, 4), EComPort);
    EXPECT_LT(msSince(start), 2500); // at once, not after the read time-out
}

TEST(ComPort, OperationsOnAClosedPortFail)
{
    // A port never opened throws on each of the three calls.
    TComPort port;
    char b;
    EXPECT_THROW(port.Read(&b, 1), EComPort);
    EXPECT_THROW(port.Write(&b, 1), EComPort);
    EXPECT_THROW(port.ClearBuffer(true, true), EComPort);
}

// On a serial line a write returns no earlier than its bytes' time on the
// line (10 bits a byte): an adapter's own buffer hides them from the
// kernel's output queue, and the reply's read time-out starts when the write
// returns. The pseudo-terminal stands in for a line through the detection.
TEST(ComPort, AWriteOnASerialLineTakesItsBytesTimeOnTheLine)
{
    const struct {
        const char *what;
        int baudRate;
        int count;
        bool detectedAsPseudoTerminal;
        bool paceWrites;
    } cases[] = {
        {.what = "a line at 9600 baud",
         .baudRate = 9600,
         .count = 48,
         .detectedAsPseudoTerminal = false,
         .paceWrites = false},
        {.what = "a line at 19200 baud",
         .baudRate = 19200,
         .count = 267,
         .detectedAsPseudoTerminal = false,
         .paceWrites = false},
        {.what = "a line at 115200 baud",
         .baudRate = 115200,
         .count = 576,
         .detectedAsPseudoTerminal = false,
         .paceWrites = false},
        {.what = "an emulated line on a pseudo-terminal",
         .baudRate = 19200,
         .count = 96,
         .detectedAsPseudoTerminal = true,
         .paceWrites = true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Pty pty;
        TComPort port;
        port.Port = pty.name;
        port.BaudRate = c.baudRate;
        port.PaceWrites = c.paceWrites;
        // Overrides the detection, so the first three cases treat the pseudo-terminal as a real
        // line and the last as the emulated one it is.
        port.DetectPseudoTerminal = [&](int) { return c.detectedAsPseudoTerminal; };
        port.Open();
        const std::string bytes(static_cast<size_t>(c.count), 'x');
        const auto start = Clock::now();
        EXPECT_EQ(port.Write(bytes.data(), c.count), c.count);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        // Ten bits per byte, in microseconds: 48 bytes at 9600 baud give 50 000, 576 at 115200
        // also 50 000, and 267 at 19200 give 139 062.
        EXPECT_GE(took, 10'000'000LL * c.count / c.baudRate);
        std::string seen(bytes.size(), '\0');
        size_t got = 0;
        // read on the master may return the bytes in pieces, so it loops until all have come; each
        // byte must arrive unchanged.
        while (got < seen.size()) {
            const ssize_t n = read(pty.master, seen.data() + got, seen.size() - got);
            ASSERT_GT(n, 0);
            got += static_cast<size_t>(n);
        }
        EXPECT_EQ(seen, bytes);
    }
}

// The port asks on every open whether the device is a pseudo-terminal; the
// check knows one by its device, and nothing else passes for one.
TEST(ComPort, PseudoTerminalsAreToldApartFromOtherFiles)
{
    Pty pty;
    TComPort port;
    port.Port = pty.name;
    int asked = 0;
    bool answer = false;
    // Counts and records each call, to show that Open asks exactly once and gets true for the pts
    // slave.
    port.DetectPseudoTerminal = [&](int fd) {
        ++asked;
        answer = TComPort::IsPseudoTerminal(fd);
        return answer;
    };
    port.Open();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(TComPort::IsPseudoTerminal(pty.slave));

    // A pipe, a regular temporary file and an invalid descriptor must all be refused.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_FALSE(TComPort::IsPseudoTerminal(pipeEnds[0]));
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(TComPort::IsPseudoTerminal(fileno(file)));
    fclose(file);
    EXPECT_FALSE(TComPort::IsPseudoTerminal(-1));
}
