/*
 * Wrapping forms of a check box, label, drop-down list and group box, all measured by wrappedSize
 * at their own wrapWidth_. Each one reports a size hint for its wrapped text and paints that text
 * itself, after letting the style draw the rest of the control with its text cleared or its label
 * removed. The group box also keeps its layout's top margin in step with the extra title lines
 * through reserveTitle; it does this on setTitle, on style, font and layout events, and when it
 * paints. The factories at the end build each control through Make and return it as its base Qt
 * type.
 */
#include "configurator/WrapControls.h"

#include "configurator/Controls.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

namespace zmv::configurator::ui {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The text's size when wrapped at `wrapWidth`: as wide as its widest line.
QSize wrappedSize(const QFontMetrics &metrics, const QString &text, int wrapWidth)
{
    // The column is capped at wrapWidth but is narrower for short text. For example, a 90-pixel
    // text with wrapWidth 200 gives a 92-pixel column and stays on one line.
    const int width = std::min(metrics.horizontalAdvance(text), wrapWidth) + 2;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), kTextFlags, text);
    // Empty text still measures one line high, so an empty caption does not collapse.
    return {width, std::max(wrapped.height(), metrics.height())};
}

} // namespace

// WrapCheckBox ----------------------------------------------------------------

WrapCheckBox::WrapCheckBox(const QString &caption, int wrapWidth, QWidget *parent)
    : QCheckBox(caption, parent), wrapWidth_(wrapWidth)
{}

int WrapCheckBox::textIndent() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

QRect WrapCheckBox::textRect(const QRect &within) const
{
    return within.adjusted(textIndent(), 0, 0, 0);
}

QSize WrapCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

QSize WrapCheckBox::sizeHint() const
{
    // This is the same measure as the standalone check box: the wrapped caption plus the
    // indicator's width and label spacing.
    const QSize text = wrappedSize(fontMetrics(), this->text(), wrapWidth_);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    return {textIndent() + text.width(), std::max(text.height(), indicator) + 2};
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect(rect()), kTextFlags, text());
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// WrapLabel -------------------------------------------------------------------

WrapLabel::WrapLabel(const QString &caption, int wrapWidth, QWidget *parent) : QLabel(parent), wrapWidth_(wrapWidth)
{
    // Plain text keeps a caption from being read as rich text. Word wrap makes QLabel break the
    // text within the width this sizeHint gives.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(caption);
}

QSize WrapLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The contents margins are added around the wrapped text so they do not eat into its width.
    return wrappedSize(fontMetrics(), text(), wrapWidth_).grownBy(margins);
}

QSize WrapLabel::minimumSizeHint() const
{
    return sizeHint();
}

// WrapComboBox ----------------------------------------------------------------

WrapComboBox::WrapComboBox(int wrapWidth, QWidget *parent) : QComboBox(parent), wrapWidth_(wrapWidth)
{
    // The height follows the items, which may be filled in later.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    // Without these connections, a list filled or cleared after layout would keep the height of
    // its old items.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
    connect(model(), &QAbstractItemModel::dataChanged, this, &QWidget::updateGeometry);
    connect(model(), &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
}

QSize WrapComboBox::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The height is that of the tallest item when wrapped, not only the shown one. The box
    // therefore keeps one height whichever item is chosen; for example, with one-line and two-line
    // items it is always two lines tall.
    int textHeight = metrics.height();
    for (int i = 0; i < count(); ++i)
        textHeight = std::max(textHeight, wrappedSize(metrics, itemText(i), wrapWidth_).height());
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style adds its frame and arrow around a text area of wrapWidth_ plus 4 pixels.
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(wrapWidth_ + 4, textHeight + 2), this);
}

QSize WrapComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void WrapComboBox::showPopup()
{
    // The open list shows every item on one line, beyond the box if need be.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

void WrapComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text is kept and then cleared, so the style draws the frame and arrow without text. The
    // text is then drawn wrapped in the edit-field rectangle, inset 2 pixels on the left and 1 on
    // the right.
    const QString shown = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(field.adjusted(2, 0, -1, 0), kTextFlags, shown);
}

// WrapGroupBox ----------------------------------------------------------------

