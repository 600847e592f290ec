/*
 * Moves the power panel's values into the image and back, and keeps its track bars and level
 * combos consistent through border rules. The rules act like the bars' change handlers:
 * setPosition clamps a position and reports whether it moved, and only a move triggers the rule of
 * the bar it touches. The rules therefore call each other until nothing moves. Battery bars are
 * stored inverted as kBatteryBarMax minus the position; temperatures are stored as signed bytes,
 * and level combos as kLevelTop minus the index. Load sets each bar and then always runs its rule,
 * so values read from the image that break the order are corrected on the panel.
 */
#include "configimage/PowerPage.h"

#include <algorithm>

namespace zmv::config {

using namespace power;

namespace {

// A track bar's position setter: clamped to the bar's range; true when the
// position changed (which raises the bar's change event).
bool setPosition(int &position, int value, int min, int max)
{
    // Returning false when nothing changes is what ends the mutual recursion of the rules.
    value = std::clamp(value, min, max);
    if (value == position)
        return false;
    position = value;
    return true;
}

bool setBatteryBar(int &position, int value)
{
    return setPosition(position, value, 0, kBatteryBarMax);
}
bool setTemperatureBar(int &position, int value)
{
    return setPosition(position, value, kTemperatureBarMin, kTemperatureBarMax);
}

// Setting an OutputAction byte from its two combos, and back.
void storeAction(ZMVConfigImage &image, int offset, int out, int scn)
{
    // One byte holds both the output combo and the reaction combo.
    image[offset] = EncodeOutputAction(out, scn);
}
void loadAction(const ZMVConfigImage &image, int offset, int &out, int &scn)
{
    out = OutputActionOutput(image[offset]);
    scn = OutputActionReaction(image[offset]);
}

} // namespace

// Warn may not go below kMinWarnPosition, and alarm may not go below warn. Raising warn reruns
// this rule, which then finds warn in range; raising alarm runs the second rule, which then finds
// nothing to do.
void FirstBatteryBorderRule(PowerPageValues &v)
{
    if (v.TrackBarDischargeWarn < kMinWarnPosition && setBatteryBar(v.TrackBarDischargeWarn, kMinWarnPosition))
        FirstBatteryBorderRule(v);
    if (v.TrackBarDischargeAlarm < v.TrackBarDischargeWarn &&
        setBatteryBar(v.TrackBarDischargeAlarm, v.TrackBarDischargeWarn))
        SecondBatteryBorderRule(v);
}

// When alarm is dragged below warn, warn follows it down. The first rule then lifts warn back to
// its minimum if needed, and lifts alarm with it.
void SecondBatteryBorderRule(PowerPageValues &v)
{
    if (v.TrackBarDischargeAlarm < v.TrackBarDischargeWarn &&
        setBatteryBar(v.TrackBarDischargeWarn, v.TrackBarDischargeAlarm))
        FirstBatteryBorderRule(v);
}

// Hi is kept within kHiBorderMin-kHiBorderMax, and low must stay at least kBorderGap below hi.
// With a gap of 2, hi 30 and low 29, low becomes 28 and the low rule runs.
void TemperatHiBorderRule(PowerPageValues &v)
{
    if (setTemperatureBar(v.TrackBarTemperatHiBorder,
                          std::clamp(v.TrackBarTemperatHiBorder, kHiBorderMin, kHiBorderMax)))
        TemperatHiBorderRule(v);
    if (v.TrackBarTemperatLowBorder >= v.TrackBarTemperatHiBorder - kBorderGap &&
        setTemperatureBar(v.TrackBarTemperatLowBorder, v.TrackBarTemperatHiBorder - kBorderGap))
        TemperatLowBorderRule(v);
}

// The mirror of the hi rule: low is kept in its own range, and hi is pushed up to at least low +
// kBorderGap.
void TemperatLowBorderRule(PowerPageValues &v)
{
    if (setTemperatureBar(v.TrackBarTemperatLowBorder,
                          std::clamp(v.TrackBarTemperatLowBorder, kLowBorderMin, kLowBorderMax)))
        TemperatLowBorderRule(v);
    if (v.TrackBarTemperatLowBorder + kBorderGap >= v.TrackBarTemperatHiBorder &&
        setTemperatureBar(v.TrackBarTemperatHiBorder, v.TrackBarTemperatLowBorder + kBorderGap))
        TemperatHiBorderRule(v);
}

// The lo combo index must not be below the hi index: moving hi drags lo up, while
// LoBorderLevelRule drags hi down instead.
void HiBorderLevelRule(PowerPageValues &v)
{
    if (v.ComboBoxLoBorderLevel < v.ComboBoxHiBorderLevel)
        v.ComboBoxLoBorderLevel = v.ComboBoxHiBorderLevel;
}

void LoBorderLevelRule(PowerPageValues &v)
{
    if (v.ComboBoxLoBorderLevel < v.ComboBoxHiBorderLevel)
        v.ComboBoxHiBorderLevel = v.ComboBoxLoBorderLevel;
}

void StorePowerPage(ZMVConfigImage &image, PowerPageValues &v)
{
    // Mains byte: bits 0-2 averaging time, bit 3 fault event, bits 4-6 recovery time, bit 7
    // recovery event.
    image.SetBits(Mains, 0, 3, ComboField(v.ComboBoxPowerSignAverTime, 3));
    image.SetBit(Mains, 3, v.CheckBoxExtPowerFault);
    image.SetBits(Mains, 4, 3, ComboField(v.ComboBoxRecoveryTime, 3));
    image.SetBit(Mains, 7, v.CheckBoxExtPowerRec);
    image.SetBit(MainsGps, 0, v.CheckBoxAsFaultSendGPSPos);
    storeAction(image, FltBrdArrive, v.ComboBoxFltBrdArriveOut, v.ComboBoxFltBrdArriveScn);
    storeAction(image, FltBrdRecovery, v.ComboBoxFltBrdRecoveryOut, v.ComboBoxFltBrdRecoveryScn);
    storeAction(image, DischAlarmBrdArr, v.ComboBoxDischAlarmBrdArrOut, v.ComboBoxDischAlarmBrdArrScn);
    storeAction(image, DischWarnBrdArr, v.ComboBoxDischWarnBrdArrOut, v.ComboBoxDischWarnBrdArrScn);

    image.SetBit(DischargeAlarm, 7, v.CheckBoxBatteryDischargeAlarmEventEn);
    image.SetBit(DischargeWarn, 7, v.CheckBoxBatteryDischargeWarnEventEn);
    // Position 0 stores kBatteryBarMax and position kBatteryBarMax stores 0. The value uses bits
    // 0-6, leaving bit 7 to the event flag.
    const auto percent = [](int position) {
        return static_cast<unsigned>(kBatteryBarMax - std::clamp(position, 0, kBatteryBarMax));
    };
    image.SetBits(DischargeAlarm, 0, 7, percent(v.TrackBarDischargeAlarm));
    image.SetBits(DischargeWarn, 0, 7, percent(v.TrackBarDischargeWarn));
    image.SetBit(DischargeGps, 0, v.CheckBoxAsDischargeSendGPSPos);

    image.SetBits(Indication, 0, 2, ComboField(v.ComboBoxIndFunction, 2));
    image.SetBit(Indication, 2, v.CheckBoxAlarmBlinking);
    image.SetBit(Indication, 3, v.CheckBoxDisableLedsAtCoverClose);
    image.SetBit(Indication, 7, v.CheckBoxShowActiveInsToArmOut);

    image.SetBit(TemperatureEvent, 0, v.CheckBoxTemperatureEvent);
    // Clamped to the bar range before being stored as a signed byte.
    image.SetInt8(TemperatLowBorder, std::clamp(v.TrackBarTemperatLowBorder, kTemperatureBarMin, kTemperatureBarMax));
    image.SetInt8(TemperatHiBorder, std::clamp(v.TrackBarTemperatHiBorder, kTemperatureBarMin, kTemperatureBarMax));
    // Index 0 stores kLevelTop; each step down the combo stores one less.
    image.SetInt8(HiBorderLevel, kLevelTop - v.ComboBoxHiBorderLevel);
    storeAction(image, HiBorder, v.ComboBoxHiBorderOut, v.ComboBoxHiBorderScn);
    image.SetInt8(LoBorderLevel, kLevelTop - v.ComboBoxLoBorderLevel);
    storeAction(image, LoBorder, v.ComboBoxLoBorderOut, v.ComboBoxLoBorderScn);
    image.SetBit(Tamper, 0, v.CheckBoxTamperEnable);
    image.SetBit(Tamper, 1, v.CheckBoxTamperInversion);
    storeAction(image, TamperAct, v.ComboBoxTamperActOutN, v.ComboBoxTamperActScnN);
}

void LoadPowerPage(const ZMVConfigImage &image, PowerPageValues &v)
{
    // Three-bit fields can hold 0-7, so each maps onto an eight-item combo.
    v.ComboBoxPowerSignAverTime = ComboIndex(image.Bits(Mains, 0, 3), 8);
    v.CheckBoxExtPowerFault = image.Bit(Mains, 3);
    v.ComboBoxRecoveryTime = ComboIndex(image.Bits(Mains, 4, 3), 8);
    v.CheckBoxExtPowerRec = image.Bit(Mains, 7);
    v.CheckBoxAsFaultSendGPSPos = image.Bit(MainsGps, 0);
    loadAction(image, FltBrdArrive, v.ComboBoxFltBrdArriveOut, v.ComboBoxFltBrdArriveScn);
    loadAction(image, FltBrdRecovery, v.ComboBoxFltBrdRecoveryOut, v.ComboBoxFltBrdRecoveryScn);
    loadAction(image, DischAlarmBrdArr, v.ComboBoxDischAlarmBrdArrOut, v.ComboBoxDischAlarmBrdArrScn);
    loadAction(image, DischWarnBrdArr, v.ComboBoxDischWarnBrdArrOut, v.ComboBoxDischWarnBrdArrScn);
    v.CheckBoxBatteryDischargeAlarmEventEn = image.Bit(DischargeAlarm, 7);
    v.CheckBoxBatteryDischargeWarnEventEn = image.Bit(DischargeWarn, 7);
    v.CheckBoxAsDischargeSendGPSPos = image.Bit(DischargeGps, 0);

    // Each bar is set and its rule runs, whether or not the position moved.
    setBatteryBar(v.TrackBarDischargeWarn, kBatteryBarMax - static_cast<int>(image.Bits(DischargeWarn, 0, 7)));
    // Warn is set before alarm. If the image holds alarm below warn, the second rule then pulls
    // warn down to alarm, or lifts both to the warn minimum.
    FirstBatteryBorderRule(v);
    setBatteryBar(v.TrackBarDischargeAlarm, kBatteryBarMax - static_cast<int>(image.Bits(DischargeAlarm, 0, 7)));
    SecondBatteryBorderRule(v);

    v.ComboBoxIndFunction = ComboIndex(image.Bits(Indication, 0, 2), kIndFunctionItems);
    v.CheckBoxAlarmBlinking = image.Bit(Indication, 2);
    v.CheckBoxDisableLedsAtCoverClose = image.Bit(Indication, 3);
    v.CheckBoxShowActiveInsToArmOut = image.Bit(Indication, 7);

    v.CheckBoxTemperatureEvent = image.Bit(TemperatureEvent, 0);
    // Low is set first and hi last, so when the stored pair is too close, the hi rule has the last
    // word and low is pushed down.
    setTemperatureBar(v.TrackBarTemperatLowBorder, image.Int8(TemperatLowBorder));
    TemperatLowBorderRule(v);
    setTemperatureBar(v.TrackBarTemperatHiBorder, image.Int8(TemperatHiBorder));
    TemperatHiBorderRule(v);

    // No level rule runs here, so a stored lo level above the hi level is shown as it is.
    v.ComboBoxHiBorderLevel = ComboIndex(static_cast<unsigned>(kLevelTop - image.Int8(HiBorderLevel)), kLevelItems);
    loadAction(image, HiBorder, v.ComboBoxHiBorderOut, v.ComboBoxHiBorderScn);
    v.ComboBoxLoBorderLevel = ComboIndex(static_cast<unsigned>(kLevelTop - image.Int8(LoBorderLevel)), kLevelItems);
    loadAction(image, LoBorder, v.ComboBoxLoBorderOut, v.ComboBoxLoBorderScn);
    v.CheckBoxTamperEnable = image.Bit(Tamper, 0);
    v.CheckBoxTamperInversion = image.Bit(Tamper, 1);
    loadAction(image, TamperAct, v.ComboBoxTamperActOutN, v.ComboBoxTamperActScnN);
}

} // namespace zmv::config
