#pragma once

// The device side of the controller protocol on a pseudo-terminal, for tests
// and benchmarks. It answers "BINARY\r" and every command the programs send,
// holds flash areas 1-7 in memory, and can be told to misbehave.
//
//   ControllerEmulator device;                 // opens the pty, starts serving
//   port.Port = device.PortName();             // "pts/N", for TComPort
//   device.Inject({Fault::Silence, cmdIdent}); // the next identifications go unanswered

#include "link/ControllerRecords.h"
#include "platform/ComPort.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zmv::test {

struct Fault {
    enum Kind {
        Silence,     // no reply at all
        Short,       // only the first `value` bytes of the reply
        Long,        // the reply followed by `value` extra bytes
        Garbage,     // `value` random bytes instead of the reply
        BadCheck,    // the check byte is wrong
        BadEcho,     // the command echo is wrong
        WrongCount,  // block replies: the echoed count is one off
        Status,      // status byte = value (status replies and block write replies)
        CorruptRead, // block read replies: the byte at area offset `value` is inverted
        Delay,       // wait `value` ms before the reply
        Unplug,      // the device vanishes instead of replying
    };
    Kind kind;
    int command = -1; // the command it hits; -1 any
    int skip = 0;     // matching frames let through first
    int times = -1;   // matching frames hit; -1 all
    int value = 0;
};

// One frame as the device received it, with what the host's link needs to
// tell a retry from a second request.
struct ReceivedFrame {
    using Clock = std::chrono::steady_clock;
    std::vector<std::uint8_t> bytes;
    // The host finished writing the frame no earlier than this: the device
    // last saw its input empty then, before the frame's first byte came,
    // plus the frame's time on the line at the device's pace.
    Clock::time_point hostWroteAfter;
    // When the whole reply had been written to the line; none when no whole
    // reply went (silence, a short reply, a device unplugged).
    std::optional<Clock::time_point> replied;
    int replySize = 0; // the bytes of the whole reply
};

// The command a frame from the host carries; -1 for one too short to carry any.
inline int CommandOf(const std::vector<std::uint8_t> &frame)
{
    return frame.size() > 1 ? frame[1] : -1;
}

class ControllerEmulator {
public:
    ControllerEmulator();
    ~ControllerEmulator();
    ControllerEmulator(const ControllerEmulator &) = delete;
    ControllerEmulator &operator=(const ControllerEmulator &) = delete;

    // The name a TComPort opens: "pts/N".
    std::string PortName() const { return portName_; }

    // Pace the line at this baud rate (10 bits a byte, both directions); 0 for
    // no pacing. The host's port should then pace its writes too
    // (TComPort::PaceWrites), as the write of a real port returns only when
    // the bytes have left.
    void SetBaud(int baud);

    void Inject(const Fault &fault);
    void ClearFaults();

    // Flash areas 1..7. Capacity: area 1 5292, 2 1 MiB, 4 10, 5 24, 6 18032,
    // 3 and 7 64 KiB. Blocks outside the capacity are refused (status 1) or
    // left unanswered (reads).
    std::vector<std::uint8_t> Area(int area) const;
    void SetArea(int area, const std::vector<std::uint8_t> &bytes);
    static int AreaCapacity(int area);

    void SetIdent(const DeviceIdent &ident);
    void SetState(const DeviceState &state);
    void SetTouchKey(const TouchKeyReply &key);
    DeviceState State() const;
    // A non-empty password makes a login with another payload fail with status 2.
    void SetPassword(const std::vector<std::uint8_t> &password);
    // Data bytes of the reply to command 21.
    void SetCommand21Reply(const std::vector<std::uint8_t> &data);
    // What the device sends after "BINARY\r" (nothing by default).
    void SetOpeningReply(const std::vector<std::uint8_t> &bytes);

    // What came in: every complete frame, and the count of openings.
    std::vector<std::vector<std::uint8_t>> Frames() const;
    std::vector<ReceivedFrame> Log() const;
    // The requests of a host whose port has these time-outs: the frames less
    // the repeats its link's retries explain (IsRetry). A test that expects
    // an exact sequence compares these: a late reply on a busy machine makes
    // the link send a frame again, as it must, and no other repeat is left
    // out.
    std::vector<std::vector<std::uint8_t>> Requests(const TComTimeouts &host) const;
    int RequestsWithCommand(int command, const TComTimeouts &host) const;
    // `again` repeats `first` as the link retries it: the same bytes, after a
    // reply to `first` that never came whole, or came so late that the host's
    // read may have given up on it. A reply counts as late from a quarter of
    // the host's read time-out for it (its size times ReadTotalMultiplier,
    // plus ReadTotalConstant) after the host could have sent the frame: that
    // leaves room for the kernel's delivery of the bytes on a busy machine,
    // while a reply of the usual few milliseconds is never late.
    static bool IsRetry(const ReceivedFrame &first, const ReceivedFrame &again, const TComTimeouts &host);
    std::vector<std::uint8_t> RawReceived() const;
    int Openings() const;
    // Bytes the device sent (replies and opening replies).
    long long SentBytes() const;
    int FramesWithCommand(int command) const;
    void ClearLog();

    // Make the device vanish now (the host's port reads fail from then on).
    void Unplug();
    // Unplugged and plugged in again under the same name: from the call on,
    // the port cannot be opened (as a device that is gone) and the device
    // answers nothing, so that a transaction under way ends as with an
    // unplugged controller; afterwards the port opens and the device answers
    // again. The call returns at once, whatever the host is doing.
    void SetVanished(bool vanished);

    // True on the thread that plays the device (tests that count the host's
    // work leave it out).
    static bool OnDeviceThread();

private:
    void serve();
    struct Answer {
        std::vector<std::uint8_t> reply; // as the faults left it
        size_t wholeSize = 0;            // the reply without faults
        bool silent = false;
        int delayMs = 0;
        bool unplug = false;
    };
    void consume(std::vector<std::uint8_t> &rx, std::chrono::steady_clock::time_point wireDone,
                 std::chrono::steady_clock::time_point inputQuiet);
    Answer answer(const std::vector<std::uint8_t> &frame);
    void send(const std::vector<std::uint8_t> &bytes, std::chrono::steady_clock::time_point notBefore);
    void logReply(size_t index, long long generation, int replySize,
                  std::optional<std::chrono::steady_clock::time_point> replied);
    void closeFds();

    int master_ = -1;
    int slave_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::string portName_;
    std::thread thread_;

    mutable std::mutex mutex_;
    int baud_ = 0;
    std::vector<Fault> faults_;
    std::vector<std::uint8_t> areas_[8];
    DeviceIdent ident_{};
    DeviceState state_{};
    TouchKeyReply key_{};
    std::vector<std::uint8_t> password_;
    std::vector<std::uint8_t> command21_;
    std::vector<std::uint8_t> openingReply_;
    std::vector<ReceivedFrame> frames_;
    long long logGeneration_ = 0; // ClearLog counts up
    std::vector<std::uint8_t> raw_;
    int openings_ = 0;
    long long sentBytes_ = 0;
    std::atomic<bool> unplugged_{false};
    std::atomic<bool> vanished_{false};
    std::chrono::steady_clock::time_point txFree_{};
    std::uint32_t random_ = 12345;
};

} // namespace zmv::test
