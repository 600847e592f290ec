#include "platform/WidgetStatus.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QTimer>

namespace zmv {

void QLabelStatus::SetStatus(const QString &text, TColor colour)
{
    if (!label_)
        return;
    label_->setText(text);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(QRgbOf(colour)));
    label_->setPalette(palette);
    label_->repaint();
    if (QWidget *parent = label_->parentWidget())
        parent->repaint();
}

QProgressBarProgress::QProgressBarProgress(QProgressBar *bar) : bar_(bar), frame_(std::make_shared<Frame>()) {}

void QProgressBarProgress::SetMax(int max)
{
    if (!bar_)
        return;
    bar_->setMaximum(max);
    frame_->shown.invalidate();
}

void QProgressBarProgress::SetPosition(int position)
{
    if (!bar_)
        return;
    Frame &frame = *frame_;
    const bool edge = position <= bar_->minimum() || position >= bar_->maximum();
    if (edge || !frame.shown.isValid() || frame.shown.elapsed() >= kFrameMs) {
        show(bar_, frame, position);
        return;
    }
    frame.waiting = position;
    if (frame.pending)
        return;
    frame.pending = true;
    const int wait = static_cast<int>(kFrameMs - frame.shown.elapsed());
    QTimer::singleShot(wait, bar_, [bar = bar_, shared = frame_] {
        if (shared->pending)
            show(bar, *shared, shared->waiting);
    });
}

void QProgressBarProgress::show(QProgressBar *bar, Frame &frame, int position)
{
    frame.pending = false;
    // One paint a frame, in the event loop: setValue alone would repaint at
    // once, and only when the change reaches a style-sized chunk (9 pixels
    // in most styles); turning updates back on asks for that one paint.
    bar->setUpdatesEnabled(false);
    bar->setValue(position);
    bar->setUpdatesEnabled(true);
    frame.shown.start();
}

} // namespace zmv
