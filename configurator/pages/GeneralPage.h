#pragma once

#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zmv::configurator {

// Page 1: general connection parameters (Panel1).
class GeneralPage : public PagePanel {
    Q_OBJECT
public:
    explicit GeneralPage(QWidget *parent);

    QComboBox *ComboBoxCall2CallPauseX10S;
    QCheckBox *CheckBoxACK, *CheckBoxControlOnlyList, *CheckBoxDTMFControlOnlyList;
    QComboBox *ComboBoxDialPriority, *ComboBoxOutdatedMsgTime, *ComboBoxDATAProtocol;
    QLabel *LabelModBusAddress;
    QLineEdit *EditModBusAddress;
    QCheckBox *CheckBoxSysPassword;
    QLabel *Label84, *LabelSharedParWarningMsg;
    QLineEdit *MaskEditSysPassword, *MaskEditPIN, *MaskEditDTMFPass, *MaskEditPassword, *MaskEditSMSCA;
    QGroupBox *GroupBox13, *GroupBox16; // balance control, the operators' presets
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QLineEdit *MaskEditBalansReqCMD, *MaskEditBalansIdWord, *EditBalansMinVal, *EditReqPeriodH;
    QLabel *LabelDevId;
    QLineEdit *MaskEditDevId;

    // The administrative password box: enables the password edit and shows
    // the warning while checked.
    void CheckBoxSysPasswordClick();
    // The operator presets of the balance request.
    void RadioButtonPresetClick(QLineEdit *command, const QString &commandText, const QString &keyWord);
    // Leaving the (hidden) Modbus address edit clamps it to 1..247.
    void EditModBusAddressExit();
};

} // namespace zmv::configurator
