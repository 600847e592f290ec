/*
 * Moves values between the configuration pages' widgets and the configuration image, and loads and
 * saves the configuration and program-settings files. Store copies a page's widgets into values_
 * through the page table's bind function with a Store binder, and config::StorePage then writes
 * values_ into the image. Load first fills values_ from the widgets, lets config::LoadPage
 * overwrite them from the image, and writes them back with a Load binder. Each bind function lists
 * a panel's widget/field pairs once, and the binder's way picks the direction. The file part keeps
 * a "default.cnt" that failed to load by setting it aside before it is overwritten.
 */
#include "configurator/PageBindings.h"

#include "configimage/ConfigFile.h"
#include "configimage/Configuration.h"
#include "configimage/ProgramSettings.h"
#include "configurator/Main.h"
#include "configurator/PageTable.h"
#include "configurator/pages/Pages.h"
#include "platform/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidgetItem>

namespace zmv::configurator {

namespace {

// A relative name, so QFileInfo resolves it against the current directory.
const QString kConfigurationInForce = QStringLiteral("default.cnt");

// Binds each widget of an array to the value at the same index; N is deduced from both arrays, so
// their sizes must match.
template <class T, std::size_t N, class W>
void indexes(Binder &b, const std::array<W *, N> &boxes, std::array<T, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        b.Index(boxes[i], values[i]);
}

// Binds each check box of an array to the two-state value at the same index.
template <std::size_t N>
void checks(Binder &b, const std::array<QCheckBox *, N> &boxes, std::array<bool, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        b.Checked(boxes[i], values[i]);
}

// Binds each check box of an array to the three-state value at the same index.
template <std::size_t N>
void triStates(Binder &b, const std::array<QCheckBox *, N> &boxes, std::array<Qt::CheckState, N> &values)
{
    for (std::size_t i = 0; i < N; ++i)
        b.Tri(boxes[i], values[i]);
}

} // namespace

// Holds only a reference, so the window must outlive the bindings.
PageBindings::PageBindings(TForm1 &form) : form_(form) {}

// The scenario texts are copied from the window's texts on every call, so a store or load uses
// whatever form_.Texts holds at that moment.
config::PageTexts PageBindings::Texts() const
{
    config::PageTexts texts;
    texts.Scenario.RowPrefix = form_.Texts.ScenarioRowPrefix;
    texts.Scenario.Cycle = form_.Texts.CycleText;
    texts.Scenario.High = form_.Texts.HighText;
    texts.Scenario.Low = form_.Texts.LowText;
    return texts;
}

// Store and load -------------------------------------------------------------------

void PageBindings::Store(int page)
{
    // Pages without store and load are skipped; neither values_ nor the image changes.
    if (!config::PageHasStoreAndLoad(page))
        return;
    // Copies the widgets into values_ so that StorePage sees what the page shows.
    Bind(page, Way::Store);
    if (page == config::page::General) {
        // An unchecked box empties the password before its click rule runs.
        GeneralPage *g = form_.Panel1;
        if (!g->CheckBoxSysPassword->isChecked())
            g->MaskEditSysPassword->clear();
        g->CheckBoxSysPasswordClick();
    }
    // Writes values_ into the image.
    config::StorePage(page, form_.ZMVConfigImage, values_, Texts());
    if (page == config::page::General || page == config::page::SystemParams) {
        // The store trims the number texts and writes them back.
        Binder back(Way::Load);
        if (page == config::page::General) {
            GeneralPage *g = form_.Panel1;
            back.Text(g->MaskEditSysPassword, values_.General.MaskEditSysPassword);
            back.Text(g->EditModBusAddress, values_.General.EditModBusAddress);
            back.Text(g->EditBalansMinVal, values_.General.EditBalansMinVal);
            back.Text(g->EditReqPeriodH, values_.General.EditReqPeriodH);
        } else {
            back.Text(form_.Panel11->EditCALVAL, values_.SystemParams.EditCALVAL);
        }
    }
}

void PageBindings::Load(int page)
{
    if (!config::PageHasStoreAndLoad(page))
        return;
    // The values start from what the controls show, so that whatever a load
    // leaves alone (radio buttons for an unknown mode, the password box, the
    // parameter lists of the scheduler) stays as it is.
    Bind(page, Way::Store);
    config::PageTexts texts = Texts();
    config::OutputSourceTexts sources;
    // Output pages need the texts of every tree node and the reaction names, both passed by
    // pointer through texts.OutputSources. sources lives in this scope, so it outlasts the
    // LoadPage call below.
    if (config::IsPageOf(page, config::PageKind::Output)) {
        for (int p = 0; p < kTreePageCount; ++p)
            sources.NodeTexts << form_.Node(p)->text(0);
        // The reaction names are taken from the item list of the input page's first action combo
        // box.
        QComboBox *reactions = form_.Panel6->ComboBoxActRele[0];
        for (int i = 0; i < reactions->count(); ++i)
            sources.ReactionNames << reactions->itemText(i);
        texts.OutputSources = &sources;
        // Captions of the relay pages and of the output pages.
        const int kind = page < config::page::FirstPlainOutput ? 0 : 1;
        form_.Panel9->CheckBoxReleEn->setText(form_.Texts.ReleEnabledCaptions.value(kind));
        form_.Panel9->GroupBoxRsOutsStimulus->setTitle(form_.Texts.StimulusCaptions.value(kind));
    }
    // Fills values_ from the image, on top of the values read from the widgets above.
    config::LoadPage(page, form_.ZMVConfigImage, values_, texts);
    // The password box's click rule runs here, before Bind writes the loaded values into the
    // widgets.
    if (page == config::page::General)
        form_.Panel1->CheckBoxSysPasswordClick();
    // Writes values_ into the widgets.
    Bind(page, Way::Load);
    // Runs the incoming-call action handler on every connection page, so the page reacts to the
    // loaded action as it would to a user's change.
    if (config::IsPageOf(page, config::PageKind::Connection))
        form_.Panel5->ComboBoxIncomungCallActionChange();
}

void PageBindings::Bind(int page, Way way)
{
    // A missing row, or a row without a bind function, leaves values_ and the widgets untouched.
    const PageTable::Row *row = PageTable::Of(page);
    if (!row || !row->bind)
        return;
    // The binder's way decides, for each call, whether a widget is copied into its value or the
    // value into the widget.
    Binder b(way);
    row->bind(*this, b);
}

// One list per panel -----------------------------------------------------------------

void PageBindings::bindGeneral(Binder &b, config::GeneralPageValues &v)
{
    // Each field listed here moves both ways, and four of these text boxes are also reread after a
    // store in Store.
    GeneralPage *g = form_.Panel1;
    b.Index(g->ComboBoxCall2CallPauseX10S, v.ComboBoxCall2CallPauseX10S);
    b.Checked(g->CheckBoxACK, v.CheckBoxACK);
    b.Checked(g->CheckBoxControlOnlyList, v.CheckBoxControlOnlyList);
    b.Checked(g->CheckBoxDTMFControlOnlyList, v.CheckBoxDTMFControlOnlyList);
    b.Index(g->ComboBoxDialPriority, v.ComboBoxDialPriority);
    b.Index(g->ComboBoxOutdatedMsgTime, v.ComboBoxOutdatedMsgTime);
    b.Index(g->ComboBoxDATAProtocol, v.ComboBoxDATAProtocol);
    b.Text(g->EditModBusAddress, v.EditModBusAddress);
    b.Checked(g->CheckBoxSysPassword, v.CheckBoxSysPassword);
    b.Text(g->MaskEditSysPassword, v.MaskEditSysPassword);
    b.Text(g->MaskEditPIN, v.MaskEditPIN);
    b.Text(g->MaskEditDTMFPass, v.MaskEditDTMFPass);
    b.Text(g->MaskEditPassword, v.MaskEditPassword);
    b.Text(g->MaskEditSMSCA, v.MaskEditSMSCA);
    b.Text(g->MaskEditBalansReqCMD, v.MaskEditBalansReqCMD);
    b.Text(g->MaskEditBalansIdWord, v.MaskEditBalansIdWord);
    b.Text(g->EditBalansMinVal, v.EditBalansMinVal);
    b.Text(g->EditReqPeriodH, v.EditReqPeriodH);
}

void PageBindings::bindConnection(Binder &b, config::ConnectionPageValues &v)
{
    ConnectionPage *c = form_.Panel5;
    b.Text(c->MaskEditPhone, v.MaskEditPhone);
    b.Index(c->ComboBoxTransportPriority, v.ComboBoxTransportPriority);
    b.Index(c->ComboBoxGroupNum, v.ComboBoxGroupNum);
    b.Index(c->ComboBoxDialTranspWaitTime, v.ComboBoxDialTranspWaitTime);
    b.Index(c->ComboBoxIncomungCallAction, v.ComboBoxIncomungCallAction);
    b.Index(c->ComboBoxICToOUOutN, v.ComboBoxICToOUOutN);
    b.Index(c->ComboBoxICToOUScnN, v.ComboBoxICToOUScnN);
    b.Checked(c->CheckBoxNotACK, v.CheckBoxNotACK);
    b.Checked(c->CheckBoxCallEn, v.CheckBoxCallEn);
    b.Index(c->ComboBoxOnLineTime, v.ComboBoxOnLineTime);
    b.Index(c->ComboBoxConnectionType, v.ComboBoxConnectionType);
    // The input masks are three-state; the arm and disarm masks below are two-state.
    triStates(b, c->CheckBoxMaskDInput, v.CheckBoxMaskDInput);
    checks(b, c->CheckBoxMaskDArm, v.CheckBoxMaskDArm);
    checks(b, c->CheckBoxMaskDDisarm, v.CheckBoxMaskDDisarm);
    b.Checked(c->CheckBoxMaskCRestrictedArm, v.CheckBoxMaskCRestrictedArm);
    b.Checked(c->CheckBoxMaskDPower, v.CheckBoxMaskDPower);
    b.Checked(c->CheckBoxMaskDTest, v.CheckBoxMaskDTest);
    b.Checked(c->CheckBoxMaskDGPS, v.CheckBoxMaskDGPS);
    b.Index(c->ComboBoxSMSTranspWaitTime, v.ComboBoxSMSTranspWaitTime);
    b.Index(c->ComboBoxLang, v.ComboBoxLang);
    b.Index(c->ComboBoxUserId, v.ComboBoxUserId);
    b.Checked(c->CheckBoxDebugMode, v.CheckBoxDebugMode);
    b.Checked(c->CheckBoxSMSEn, v.CheckBoxSMSEn);
    b.Checked(c->CheckBoxJointUse, v.CheckBoxJointUse);
    triStates(b, c->CheckBoxMaskSInput, v.CheckBoxMaskSInput);
    checks(b, c->CheckBoxMaskSArm, v.CheckBoxMaskSArm);
    checks(b, c->CheckBoxMaskSDisarm, v.CheckBoxMaskSDisarm);
    b.Checked(c->CheckBoxMaskSRestrictedArm, v.CheckBoxMaskSRestrictedArm);
    b.Checked(c->CheckBoxMaskSPower, v.CheckBoxMaskSPower);
    b.Checked(c->CheckBoxMaskSTest, v.CheckBoxMaskSTest);
    b.Checked(c->CheckBoxMaskSGPS, v.CheckBoxMaskSGPS);
    b.Checked(c->CheckBoxMaskSProfile, v.CheckBoxMaskSProfile);
}

void PageBindings::bindScheduler(Binder &b, config::SchedulerPageValues &v)
{
    ClockPage *c = form_.Panel2;
    b.Index(c->ComboBoxTimeZone, v.ComboBoxTimeZone);
    b.Checked(c->CheckBoxDSTEnable, v.CheckBoxDSTEnable);
    checks(b, c->CheckBoxInfoIn, v.CheckBoxInfoIn);
    checks(b, c->CheckBoxInfoR, v.CheckBoxInfoR);
    // Value row j goes to grid row j + 1; for example, j = 0 fills grid row 1.
    for (int j = 0; j < config::kSchedulerRowCount; ++j)
        BindSchedulerRow(b, j + 1, v.StringGrid3[j]);
}

void PageBindings::BindSchedulerRow(Binder &b, int r, config::SchedulerGridRow &row)
{
    ClockPage *c = form_.Panel2;
    // Column 1 is the enable box, column 2 the time, columns 3 to 9 the seven days (d = 6 gives
    // column 9), then column 10 is test, 11 is info, 12 is the action and 13 is the parameter.
    b.Checked(c->CellCheck(1, r), row.Enabled);
    b.Cell(c->StringGrid3, r, 2, row.Time);
    for (int d = 0; d < 7; ++d)
        b.Checked(c->CellCheck(3 + d, r), row.Days[d]);
    b.Checked(c->CellCheck(10, r), row.TestMsg);
    b.Checked(c->CellCheck(11, r), row.InfoMsg);
    b.Index(c->CellCombo(12, r), row.Action);
    // Column 13: its list, whether it is shown, its selection.
    QComboBox *param = c->CellCombo(13, r);
    if (b.Storing()) {
        row.ParamList = c->ParameterList(r);
        row.ParamVisible = !param->isHidden();
    } else {
        c->SetParameterList(r, row.ParamList);
        param->setVisible(row.ParamVisible);
    }
    b.Index(param, row.Param);
}

void PageBindings::bindPower(Binder &b, config::PowerPageValues &v)
{
    PowerPage *p = form_.Panel3;
    b.Index(p->ComboBoxPowerSignAverTime, v.ComboBoxPowerSignAverTime);
    b.Checked(p->CheckBoxExtPowerFault, v.CheckBoxExtPowerFault);
    b.Index(p->ComboBoxRecoveryTime, v.ComboBoxRecoveryTime);
    b.Checked(p->CheckBoxExtPowerRec, v.CheckBoxExtPowerRec);
    b.Checked(p->CheckBoxAsFaultSendGPSPos, v.CheckBoxAsFaultSendGPSPos);
    b.Index(p->ComboBoxFltBrdArriveOut, v.ComboBoxFltBrdArriveOut);
    b.Index(p->ComboBoxFltBrdArriveScn, v.ComboBoxFltBrdArriveScn);
    b.Index(p->ComboBoxFltBrdRecoveryOut, v.ComboBoxFltBrdRecoveryOut);
    b.Index(p->ComboBoxFltBrdRecoveryScn, v.ComboBoxFltBrdRecoveryScn);
    // Track bars are bound by their position.
    b.Position(p->TrackBarDischargeAlarm, v.TrackBarDischargeAlarm);
    b.Checked(p->CheckBoxBatteryDischargeAlarmEventEn, v.CheckBoxBatteryDischargeAlarmEventEn);
    b.Position(p->TrackBarDischargeWarn, v.TrackBarDischargeWarn);
    b.Checked(p->CheckBoxBatteryDischargeWarnEventEn, v.CheckBoxBatteryDischargeWarnEventEn);
    b.Checked(p->CheckBoxAsDischargeSendGPSPos, v.CheckBoxAsDischargeSendGPSPos);
    b.Index(p->ComboBoxDischAlarmBrdArrOut, v.ComboBoxDischAlarmBrdArrOut);
    b.Index(p->ComboBoxDischAlarmBrdArrScn, v.ComboBoxDischAlarmBrdArrScn);
    b.Index(p->ComboBoxDischWarnBrdArrOut, v.ComboBoxDischWarnBrdArrOut);
    b.Index(p->ComboBoxDischWarnBrdArrScn, v.ComboBoxDischWarnBrdArrScn);
    b.Index(p->ComboBoxIndFunction, v.ComboBoxIndFunction);
    b.Checked(p->CheckBoxAlarmBlinking, v.CheckBoxAlarmBlinking);
    b.Checked(p->CheckBoxDisableLedsAtCoverClose, v.CheckBoxDisableLedsAtCoverClose);
    b.Checked(p->CheckBoxShowActiveInsToArmOut, v.CheckBoxShowActiveInsToArmOut);
    b.Checked(p->CheckBoxTemperatureEvent, v.CheckBoxTemperatureEvent);
    b.Position(p->TrackBarTemperatLowBorder, v.TrackBarTemperatLowBorder);
    b.Position(p->TrackBarTemperatHiBorder, v.TrackBarTemperatHiBorder);
    b.Index(p->ComboBoxLoBorderLevel, v.ComboBoxLoBorderLevel);
    b.Index(p->ComboBoxLoBorderOut, v.ComboBoxLoBorderOut);
    b.Index(p->ComboBoxLoBorderScn, v.ComboBoxLoBorderScn);
    b.Index(p->ComboBoxHiBorderLevel, v.ComboBoxHiBorderLevel);
    b.Index(p->ComboBoxHiBorderOut, v.ComboBoxHiBorderOut);
    b.Index(p->ComboBoxHiBorderScn, v.ComboBoxHiBorderScn);
    b.Checked(p->CheckBoxTamperEnable, v.CheckBoxTamperEnable);
    b.Checked(p->CheckBoxTamperInversion, v.CheckBoxTamperInversion);
    b.Index(p->ComboBoxTamperActOutN, v.ComboBoxTamperActOutN);
    b.Index(p->ComboBoxTamperActScnN, v.ComboBoxTamperActScnN);
}

void PageBindings::bindPerimeter(Binder &b, config::PerimeterPageValues &v)
{
    PerimeterPage *p = form_.PanelPerimeters;
    b.Text(p->ComboBoxPerimetrName, v.ComboBoxPerimetrName);
    b.Position(p->UpDownPerimDelayARM, v.UpDownPerimDelayARM);
    // On store each radio button's checked state is read separately.
    if (b.Storing()) {
        b.Checked(p->RadioButtonPerimPulsAD, v.RadioButtonPerimPulsAD);
        b.Checked(p->RadioButtonPerimPulsARM, v.RadioButtonPerimPulsARM);
        b.Checked(p->RadioButtonPerimTouchAD, v.RadioButtonPerimTouchAD);
    } else {
        // One button of the group is checked: set the checked one last.
        for (auto [button, checked] : {std::pair{p->RadioButtonPerimPulsAD, v.RadioButtonPerimPulsAD},
                                       std::pair{p->RadioButtonPerimPulsARM, v.RadioButtonPerimPulsARM},
                                       std::pair{p->RadioButtonPerimTouchAD, v.RadioButtonPerimTouchAD}}) {
            // Buttons marked false are not unchecked here; checking the true one unchecks the
            // others. If none is true, the group keeps what it showed before the load.
            if (checked)
                button->setChecked(true);
        }
    }
    b.Checked(p->CheckBoxRedirectToOut, v.CheckBoxRedirectToOut);
    triStates(b, p->CheckBoxInputLinkType, v.CheckBoxInputLinkType);
    indexes(b, p->ComboBoxPArmToRele, v.ComboBoxPArmToRele);
    indexes(b, p->ComboBoxPDisarmToRele, v.ComboBoxPDisarmToRele);
    indexes(b, p->ComboBoxPCDtoRele, v.ComboBoxPCDtoRele);
    b.Index(p->ComboBoxPArmToProfile, v.ComboBoxPArmToProfile);
    b.Index(p->ComboBoxPDisarmToProfile, v.ComboBoxPDisarmToProfile);
    b.Index(p->ComboBoxPCDtoProfile, v.ComboBoxPCDtoProfile);
    // Grid cells use row k directly, while KeyCheck takes k + 1. For example, k = 0 binds cell (0,
    // 1) as the code and KeyCheck(3, 1) as the arm box.
    for (int k = 0; k < PerimeterPage::kKeyRows; ++k) {
        config::PerimeterKeyRow &row = v.StringGridPerimTouch[k];
        b.Cell(p->StringGridPerimTouch, k, 1, row.Code);
        b.Cell(p->StringGridPerimTouch, k, 2, row.UserName);
        b.Checked(p->KeyCheck(3, k + 1), row.Arm);
        b.Checked(p->KeyCheck(4, k + 1), row.Disarm);
        b.Cell(p->StringGridPerimTouch, k, 5, row.Profile);
    }
}

void PageBindings::bindInputsGeneral(Binder &b, config::InputsGeneralPageValues &v)
{
    InputsPage *p = form_.Panel7;
    b.Index(p->ComboBoxPortPwrSensAllOn, v.ComboBoxPortPwrSensAllOn);
    b.Index(p->ComboBoxLoopPwrResetTime, v.ComboBoxLoopPwrResetTime);
    b.Index(p->ComboBoxNoScaningTimeAftArm, v.ComboBoxNoScaningTimeAftArm);
    b.Index(p->ComboBoxNoScaningTimeAftReset, v.ComboBoxNoScaningTimeAftReset);
}

void PageBindings::bindInput(Binder &b, config::InputPageValues &v)
{
    InputPage *p = form_.Panel6;
    b.Text(p->ComboBoxSensName, v.ComboBoxSensName);
    b.Text(p->ComboBoxSensActSt, v.ComboBoxSensActSt);
    b.Text(p->ComboBoxSensPassSt, v.ComboBoxSensPassSt);
    b.Index(p->ComboBoxAverageTime, v.ComboBoxAverageTime);
    b.Index(p->ComboBoxSensActLevel, v.ComboBoxSensActLevel);
    b.Checked(p->CheckBox24HZone, v.CheckBox24HZone);
    b.Position(p->UpDownRecoveryTime, v.UpDownRecoveryTime);
    b.Index(p->ComboBoxDelayTime, v.ComboBoxDelayTime);
    b.Index(p->ComboBoxReleToAlarm, v.ComboBoxReleToAlarm);
    b.Index(p->ComboBoxSensType, v.ComboBoxSensType);
    // The upper barrier first, as the page sets them.
    b.Position(p->TrackBarHiBarrier, v.TrackBarHiBarrier);
    b.Position(p->TrackBarLoBarrier, v.TrackBarLoBarrier);
    b.Index(p->ComboBoxActiveTriggerNum, v.ComboBoxActiveTriggerNum);
    b.Checked(p->CheckBoxNotArmingAsActive, v.CheckBoxNotArmingAsActive);
    b.Index(p->ComboBoxListenNum, v.ComboBoxListenNum);
    b.Index(p->ComboBoxSensorPwrSource, v.ComboBoxSensorPwrSource);
    b.Index(p->ComboBoxAlarmTry, v.ComboBoxAlarmTry);
    b.Index(p->ComboBoxActArmDisMode, v.ComboBoxActArmDisMode);
    b.Index(p->ComboBoxPassArmDisMode, v.ComboBoxPassArmDisMode);
    b.Index(p->ComboBoxAlarmDelayTime, v.ComboBoxAlarmDelayTime);
    b.Checked(p->CheckBoxActiveToGPS, v.CheckBoxActiveToGPS);
    b.Text(p->MaskEditMinVal, v.MaskEditMinVal);
    b.Text(p->MaskEditMaxVal, v.MaskEditMaxVal);
    // Both arrays of reaction combo boxes are bound index by index.
    indexes(b, p->ComboBoxActRele, v.ComboBoxActRele);
    indexes(b, p->ComboBoxPassRele, v.ComboBoxPassRele);
}

void PageBindings::bindOutput(Binder &b, config::OutputPageValues &v)
{
    OutputPage *p = form_.Panel9;
    b.Text(p->ComboBoxReleName, v.ComboBoxReleName);
    b.Text(p->ComboBoxReleNameAct, v.ComboBoxReleNameAct);
    b.Text(p->ComboBoxReleNameDeact, v.ComboBoxReleNameDeact);
    b.Index(p->ComboBoxCommType, v.ComboBoxCommType);
    b.Checked(p->CheckBoxReleEn, v.CheckBoxReleEn);
    b.Checked(p->CheckBoxReleInversion, v.CheckBoxReleInversion);
    b.Checked(p->CheckBoxRemoteControlEn, v.CheckBoxRemoteControlEn);
    // The source list is read-only: shown, never stored.
    if (!b.Storing())
        p->MemoRsOutsStimulus->setPlainText(v.MemoRsOutsStimulus.join(QLatin1Char('\n')));
}

void PageBindings::bindScenario(Binder &b, config::ScenarioPageValues &v)
{
    QTableWidget *grid = form_.Panel12->StringGrid2;
    // Row 0 is skipped in both directions, so StringGrid2[0] is never read or written here.
    for (int r = 1; r < config::scenario::kRows; ++r) {
        for (int c = 0; c < config::scenario::kColumns; ++c)
            b.Cell(grid, r, c, v.StringGrid2[r][c]);
        // After a load, column 0's cells only stay enabled, which leaves them neither editable nor
        // selectable; rows without an item are left alone.
        if (!b.Storing() && grid->item(r, 0))
            grid->item(r, 0)->setFlags(Qt::ItemIsEnabled); // the fixed column
    }
}

void PageBindings::bindProfile(Binder &b, config::ProfilePageValues &v)
{
    ProfilePage *p = form_.PanelProfile;
    b.Text(p->ComboBoxProfileName, v.ComboBoxProfileName);
    indexes(b, p->ComboBoxProfileToR, v.ComboBoxProfileToR);
    // Each profile input row has a used box and upper and lower sliders, bound by the same index.
    for (int i = 0; i < config::profile::kRows; ++i) {
        b.Checked(p->ProfileInputUsed[i], v.ProfileInputUsed[i]);
        b.Position(p->ProfileInputHiBar[i], v.ProfileInputHiBar[i]);
        b.Position(p->ProfileInputLoBar[i], v.ProfileInputLoBar[i]);
    }
    // After a load the rows are shown again from the loaded values.
    if (!b.Storing())
        p->ShowProfileInputRows();
}

void PageBindings::bindSystemParams(Binder &b, config::SystemParamsPageValues &v)
{
    SysParPage *p = form_.Panel11;
    b.Text(p->EditCALVAL, v.EditCALVAL);
    b.Index(p->ComboBoxCALDIR, v.ComboBoxCALDIR);
    b.Index(p->ComboBoxBatteryType, v.ComboBoxBatteryType);
    b.Checked(p->CheckBoxFWUpdateEnable, v.CheckBoxFWUpdateEnable);
    b.Checked(p->CheckBoxCRCCheckDisable, v.CheckBoxCRCCheckDisable);
}

// Files -----------------------------------------------------------------------------

int PageBindings::LoadProgramSettings()
{
    // The current port name goes in and whatever the loader leaves in it is written back; names
    // are checked with TComPort::IsValidPortName.
    std::string port = form_.ComPort1.Port;
    const int result = config::LoadProgramSettings(config::ProgramSettingsPath(form_.StartDir), port,
                                                   &TComPort::IsValidPortName);
    form_.ComPort1.Port = port;
    return result;
}

int PageBindings::SaveProgramSettings()
{
    // The settings file's path is derived from StartDir.
    return config::SaveProgramSettings(config::ProgramSettingsPath(form_.StartDir), form_.ComPort1.Port);
}

void PageBindings::LoadConfigurationInForce()
{
    // Cleared on each call, so only the latest load decides whether a backup is due.
    refusedInForce_ = false;
    refusedPath_.clear();
    // Any result other than cfOk loads the default main block. An existing regular file is
    // remembered as refused, with its absolute path, so that the next save sets it aside first; a
    // missing file needs no backup.
    if (config::LoadConfigFile(form_.ZMVConfigImage, kConfigurationInForce) != config::cfOk) {
        config::LoadDefaultMainBlock(form_.ZMVConfigImage);
        const QFileInfo refused(kConfigurationInForce);
        if (refused.exists() && refused.isFile()) {
            refusedInForce_ = true;
            refusedPath_ = refused.absoluteFilePath();
        }
    }
}

void PageBindings::SaveConfigurationInForce()
{
    // A "default.cnt" that start-up refused is the user's configuration
    // still: keep it under a free backup name ("default.cnt.bak",
    // "default.cnt.1.bak" ...) before it is overwritten; an earlier backup
    // stays.
    if (refusedInForce_ && QFileInfo(kConfigurationInForce).absoluteFilePath() == refusedPath_) {
        // By its relative name: the absolute one is not the file system's
        // when the directory's name is not UTF-8.
        if (SetFileAside(kConfigurationInForce).isEmpty())
            return; // never overwrite a configuration that could not be kept
        // Cleared after a successful backup, so later saves overwrite the file without making
        // further backups.
        refusedInForce_ = false;
    }
    // The save's result is not checked here.
    config::SaveConfigFile(form_.ZMVConfigImage, kConfigurationInForce);
}

int PageBindings::LoadConfigFile(const QString &name)
{
    // Returns the config module's code, cfOk on success.
    return config::LoadConfigFile(form_.ZMVConfigImage, name);
}

int PageBindings::SaveConfigFile(const QString &name)
{
    return config::SaveConfigFile(form_.ZMVConfigImage, name);
}

void PageBindings::LoadFactoryMainBlock()
{
    // Puts the default main block into the image, as a failed start-up load does.
    config::LoadDefaultMainBlock(form_.ZMVConfigImage);
}

} // namespace zmv::configurator
