#pragma once

// The status outputs of workers on real widgets.

#include "platform/StatusOutput.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QLabel;
class QProgressBar;

namespace zmv {

// What the status bar says while a close request waits for the end of a
// device operation.
QString ClosesAfterOperationText();

class QLabelStatus : public StatusLabel {
public:
    explicit QLabelStatus(QLabel *label) : label_(label) {}
    void SetStatus(const QString &text, TColor colour) override;
    QLabel *label() const { return label_; }

private:
    QLabel *label_;
};

// Repaints no more often than a screen shows frames: a position that comes
// within a frame of the last one shown waits for the end of that frame (the
// latest wins). The start, the end and a changed maximum show at once.
class QProgressBarProgress : public ProgressBar {
public:
    explicit QProgressBarProgress(QProgressBar *bar);
    void SetMax(int max) override;
    void SetPosition(int position) override;

    static constexpr int kFrameMs = 16;

private:
    // Shared by copies, and kept alive by a frame still to come.
    struct Frame {
        QElapsedTimer shown; // since the last position shown
        bool pending = false;
        int waiting = 0;
        unsigned shows = 0; // positions shown so far
    };
    static void show(QProgressBar *bar, Frame &frame, int position);

    QProgressBar *bar_;
    std::shared_ptr<Frame> frame_;
};

} // namespace zmv
