/*
 * Emulates a serial controller on a pseudo-terminal for tests: the host opens the slave side by
 * portName_, while a background thread (serve) reads the master side. That thread parses opening
 * sequences and checksummed command frames, answers them from in-memory areas and settings, and
 * paces its replies at the configured baud. Test threads configure the device and read its logs
 * through accessors that lock mutex_; the serving thread takes the same mutex only briefly around
 * shared state. Injected faults alter or suppress replies, and Unplug and SetVanished model a
 * device that goes away. Every received frame is logged with timings so that Requests can fold the
 * host's retries into one request.
 */
#include "tests/emulator/ControllerEmulator.h"

#include "link/LinkFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace zmv::test {

using namespace zmv::link;
using Clock = std::chrono::steady_clock;

namespace {

// The opening sequence the host may send instead of a frame; consume matches it byte by byte, even
// when it arrives split across reads.
constexpr std::uint8_t kOpeningBytes[] = {'B', 'I', 'N', 'A', 'R', 'Y', '\r'};
// A frame left incomplete this long is dropped (the host gave up on it).
constexpr auto kStaleFrame = std::chrono::milliseconds(100);
// How often an idle device looks at its input (see inputQuiet in serve).
constexpr int kQuietTickMs = 10;

// Builds a complete frame (header, payload, checksum) around a payload of `length` bytes, sized as
// payload plus kFrameOverhead.
std::vector<std::uint8_t> frameOf(std::uint8_t command, const std::uint8_t *payload, int length)
{
    std::vector<std::uint8_t> f(static_cast<size_t>(length) + kFrameOverhead);
    BuildCommandFrame(f.data(), command, payload, length);
    return f;
}

// Recomputes the final checksum byte over bytes 1 to size-2, the same span consume checks, after a
// reply was edited. Replies shorter than two bytes are left as they are.
void reseal(std::vector<std::uint8_t> &reply)
{
    if (reply.size() >= 2)
        reply.back() = Checksum(reply.data() + 1, static_cast<int>(reply.size()) - 2);
}

// Set only by serve, so OnDeviceThread is true just on the emulator's own thread, for instance
// inside code the device thread calls.
thread_local bool deviceThread = false;

} // namespace

bool ControllerEmulator::OnDeviceThread()
{
    return deviceThread;
}

