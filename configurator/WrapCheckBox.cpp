/*
 * Draws a QCheckBox whose caption word-wraps at a given pixel width. sizeHint measures the caption
 * wrapped at wrapWidth_ and adds the indicator's width and label spacing from textIndent.
 * paintEvent has the style draw only the indicator, then draws the caption itself in textRect,
 * right of the indicator. hitButton makes the whole widget clickable, and WrapCheck builds one and
 * sets its object name.
 */
#include "configurator/WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace zmv::configurator::ui {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

WrapCheckBox::WrapCheckBox(const QString &caption, int wrapWidth, QWidget *parent)
    : QCheckBox(caption, parent), wrapWidth_(wrapWidth)
{
}

int WrapCheckBox::textIndent() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

QRect WrapCheckBox::textRect(const QRect &within) const
{
    return within.adjusted(textIndent(), 0, 0, 0);
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // The minimum equals the preferred size, so a layout never squeezes the caption below the
    // height measured for its wrapped lines.
    return sizeHint();
}

QSize WrapCheckBox::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int oneLine = metrics.horizontalAdvance(text());
    // The text column is only as wide as the caption needs, capped at wrapWidth_, plus 2 pixels.
    // With wrapWidth_ 200, a 300-pixel caption gets a 202-pixel column and wraps, while a
    // 120-pixel caption keeps 122. The 10000-pixel box below only keeps the measured height from
    // being limited.
    const int width = std::min(oneLine, wrapWidth_) + 2;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), kTextFlags, text());
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The height is the taller of the wrapped text and the indicator, plus 2 pixels.
    return {textIndent() + width, std::max(wrapped.height(), indicator) + 2};
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With its text cleared, the style draws only the indicator, so the caption is not drawn
    // twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect(rect()), kTextFlags, text());
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // Every point of the widget counts as a hit, including wrapped caption lines outside the
    // style's one-line label area, so clicking them toggles the box.
    return rect().contains(pos);
}

QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, int wrapWidth)
{
    auto *box = new WrapCheckBox(caption, wrapWidth, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace zmv::configurator::ui
