#include "platform/ComPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace zmv {
namespace {

using Clock = std::chrono::steady_clock;

bool allDigits(const std::string &s, size_t from)
{
    if (from >= s.size() || s.size() - from > 9)
        return false;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// Names of serial-line devices: a family and a number. UARTs (ttyS and those
// of systems on a chip), USB adapters and modems, gadget serial and Bluetooth
// serial links. Virtual consoles (tty0..tty63) are none of these.
constexpr const char *kSerialFamilies[] = {
    // clang-format off
    "ttyS",  "ttyUSB", "ttyACM", "ttyAMA", "ttyO",  "ttySAC", "ttymxc", "ttyTHS", "ttyPS", "ttyMSM",
    "ttyHS", "ttyGS",  "ttyXRUSB", "ttySC", "ttyMAX", "ttyUL", "ttyLP", "ttyMV",  "ttyRPMSG", "rfcomm",
    // clang-format on
};

bool isSerialLineName(const std::string &name)
{
    for (const char *family : kSerialFamilies) {
        const size_t length = std::strlen(family);
        if (name.compare(0, length, family) == 0 && allDigits(name, length))
            return true;
    }
    return false;
}

// Where a device path is opened: in /dev, or in the directory that
// ZMV_DEVICE_DIR names instead. The tests name a directory of their own, so
// that no program under test opens a serial line of the machine (the probe
// of "COM1" at start-up would open /dev/ttyS0); a "pts" link there reaches
// their emulators' pseudo-terminals.
std::string openedPath(const std::string &devicePath)
{
    static const std::string devices = [] {
        const char *dir = std::getenv("ZMV_DEVICE_DIR");
        return dir && *dir ? std::string(dir) + '/' : std::string("/dev/");
    }();
    return devices + devicePath.substr(5);
}

// Gives up exclusivity, so that the closed line is free for everybody, and
// closes the descriptor.
void releaseAndClose(int fd)
{
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

// Waits until fd is ready for `events` or the deadline passes. Returns false
// on time-out, and also when the device went away, which it reports by
// setting `hangup`.
bool waitReady(int fd, short events, Clock::time_point deadline, bool &hangup)
{
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now);
        timespec ts{static_cast<time_t>(left.count() / 1000000000), static_cast<long>(left.count() % 1000000000)};
        pollfd p{fd, events, 0};
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            hangup = true;
            return false;
        }
        if (r == 0)
            continue; // the loop re-checks the deadline
        if (p.revents & events)
            return true;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            hangup = true;
            return false;
        }
    }
}

Clock::time_point deadlineAfter(Clock::time_point from, long long ms)
{
    return from + std::chrono::milliseconds(ms);
}

// The rates a line can be set to; a baud rate not offered gets 19200.
struct LineRate {
    int bitsPerSecond;
    speed_t speed;
};
constexpr LineRate kLineRates[] = {{115200, B115200}, {57600, B57600}, {38400, B38400}, {19200, B19200}, {9600, B9600}};
constexpr LineRate kDefaultLineRate = kLineRates[3];
static_assert(kDefaultLineRate.bitsPerSecond == 19200, "a rate not offered gets 19200");

LineRate lineRate(int baudRate)
{
    for (const LineRate &rate : kLineRates)
        if (rate.bitsPerSecond == baudRate)
            return rate;
    return kDefaultLineRate;
}

// Unix98 pseudo-terminal devices have majors 136 to 143, the old BSD-style
// ones major 3.
constexpr unsigned kFirstPtyMajor = 136;
constexpr unsigned kLastPtyMajor = 143;
constexpr unsigned kBsdPtyMajor = 3;

} // namespace

TComPort::TComPort() = default;

TComPort::~TComPort()
{
    const int fd = fd_.exchange(-1);
    if (fd >= 0)
        releaseAndClose(fd);
}

void TComPort::ApplyConfiguratorSettings(TComPort &port)
{
    port.BaudRate = 19200;
    port.DtrAtOpen = false;
    port.RtsAtOpen = false;
    port.Timeouts = {500, 3, 100, 4, 200};
}

void TComPort::ApplySayloaderSettings(TComPort &port)
{
    port.BaudRate = 115200;
    port.DtrAtOpen = true;
    port.RtsAtOpen = false;
    port.Timeouts = {200, 1, 400, 1, 400};
}

std::string TComPort::DevicePath(const std::string &given)
{
    std::string name = given;
    if (name.rfind("/dev/", 0) == 0)
        name.erase(0, 5);
    if (name.size() > 64)
        return {};
    if (name.rfind("COM", 0) == 0 && allDigits(name, 3)) {
        const long n = std::stol(name.substr(3));
        if (n < 1)
            return {};
        return "/dev/ttyS" + std::to_string(n - 1);
    }
    if (name.rfind("pts/", 0) == 0 && allDigits(name, 4))
        return "/dev/" + name;
    if (isSerialLineName(name))
        return "/dev/" + name;
    return {};
}

void TComPort::fail(const std::string &what, int err) const
{
    throw EComPort(what + " " + Port + ": " + std::strerror(err));
}

int TComPort::checkedFd(const char *what) const
{
    const int fd = fd_.load();
    if (fd < 0)
        throw EComPort(std::string(what) + ": port " + Port + " is not open");
    return fd;
}

void TComPort::Open()
{
    open(nullptr);
}

