#include "operations/MainPanelControl.h"

#include "operations/DeviceWindow.h"

#include <chrono>
#include <thread>

namespace zmv::operations {

TMainPanelControl::TMainPanelControl(bool CreateSuspended, DeviceWindow &window)
    : TThread(CreateSuspended), window_(window)
{
    AfterConstruction();
}

TMainPanelControl::~TMainPanelControl()
{
    Terminate();
    WaitFor();
}

void TMainPanelControl::Execute()
{
    while (!Terminated()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int page = -1;
        Synchronize([&] { page = window_.TreePage(); });
        PanelIndex = page;
    }
}

} // namespace zmv::operations