// Opens the pty pair, prepares the descriptors and default device contents, and starts the serving
// thread last, so serve never sees half-built state.
ControllerEmulator::ControllerEmulator()
{
    char name[128] = {};
    // The slave is put in raw mode so that frame bytes pass without line editing; the master is
    // non-blocking because serve polls it and send retries on EAGAIN.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // The stop pipe wakes serve out of poll: 's' ends the thread and any other byte (Unplug writes
    // 'u') only makes it check unplugged_.
    if (::pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe");
    portName_ = name;
    // The port name is given without the device directory, e.g. "/dev/pts/3" becomes "pts/3".
    if (portName_.rfind("/dev/", 0) == 0)
        portName_.erase(0, 5);

    // Every area from 1 to 7 starts at its full capacity, filled with 0xFF.
    for (int a = 1; a <= 7; ++a)
        areas_[a].assign(static_cast<size_t>(AreaCapacity(a)), 0xFF);
    std::memcpy(ident_.DeviceName, "ZMV640", 6);
    std::memcpy(ident_.Modification, "VT+K207", 7);
    ident_.HardwareVersion = 0x0100;
    ident_.FirmwareVersion = 0x0102;
    ident_.BootVersion = 0x0101;
    std::memcpy(ident_.BuildDate, "15.12.2015", 10);
    std::memcpy(ident_.CountryCode, "RU", 2);
    std::memcpy(ident_.Imei, "351234567890123", 15);
    ident_.SerialNumber[3] = 123;
    // Until SetCommand21Reply is called, the reply to cmdRead21 carries 16 zero bytes.
    command21_.assign(16, 0);

    thread_ = std::thread([this] { serve(); });
}

// Stops and joins the thread before closing the descriptors it uses; closeFds does nothing for
// descriptors that Unplug already closed.
ControllerEmulator::~ControllerEmulator()
{
    const char stop = 's';
    [[maybe_unused]] ssize_t r = ::write(stopPipe_[1], &stop, 1);
    thread_.join();
    closeFds();
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

void ControllerEmulator::closeFds()
{
    // The -1 markers let serve, consume, send and Unplug tell a closed pty from an open one.
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

// The size in bytes of each memory area; any other area number gives 0.
int ControllerEmulator::AreaCapacity(int area)
{
    switch (area) {
    case 1: return 5292;
    case 2: return 1048576;
    case 4: return 10;
    case 5: return 24;
    case 6: return 18032;
    case 3:
    case 7: return 65536;
    default: return 0;
    }
}

// A baud of 0 or less turns off pacing: replies are written at once and no line time is added to
// incoming frames.
void ControllerEmulator::SetBaud(int baud)
{
    std::lock_guard lock(mutex_);
    baud_ = baud;
}

void ControllerEmulator::Inject(const Fault &fault)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void ControllerEmulator::ClearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// Returns a copy of the area, or an empty vector for a number outside 1 to 7.
std::vector<std::uint8_t> ControllerEmulator::Area(int area) const
{
    std::lock_guard lock(mutex_);
    return area >= 1 && area <= 7 ? areas_[area] : std::vector<std::uint8_t>{};
}

// Overwrites from the start of the area: longer input is cut at the area's size, and bytes past
// shorter input keep their values. Unknown areas are ignored.
void ControllerEmulator::SetArea(int area, const std::vector<std::uint8_t> &bytes)
{
    std::lock_guard lock(mutex_);
    if (area < 1 || area > 7)
        return;
    auto &a = areas_[area];
    std::copy_n(bytes.begin(), std::min(bytes.size(), a.size()), a.begin());
}

void ControllerEmulator::SetIdent(const DeviceIdent &ident)
{
    std::lock_guard lock(mutex_);
    ident_ = ident;
}

void ControllerEmulator::SetState(const DeviceState &state)
{
    std::lock_guard lock(mutex_);
    state_ = state;
}

DeviceState ControllerEmulator::State() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

void ControllerEmulator::SetTouchKey(const TouchKeyReply &key)
{
    std::lock_guard lock(mutex_);
    key_ = key;
}

void ControllerEmulator::SetPassword(const std::vector<std::uint8_t> &password)
{
    std::lock_guard lock(mutex_);
    password_ = password;
}

void ControllerEmulator::SetCommand21Reply(const std::vector<std::uint8_t> &data)
{
    std::lock_guard lock(mutex_);
    command21_ = data;
}

void ControllerEmulator::SetOpeningReply(const std::vector<std::uint8_t> &bytes)
{
    std::lock_guard lock(mutex_);
    openingReply_ = bytes;
}

// Only the bytes of each received valid frame, in order of arrival, including the host's retries.
std::vector<std::vector<std::uint8_t>> ControllerEmulator::Frames() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::vector<std::uint8_t>> frames;
    frames.reserve(frames_.size());
    for (const auto &frame : frames_)
        frames.push_back(frame.bytes);
    return frames;
}

std::vector<ReceivedFrame> ControllerEmulator::Log() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

// A frame counts as a retry of the one before when it is byte-equal and either that one never got
// a whole reply, or the reply came at least a quarter of the host's read timeout after the host
// finished writing. Example: replySize 20, multiplier 10 and constant 100 give 300 ms, so a reply
// after 75 ms or more makes an identical next frame a retry.
bool ControllerEmulator::IsRetry(const ReceivedFrame &first, const ReceivedFrame &again, const TComTimeouts &host)
{
    if (again.bytes != first.bytes)
        return false;
    if (!first.replied)
        return true;
    const auto timeout = std::chrono::milliseconds(first.replySize * host.ReadTotalMultiplier + host.ReadTotalConstant);
    return 4 * (*first.replied - first.hostWroteAfter) >= timeout;
}

// Only neighbouring frames are compared, so an identical request that follows a different one is
// counted again.
std::vector<std::vector<std::uint8_t>> ControllerEmulator::Requests(const TComTimeouts &host) const
{
    const std::vector<ReceivedFrame> log = Log();
    std::vector<std::vector<std::uint8_t>> requests;
    for (size_t i = 0; i < log.size(); ++i)
        if (i == 0 || !IsRetry(log[i - 1], log[i], host))
            requests.push_back(log[i].bytes);
    return requests;
}

int ControllerEmulator::RequestsWithCommand(int command, const TComTimeouts &host) const
{
    const auto requests = Requests(host);
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto &f) { return CommandOf(f) == command; }));
}

