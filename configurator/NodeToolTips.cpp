/*
 * Shows a page-tree node's whole text as a tool tip only where the tree's visible width cuts that
 * text. The constructor makes the object a child of the tree and installs it as the event filter
 * of the tree's viewport. eventFilter answers each tool-tip event by asking TipAt, which measures
 * the node's text against the viewport.
 */
#include "configurator/NodeToolTips.h"

#include "platform/ToolTips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>

namespace zmv::configurator {

NodeToolTips::NodeToolTips(QTreeWidget *tree) : QObject(tree), tree_(tree)
{
    tree->viewport()->installEventFilter(this);
}

QString NodeToolTips::TipAt(const QPoint &viewportPoint) const
{
    QTreeWidgetItem *item = tree_->itemAt(viewportPoint);
    if (!item)
        return {};
    const QRect shown = tree_->visualItemRect(item);
    const int textWidth = tree_->fontMetrics().horizontalAdvance(item->text(0));
    // The text starts a few pixels into the item's rectangle (the style's
    // margin); count those on both sides.
    const int margin = tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1;
    // The text counts as whole when the item is not scrolled off to the left and the text plus
    // both margins ends inside the viewport. For example, left 20, text 100 and margin 3 give 126,
    // which fits a width of 150, so no tip is shown.
    const bool whole = shown.left() >= 0 && shown.left() + textWidth + 2 * margin <= tree_->viewport()->width();
    return whole ? QString() : item->text(0);
}

bool NodeToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString tip = TipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), PlainToolTip(tip), tree_->viewport());
    // Every tool-tip event is consumed here, so the tree never shows its own item tips; other
    // events go on to QObject's filter.
    return true;
}

} // namespace zmv::configurator
