#pragma once

#include "configurator/pages/PagePanel.h"

#include <QPlainTextEdit>

namespace zmv::configurator {

// Page 42: the profiles overview (PanelProfileMain).
class ProfilesPage : public PagePanel {
    Q_OBJECT
public:
    explicit ProfilesPage(QWidget *parent);
    QPlainTextEdit *Memo1; // what a profile is
};

} // namespace zmv::configurator
