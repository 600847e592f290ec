#pragma once

// The payloads of the live commands of the status page. Index and value are
// the low bytes of the button's tag or the list's item index they come from.

#include "link/ControllerRecords.h"

namespace zmv::operations {

// Relay or output 0-6 (relay 1, relay 2, outputs 1-5) on or off.
inline ControlCommand OutputOnCommand(int output)
{
    return MakeControlCommand(ccOutput, output, 1);
}
inline ControlCommand OutputOffCommand(int output)
{
    return MakeControlCommand(ccOutput, output, 2);
}
// Scenario 0-13 of the scenario list run on output 0-6: reactions 3-16.
inline ControlCommand RunScenarioCommand(int output, int scenario)
{
    return MakeControlCommand(ccOutput, output, scenario + 3);
}
// Perimeter 0-3.
inline ControlCommand ArmCommand(int perimeter)
{
    return MakeControlCommand(ccArm, perimeter);
}
inline ControlCommand WatchCommand(int perimeter)
{
    return MakeControlCommand(ccWatch, perimeter);
}
inline ControlCommand ProtectCommand()
{
    return MakeControlCommand(ccProtect, 0);
}
// Input 0-15.
inline ControlCommand SimulateInputCommand(int input)
{
    return MakeControlCommand(ccSimulateInput, input);
}

} // namespace zmv::operations
