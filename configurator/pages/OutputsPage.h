#pragma once

#include "configurator/pages/PagePanel.h"

namespace zmv::configurator {

// Page 33: the outputs overview (Panel8).
class OutputsPage : public PagePanel {
    Q_OBJECT
public:
    explicit OutputsPage(QWidget *parent);
    QLabel *ImageZMV640OutsKD207;
};

} // namespace zmv::configurator
