#pragma once

#include "link/ControllerRecords.h"
#include "link/ReadData.h"
#include "platform/StatusOutput.h"
#include "platform/Thread.h"

#include <QStringList>

#include <atomic>
#include <cstdint>

namespace zmv::operations {

class DeviceWindow;

// What one poller cycle reads after the identification, by the page shown.
enum class PollerStep {
    None,
    Status,     // live state: signal, GSM, perimeters, indicators, balance
    Clock,      // the computer's time, and the live state for the controller's
    Power,      // live state: battery, mains, temperature
    TouchKey,   // login, then the touched key
    InputValue, // live state: the shown input's value
};
PollerStep PollerStepOf(int page);

// The GSM-state text of a state byte: index 11 for every value from 11 up.
QString GsmStateText(const QStringList &messages, std::uint8_t state);

// The twelve built-in GSM-state texts.
QStringList DefaultGsmStateMessages();

// The status poller: while no device operation runs, it talks to the
// controller in an endless cycle and has the window show what it read. It
// touches no window state itself; every read and write of the window is
// handed over to the user-interface thread and waited for.
class TMainPanelControl : public TThread {
public:
    // The pause at the head of every cycle.
    static constexpr int kCyclePauseMs = 100;

    // Made on the user-interface thread, where it takes the window's port:
    // its transactions use that port until the poller is stopped, and
    // nothing else uses or changes it meanwhile.
    TMainPanelControl(bool CreateSuspended, DeviceWindow &window);
    ~TMainPanelControl() override;

    // The page shown, taken at the head of each cycle.
    std::atomic<int> PanelIndex{-1};
    // 1 after a successful identification, 0 after a failed one and before
    // the first; written by the poller, read by the user-interface thread.
    std::atomic<std::uint8_t> Connected{0};
    // The GSM-state texts in use: set by whoever starts the poller, before
    // Resume; the built-in ones until then.
    QStringList Messages;
    // Finished cycles (tests and benchmarks watch the poller through it).
    std::atomic<int> Cycles{0};

protected:
    void Execute() override;

private:
    // The hidden label of the poller's transactions: shows on the window's
    // and remembers the last text, which the cycle copies to panel 3.
    class HiddenLabel : public StatusLabel {
    public:
        explicit HiddenLabel(DeviceWindow &window) : window_(window) {}
        void SetStatus(const QString &text, TColor colour) override;
        QString Last;

    private:
        DeviceWindow &window_;
    };

    void pause();
    bool identify();
    void pageStep(PollerStep step);
    void statusStep();
    void clockStep();
    void powerStep();
    void inputStep();
    void touchKeyStep();
    int exchange(TReadDataMode mode, void *buffer, int length);
    // Panel 3 := the last text of the poller's transactions; UI thread.
    // Neither this nor the next replaces the outcome of the last operation.
    void copyLastText();
    // The poller's own text for the status label (a refusal, or the empty
    // text once the controller has gone). While the label holds the last
    // operation's outcome, a refusal shows in panel 3 instead.
    void showOnActionName(const QString &text, TColor colour);

    DeviceWindow &window_;
    TComPort &port_;
    HiddenLabel hidden_;
    QStringList linkMessages_; // taken on the user-interface thread each cycle
};

} // namespace zmv::operations
