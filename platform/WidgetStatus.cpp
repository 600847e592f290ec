#include "platform/WidgetStatus.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QTimer>

namespace zmv {

QString ClosesAfterOperationText()
{
    return QStringLiteral("Окно закроется по окончании операции");
}

void QLabelStatus::SetStatus(const QString &text, TColor colour)
{
    if (!label_)
        return;
    const QColor color = QColor::fromRgba(QRgbOf(colour));
    QPalette palette = label_->palette();
    // The poller sets the same texts cycle after cycle: what does not change
    // costs no paint.
    if (label_->text() == text && palette.color(QPalette::WindowText) == color)
        return;
    label_->setText(text);
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
    // Only a label on the screen needs its paint now; a hidden one (the
    // texts nobody needs to see) would repaint its whole parent for nothing.
    if (!label_->isVisible())
        return;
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
    // A position shown before this wait is over (the caller went on without
    // serving events past the frame) starts a new frame with a wait of its
    // own; this one is then stale and must not show a position early.
    QTimer::singleShot(wait, bar_, [bar = bar_, shared = frame_, frameShown = frame.shows] {
        if (shared->pending && shared->shows == frameShown)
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
    ++frame.shows;
}

} // namespace zmv
