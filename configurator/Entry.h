#pragma once

namespace zmv::configurator {

// The program's entry: refuses a second copy, builds the main window and runs
// the message loop; the system's requests to end the program close the
// window as its close button does. Returns the process's exit code (0 in
// every case).
//
// Two switches serve measurements and pictures:
//  - environment ZMV_STARTUP_PROBE=1: print "shown" on standard output once
//    the main window is on the screen, then close it;
//  - "--screenshots DIR [PAGE...]": select each page (all by default), save
//    the window as DIR/page-NN.png and close.
int RunConfigurator(int argc, char **argv);

} // namespace zmv::configurator
