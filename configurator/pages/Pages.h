#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include "configimage/PowerPage.h"
#include "configimage/ProfilePage.h"
#include "configimage/ScenarioPage.h"
#include "configimage/SchedulerPage.h"
#include "configurator/Texts.h"

#include <array>

// The page panels of the main window. Each panel owns its controls; members
// and object names are the names the pages, the language file and the tests
// use. Controls that the window never shows exist as well and stay hidden:
// they carry their values through every store and load.
namespace zmv::configurator {

// Size of a page panel as designed.
constexpr int kPageWidth = 714;
constexpr int kPageHeight = 496;

class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(const char *panelName, QWidget *parent);
    QLabel *Title = nullptr; // the label that shows the page's node text, or null

    // The page stack asks every page, shown or not, for its height at a
    // width; a hidden page must not make the shown one scroll.
    int heightForWidth(int width) const override;
};

template <int N>
using Checks = std::array<QCheckBox *, N>;
template <int N>
using Combos = std::array<QComboBox *, N>;

// Page 0: the controller's live status (Panel10).
class StatusPage : public PagePanel {
    Q_OBJECT
public:
    explicit StatusPage(QWidget *parent);

    QGroupBox *GroupBox15; // device identification
    QLabel *iDeviceNameLabel, *iModificationLabel, *iHardVerLabel, *iSoftVerLabel, *iDateLabel,
        *iLabelCountryCode, *iLabelDevSN, *iLabelDevSNLocked, *iGSMIMEILabel, *iBLLabel;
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

// Pages 2-9: one connection (Panel5).
class ConnectionPage : public PagePanel {
    Q_OBJECT
public:
    explicit ConnectionPage(QWidget *parent);

    QLineEdit *MaskEditPhone;
    QLabel *Label85;
    QComboBox *ComboBoxTransportPriority, *ComboBoxGroupNum, *ComboBoxConnectionType;
    QGroupBox *GroupBoxConSharD, *GroupBoxConDial; // voice notification, its events
    QCheckBox *CheckBoxCallEn, *CheckBoxNotACK;
    QComboBox *ComboBoxDialTranspWaitTime, *ComboBoxIncomungCallAction, *ComboBoxOnLineTime;
    QGroupBox *GroupBoxInCallToOutsAction;
    QComboBox *ComboBoxICToOUOutN, *ComboBoxICToOUScnN;
    Checks<16> CheckBoxMaskDInput;   // 1..16
    Checks<4> CheckBoxMaskDArm;      // CheckBoxMaskDArm, CheckBoxMaskDArm2..4
    Checks<4> CheckBoxMaskDDisarm;
    QCheckBox *CheckBoxMaskCRestrictedArm, *CheckBoxMaskDPower, *CheckBoxMaskDTest, *CheckBoxMaskDGPS;
    QGroupBox *GroupBoxConSharS, *GroupBoxConSMS; // SMS notification, its events
    QCheckBox *CheckBoxSMSEn, *CheckBoxDebugMode, *CheckBoxJointUse;
    QComboBox *ComboBoxSMSTranspWaitTime, *ComboBoxLang, *ComboBoxUserId;
    Checks<16> CheckBoxMaskSInput;
    Checks<4> CheckBoxMaskSArm;
    Checks<4> CheckBoxMaskSDisarm;
    QCheckBox *CheckBoxMaskSRestrictedArm, *CheckBoxMaskSPower, *CheckBoxMaskSTest, *CheckBoxMaskSGPS,
        *CheckBoxMaskSProfile;
    QCheckBox *CheckBoxThroughChannelEn;

    // The incoming-call list shows its item text as its hint.
    void ComboBoxIncomungCallActionChange();
};

// Page 10: clock, information message and task scheduler (Panel2).
class ClockPage : public PagePanel {
    Q_OBJECT
public:
    explicit ClockPage(QWidget *parent);

    QGroupBox *GroupBox8; // current time and date
    QComboBox *ComboBoxTimeZone;
    QCheckBox *CheckBoxDSTEnable;
    QLineEdit *MaskEditContrCurTime, *MaskEditPCCurTime;
    QPushButton *ButtonSetClock; // Button2: the controller's clock to the edited time
    QPushButton *Button3;        // the controller's clock to the computer's
    QGroupBox *GroupBoxInfoMsgContent;
    Checks<16> CheckBoxInfoIn; // 1..16
    Checks<7> CheckBoxInfoR;   // 1..7
    QGroupBox *GroupBox3;
    QTableWidget *StringGrid3;

