#pragma once

#include "configurator/pages/PagePanel.h"

namespace zmv::configurator {

// A panel that no page shows; it stays hidden for the whole run.
class HiddenPanel : public PagePanel {
    Q_OBJECT
public:
    HiddenPanel(const char *panelName, const QString &title, QWidget *parent);
};

} // namespace zmv::configurator
