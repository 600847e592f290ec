#pragma once

class QWidget;

namespace zmv {

// With ZMV_STARTUP_PROBE=1 in the environment, once the event loop runs:
// prints "shown" and, on a line "caption suffix: ...", what the window system
// adds to every caption, then closes the main window. For the start-up
// benchmark and the tests of the program entry.
void StartupProbe(QWidget &mainWindow);

} // namespace zmv
