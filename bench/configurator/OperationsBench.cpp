// The configurator's device operations through the real window against the
// paced controller emulator (a timed tool, not a test).
//
//   configurator_operations_bench program [baud]   programming area 1, from the
//       key to the poller and the actions back after the restart wait, as a
//       ratio to the wire time of every byte the protocol moves both ways +
//       the leading one-byte reads it mandates + the restart wait (budget
//       1.05; a ratio below 1 is a failed measurement)
//   configurator_operations_bench idle [seconds]   the poller with a controller
//       attached: the longest stall of the user-interface event loop (budget
//       20 ms)
//   configurator_operations_bench absent [seconds] the poller with no
//       controller (a missing port, then a port nobody answers on): CPU use in
//       per cent of one core (budget 2 %)

#include "configurator/Main.h"
#include "configurator/pages/Pages.h"
#include "link/LinkFrame.h"
#include "operations/ConfiguratorOperations.h"
#include "operations/DeviceSequence.h"
#include "platform/Dialogs.h"
#include "bench/configurator/EventLoopTiming.h"
#include "tests/emulator/ControllerEmulator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

using namespace zmv;
using namespace zmv::bench;
using namespace zmv::configurator;
using zmv::operations::ConfiguratorOperations;

namespace {

struct Window {
    std::unique_ptr<TForm1> form;
    ConfiguratorOperations *ops = nullptr;

