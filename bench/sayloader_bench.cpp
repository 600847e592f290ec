// Programming the whole voice memory from the voice programmer's window
// against the controller emulator paced at 115200 baud. Prints the time as a
// ratio to the wire time of every frame of the operation (identification,
// login, write and read-back of area 2, 10 bits a byte) plus the leading
// one-byte reads the protocol mandates (four, each one read time-out with a
// device that sends nothing after "BINARY\r"), and the longest gap between
// two repaints of the progress bar and between two turns of the event loop.

#include "link/LinkFrame.h"
#include "tests/emulator/ControllerEmulator.h"
#include "voice/MainForm.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

using namespace zmv;
using Clock = std::chrono::steady_clock;

namespace {

class PaintClock : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            tick(Clock::now());
        return false;
    }
    void tick(Clock::time_point now)
    {
        if (last != Clock::time_point{})
            longest = std::max(longest, now - last);
        last = now;
        ++count;
    }
    Clock::time_point last{};
    Clock::duration longest{};
    long count = 0;
};

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string loadAverage()
{
    char text[64] = {};
    if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(text, sizeof text, f))
            text[0] = 0;
        std::fclose(f);
    }
    std::string s(text);
    return s.substr(0, s.find(' ', s.find(' ', s.find(' ') + 1) + 1));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    constexpr int baud = 115200;

    test::ControllerEmulator device;
    device.SetBaud(baud);
    voice::TForm1 form;
    form.FormCreate();
    form.ComPort1.Port = device.PortName();
    form.ComPort1.PaceWrites = true;
    form.show();
    QApplication::processEvents();

    PaintClock bar;
    form.ProgressBar2->installEventFilter(&bar);
    PaintClock loop;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { loop.tick(Clock::now()); });
    probe.start(10);

    const std::string loadBefore = loadAverage();
    const auto start = Clock::now();
    form.ProgrammExecute();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    probe.stop();

    using namespace zmv::link;
    const long long blocks = kVoiceImageSize / kBlockSize;
    const long long wireBytes = 3LL * kOpeningSize + (5 + 93) + (5 + 6) + 2LL * kVoiceImageSize +
                                2 * blocks * (kBlockOverhead + kBlockWriteReplySize);
    const double wire = wireBytes * 10.0 / baud;
    const double leading = 4 * (form.ComPort1.Timeouts.ReadTotalMultiplier + form.ComPort1.Timeouts.ReadTotalConstant) /
                           1000.0;
    std::printf("program 1 MiB at %d baud: %s\n", baud, form.ActionName->text().toUtf8().constData());
    std::printf("time %.3f s; wire %.3f s + leading reads %.3f s = %.3f s; ratio %.4f\n", seconds, wire, leading,
                wire + leading, seconds / (wire + leading));
    std::printf("load average before: %s; after: %s\n", loadBefore.c_str(), loadAverage().c_str());
    std::printf("progress bar: %ld repaints, longest gap %.1f ms; event loop: longest gap %.1f ms\n", bar.count,
                ms(bar.longest), ms(loop.longest));
    return device.Area(2) == std::vector<std::uint8_t>(form.Bank.Image(), form.Bank.Image() + kVoiceImageSize) ? 0 : 1;
}
