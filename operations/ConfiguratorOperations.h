#pragma once

#include "operations/DeviceWindow.h"
#include "operations/FactoryReset.h"
#include "operations/LiveOperations.h"
#include "operations/MainPanelControl.h"
#include "operations/SystemParams.h"

#include <memory>

namespace zmv::operations {

// The device operations of the configuration program on the window it is
// given. It owns the one status poller.
class ConfiguratorOperations : public DeviceOperations, public LiveOperations {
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

    void SendControlCommand(const ControlCommand &command) override;
    void SetClockFromComputer() override;
    ClockSetting SetClockFromText(const QString &text) override;
    bool ReadSystemParams() override;
    void ProgramSystemParams() override;
    void WriteToSupport() override;

    // The factory reset's countdown (tests shorten it).
    int ResetCountdownSeconds = 1800;
    int ResetCountdownStepMs = 1000;

    // Starting while a poller runs leaves it in place; stopping without one
    // does nothing, so neither can run twice.
    void StartPoller() override;
    void StopPoller() override;
    bool PollerRunning() const override { return PanelPoller != nullptr; }

    // The running poller, or none.
    std::unique_ptr<TMainPanelControl> PanelPoller;

private:
    // The link is lost for the countdown once the poller watching it has
    // finished a cycle whose identification failed.
    bool pollerLostLink() const;

    DeviceWindow &window_;
    SystemParams systemParams_;
};

} // namespace zmv::operations