    explicit Window(const std::string &port, bool paced)
    {
        form = std::make_unique<TForm1>();
        auto operations = std::make_unique<ConfiguratorOperations>(*form);
        ops = operations.get();
        form->SetOperations(std::move(operations));
        form->ComPort1.Port = port;
        form->ComPort1.PaceWrites = paced;
        form->show();
    }
};

// Right after a poller cycle: the next one is still in its pause, which a
// stop ends at once.
bool betweenCycles(Window &w)
{
    if (!runUntil([&] { return w.ops->PollerRunning() && w.ops->PanelPoller->Cycles.load() > 0; }, 10000))
        return false;
    const int cycles = w.ops->PanelPoller->Cycles.load();
    return runUntil([&] { return w.ops->PanelPoller->Cycles.load() > cycles; }, 10000);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What programming area 1 must move, as the protocol lays it out: four
// transactions (identification, login, area 1 written and read back,
// restart), each opened by "BINARY\r" and one leading read that a controller
// sending nothing after it lets run out; the read-back makes one more.
struct ProtocolFloor {
    long long bytes;
    int leadingReads;
};

ProtocolFloor programFloor()
{
    using namespace link;
    constexpr int area = config::kMainConfigSize;
    constexpr int blocks = (area + kBlockSize - 1) / kBlockSize;
    constexpr int transactions = 4;
    long long bytes = transactions * kOpeningSize;
    bytes += kFrameOverhead + (sizeof(DeviceIdent) + kFrameOverhead);                  // identification
    bytes += (config::kSysPasswordSize + kFrameOverhead) + kStatusReplySize;            // login
    bytes += blocks * (kBlockOverhead + kBlockWriteReplySize) + area;                   // area 1 written
    bytes += blocks * (kBlockReadRequestSize + kBlockOverhead) + static_cast<long long>(area); // and read back
    bytes += (1 + kFrameOverhead) + kStatusReplySize;                                   // restart
    return {bytes, transactions + 1};
}

int program(int baud)
{
    test::ControllerEmulator device;
    device.SetBaud(baud);
    Window w(device.PortName(), true);
    w.form->ComPort1.BaudRate = baud;
    if (!betweenCycles(w))
        return 1;
    device.ClearLog();
    QElapsedTimer clock;
    clock.start();
    w.form->Programm->trigger();
    const bool back = runUntil([&] { return w.ops->PollerRunning() && w.form->Programm->isEnabled(); }, 60000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const bool written = device.Area(1) ==
                         std::vector<std::uint8_t>(w.form->ZMVConfigImage.data(),
                                                   w.form->ZMVConfigImage.data() + config::kMainConfigSize);
    const TComTimeouts &t = w.form->ComPort1.Timeouts;
    const ProtocolFloor protocol = programFloor();
    const double leading = protocol.leadingReads * (t.ReadTotalMultiplier + t.ReadTotalConstant) / 1000.0;
    const double wire = protocol.bytes * 10.0 / baud;
    const double wait = operations::DeviceSequence::kRestartWaitMs / 1000.0;
    const double floor = wire + leading + wait;
    const double ratio = seconds / floor;
    // Nothing moves the bytes faster than the line: a ratio below 1 means
    // the clock or the line was not what it should be.
    const bool possible = ratio >= 1.0;
    std::printf("program area 1 at %d baud: %s, %s; %.3f s; wire %lld bytes %.3f s + %d leading reads %.3f s + "
                "restart wait %.3f s = %.3f s; ratio %.3f (budget 1.05)%s\n",
                baud, back ? "actions and poller back" : "NOT BACK", written ? "area written" : "AREA DIFFERS", seconds,
                protocol.bytes, wire, protocol.leadingReads, leading, wait, floor, ratio,
                possible ? "" : "; FAILED MEASUREMENT: faster than the line");
    std::printf("  the emulator saw %lld bytes in %d openings (the protocol's: %lld in %d)\n",
                static_cast<long long>(device.RawReceived().size()) + device.SentBytes(), device.Openings(),
                protocol.bytes, protocol.leadingReads - 1);
    std::printf("  last text: %s\n", w.form->Panel10->ActionName->text().toStdString().c_str());
    return back && written && possible ? 0 : 1;
}

int idle(int seconds)
{
    test::ControllerEmulator device;
    device.SetBaud(19200);
    Window w(device.PortName(), true);
    if (!betweenCycles(w))
        return 1;
    const int cyclesBefore = w.ops->PanelPoller->Cycles.load();
    const double withPoller = longestStallMs(seconds);
    const int cycles = w.ops->PanelPoller->Cycles.load() - cyclesBefore;
    // The same window without a poller: what the machine itself adds.
    w.ops->StopPoller();
    const double without = longestStallMs(seconds);
    std::printf("poller idle with a controller at 19200 baud, status page, %d s: %d cycles, longest event-loop "
                "stall %.2f ms (budget 20 ms); without a poller %.2f ms\n",
                seconds, cycles, withPoller, without);
    return 0;
}

void absentOn(const char *what, const std::string &port, int seconds)
{
    Window w(port, false);
    runUntil([&] { return w.ops->PollerRunning() && w.ops->PanelPoller->Cycles.load() > 1; }, 10000);
    const double cpu0 = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const int cyclesBefore = w.ops->PanelPoller->Cycles.load();
    // The window's event loop as the program runs it.
    QTimer::singleShot(seconds * 1000, [] { QApplication::exit(0); });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = clock.nsecsElapsed() / 1e9;
    std::printf("poller, %s, %d s: %d cycles, CPU %.3f s = %.2f %% of one core (budget 2 %%)\n", what, seconds,
                w.ops->PanelPoller->Cycles.load() - cyclesBefore, cpu, 100.0 * cpu / wall);
}

int absent(int seconds)
{
    absentOn("missing port", "ttyUSB97", seconds);
    test::ControllerEmulator silent;
    silent.Inject({.kind = test::Fault::Silence});
    absentOn("port with nothing answering", silent.PortName(), seconds);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(IDOK); });
    const char *mode = argc > 1 ? argv[1] : "all";
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    int result = 0;
    if (!std::strcmp(mode, "program") || !std::strcmp(mode, "all"))
        result |= program(number > 0 && std::strcmp(mode, "all") ? number : 19200);
    if (!std::strcmp(mode, "idle") || !std::strcmp(mode, "all"))
        result |= idle(number > 0 && std::strcmp(mode, "all") ? number : 10);
    if (!std::strcmp(mode, "absent") || !std::strcmp(mode, "all"))
        result |= absent(number > 0 && std::strcmp(mode, "all") ? number : 10);
    return result;
}
