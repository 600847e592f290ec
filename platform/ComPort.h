#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

struct termios;

namespace zmv {

// Raised by every failing port operation. Callers show their own texts; the
// message of the exception is for debugging only.
class EComPort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Windows-style time-outs, in milliseconds.
//  - A read of k bytes ends when k bytes came, when k * ReadTotalMultiplier +
//    ReadTotalConstant passed since the call, or (once a byte came) when the
//    gap between two bytes exceeds ReadInterval. Running out of time is no
//    failure: the read returns what it has.
//  - A write of k bytes may take at most k * WriteTotalMultiplier +
//    WriteTotalConstant.
struct TComTimeouts {
    int ReadInterval = 0;
    int ReadTotalMultiplier = 0;
    int ReadTotalConstant = 0;
    int WriteTotalMultiplier = 0;
    int WriteTotalConstant = 0;
};

// The serial port of one main form. Ports are named as the system names its
// devices ("ttyUSB0", "ttyS0", "pts/3", also "/dev/ttyUSB0"); "COMn" stands for
// "ttyS<n-1>". Only serial lines are ever opened: the families of serial
// devices directly in /dev (ttyS, ttyUSB, ttyACM, ttyAMA, rfcomm and the like)
// and pseudo-terminals (pts/N); a virtual console (tty0), the terminal of the
// process (tty), the console and any other name fail as a missing port does.
//
// An open port is the program's alone (TIOCEXCL and flock); closing it gives
// it back to everybody.
//
// One thread uses an open port at a time; the owner sets Port and the settings
// before a transaction starts and does not touch them while it runs.
class TComPort {
public:
    TComPort();
    ~TComPort();
    TComPort(const TComPort &) = delete;
    TComPort &operator=(const TComPort &) = delete;

    // Settings of the two programs.
    static void ApplyConfiguratorSettings(TComPort &port);
    static void ApplySayloaderSettings(TComPort &port);

    std::string Port = "COM1";
    int BaudRate = 19200;
    bool DtrAtOpen = false;
    bool RtsAtOpen = false;
    TComTimeouts Timeouts{500, 3, 100, 4, 200};
    // A write returns once its bytes have left, as a serial port's write does;
    // the read time-outs of the reply start only then. On a serial line it
    // therefore returns no earlier than its bytes' time on the line at
    // BaudRate (10 bits a byte): the kernel's output queue empties as soon as
    // a USB adapter has the bytes in its own buffer, long before they are
    // sent. A pseudo-terminal has no line, so its writes return at once; with
    // PaceWrites they take the line's time as well (for emulated lines).
    bool PaceWrites = false;
    // Tells from the descriptor just opened whether the device is a
    // pseudo-terminal. Tests replace it to have a pseudo-terminal treated as a
    // serial line.
    std::function<bool(int fd)> DetectPseudoTerminal = &TComPort::IsPseudoTerminal;

    // Run on the thread that opens (closes) the port, right after a
    // successful Open (after Close).
    std::function<void()> OnAfterOpen;
    std::function<void()> OnAfterClose;

    void Open();
    void Close();
    // Opens the port and closes it again: true when it could be opened.
    // Failures are swallowed; an open port is closed as well. The line
    // settings are put back as they were found, so that a device that is no
    // controller (a modem, another program's line) is left as it was.
    bool Probe();
    bool Connected() const { return fd_.load() >= 0; }

    void ClearBuffer(bool input, bool output);
    int Write(const void *buffer, int count);
    int Read(void *buffer, int count);
    void SetDTR(bool on);
    void SetRTS(bool on);

    // The device path a port name stands for, or "" when the name is not one
    // this layer opens.
    static std::string DevicePath(const std::string &name);
    static bool IsValidPortName(const std::string &name) { return !DevicePath(name).empty(); }
    // Whether an open descriptor is a pseudo-terminal's device (/dev/pts/N,
    // or an old BSD-style one), known by its major device number.
    static bool IsPseudoTerminal(int fd);

private:
    // Opens and sets up the line; the settings found on it go to `found`.
    void open(termios *found);
    int checkedFd(const char *what) const;
    void setModemLine(int line, bool on);
    [[noreturn]] void fail(const std::string &what, int err) const;

    std::atomic<int> fd_{-1};
    // Set by Open: a serial line, whose writes wait out their time on the line.
    bool serialLine_ = false;
};

} // namespace zmv