std::vector<std::uint8_t> ControllerEmulator::RawReceived() const
{
    std::lock_guard lock(mutex_);
    return raw_;
}

long long ControllerEmulator::SentBytes() const
{
    std::lock_guard lock(mutex_);
    return sentBytes_;
}

int ControllerEmulator::Openings() const
{
    std::lock_guard lock(mutex_);
    return openings_;
}

int ControllerEmulator::FramesWithCommand(int command) const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(frames_.begin(), frames_.end(),
                                          [&](const auto &f) { return CommandOf(f.bytes) == command; }));
}

// Bumping logGeneration_ makes logReply drop the reply of a frame that was logged before the
// clear.
void ControllerEmulator::ClearLog()
{
    std::lock_guard lock(mutex_);
    frames_.clear();
    ++logGeneration_;
    raw_.clear();
    openings_ = 0;
    sentBytes_ = 0;
}

// Only signals serve and waits; the descriptors are closed on the serving thread, so no read or
// write there runs on a closed descriptor.
void ControllerEmulator::Unplug()
{
    unplugged_.store(true);
    const char wake = 'u';
    [[maybe_unused]] ssize_t r = ::write(stopPipe_[1], &wake, 1);
    // The serving thread closes the pty; wait until it did.
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (master_ < 0)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ControllerEmulator::SetVanished(bool vanished)
{
    // The pseudo-terminal's lock makes every later open of its device fail
    // (EIO, for root as well), as the open of a device that is gone; a
    // descriptor opened before stays open. Unlike a lock on the device,
    // which the host's port holds while it is open, it takes effect at once:
    // the caller, often the window's thread that a transaction of the host
    // is handing over to, never waits for the host, and no open of the host
    // can come in between.
    std::lock_guard lock(mutex_);
    // Does nothing once the pty is closed or when the state is unchanged.
    if (master_ < 0 || vanished_.load() == vanished)
        return;
    // Set before locking, so no answer leaves after the lock is in place; it is cleared only after
    // a successful unlock, so none leaves before it.
    if (vanished)
        vanished_.store(true); // from now on the device answers nothing
    int locked = vanished ? 1 : 0;
    if (::ioctl(master_, TIOCSPTLCK, &locked) != 0)
        throw std::runtime_error(std::string("TIOCSPTLCK: ") + std::strerror(errno));
    if (!vanished)
        vanished_.store(false);
}

// Loop of the serving thread: polls the stop pipe and the master, gathers bytes into rx, hands
// them to consume, and drops a partial frame after kStaleFrame of silence. It ends on 's' or a
// poll error.
void ControllerEmulator::serve()
{
    deviceThread = true;
    // A controller is a machine of its own: how soon it answers does not
    // depend on the host's processor. Where the system lets the process
    // choose a real-time class (root, CAP_SYS_NICE or RLIMIT_RTPRIO), the
    // device's thread takes the lowest one, so that other work on a loaded
    // machine cannot hold its replies back past the host's read time-outs;
    // elsewhere it keeps the normal class. It never runs without sleeping.
    sched_param param{};
    param.sched_priority = ::sched_get_priority_min(SCHED_FIFO);
    ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &param);
    std::vector<std::uint8_t> rx;
    Clock::time_point lastRx{};
    Clock::time_point rxWire{};
    // When the device last saw its input empty: a frame that comes later was
    // written after it, however late this thread gets to read it on a busy
    // machine. While idle the device looks every kQuietTick to keep it fresh.
    Clock::time_point inputQuiet = Clock::now();
    // hostWroteAfter in the log is derived from this value, so a frame's write time never dates
    // from before the input was last seen empty.
    Clock::time_point rxQuiet = inputQuiet; // inputQuiet when the bytes in rx began
    std::uint8_t chunk[4096];
    for (;;) {
        pollfd fds[2] = {{stopPipe_[0], POLLIN, 0}, {master_, POLLIN, 0}};
        const int nfds = master_ >= 0 ? 2 : 1;
        // With a partial frame pending, it wakes every 20 ms to check whether the frame has gone
        // stale.
        const int timeout = rx.empty() ? kQuietTickMs : 20;
        const auto polled = Clock::now();
        const int r = ::poll(fds, static_cast<nfds_t>(nfds), timeout);
        if (r < 0 && errno != EINTR)
            return;
        const bool readable = r > 0 && nfds == 2 && (fds[1].revents & POLLIN);
        // Any poll that returned without input, whether by timeout or by the stop pipe, proves the
        // input was empty at the moment the poll began.
        if (r >= 0 && !readable)
            inputQuiet = polled;
        if (r > 0 && (fds[0].revents & POLLIN)) {
            char c;
            bool stop = false;
            while (::read(stopPipe_[0], &c, 1) == 1)
                stop |= c == 's';
            // Closing happens under mutex_ because Unplug watches master_ under that lock.
            if (unplugged_.load() && master_ >= 0) {
                std::lock_guard lock(mutex_);
                closeFds();
            }
            if (stop)
                return;
        }
        // After an unplug, only the stop pipe is polled until the destructor stops the thread.
        if (master_ < 0)
            continue;
        if (readable) {
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n > 0) {
                const auto now = Clock::now();
                int baud;
                {
                    std::lock_guard lock(mutex_);
                    raw_.insert(raw_.end(), chunk, chunk + n);
                    baud = baud_;
                }
                if (rx.empty())
                    rxQuiet = inputQuiet;
                rx.insert(rx.end(), chunk, chunk + n);
                lastRx = now;
                // The bytes reach the device one by one at the line's pace.
                rxWire = std::max(rxWire, now);
                // Ten bit times per byte: at 9600 baud, 12 bytes add 12,500,000 ns, i.e. 12.5 ms,
                // past the later of now and the previous wire end.
                if (baud > 0)
                    rxWire += std::chrono::nanoseconds(10'000'000'000LL * n / baud);
                consume(rx, rxWire, rxQuiet);
            }
        } else if (!rx.empty() && Clock::now() - lastRx > kStaleFrame) {
            rx.clear();
        }
    }
}

