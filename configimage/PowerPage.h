#pragma once

// Page 11, power, board temperature, indication and tamper (`Panel3`): bytes
// 2808-2817 and 2842-2850 of the image.

#include "configimage/ZMVConfigImage.h"

namespace zmv::config {

// Field bytes.
namespace power {
constexpr int Mains = 2808;          // bits 0-2 PowerSignAverTime, 3 ExtPowerFault, 4-6 RecoveryTime, 7 ExtPowerRec
constexpr int MainsGps = 2809;       // bit 0 AsFaultSendGPSPos
constexpr int FltBrdArrive = 2810;   // OutputAction
constexpr int FltBrdRecovery = 2811; // OutputAction
constexpr int DischargeAlarm = 2812; // bits 0-6 per cent, bit 7 event
constexpr int DischargeWarn = 2813;  // bits 0-6 per cent, bit 7 event
constexpr int DischargeGps = 2814;   // bit 0 AsDischargeSendGPSPos
constexpr int DischAlarmBrdArr = 2815;
constexpr int DischWarnBrdArr = 2816;
constexpr int Indication = 2817;     // bits 0-1 IndFunction, 2 AlarmBlinking, 3 DisableLedsAtCoverClose,
                                     // 4-6 perimeters (not this page), 7 ShowActiveInsToArmOut
constexpr int TemperatureEvent = 2842;
constexpr int TemperatLowBorder = 2843; // int8
constexpr int TemperatHiBorder = 2844;  // int8
constexpr int LoBorderLevel = 2845;     // int8
constexpr int LoBorder = 2846;          // OutputAction
constexpr int HiBorderLevel = 2847;     // int8
constexpr int HiBorder = 2848;          // OutputAction
constexpr int Tamper = 2849;            // bit 0 TamperEnable, bit 1 TamperInversion
constexpr int TamperAct = 2850;         // OutputAction

// Battery bars: upright, 0-100, per cent = 100 - position.
constexpr int kBatteryBarMax = 100;
constexpr int kMinWarnPosition = 10; // first border at most 90 %
// Temperature bars: -40..90 °C; the rules keep the borders in these ranges.
constexpr int kTemperatureBarMin = -40;
constexpr int kTemperatureBarMax = 90;
constexpr int kHiBorderMin = -30;
constexpr int kHiBorderMax = 82;
constexpr int kLowBorderMin = -32;
constexpr int kLowBorderMax = 80;
constexpr int kBorderGap = 2;
// Level combos: 129 items, item i = 89 - i °C.
constexpr int kLevelItems = 129;
constexpr int kLevelTop = 89;
constexpr int kIndFunctionItems = 4;
} // namespace power

// What the controls of `Panel3` hold. Track bars: their positions.
struct PowerPageValues {
    int ComboBoxPowerSignAverTime = -1; // 8 items
    bool CheckBoxExtPowerFault = false;
    int ComboBoxRecoveryTime = -1;      // 8 items
    bool CheckBoxExtPowerRec = false;
    bool CheckBoxAsFaultSendGPSPos = false; // never shown
    int ComboBoxFltBrdArriveOut = -1;
    int ComboBoxFltBrdArriveScn = -1;
    int ComboBoxFltBrdRecoveryOut = -1;
    int ComboBoxFltBrdRecoveryScn = -1;

    int TrackBarDischargeAlarm = 0;     // second border, per cent = 100 - position
    bool CheckBoxBatteryDischargeAlarmEventEn = false;
    int TrackBarDischargeWarn = 0;      // first border
    bool CheckBoxBatteryDischargeWarnEventEn = false;
    bool CheckBoxAsDischargeSendGPSPos = false; // never shown
    int ComboBoxDischAlarmBrdArrOut = -1;
    int ComboBoxDischAlarmBrdArrScn = -1;
    int ComboBoxDischWarnBrdArrOut = -1;
    int ComboBoxDischWarnBrdArrScn = -1;

    int ComboBoxIndFunction = -1;       // 4 items
    bool CheckBoxAlarmBlinking = false;
    bool CheckBoxDisableLedsAtCoverClose = false;
    bool CheckBoxShowActiveInsToArmOut = false;

    bool CheckBoxTemperatureEvent = false;
    int TrackBarTemperatLowBorder = 0;  // °C
    int TrackBarTemperatHiBorder = 0;   // °C
    int ComboBoxLoBorderLevel = -1;     // item i = 89 - i °C
    int ComboBoxLoBorderOut = -1;
    int ComboBoxLoBorderScn = -1;
    int ComboBoxHiBorderLevel = -1;
    int ComboBoxHiBorderOut = -1;
    int ComboBoxHiBorderScn = -1;
    bool CheckBoxTamperEnable = false;
    bool CheckBoxTamperInversion = false; // never shown
    int ComboBoxTamperActOutN = -1;
    int ComboBoxTamperActScnN = -1;
};

void StorePowerPage(ZMVConfigImage &image, PowerPageValues &values);
// The load runs the border rules below after setting each bar, as the page
// does, so the values come out ordered and inside the bars' ranges.
void LoadPowerPage(const ZMVConfigImage &image, PowerPageValues &values);

// The page's ordering rules as they act on the values, including the moves
// that one bar's rule makes the other bar's rule run (a position set by a
// rule raises that bar's change event in turn). The labels are the window's.
void FirstBatteryBorderRule(PowerPageValues &values);  // TrackBarDischargeWarn changed
void SecondBatteryBorderRule(PowerPageValues &values); // TrackBarDischargeAlarm changed
void TemperatHiBorderRule(PowerPageValues &values);    // TrackBarTemperatHiBorder changed
void TemperatLowBorderRule(PowerPageValues &values);   // TrackBarTemperatLowBorder changed
void HiBorderLevelRule(PowerPageValues &values);       // ComboBoxHiBorderLevel changed by the user
void LoBorderLevelRule(PowerPageValues &values);       // ComboBoxLoBorderLevel changed by the user

} // namespace zmv::config
