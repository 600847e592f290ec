#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zmv {

class SingleInstance;

// The entry of both programs: an application object, named by the title and
// with no display name, so that every caption is the window's own (a display
// name would be appended to each); that shows every
// exception escaping an event handler in a message box; one copy per
// application title (a second start shows "Программа уже запущена" and ends);
// then `run`, which builds and shows the main window and runs the event loop.
// An exception escaping `run` is shown as well. Returns 0 in every case.
int RunProgram(int argc, char **argv, const QString &applicationTitle,
               const std::function<void(SingleInstance &instance)> &run);

// With ZMV_STARTUP_PROBE=1 in the environment, once the event loop runs: says
// "shown" and, on a line "caption suffix: ...", what the window system adds
// to every caption, then closes the main window. For the start-up benchmark
// and the tests of the entry.
void StartupProbe(QWidget &mainWindow);

} // namespace zmv
