// The page switch of the main window for every page: leaving the page stores
// it, entering loads it, the panel comes to the front and the window paints.
// Budget: store, load and show under 5 ms for every page; with the paint
// within one 60 Hz frame (16 ms) under the X platform at 1024x768.
//
// Runs on the platform QT_QPA_PLATFORM names (offscreen when unset); on a
// virtual X display:
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb configurator_page_switch_bench
// Between switches the bench does what the event loop does after each
// handler, deferred deletions included, so the form stays as it is in use;
// the counter form_objects shows its size after each page's run.

#include "configurator/Main.h"
#include "configurator/pages/Pages.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QDir>
#include <QTreeWidgetItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace zmv::configurator;

namespace {

std::unique_ptr<TForm1> form;

void closeWindow()
{
    form.reset();
}

// What the event loop does after a handler: posted events and the paint,
// then the deferred deletions (processEvents() outside the event loop
// leaves them waiting), and the window system catching up.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::sync();
}

TForm1 *window()
{
    static QTemporaryDir dir;
    if (!form) {
        QDir::setCurrent(dir.path());
        zmv::SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(zmv::IDOK); });
        form = std::make_unique<TForm1>();
        form->show();
        settle();
    }
    return form.get();
}

// One switch into the page per iteration, from a page of another panel that
// has its own store: store of the page left, preparation and load of the page
// entered, the panel to the front. BM_PageSwitch stops there (the window
// paints afterwards, in the event loop); BM_PageSwitchPainted includes that
// paint, until the window system has it.
int otherPage(int page)
{
    return page == 1 ? 2 : 1;
}

void switchInto(benchmark::State &state, bool paint)
{
    TForm1 *form = window();
    const int page = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        form->SelectPage(otherPage(page));
        settle();
        state.ResumeTiming();
        form->SelectPage(page);
        if (paint) {
            QApplication::processEvents();
            QGuiApplication::sync();
        }
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.SetLabel(form->Node(page)->text(0).toStdString());
    state.counters["form_objects"] = double(form->findChildren<QObject *>().size());
}

void BM_PageSwitch(benchmark::State &state)
{
    switchInto(state, false);
}
BENCHMARK(BM_PageSwitch)->DenseRange(0, kTreePageCount - 1)->Unit(benchmark::kMillisecond);

void BM_PageSwitchPainted(benchmark::State &state)
{
    switchInto(state, true);
}
BENCHMARK(BM_PageSwitchPainted)->DenseRange(0, kTreePageCount - 1)->Unit(benchmark::kMillisecond);

// Store and load of the page alone.
void BM_StoreLoad(benchmark::State &state)
{
    TForm1 *form = window();
    const int page = int(state.range(0));
    form->SelectPage(page);
    settle();
    for (auto _ : state) {
        form->StorePage(page);
        form->LoadPage(page);
    }
}
BENCHMARK(BM_StoreLoad)->DenseRange(0, kTreePageCount - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeWindow();
    return 0;
}
