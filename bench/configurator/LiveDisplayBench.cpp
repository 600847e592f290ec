// The status poller on the busiest page with a controller attached (a timed
// tool, not a test): the status page shown through the real window and its
// live display, against the emulator paced at 19200 baud, with a reading
// that changes every cycle (perimeter modes blinking and changing, lamps,
// signal, GSM state, balance, temperature). Reports the longest stall of the
// user-interface event loop (budget 20 ms) and the same window's stall
// without a poller. On a loaded machine the wall-clock stall also holds the
// time the scheduler gave to other processes, so the tool also reports the
// processor time the user-interface thread spent in its longest single event
// (every hand-over of the poller is one): the program's own share.
//
//   configurator_live_display_bench [seconds]

#include "configurator/Main.h"
#include "operations/ConfiguratorOperations.h"
#include "platform/Dialogs.h"
#include "bench/configurator/EventLoopTiming.h"
#include "tests/emulator/ControllerEmulator.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace zmv;
using namespace zmv::bench;
using namespace zmv::configurator;

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times every event the user-interface thread dispatches (outermost only).
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth_++ > 0 || thread() != QThread::currentThread()) {
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            return r;
        }
        const double start = threadCpuMs();
        const QEvent::Type type = event->type();
        const bool r = QApplication::notify(receiver, event);
        const double spent = threadCpuMs() - start;
        if (spent > longestEventCpuMs) {
            longestEventCpuMs = spent;
            longestEventType = type;
        }
        --depth_;
        return r;
    }
    double longestEventCpuMs = 0;
    int longestEventType = 0;

private:
    thread_local static int depth_;
};
thread_local int TimingApplication::depth_ = 0;

// A reading that differs from the last one in every field the page shows.
DeviceState reading(int n)
{
    DeviceState s{};
    s.SignalFlags = static_cast<std::uint8_t>(0x20 | (n % 32));
    s.GsmState = static_cast<std::uint8_t>(n % 13);
    s.PerimeterModes = static_cast<std::uint8_t>(0x55 + n); // mode changes blink, others alternate
    s.InputLeds = static_cast<std::uint16_t>(n % 2 ? 0xAAAA : 0x5555);
    s.OutputLeds = static_cast<std::uint8_t>(n % 2 ? 0x55 : 0x2A);
    s.ValidFlags = 0x03;
    s.Balance = 1234.56f + n;
    s.ModemTemperature = static_cast<std::int8_t>(n % 60 - 20);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(IDOK); });
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    test::ControllerEmulator device;
    device.SetBaud(19200);
    device.SetState(reading(0));
    auto form = std::make_unique<TForm1>();
    auto operations = std::make_unique<operations::ConfiguratorOperations>(*form);
    operations::ConfiguratorOperations *ops = operations.get();
    form->SetOperations(std::move(operations));
    form->ComPort1.Port = device.PortName();
    form->ComPort1.PaceWrites = true;
    form->show();
    if (!runUntil([&] { return ops->PollerRunning() && ops->PanelPoller->Cycles.load() > 1; }, 10000)) {
        std::printf("no poller cycles\n");
        return 1;
    }
    int n = 0;
    auto changeReading = [&] { device.SetState(reading(++n)); };
    const int cyclesBefore = ops->PanelPoller->Cycles.load();
    app.longestEventCpuMs = 0;
    const double withPoller = longestStallMs(seconds, changeReading);
    const double cpuWithPoller = app.longestEventCpuMs;
    const int typeWithPoller = app.longestEventType;
    const int cycles = ops->PanelPoller->Cycles.load() - cyclesBefore;
    ops->StopPoller();
    app.longestEventCpuMs = 0;
    const double without = longestStallMs(seconds, changeReading);
    std::printf(
        "status page, controller at 19200 baud, reading changing every 50 ms, %d s: %d poller cycles\n"
        "  longest event-loop stall %.2f ms (budget 20 ms); longest event %.2f ms of processor time (event type %d)\n"
        "  same window without a poller: stall %.2f ms, longest event %.2f ms of processor time\n",
        seconds, cycles, withPoller, cpuWithPoller, typeWithPoller, without, app.longestEventCpuMs);
    return withPoller < 20.0 ? 0 : 1;
}
