#pragma once

#include "configurator/pages/PagePanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

namespace zmv::configurator {

// Page 0: the controller's live status (Panel10).
class StatusPage : public PagePanel {
    Q_OBJECT
public:
    explicit StatusPage(QWidget *parent);

    QGroupBox *GroupBox15; // device identification
    QLabel *iDeviceNameLabel, *iModificationLabel, *iHardVerLabel, *iSoftVerLabel, *iDateLabel, *iLabelCountryCode,
        *iLabelDevSN, *iLabelDevSNLocked, *iGSMIMEILabel, *iBLLabel;
    QPushButton *Button21; // a mail to technical support
    QGroupBox *GroupBoxGsm;
    QLabel *Label111; // signal level
    QProgressBar *ProgressBarSignalQuality;
    QLabel *LabelGSMState, *LabelBalans;
    QGroupBox *GroupBoxPerimetersInfo;
    std::array<QLabel *, 4> PanelArmDisarmStatus; // PanelP1ArmDisarmStatus..PanelP4ArmDisarmStatus
    QComboBox *ComboBoxSelectedPerim;
    QPushButton *Button23, *Button24;
    QGroupBox *GroupBoxMaunPerimInfo;
    QPushButton *Button18, *Button19, *Button22;
    QGroupBox *GroupBoxInputIndicator;
    std::array<QFrame *, 16> PanelLed;       // PanelLed1..PanelLed16
    std::array<QLabel *, 16> InputNumbers;   // 13..16 are Label214..Label217
    std::array<QPushButton *, 16> InputSimulate; // by input: Button25.. (see the source)
    QPushButton *Button33;
    QGroupBox *GroupBoxOutIndicator;
    std::array<QFrame *, 7> PanelOut;         // PanelOut1..PanelOut7
    std::array<QLabel *, 7> OutputLabels;     // Label121..Label127
    std::array<QPushButton *, 7> OutputOn;    // Button4, 6, .. 16
    std::array<QPushButton *, 7> OutputOff;   // Button5, 7, .. 17
    QGroupBox *GroupBox28; // run a scenario on an output
    QComboBox *ComboBoxTestOut, *ComboBoxTestScen;
    QPushButton *Button20;
    QCheckBox *CheckBoxClearSaveArea;
    QProgressBar *ProgressBar1;
    QLabel *ActionName;
};

} // namespace zmv::configurator
