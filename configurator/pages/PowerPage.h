#pragma once

#include "configimage/PowerPage.h"
#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QSlider>

namespace zmv::configurator {

// Page 11: power, temperature, indication and tamper (Panel3).
class PowerPage : public PagePanel {
    Q_OBJECT
public:
    explicit PowerPage(QWidget *parent);

    QGroupBox *GroupBox9, *GroupBox21; // mains power, its current value
    QComboBox *ComboBoxPowerSignAverTime, *ComboBoxRecoveryTime;
    QCheckBox *CheckBoxExtPowerFault, *CheckBoxExtPowerRec, *CheckBoxAsFaultSendGPSPos;
    QComboBox *ComboBoxFltBrdArriveOut, *ComboBoxFltBrdArriveScn, *ComboBoxFltBrdRecoveryOut,
        *ComboBoxFltBrdRecoveryScn;
    QLabel *LabelMainPower;
    QProgressBar *ProgressBarMainPower;
    QGroupBox *GroupBox1; // battery
    QSlider *TrackBarDischargeWarn, *TrackBarDischargeAlarm;
    QLabel *Label4, *Label14; // the two borders in per cent
    QCheckBox *CheckBoxBatteryDischargeWarnEventEn, *CheckBoxBatteryDischargeAlarmEventEn,
        *CheckBoxAsDischargeSendGPSPos;
    QComboBox *ComboBoxDischWarnBrdArrOut, *ComboBoxDischWarnBrdArrScn, *ComboBoxDischAlarmBrdArrOut,
        *ComboBoxDischAlarmBrdArrScn;
    QLabel *Label17, *LabelBatMsg;
    QProgressBar *ProgressBarBatCharge;
    QGroupBox *GroupBox23; // indication
    QComboBox *ComboBoxIndFunction;
    QCheckBox *CheckBoxAlarmBlinking, *CheckBoxDisableLedsAtCoverClose, *CheckBoxShowActiveInsToArmOut;
    QGroupBox *GroupBox29; // board temperature
    QCheckBox *CheckBoxTemperatureEvent;
    QSlider *TrackBarTemperatLowBorder, *TrackBarTemperatHiBorder;
    QLabel *LabelLowBorder, *LabelHiBorder;
    QComboBox *ComboBoxLoBorderLevel, *ComboBoxLoBorderOut, *ComboBoxLoBorderScn;
    QComboBox *ComboBoxHiBorderLevel, *ComboBoxHiBorderOut, *ComboBoxHiBorderScn;
    QLabel *LabelTemperature, *LabelTempCurVal;
    QProgressBar *ProgressBarModemTemperature;
    QGroupBox *GroupBox42; // housing tamper sensor
    QCheckBox *CheckBoxTamperEnable, *CheckBoxTamperInversion;
    QComboBox *ComboBoxTamperActOutN, *ComboBoxTamperActScnN;

    // The ordering rules of the borders and levels. A bar's rule follows the
    // moves it makes the other bar do through to their end, so the change
    // events of those moves run no rule again.
    void TrackBarDischargeWarnChange();
    void TrackBarDischargeAlarmChange();
    void TrackBarTemperatHiBorderChange();
    void TrackBarTemperatLowBorderChange();
    // Only the user's choices run these.
    void ComboBoxHiBorderLevelChange();
    void ComboBoxLoBorderLevelChange();

private:
    // The bars' positions and the levels' items as page values.
    config::PowerPageValues borders() const;
    // Runs one ordering rule on the shown values and shows its outcome.
    void applyRule(void (*rule)(config::PowerPageValues &));
    void showBorderLabels();

    bool applyingRule_ = false;
};

} // namespace zmv::configurator
