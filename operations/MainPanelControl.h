#pragma once

#include "platform/Thread.h"

#include <QStringList>

#include <atomic>
#include <cstdint>

namespace zmv::operations {

class DeviceWindow;

// The status poller: while no device operation runs, it talks to the
// controller in an endless cycle and has the window show what it read. It
// touches no window state itself; every read and write of the window is
// handed over to the user-interface thread and waited for.
class TMainPanelControl : public TThread {
public:
    TMainPanelControl(bool CreateSuspended, DeviceWindow &window);
    ~TMainPanelControl() override;

    // The page shown, taken at the head of each cycle.
    std::atomic<int> PanelIndex{-1};
    // 1 after a successful identification, 0 after a failed one and before
    // the first; written by the poller, read by the user-interface thread.
    std::atomic<std::uint8_t> Connected{0};
    // The GSM-state texts in use: the window's, set by whoever starts the
    // poller, or the built-in ones.
    QStringList Messages;

protected:
    void Execute() override;

private:
    DeviceWindow &window_;
};

} // namespace zmv::operations
