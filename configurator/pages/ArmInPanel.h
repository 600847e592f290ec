#pragma once

#include "configurator/pages/HiddenPanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace zmv::configurator {

// The arming input (PanelArmIn): an older, single-perimeter form of the
// perimeter page that no page shows and no page stores or loads; hidden for
// the whole run. The output pages take the perimeters' reaction names from
// its countdown list.
class ArmInPanel : public HiddenPanel {
    Q_OBJECT
public:
    explicit ArmInPanel(QWidget *parent);

    QGroupBox *GroupBox11; // input mode
    QComboBox *ComboBoxArmInMode;
    QSpinBox *UpDownDelayARM;
    QLineEdit *EditDelayARM;
    QGroupBox *GroupBoxProtectModeLink;
    Checks<16> CheckBoxRestrArmMode; // 1..16
    QGroupBox *GroupBox4, *GroupBox5, *GroupBox7, *GroupBox43; // countdown, arm, watch, protect
    Combos<7> ComboBoxCDtoRele, ComboBoxArmToRele, ComboBoxDisarmToRele, ComboBoxRAtoRele;
    QComboBox *ComboBoxCDtoProfile, *ComboBoxArmToProfile, *ComboBoxDisarmToProfile;
    QTableWidget *StringGrid1; // the key table
    QLabel *LabelTouchActionDiscription;
};

} // namespace zmv::configurator
