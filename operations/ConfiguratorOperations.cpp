#include "operations/ConfiguratorOperations.h"

#include "operations/ComPortConfig.h"
#include "operations/ConfigTransfer.h"

namespace zmv::operations {

ConfiguratorOperations::ConfiguratorOperations(DeviceWindow &window) : window_(window) {}

ConfiguratorOperations::~ConfiguratorOperations()
{
    StopPoller();
}

void ConfiguratorOperations::StartPoller()
{
    if (PanelPoller)
        return;
    PanelPoller = std::make_unique<TMainPanelControl>(true, window_);
    PanelPoller->Messages = window_.GsmStateMessages();
    PanelPoller->Priority = TThread::tpNormal;
    PanelPoller->Resume();
}

void ConfiguratorOperations::StopPoller()
{
    if (!PanelPoller)
        return;
    PanelPoller->Terminate();
    PanelPoller->WaitFor();
    // The reference is empty before the object goes, so nothing reached
    // from the wait above or from the deletion finds a poller half gone.
    std::unique_ptr<TMainPanelControl> ended = std::move(PanelPoller);
    ended.reset();
}

void ConfiguratorOperations::Program() { ProgramConfiguration(window_, *this); }
void ConfiguratorOperations::Reconfigure() { ReconfigureConfiguration(window_, *this); }
void ConfiguratorOperations::Read() { ReadConfiguration(window_, *this); }
void ConfiguratorOperations::Compare() { CompareConfiguration(window_, *this); }
void ConfiguratorOperations::Restart() {}
void ConfiguratorOperations::FactoryReset() {}
void ConfiguratorOperations::ReadImei() {}
void ConfiguratorOperations::ChoosePort() { ChooseComPort(window_, *this); }

} // namespace zmv::operations