void TComPort::open(termios *found)
{
    if (Connected())
        return;
    const std::string path = DevicePath(Port);
    if (path.empty())
        throw EComPort("not a serial port name: " + Port);

    const int fd = ::open(openedPath(path).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail("cannot open", errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another holder's exclusivity is theirs: only close.
        const int err = errno;
        ::close(fd);
        fail("port in use", err);
    }
    ::ioctl(fd, TIOCEXCL); // a further open of the device fails (root excepted)
    auto giveUp = [&](const char *what) {
        const int err = errno;
        releaseAndClose(fd);
        fail(what, err);
    };

    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        giveUp("not a serial port");
    if (found)
        *found = tio;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CRTSCTS | PARENB | CSTOPB | CSIZE);
    tio.c_cflag |= CS8;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With the descriptor non-blocking, VMIN 1 makes a read without data fail
    // with EAGAIN, so that a read of 0 bytes means the device hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = lineRate(BaudRate).speed;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        giveUp("cannot set up");

    serialLine_ = !(DetectPseudoTerminal && DetectPseudoTerminal(fd));
    fd_.store(fd);
    try {
        SetDTR(DtrAtOpen);
        SetRTS(RtsAtOpen);
    } catch (...) {
        Close();
        throw;
    }
    if (OnAfterOpen)
        OnAfterOpen();
}

void TComPort::Close()
{
    const int fd = fd_.exchange(-1);
    if (fd < 0)
        return;
    releaseAndClose(fd);
    if (OnAfterClose)
        OnAfterClose();
}

bool TComPort::Probe()
{
    const bool wasOpen = Connected();
    termios found{};
    try {
        open(&found);
    } catch (const EComPort &) {
    }
    const bool opened = Connected();
    if (opened && !wasOpen)
        ::tcsetattr(fd_.load(), TCSANOW, &found);
    Close();
    return opened;
}

void TComPort::ClearBuffer(bool input, bool output)
{
    const int fd = checkedFd("ClearBuffer");
    if (!input && !output)
        return;
    const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
    if (::tcflush(fd, which) != 0)
        fail("cannot clear", errno);
}

int TComPort::Write(const void *buffer, int count)
{
    const int fd = checkedFd("Write");
    if (count <= 0)
        return 0;
    const auto start = Clock::now();
    const long long total = static_cast<long long>(count) * Timeouts.WriteTotalMultiplier + Timeouts.WriteTotalConstant;
    const auto deadline = total > 0 ? deadlineAfter(start, total) : Clock::time_point::max();
    const auto *bytes = static_cast<const unsigned char *>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t r = ::write(fd, bytes + done, static_cast<size_t>(count - done));
        if (r > 0) {
            done += static_cast<int>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN)
            fail("write failed on", errno);
        bool hangup = false;
        if (!waitReady(fd, POLLOUT, deadline, hangup)) {
            if (hangup)
                fail("device gone:", EIO);
            break;
        }
    }
    const long long bitsPerSecond = lineRate(BaudRate).bitsPerSecond;
    // Wait until the device has taken the bytes, within the write time-out.
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            break;
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        const auto lineTime = std::chrono::microseconds(10'000'000LL * queued / bitsPerSecond);
        std::this_thread::sleep_for(std::min<Clock::duration>({lineTime, std::chrono::milliseconds(2),
                                                               deadline - now}));
    }
    // The queue may be empty while an adapter still holds the bytes: on a
    // line, the bytes' own time on it has passed before the write returns.
    if (serialLine_ || PaceWrites)
        std::this_thread::sleep_until(start + std::chrono::microseconds(10'000'000LL * done / bitsPerSecond));
    return done;
}

int TComPort::Read(void *buffer, int count)
{
    const int fd = checkedFd("Read");
    if (count <= 0)
        return 0;
    const auto start = Clock::now();
    const long long total = static_cast<long long>(count) * Timeouts.ReadTotalMultiplier + Timeouts.ReadTotalConstant;
    const auto totalDeadline = total > 0 ? deadlineAfter(start, total) : Clock::time_point::max();
    auto *bytes = static_cast<unsigned char *>(buffer);
    int got = 0;
    Clock::time_point lastByte{};
    while (got < count) {
        const ssize_t r = ::read(fd, bytes + got, static_cast<size_t>(count - got));
        if (r > 0) {
            got += static_cast<int>(r);
            lastByte = Clock::now();
            continue;
        }
        if (r == 0)
            fail("device gone:", EIO); // hang-up: the device went away
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            fail("read failed on", errno);
        auto deadline = totalDeadline;
        if (got > 0 && Timeouts.ReadInterval > 0)
            deadline = std::min(deadline, deadlineAfter(lastByte, Timeouts.ReadInterval));
        bool hangup = false;
        if (!waitReady(fd, POLLIN, deadline, hangup)) {
            if (hangup)
                fail("device gone:", EIO);
            break;
        }
    }
    return got;
}

bool TComPort::IsPseudoTerminal(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned deviceMajor = major(st.st_rdev);
    return (deviceMajor >= kFirstPtyMajor && deviceMajor <= kLastPtyMajor) || deviceMajor == kBsdPtyMajor;
}

void TComPort::setModemLine(int line, bool on)
{
    const int fd = checkedFd("modem line");
    const int bits = line;
    if (::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) != 0) {
        // Pseudo-terminals and some adapters have no modem lines.
        if (errno == ENOTTY || errno == EINVAL)
            return;
        fail("cannot set modem line on", errno);
    }
}

void TComPort::SetDTR(bool on)
{
    setModemLine(TIOCM_DTR, on);
}

void TComPort::SetRTS(bool on)
{
    setModemLine(TIOCM_RTS, on);
}

} // namespace zmv
