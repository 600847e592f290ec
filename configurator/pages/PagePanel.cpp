/*
 * Base for every page panel: it sets the object name and an opaque background, and gives no height
 * preference while hidden.
 */
#include "configurator/pages/PagePanel.h"

namespace zmv::configurator {

PagePanel::PagePanel(const char *panelName, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(panelName));
    setAutoFillBackground(true);
}

int PagePanel::heightForWidth(int width) const
{
    // A return of -1 means no preferred height for this width.
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

} // namespace zmv::configurator
