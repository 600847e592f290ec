#include "operations/ConfiguratorOperations.h"

#include "operations/ComPortConfig.h"
#include "operations/ConfigTransfer.h"
#include "operations/ControllerClock.h"
#include "operations/LiveCommands.h"
#include "operations/SupportMail.h"

#include <QDateTime>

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

void ConfiguratorOperations::Program()
{
    ProgramConfiguration(window_, *this);
}
void ConfiguratorOperations::Reconfigure()
{
    ReconfigureConfiguration(window_, *this);
}
void ConfiguratorOperations::Read()
{
    ReadConfiguration(window_, *this);
}
void ConfiguratorOperations::Compare()
{
    CompareConfiguration(window_, *this);
}
void ConfiguratorOperations::Restart()
{
    RestartController(window_, *this);
}
void ConfiguratorOperations::ReadImei()
{
    CopyImeiToClipboard(window_, *this);
}

void ConfiguratorOperations::FactoryReset()
{
    RestoreFactoryConfiguration(window_, *this,
                                {ResetCountdownSeconds, ResetCountdownStepMs, [this] { return pollerLostLink(); }});
}

bool ConfiguratorOperations::pollerLostLink() const
{
    // The poller of the countdown is new: until its first cycle has ended,
    // its link flag still holds the 0 of its creation, which says nothing.
    // Once a cycle has ended the flag holds the latest identification's
    // outcome.
    return PanelPoller && PanelPoller->Cycles.load() > 0 && PanelPoller->Connected.load() == 0;
}
void ConfiguratorOperations::ChoosePort()
{
    ChooseComPort(window_, *this);
}

void ConfiguratorOperations::SendControlCommand(const ControlCommand &command)
{
    operations::SendControlCommand(window_, *this, command);
}

void ConfiguratorOperations::SetClockFromComputer()
{
    operations::SetClockFromComputer(window_, *this, QDateTime::currentDateTime());
}

ClockSetting ConfiguratorOperations::SetClockFromText(const QString &text)
{
    return operations::SetClockFromText(window_, *this, text);
}

bool ConfiguratorOperations::ReadSystemParams()
{
    return systemParams_.Read(window_, *this);
}

void ConfiguratorOperations::ProgramSystemParams()
{
    systemParams_.Program(window_, *this);
}

void ConfiguratorOperations::WriteToSupport()
{
    operations::WriteToSupport(window_);
}

} // namespace zmv::operations
