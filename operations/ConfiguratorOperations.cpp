#include "operations/ConfiguratorOperations.h"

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
    PanelPoller.reset();
}

void ConfiguratorOperations::Program() {}
void ConfiguratorOperations::Reconfigure() {}
void ConfiguratorOperations::Read() {}
void ConfiguratorOperations::Compare() {}
void ConfiguratorOperations::Restart() {}
void ConfiguratorOperations::FactoryReset() {}
void ConfiguratorOperations::ReadImei() {}
void ConfiguratorOperations::ChoosePort() {}

} // namespace zmv::operations