    // The grid's header, row numbers and the controls of each task row: check
    // boxes, the action list (`actionNames`) and the hidden parameter list.
    void BuildSchedulerGrid(const QStringList &actionNames);

    // The cell controls of task row r (1..8).
    QCheckBox *CellCheck(int column, int row) const;
    QComboBox *CellCombo(int column, int row) const;

    // The mask of a cell's in-place editor: the time in column 2, none else.
    QString StringGrid3GetEditMask(int column, int row) const;
    // Only the time can be typed: editing is on while column 2 is selected.
    void StringGrid3SelectCell(int column, int row);
    // The action-group rule of a task row (1..8): the user chose an action.
    void ComboBoxActionGrChange(int row);
    // The list that column 13 of a task row holds.
    config::SchedulerParamList ParameterList(int row) const;
    void SetParameterList(int row, config::SchedulerParamList list);

    static constexpr int kRows = 9;
    static constexpr int kColumns = 14;
    static constexpr int kTimeColumn = 2;
};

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

// Pages 12-15: one perimeter and the key table (PanelPerimeters).
class PerimeterPage : public PagePanel {
    Q_OBJECT
public:
    explicit PerimeterPage(QWidget *parent);

    QComboBox *ComboBoxPerimetrName;
    QSpinBox *UpDownPerimDelayARM;
    QLineEdit *EditPerimDelayARM;
    QGroupBox *GroupBox46;
    QRadioButton *RadioButtonPerimPulsAD, *RadioButtonPerimPulsARM, *RadioButtonPerimTouchAD;
    QGroupBox *GroupBox49, *GroupBox47, *GroupBox48;
    Combos<7> ComboBoxPArmToRele, ComboBoxPDisarmToRele, ComboBoxPCDtoRele;
    QComboBox *ComboBoxPArmToProfile, *ComboBoxPDisarmToProfile, *ComboBoxPCDtoProfile;
    QLabel *LabelRedirectToOut;
    QCheckBox *CheckBoxRedirectToOut;
    QGroupBox *GroupBoxLinkedInsToPers;
    Checks<16> CheckBoxInputLinkType; // CheckBoxInput1LinkType..16, Tag = index
    QTableWidget *StringGridPerimTouch;
    QLabel *LabelPerimetersActionDiscription;

    // Key rows 1..32 are table rows 0..31; the header row is the table's
    // header. Check boxes of columns 3 and 4.
    static constexpr int kKeyRows = 32;
    QCheckBox *KeyCheck(int column, int keyRow) const;
    // Shows the check boxes of the rows in view and hides the others.
    void PlaceKeyCheckBoxes();
    // Moves key row `from` to `to` (1..32) with its texts and both boxes; the
    // rows between move up or down by one, and the rows are numbered again.
    void StringGridPerimTouchRowMoved(int from, int to);
    // The delay edit as typed: read as a number, clamped to 0-240 and
    // written back.
    void EditPerimDelayARMChange();
    // A key touched at the reader: added to the first free row, or the
    // label tells that it is listed already or that the table is full.
    void AddTouchKey(const QString &key, const FormTexts &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildKeyTable();

    int dragFrom_ = -1; // key row whose number is being dragged, -1 when none
};

// Page 16: general input settings (Panel7).
class InputsPage : public PagePanel {
    Q_OBJECT
public:
    explicit InputsPage(QWidget *parent);

    QComboBox *ComboBoxPortPwrSensAllOn, *ComboBoxLoopPwrResetTime, *ComboBoxNoScaningTimeAftArm,
        *ComboBoxNoScaningTimeAftReset;
    QLabel *ImageZMV640InsKD207;
};

// Pages 17-32: one input (Panel6).
class InputPage : public PagePanel {
    Q_OBJECT
public:
    explicit InputPage(QWidget *parent);

    QComboBox *ComboBoxSensName, *ComboBoxSensActSt, *ComboBoxSensPassSt;
    QComboBox *ComboBoxSensType, *ComboBoxAverageTime, *ComboBoxSensActLevel, *ComboBoxDelayTime,
        *ComboBoxReleToAlarm, *ComboBoxSensorPwrSource, *ComboBoxAlarmTry, *ComboBoxActiveTriggerNum,
        *ComboBoxAlarmDelayTime, *ComboBoxListenNum;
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

// Page 33: the outputs overview (Panel8).
class OutputsPage : public PagePanel {
    Q_OBJECT
public:
    explicit OutputsPage(QWidget *parent);
    QLabel *ImageZMV640OutsKD207;
};

// Pages 34-40: one relay or output (Panel9).
class OutputPage : public PagePanel {
    Q_OBJECT
public:
    explicit OutputPage(QWidget *parent);

