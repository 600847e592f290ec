#pragma once

// The status outputs of workers on real widgets.

#include "platform/StatusOutput.h"

class QLabel;
class QProgressBar;

namespace zmv {

class QLabelStatus : public StatusLabel {
public:
    explicit QLabelStatus(QLabel *label) : label_(label) {}
    void SetStatus(const QString &text, TColor colour) override;
    QLabel *label() const { return label_; }

private:
    QLabel *label_;
};

class QProgressBarProgress : public ProgressBar {
public:
    explicit QProgressBarProgress(QProgressBar *bar) : bar_(bar) {}
    void SetMax(int max) override;
    void SetPosition(int position) override;

private:
    QProgressBar *bar_;
};

} // namespace zmv
