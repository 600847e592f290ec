/*
 * Declares the general input settings page: four timing and power drop-down lists and a hidden
 * board picture, all made by the constructor.
 */
#pragma once

#include "configurator/pages/PagePanel.h"

namespace zmv::configurator {

// Page 16: general input settings (Panel7).
class InputsPage : public PagePanel {
    Q_OBJECT
public:
    explicit InputsPage(QWidget *parent);

    QComboBox *ComboBoxPortPwrSensAllOn, *ComboBoxLoopPwrResetTime, *ComboBoxNoScaningTimeAftArm,
        *ComboBoxNoScaningTimeAftReset;
    QLabel *ImageZMV640InsKD207;
};

} // namespace zmv::configurator
