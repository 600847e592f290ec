#pragma once

// A system's close request in the middle of a device operation: raises the
// signal once, as soon as an operation of the user-interface thread runs
// (checked every few milliseconds from inside its wait), and notes whether
// the window's status bar then tells the user that it closes afterwards.

#include "platform/Thread.h"
#include "platform/WidgetStatus.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <csignal>

namespace zmv::test {

class SignalDuringOperation {
public:
    explicit SignalDuringOperation(QMainWindow &window, int signal = SIGTERM)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, &window, signal] {
            if (!signalled_ && UiOperation::Running()) {
                signalled_ = true;
                std::raise(signal);
            }
            toldToWait_ = toldToWait_ || window.statusBar()->currentMessage() == ClosesAfterOperationText();
        });
        timer_.start(5);
    }

    bool Signalled() const { return signalled_; }
    bool ToldToWait() const { return toldToWait_; }

private:
    QTimer timer_;
    bool signalled_ = false;
    bool toldToWait_ = false;
};

} // namespace zmv::test
