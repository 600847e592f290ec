// The controller emulator on its own, for trying the programs by hand:
//
//   build-test/tests/controller_emulator
//
// prints the pseudo-terminal it serves ("pts/N", the name to type in a
// program's port dialog) and plays a controller with live values that
// change each second until it is stopped (Ctrl-C). SIGUSR1 makes it fall
// silent (it answers nothing, as a controller that hangs mid-transfer), the
// next SIGUSR1 makes it answer again. It answers as fast as the
// pseudo-terminal carries bytes: pacing its side of the line at a baud rate
// would need a host that paces its writes too (the tests' ports do), and the
// programs' writes to a pseudo-terminal return at once.

#include "tests/emulator/ControllerEmulator.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t stop = 0;
volatile std::sig_atomic_t silent = 0;

void onSignal(int)
{
    stop = 1;
}

void onSilence(int)
{
    silent = !silent;
}

// A controller on mains with a charged battery, a signal, some inputs up
// and a board warming and cooling slowly.
zmv::DeviceState liveState(int tick)
{
    zmv::DeviceState state{};
    state.Year = 26;
    state.Month = 12;
    state.Day = 17;
    state.Hour = static_cast<std::uint8_t>(tick / 3600 % 24);
    state.Minute = static_cast<std::uint8_t>(tick / 60 % 60);
    state.Second = static_cast<std::uint8_t>(tick % 60);
    for (int n = 0; n < 16; ++n)
        state.InputValues[n] = static_cast<std::uint16_t>((n * 256 + tick * 64) % 4096);
    state.MainsVoltage = static_cast<std::uint8_t>(120 + tick % 10);
    state.BatteryCharge = static_cast<std::uint8_t>(60 + tick % 40);
    state.SignalFlags = static_cast<std::uint8_t>(tick % 32);
    state.ValidFlags = 0x03;
    state.InputLeds = static_cast<std::uint16_t>(1u << (tick % 16));
    state.OutputLeds = static_cast<std::uint8_t>(1u << (tick % 7));
    state.GsmState = static_cast<std::uint8_t>(tick % 11);
    state.ModemTemperature = static_cast<std::int8_t>(20 + tick % 30);
    state.Balance = 123.45f;
    return state;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGUSR1, onSilence);

    zmv::test::ControllerEmulator device;
    std::printf("%s\n", device.PortName().c_str());
    std::fflush(stdout);
    bool silenced = false;
    for (int step = 0; !stop; ++step) {
        if (step % 10 == 0)
            device.SetState(liveState(step / 10));
        if (silent != silenced) {
            silenced = silent;
            device.ClearFaults();
            if (silenced)
                device.Inject({.kind = zmv::test::Fault::Silence});
            std::fprintf(stderr, silenced ? "silent\n" : "answering\n");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