// Parses as many complete items from rx as it can and then erases what it used; an incomplete item
// at the end stays for the next read. Bytes that start neither an opening nor a valid frame header
// are skipped one at a time to resync.
void ControllerEmulator::consume(std::vector<std::uint8_t> &rx, Clock::time_point wireDone,
                                 Clock::time_point inputQuiet)
{
    size_t pos = 0;
    while (pos < rx.size() && master_ >= 0) {
        const std::uint8_t first = rx[pos];
        const size_t left = rx.size() - pos;
        if (first == 'B') {
            // A prefix of the sequence is compared, so a 'B' that cannot start it is skipped at
            // once while a matching partial is kept.
            const size_t have = std::min(left, sizeof kOpeningBytes);
            if (std::memcmp(&rx[pos], kOpeningBytes, have) != 0) {
                ++pos;
                continue;
            }
            if (have < sizeof kOpeningBytes)
                break; // wait for the rest
            pos += sizeof kOpeningBytes;
            std::vector<std::uint8_t> reply;
            {
                std::lock_guard lock(mutex_);
                ++openings_;
                reply = openingReply_;
            }
            // With no opening reply set, the sequence is only counted.
            if (!reply.empty())
                send(reply, wireDone);
            continue;
        }
        if (first != kStartByte) {
            ++pos;
            continue;
        }
        // Four bytes are needed before the 16-bit length at offsets 2 to 3 can be read.
        if (left < 4)
            break;
        const int length = Get16(&rx[pos + 2]);
        // An impossible length means this was not a real start byte; skipping one byte lets a
        // later start byte be found.
        if (length > kMaxSingleLength) {
            ++pos;
            continue;
        }
        const size_t size = static_cast<size_t>(length) + kFrameOverhead;
        if (left < size)
            break;
        std::vector<std::uint8_t> frame(rx.begin() + static_cast<long>(pos),
                                        rx.begin() + static_cast<long>(pos + size));
        pos += size;
        if (Checksum(frame.data() + 1, static_cast<int>(size) - 2) != frame.back())
            continue; // a damaged request goes unanswered
        size_t entry;
        long long generation;
        {
            std::lock_guard lock(mutex_);
            const auto onLine = std::chrono::nanoseconds(baud_ > 0
                                                             ? 10'000'000'000LL * static_cast<long long>(size) / baud_
                                                             : 0);
            // The frame is logged before it is answered, with its earliest possible write end: the
            // input-quiet time plus its own line time.
            frames_.push_back({.bytes = frame, .hostWroteAfter = inputQuiet + onLine, .replied = {}, .replySize = 0});
            entry = frames_.size() - 1;
            generation = logGeneration_;
        }
        Answer a;
        // A vanished device logs the request but never answers it.
        if (vanished_.load())
            a.silent = true;
        else
            a = answer(frame);
        // An Unplug fault closes the pty right here; the remaining bytes are erased and consume's
        // loop condition stops further parsing.
        if (a.unplug) {
            std::lock_guard lock(mutex_);
            unplugged_.store(true);
            closeFds();
            break;
        }
        auto when = wireDone;
        // The sleep runs on the serving thread, so every later byte and frame is held back too.
        if (a.delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
            when = std::max(when, Clock::now());
        }
        std::optional<Clock::time_point> replied;
        if (!a.silent && !a.reply.empty()) {
            send(a.reply, when);
            // A reply cut by a Short fault is not marked as replied, so an identical next frame
            // counts as a retry.
            if (a.wholeSize > 0 && a.reply.size() >= a.wholeSize)
                replied = Clock::now();
        }
        logReply(entry, generation, static_cast<int>(a.wholeSize), replied);
    }
    rx.erase(rx.begin(), rx.begin() + static_cast<long>(std::min(pos, rx.size())));
}

