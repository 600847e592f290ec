#pragma once

#include "configurator/pages/PagePanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace zmv::configurator {

// Pages 17-32: one input (Panel6).
class InputPage : public PagePanel {
    Q_OBJECT
public:
    explicit InputPage(QWidget *parent);

    QComboBox *ComboBoxSensName, *ComboBoxSensActSt, *ComboBoxSensPassSt;
    QComboBox *ComboBoxSensType, *ComboBoxAverageTime, *ComboBoxSensActLevel, *ComboBoxDelayTime, *ComboBoxReleToAlarm,
        *ComboBoxSensorPwrSource, *ComboBoxAlarmTry, *ComboBoxActiveTriggerNum, *ComboBoxAlarmDelayTime,
        *ComboBoxListenNum;
    QCheckBox *CheckBox24HZone, *CheckBoxNotArmingAsActive, *CheckBoxActiveToGPS;
    QSpinBox *UpDownRecoveryTime;
    QLineEdit *EditRecoveryTime;
    QGroupBox *GroupBox2, *GroupBoxFiltr, *GroupBox14; // active level, false alarm filter, alarm actions
    QGroupBox *GroupBox10; // alarm zone borders
    QSlider *TrackBarHiBarrier, *TrackBarLoBarrier;
    QLabel *LabelHiBarrier, *LabelLoBarrier, *LabelCurrentVal;
    QProgressBar *ProgressBarCurrentVal;
    QPushButton *ButtonVoltPerc;
    QFrame *PanelAnalogue;
    QLineEdit *MaskEditMinVal, *MaskEditMaxVal;
    QGroupBox *GroupBoxInActActions, *GroupBoxInPasActions;
    Combos<7> ComboBoxActRele, ComboBoxPassRele; // 1..7
    QComboBox *ComboBoxActArmDisMode, *ComboBoxPassArmDisMode;
    QLabel *LabelActArmDisMode, *LabelPassArmDisMode;

    // Rules while the page is open. The barrier bars keep lower <= upper:
    // pulling one past the other drags the other along.
    void TrackBarHiBarrierChange();
    void TrackBarLoBarrierChange();
    // The recovery time as typed: read as a number, clamped to 0-63 and
    // written back.
    void EditRecoveryTimeChange();
    // The user chose a sensor type: the TPX-42 brings its own scale.
    void ComboBoxSensTypeChange();
    // Switches volts and per cent, or calibrates an analog scale.
    void ButtonVoltPercClick();
    // The barrier and current-value labels in the unit of the sensor type.
    void UpdateSensorValueLabels();
    // The alarm colour of the current value by the active level; colouring
    // starts with the first valid reading of the run.
    void UpdateSensorStateColor(bool validReading);

private:
    static QLabel *valueLabelOf(QWidget *parent, const char *name);
    void calibrate();

    // Shared by all sixteen input pages for the whole run.
    bool sensorColoringStarted_ = false;
    bool sensorColorRed_ = false; // the last colour: red, else button face
};

} // namespace zmv::configurator
