// Pictures of the pages that show live values, with the window on the
// controller emulator (a tool for looking at them, run under a virtual X
// server): the status page, a perimeter page with a touched key and an input
// page with its current value.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" configurator_live_screenshots OUTPUT_DIR

#include "configimage/PageCodecs.h"
#include "configurator/Main.h"
#include "configurator/pages/Pages.h"
#include "operations/ConfiguratorOperations.h"
#include "platform/Dialogs.h"
#include "tests/emulator/ControllerEmulator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using namespace zmv;
using namespace zmv::configurator;

namespace {

// Serves events until `ms` milliseconds have passed. Each pass asks Qt to spend at most about 10
// ms, so the wait can run a little past `ms`.
void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The fixed reading the emulator reports, so every picture shows the same values.
DeviceState liveState()
{
    DeviceState s{};
    s.Year = 26, s.Month = 12, s.Day = 17, s.Hour = 9, s.Minute = 5, s.Second = 30;
    s.SignalFlags = 0x20 | 21;
    s.GsmState = 8;
    s.PerimeterModes = 0x24 | (2 << 6); // watch, mode change, armed, armed
    s.InputLeds = 0x8105;
    s.OutputLeds = 0x43;
    s.ValidFlags = 0x03;
    s.Balance = 1234.5f;
    s.ModemTemperature = 31;
    s.MainsVoltage = 126;
    s.BatteryCharge = 87;
    // The inputs read 300, 550, … up to 250 * 15 + 300 = 4050, a different value on each input.
    for (int i = 0; i < 16; ++i)
        s.InputValues[i] = static_cast<std::uint16_t>(250 * i + 300);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // The temporary directory becomes the working directory, and it is removed when `dir` is
    // destroyed at the end of main.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // Every message box is answered with IDOK at once, so no dialog waits for a click.
    SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(IDOK); });

    test::ControllerEmulator device;
    device.SetState(liveState());
    // The emulator reports this key as touched, so the perimeter page has one to show.
    device.SetTouchKey({{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, 0x03, {}});
    TForm1 form;
    form.SetOperations(std::make_unique<operations::ConfiguratorOperations>(form));
    form.ComPort1.Port = device.PortName();
    form.move(0, 0);
    form.show();

    // One picture each: its file name, the page selected, and an action run after the selection
    // and before the wait.
    struct Shot {
        const char *file;
        int page;
        std::function<void()> prepare;
    } shots[] = {
        {"live-status.png", config::page::Status, [] {}},
        {"live-perimeter.png", config::page::FirstPerimeter, [] {}},
        {"live-input.png", config::page::FirstInput + 4,
         [&] {
             // These values are set after SelectPage has loaded the page. If they were set before,
             // the load would overwrite them.
             form.Panel6->ComboBoxSensType->setCurrentIndex(2);
             form.Panel6->MaskEditMinVal->setText(QStringLiteral("0"));
             form.Panel6->MaskEditMaxVal->setText(QStringLiteral("10,5"));
             form.Panel6->ComboBoxSensActLevel->setCurrentIndex(3);
             form.Panel6->TrackBarLoBarrier->setValue(800);
             form.Panel6->TrackBarHiBarrier->setValue(1500);
         }},
        {"live-power.png", config::page::Power, [] {}},
        {"live-clock.png", config::page::Scheduler, [] {}},
    };
    // Gives the window 1.5 s to appear and lay out before its sizes are printed.
    runFor(1500);
    std::printf("window %dx%d, tree %d, page area %d\n", form.frameGeometry().width(), form.frameGeometry().height(),
                form.TreeView1->width(), form.Panel10->width());
    // Prints the minimum width each status-page group asks for, to compare with the page area's
    // width above.
    for (QWidget *w : std::initializer_list<QWidget *>{
             form.Panel10->GroupBox15, form.Panel10->GroupBoxGsm, form.Panel10->GroupBoxPerimetersInfo,
             form.Panel10->GroupBox28, form.Panel10->GroupBoxInputIndicator, form.Panel10->GroupBoxOutIndicator})
        std::printf("  %s needs %d\n", w->objectName().toLocal8Bit().constData(), w->minimumSizeHint().width());
    // Pages that PanelOf returns no panel for are skipped.
    for (int page : {0, 1, 2, 10, 11, 12, 16, 17, 33, 34, 41, 42, 43, 51})
        if (QWidget *panel = form.PanelOf(page))
            std::printf("  page %d: %s needs %d\n", page, panel->objectName().toLocal8Bit().constData(),
                        panel->minimumSizeHint().width());
    for (const Shot &shot : shots) {
        form.SelectPage(shot.page);
        shot.prepare();
        // 1.2 s for live values to arrive and the page to paint before the grab.
        runFor(1200);
        const QString path = QDir(out).filePath(QString::fromLatin1(shot.file));
        QScreen *screen = QGuiApplication::primaryScreen();
        // grabWindow(0) takes the whole screen; the form was moved to 0,0 so it sits in the
        // top-left corner.
        screen->grabWindow(0).save(path);
        std::printf("%s\n", path.toLocal8Bit().constData());
    }
    return 0;
}
