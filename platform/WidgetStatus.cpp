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
    label_->setText(text);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(QRgbOf(colour)));
    label_->setPalette(palette);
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
