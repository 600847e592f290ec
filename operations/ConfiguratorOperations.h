#pragma once

#include "operations/DeviceWindow.h"
#include "operations/MainPanelControl.h"

#include <memory>

namespace zmv::operations {

// The device operations of the configuration program on the window it is
// given. It owns the one status poller.
class ConfiguratorOperations : public DeviceOperations {
public:
    explicit ConfiguratorOperations(DeviceWindow &window);
    ~ConfiguratorOperations() override;

    void Program() override;
    void Reconfigure() override;
    void Read() override;
    void Compare() override;
    void Restart() override;
    void FactoryReset() override;
    void ReadImei() override;
    void ChoosePort() override;

    // Starting while a poller runs leaves it in place; stopping without one
    // does nothing, so neither can run twice.
    void StartPoller() override;
    void StopPoller() override;
    bool PollerRunning() const override { return PanelPoller != nullptr; }

    // The running poller, or none.
    std::unique_ptr<TMainPanelControl> PanelPoller;

private:
    DeviceWindow &window_;
};

} // namespace zmv::operations