    QComboBox *ComboBoxReleName, *ComboBoxReleNameAct, *ComboBoxReleNameDeact, *ComboBoxCommType;
    QCheckBox *CheckBoxReleEn, *CheckBoxReleInversion, *CheckBoxRemoteControlEn;
    QGroupBox *GroupBoxRsOutsStimulus;
    QPlainTextEdit *MemoRsOutsStimulus;
};

// Page 41: the control scenarios (Panel12). The grid's row 0 and column 0
// stay fixed while the steps scroll: the header row above the columns shows
// the pulse diagram of the selected row, the header column the row labels.
class ScenarioPage : public PagePanel {
    Q_OBJECT
public:
    explicit ScenarioPage(QWidget *parent);

    QTableWidget *StringGrid2;
    QPlainTextEdit *Memo2; // the help text below the grid

    // On entering the page: the grid's size, title and first cell; the texts
    // the rules compare with.
    void PrepareGrid(const FormTexts &texts);
    // The rules of the grid.
    bool StringGrid2CellEditable(int row, int column) const;
    void StringGrid2SetEditText(int row);
    void StringGrid2DblClick();
    void StringGrid2TopLeftChanged();
    // Redraws the pulse diagram of the selected row.
    void StringGrid2DrawDiagram();
    // The first visible non-fixed column.
    int LeftCol() const;
    config::ScenarioRow Row(int row) const;
    const config::ScenarioTexts &GridTexts() const { return texts_; }

private:
    void setRow(int row, const config::ScenarioRow &cells);
    void showRowLabel(QTableWidgetItem *item);

    config::ScenarioTexts texts_;
    QLabel *corner_ = nullptr; // the fixed top-left cell
};

// Page 42: the profiles overview (PanelProfileMain).
class ProfilesPage : public PagePanel {
    Q_OBJECT
public:
    explicit ProfilesPage(QWidget *parent);
    QPlainTextEdit *Memo1; // what a profile is
};

// Pages 43-50: one profile (PanelProfile).
class ProfilePage : public PagePanel {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent);

    QComboBox *ComboBoxProfileName;
    QGroupBox *GroupBox26;
    Combos<7> ComboBoxProfileToR; // 1..7
    QGroupBox *ProfInputsGroupBox;

    // The 16 rows of input barriers (input i + 1 in row i), made by the
    // window's constructor.
    static constexpr int kInputRows = 16;
    std::array<QCheckBox *, kInputRows> ProfileInputUsed{};
    std::array<QSlider *, kInputRows> ProfileInputHiBar{}, ProfileInputLoBar{};
    std::array<QLabel *, kInputRows> ProfileInputHiLabel{}, ProfileInputLoLabel{};
    // `image` is where the rows read each input's sensor type and scale.
    void CreateProfileInputRows(const config::ZMVConfigImage *image);
    void LayoutProfileInputRow(int i);
    // The bars of a row keep lower <= upper; the labels follow.
    void ProfileInputHiChange(int i);
    void ProfileInputLoChange(int i);
    // The borders of row i in the unit of the input's stored sensor type.
    void ShowProfileInputRow(int i);
    void ShowProfileInputRows();

private:
    void applyRowRule(int i, void (*rule)(config::ProfilePageValues &, int));

    const config::ZMVConfigImage *image_ = nullptr;
};

// Page 51: system parameters (Panel11).
class SysParPage : public PagePanel {
    Q_OBJECT
public:
    explicit SysParPage(QWidget *parent);

    QLineEdit *EditCALVAL;
    QComboBox *ComboBoxCALDIR, *ComboBoxBatteryType;
    QCheckBox *CheckBoxFWUpdateEnable, *CheckBoxCRCCheckDisable;
    QPushButton *BitBtnReadSysPar, *BitBtnProgSysPar;
    QProgressBar *ProgressBarSysPar;
    QLabel *LabelSysParMsg;
    QFrame *Panel13;     // the cover with its notices
    QPushButton *Button1; // "Разрешить редактирование"

    void Button1Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// A panel that no page shows; it stays hidden for the whole run.
class HiddenPanel : public PagePanel {
    Q_OBJECT
public:
    HiddenPanel(const char *panelName, const QString &title, QWidget *parent);
};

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