void ControllerEmulator::logReply(size_t index, long long generation, int replySize,
                                  std::optional<Clock::time_point> replied)
{
    std::lock_guard lock(mutex_);
    if (generation != logGeneration_ || index >= frames_.size())
        return; // the log was cleared meanwhile
    frames_[index].replySize = replySize;
    frames_[index].replied = replied;
}

// Builds the reply to one valid frame under mutex_, then applies the matching faults to it. Block
// commands of the flash areas are checked for bounds, and other commands answer from the stored
// settings. Unknown commands and malformed block requests are marked silent.
ControllerEmulator::Answer ControllerEmulator::answer(const std::vector<std::uint8_t> &frame)
{
    std::lock_guard lock(mutex_);
    Answer a;
    const std::uint8_t command = frame[1];
    const int length = static_cast<int>(frame.size()) - kFrameOverhead;
    const std::uint8_t *payload = frame.data() + 4;
    std::vector<std::uint8_t> reply;
    int statusOffset = -1;
    int blockReadAddress = -1;

    // A status reply has a one-byte payload, so its status sits at offset 4, right after the
    // header.
    auto statusReply = [&](std::uint8_t status) {
        const std::uint8_t s = status;
        reply = frameOf(command, &s, 1);
        statusOffset = 4;
    };

    bool isWrite = false;
    const FlashAreaInfo *area = FlashAreaOfCommand(command, &isWrite);
    if (area) {
        // Block requests need at least the 4-byte address and the 2-byte count.
        if (length < 6) {
            a.silent = true;
            return a;
        }
        const std::uint32_t address = Get32(payload);
        const int count = Get16(payload + 4);
        auto &memory = areas_[area->area];
        // The sum is widened to 64 bits so that an address close to the 32-bit limit cannot wrap
        // around and pass.
        const bool inside = count <= kBlockSize && address + static_cast<std::uint64_t>(count) <= memory.size();
        if (isWrite) {
            std::uint8_t status = 0;
            // A write's payload must be exactly address, count and data; status 3 marks a wrong
            // length, status 1 a range outside the area, and a status other than 0 leaves memory
            // untouched.
            if (length != count + 6)
                status = 3;
            else if (!inside)
                status = 1;
            else
                std::copy_n(payload + 6, count, memory.begin() + address);
            // The write reply echoes address and count (length field 8) and puts the status at
            // offset 10.
            reply.assign(kBlockWriteReplySize, 0);
            reply[0] = kStartByte;
            reply[1] = command;
            Put16(&reply[2], 8);
            std::copy_n(payload, 6, &reply[4]);
            reply[10] = status;
            statusOffset = 10;
            reseal(reply);
        } else {
            // A read outside the area goes unanswered rather than getting a status.
            if (!inside) {
                a.silent = true;
                return a;
            }
            // The read reply echoes address and count, then carries the data from offset 10.
            reply.assign(static_cast<size_t>(count) + kBlockOverhead, 0);
            reply[0] = kStartByte;
            reply[1] = command;
            Put16(&reply[2], static_cast<std::uint16_t>(count + 6));
            std::copy_n(payload, 6, &reply[4]);
            std::copy_n(memory.begin() + address, count, &reply[10]);
            blockReadAddress = static_cast<int>(address);
            reseal(reply);
        }
    } else {
        switch (command) {
        // These replies carry the raw bytes of the stored structures.
        case cmdIdent: reply = frameOf(command, reinterpret_cast<const std::uint8_t *>(&ident_), sizeof ident_); break;
        case cmdState: reply = frameOf(command, reinterpret_cast<const std::uint8_t *>(&state_), sizeof state_); break;
        case cmdTouchKey: reply = frameOf(command, reinterpret_cast<const std::uint8_t *>(&key_), sizeof key_); break;
        case cmdRead21: reply = frameOf(command, command21_.data(), static_cast<int>(command21_.size())); break;
        case cmdSetClock:
            // Only the first six bytes of state_ are replaced; anything but a six-byte payload is
            // refused with status 3.
            if (length == 6)
                std::memcpy(&state_, payload, 6);
            statusReply(length == 6 ? 0 : 3);
            break;
        case cmdLogin: {
            bool ok = true;
            // An empty password accepts any login; otherwise both sides are zero-padded to the
            // same length, so trailing zero bytes in the given password do not matter.
            if (!password_.empty()) {
                std::vector<std::uint8_t> given(payload, payload + length);
                given.resize(std::max(given.size(), password_.size()), 0);
                auto expected = password_;
                expected.resize(given.size(), 0);
                ok = given == expected;
            }
            statusReply(ok ? 0 : 2);
            break;
        }
        case cmdApplyConfig:
        case cmdRestart:
        case cmdControl: statusReply(0); break;
        default: a.silent = true; return a;
        }
    }

    // The size of the intact reply, recorded before faults change it, lets consume tell a whole
    // reply from a cut one.
    a.wholeSize = reply.size();
    // Faults are applied in the order they were injected, and several can stack on one reply. A
    // negative command matches every command. skip passes over that many matching frames first,
    // times 0 means spent, and negative times never run out.
    for (auto &fault : faults_) {
        if (fault.command >= 0 && fault.command != command)
            continue;
        if (fault.times == 0)
            continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times > 0)
            --fault.times;
        switch (fault.kind) {
        case Fault::Silence: a.silent = true; break;
        case Fault::Short: reply.resize(std::min(reply.size(), static_cast<size_t>(std::max(fault.value, 0)))); break;
        case Fault::Long: reply.insert(reply.end(), static_cast<size_t>(fault.value), 0x5A); break;
        case Fault::Garbage:
            // The reply is replaced by fault.value bytes from a pseudo-random sequence that
            // continues in random_ from one fault to the next.
            reply.resize(static_cast<size_t>(fault.value));
            for (auto &b : reply) {
                random_ = random_ * 1103515245u + 12345u;
                b = static_cast<std::uint8_t>(random_ >> 16);
            }
            break;
        case Fault::BadCheck:
            // The checksum is flipped without resealing, so the host sees a frame with a bad
            // check.
            if (!reply.empty())
                reply.back() ^= 0x01;
            break;
        case Fault::BadEcho:
            if (reply.size() > 1) {
                reply[1] ^= 0x40;
                reseal(reply);
            }
            break;
        case Fault::WrongCount:
            if (area && reply.size() > 9) {
                // Bytes 8 to 9 of a block reply are the echoed count.
                Put16(&reply[8], static_cast<std::uint16_t>(Get16(&reply[8]) + 1));
                reseal(reply);
            }
            break;
        case Fault::Status:
            if (statusOffset >= 0 && static_cast<size_t>(statusOffset) < reply.size()) {
                reply[static_cast<size_t>(statusOffset)] = static_cast<std::uint8_t>(fault.value);
                reseal(reply);
            }
            break;
        case Fault::CorruptRead:
            if (blockReadAddress >= 0) {
                // fault.value is an absolute address in the area; only a byte that lies inside
                // this read's data is inverted.
                const long at = fault.value - blockReadAddress;
                if (at >= 0 && at < static_cast<long>(reply.size()) - kBlockOverhead) {
                    reply[static_cast<size_t>(10 + at)] ^= 0xFF;
                    reseal(reply);
                }
            }
            break;
        case Fault::Delay: a.delayMs += fault.value; break;
        case Fault::Unplug: a.unplug = true; break;
        }
    }
    a.reply = std::move(reply);
    return a;
}

