#include "platform/WidgetStatus.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>

namespace zmv {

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

void QProgressBarProgress::SetMax(int max)
{
    if (bar_)
        bar_->setMaximum(max);
}

void QProgressBarProgress::SetPosition(int position)
{
    if (bar_) {
        bar_->setValue(position);
        bar_->repaint();
    }
}

} // namespace zmv
