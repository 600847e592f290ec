/*
 * Puts the page panels inside a scroll area whose content widget watches its own new children and
 * each panel's show and hide. Only a visible panel gives the layout a size, and a panel that comes
 * into view scrolls back to its top left corner.
 */
#include "configurator/PageScrollArea.h"

#include <QChildEvent>
#include <QScrollBar>

namespace zmv::configurator {
namespace {

// Ignored on both axes makes PageStack count the panel as zero by zero, while Preferred makes it
// count the panel's own size hint.
void countForSize(QWidget *panel, bool counts)
{
    const auto policy = counts ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    panel->setSizePolicy(policy, policy);
}

} // namespace

PageScrollArea::PageScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PageScroll"));
    setFrameShape(QFrame::NoFrame);
    // The content widget follows the viewport and grows past it, with scroll bars, only when its
    // minimum size needs more room.
    setWidgetResizable(true);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("PageArea"));
    area->installEventFilter(this);
    setWidget(area);
}

bool PageScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget()) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto *panel = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child())) {
                panel->installEventFilter(this);
                // A panel added while hidden starts uncounted.
                countForSize(panel, panel->isVisibleTo(widget()));
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }
    auto *panel = qobject_cast<QWidget *>(watched);
    if (panel && panel->parentWidget() == widget()) {
        if (event->type() == QEvent::ShowToParent) {
            countForSize(panel, true);
            horizontalScrollBar()->setValue(0);
            verticalScrollBar()->setValue(0);
        } else if (event->type() == QEvent::HideToParent) {
            countForSize(panel, false);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace zmv::configurator