// Writes a reply to the master. With a baud above 0, byte k is written one byte time after byte
// k-1, no earlier than notBefore and not before the previous reply's last byte (txFree_). A write
// error other than EAGAIN abandons the rest of the reply.
void ControllerEmulator::send(const std::vector<std::uint8_t> &bytes, Clock::time_point notBefore)
{
    int baud;
    {
        std::lock_guard lock(mutex_);
        baud = baud_;
        sentBytes_ += static_cast<long long>(bytes.size());
    }
    size_t sent = 0;
    if (baud <= 0) {
        while (sent < bytes.size() && master_ >= 0) {
            const ssize_t w = ::write(master_, bytes.data() + sent, bytes.size() - sent);
            if (w > 0)
                sent += static_cast<size_t>(w);
            else if (errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            else
                return;
        }
        return;
    }
    // Byte k is on the host's side one byte time after byte k - 1.
    const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud);
    const auto start = std::max({notBefore, txFree_, Clock::now()});
    while (sent < bytes.size() && master_ >= 0) {
        const auto now = Clock::now();
        // Counts the bytes whose time has fully passed: each is written once its whole byte time
        // has elapsed after start.
        const size_t due = now < start ? 0 : std::min(static_cast<size_t>((now - start) / byteTime), bytes.size());
        if (due > sent) {
            const ssize_t w = ::write(master_, bytes.data() + sent, due - sent);
            if (w > 0)
                sent += static_cast<size_t>(w);
            else if (errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::microseconds(100)); // the host's input is full
            else
                return;
            continue;
        }
        // Sleeps until the next byte falls due, instead of spinning.
        std::this_thread::sleep_until(start + byteTime * static_cast<long>(sent + 1));
    }
    // The next reply cannot begin on the line before this one has finished.
    txFree_ = start + byteTime * static_cast<long>(bytes.size());
}

} // namespace zmv::test
