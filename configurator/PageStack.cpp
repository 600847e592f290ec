/*
 * Lays out the page panels of one area widget on top of each other. Every panel, shown or hidden,
 * gets the whole area's rectangle, and the area's size is the largest over all panels, except on
 * axes whose size policy is Ignored. addWidget makes the first panel current and hides every later
 * one. setCurrentWidget then hides the current panel, shows the new one and, when focus sat on the
 * page being left, moves focus into the page entered. The layout owns its items but not the
 * panels.
 */
#include "configurator/PageStack.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

namespace zmv::configurator {

PageStack::PageStack(QWidget *area) : QLayout(area)
{
    setContentsMargins(0, 0, 0, 0);
}

PageStack::~PageStack()
{
    // Deletes only the QWidgetItem wrappers; the panels stay children of the area widget.
    qDeleteAll(items_);
}

void PageStack::addWidget(QWidget *panel)
{
    addChildWidget(panel);
    addItem(new QWidgetItem(panel));
    // The first panel added stays shown as the current page; each later one starts hidden.
    if (!current_)
        current_ = panel;
    else
        panel->hide();
}

void PageStack::addItem(QLayoutItem *item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem *PageStack::itemAt(int index) const
{
    // value() gives nullptr past the end, which is what ends QLayout's walks over the items.
    return items_.value(index);
}

QLayoutItem *PageStack::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem *item = items_.takeAt(index);
    // Taking out the current panel leaves no panel current, so the next switch has nothing to
    // hide.
    if (item->widget() == current_)
        current_ = nullptr;
    invalidate();
    return item;
}

// Hidden panels count too (a layout item of a hidden widget is empty).
QSize PageStack::sizeHint() const
{
    QSize size(0, 0);
    for (const QLayoutItem *item : items_) {
        if (const QWidget *panel = item->widget()) {
            QSize hint = panel->sizeHint();
            // A panel with hint 600x900 and both policies Ignored adds 0x0. With Preferred it
            // raises the result to at least 600x900.
            if (panel->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                hint.setWidth(0);
            if (panel->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
                hint.setHeight(0);
            size = size.expandedTo(hint);
        }
    }
    return size;
}

QSize PageStack::minimumSize() const
{
    QSize size(0, 0);
    for (const QLayoutItem *item : items_) {
        if (const QWidget *panel = item->widget()) {
            // What a layout takes as a widget's least size.
            const QSizePolicy policy = panel->sizePolicy();
            const QSize hint = panel->sizeHint(), least = panel->minimumSizeHint();
            QSize s(0, 0);
            if (policy.horizontalPolicy() != QSizePolicy::Ignored)
                s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? least.width()
                                                                               : std::max(hint.width(), least.width()));
            if (policy.verticalPolicy() != QSizePolicy::Ignored)
                s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag
                                ? least.height()
                                : std::max(hint.height(), least.height()));
            s = s.boundedTo(panel->maximumSize());
            // An explicit minimum width or height replaces the computed one, even on an Ignored
            // axis.
            if (panel->minimumWidth() > 0)
                s.setWidth(panel->minimumWidth());
            if (panel->minimumHeight() > 0)
                s.setHeight(panel->minimumHeight());
            size = size.expandedTo(s);
        }
    }
    return size;
}

// A page with wrapped texts is taller when narrower; the widgets are asked
// themselves, as a hidden one's layout item would give no answer.
bool PageStack::hasHeightForWidth() const
{
    for (const QLayoutItem *item : items_)
        if (item->hasHeightForWidth())
            return true;
    return false;
}

int PageStack::heightForWidth(int width) const
{
    int height = 0;
    for (const QLayoutItem *item : items_)
        if (const QWidget *panel = item->widget())
            height = std::max(height, panel->heightForWidth(width));
    // Never below the stack's minimum height, even where no panel has height-for-width and
    // heightForWidth gives -1.
    return std::max(height, minimumSize().height());
}

void PageStack::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (QLayoutItem *item : items_)
        if (QWidget *panel = item->widget())
            panel->setGeometry(rect);
}

void PageStack::setCurrentWidget(QWidget *panel)
{
    // A null panel, the current panel or a panel not in this layout is ignored, so a repeated
    // switch does nothing.
    if (!panel || panel == current_ || indexOf(panel) < 0)
        return;
    QWidget *area = parentWidget();
    QWidget *focus = area ? area->window()->focusWidget() : nullptr;
    // Read before the hide, because hiding the old page takes focus away from it.
    const bool focusOnPageLeft = focus && current_ && current_->isAncestorOf(focus);
    if (current_) {
        current_->clearFocus();
        current_->hide();
    }
    current_ = panel;
    // Raised so that it paints above the other panels that share the same rectangle.
    panel->raise();
    panel->show();
    if (focusOnPageLeft)
        moveFocusInto(panel, focus);
}

// As a stacked layout does: the panel's own focus widget, else the first
// control of the panel in the focus chain, else the panel.
void PageStack::moveFocusInto(QWidget *panel, QWidget *focus)
{
    if (QWidget *own = panel->focusWidget()) {
        own->setFocus();
        return;
    }
    // Walks the focus chain once round, starting from the old focus widget. It takes the first
    // widget that is tab-focusable, has no focus proxy, is enabled and is visible within the
    // panel.
    for (QWidget *w = focus->nextInFocusChain(); w != focus; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(panel) &&
            w->isEnabled() && panel->isAncestorOf(w)) {
            w->setFocus();
            return;
        }
    }
    panel->setFocus();
}

} // namespace zmv::configurator