WrapGroupBox::WrapGroupBox(const QString &title, int wrapWidth, QWidget *parent)
    : QGroupBox(title, parent), wrapWidth_(wrapWidth)
{}

QRect WrapGroupBox::titleRect() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The wrapped title starts where the style puts a one-line label but takes the wrapped size,
    // so it can be taller and narrower than the style's label.
    const QRect oneLine = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QSize text = wrappedSize(fontMetrics(), title(), wrapWidth_);
    return {oneLine.left(), oneLine.top(), text.width(), text.height()};
}

int WrapGroupBox::extraTitleHeight() const
{
    // For a one-line title this is 0; for a three-line title in a 16-pixel font it is 48 - 16 =
    // 32.
    return titleRect().height() - fontMetrics().height();
}

void WrapGroupBox::reserveTitle()
{
    const int extra = extraTitleHeight();
    // This returns when nothing has changed. That stops a loop, because setContentsMargins below
    // leads to a layout request, which calls this method again with an equal extra height.
    if (extra == reserved_ || !layout())
        return;
    QMargins margins = layout()->contentsMargins();
    // Only the change is applied to the margin: the old reserve is taken out and the new one
    // added. With a top margin of 10 and reserved_ 0, a 32-pixel extra gives 42; a later one-line
    // title gives 42 - 32 + 0 = 10 again.
    margins.setTop(margins.top() - reserved_ + extra);
    reserved_ = extra;
    layout()->setContentsMargins(margins);
    updateGeometry();
}

void WrapGroupBox::setTitle(const QString &title)
{
    QGroupBox::setTitle(title);
    reserveTitle();
}

bool WrapGroupBox::event(QEvent *event)
{
    // The base class handles the event first, so the title is measured against the font, style and
    // contents that the event has just set.
    const bool handled = QGroupBox::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
    case QEvent::ContentsRectChange: reserveTitle(); break;
    default: break;
    }
    return handled;
}

QSize WrapGroupBox::minimumSizeHint() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QSize title = wrappedSize(fontMetrics(), this->title(), wrapWidth_);
    // The title is passed at its wrapped width plus one space, not at its one-line width, so a
    // long title does not widen the group.
    const QSize size = style()->sizeFromContents(
        QStyle::CT_GroupBox, &option, QSize(title.width() + fontMetrics().horizontalAdvance(u' '), title.height()),
        this);
    // QWidget::minimumSizeHint is used instead of QGroupBox's, because QGroupBox's would count the
    // title as one line.
    return size.expandedTo(QWidget::minimumSizeHint());
}

void WrapGroupBox::paintEvent(QPaintEvent *)
{
    // A title set through QGroupBox::setTitle, which tells the group
    // nothing, is laid out here at the latest.
    reserveTitle();
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The frame as the style draws it under a one-line title, moved down
    // by the further lines; the title drawn wrapped above it.
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    // The frame's top moves down by exactly the height the title gains beyond one line, keeping it
    // under the wrapped title's last line.
    option.rect.setTop(option.rect.top() + extraTitleHeight());
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect(), kTextFlags, title());
}

// Factories -------------------------------------------------------------------

QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, int wrapWidth)
{
    // Each factory passes the parent, object name and its own arguments to Make, and returns the
    // control typed as its standard base.
    return Make<WrapCheckBox>(parent, name, caption, wrapWidth);
}

QLabel *WrapCaption(QWidget *parent, const char *name, const QString &caption, int wrapWidth)
{
    return Make<WrapLabel>(parent, name, caption, wrapWidth);
}

QComboBox *WrapDropDownList(QWidget *parent, const char *name, int wrapWidth)
{
    return Make<WrapComboBox>(parent, name, wrapWidth);
}

QGroupBox *WrapGroup(QWidget *parent, const char *name, const QString &title, int wrapWidth)
{
    return Make<WrapGroupBox>(parent, name, title, wrapWidth);
}

void SetGroupTitle(QGroupBox *group, const QString &title)
{
    // A wrapping group goes through its own setTitle, which reserves room for the title at once. A
    // plain group gets only the base call.
    if (auto *wrapping = dynamic_cast<WrapGroupBox *>(group))
        wrapping->setTitle(title);
    else
        group->setTitle(title);
}

} // namespace zmv::configurator::ui
