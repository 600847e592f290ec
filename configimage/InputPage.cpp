/*
 * Converts between the input pages' control values and the image: a two-byte general block at
 * kInputGeneral, and one record per input located by InputRecordAt. Store packs combos into bit
 * fields, clamps the barriers, keeps the scale ends apart and encodes each reaction combo into a
 * byte; Load does the reverse. HiBarrierRule and LoBarrierRule call each other, and setBarrier's
 * changed flag is what ends that recursion.
 */
#include "configimage/InputPage.h"

#include "configimage/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zmv::config {

using namespace input;

namespace {

// A scale edit's text as a float32: "," read as ".", the leading number of
// the text, 0 without one; kept inside the float range.
float scaleValue(const QString &text)
{
    QString dotted = text;
    // Both separators are accepted: "1,5" and "1.5" both read as 1.5.
    dotted.replace(u',', u'.');
    // ParseLeadingFloat can return up to the largest double; clamping keeps the float cast finite,
    // e.g. "1e300" stores FLT_MAX.
    const double value = std::clamp(ParseLeadingFloat(dotted), -static_cast<double>(FLT_MAX),
                                    static_cast<double>(FLT_MAX));
    return static_cast<float>(value);
}

QString scaleText(float value, const QLocale &locale)
{
    // Seven significant digits fit a float32; e.g. 1.5 under a comma locale shows as "1,5".
    return FormatGeneral(value, 7, 2, DecimalPointOf(locale));
}

bool setBarrier(int &position, int value)
{
    // Returns true only when the bar really moved: 100 set to 5000 becomes 4095 and returns true,
    // while setting a bar to its own value returns false.
    value = std::clamp(value, 0, kBarrierMax);
    if (value == position)
        return false;
    position = value;
    return true;
}

} // namespace

void StoreInputsGeneralPage(ZMVConfigImage &image, InputsGeneralPageValues &v)
{
    image.SetBits(kInputGeneral, 0, 1, ComboField(v.ComboBoxPortPwrSensAllOn, 1));
    image.SetBits(kInputGeneral, 1, 3, ComboField(v.ComboBoxLoopPwrResetTime, 3));
    image.SetBits(kInputGeneral, 4, 4, ComboField(v.ComboBoxNoScaningTimeAftArm, 4));
    image.SetBits(kInputGeneral + 1, 0, 3, ComboField(v.ComboBoxNoScaningTimeAftReset, 3));
}

void LoadInputsGeneralPage(const ZMVConfigImage &image, InputsGeneralPageValues &v)
{
    v.ComboBoxPortPwrSensAllOn = ComboIndex(image.Bits(kInputGeneral, 0, 1), 2);
    v.ComboBoxLoopPwrResetTime = ComboIndex(image.Bits(kInputGeneral, 1, 3), 8);
    v.ComboBoxNoScaningTimeAftArm = ComboIndex(image.Bits(kInputGeneral, 4, 4), 16);
    v.ComboBoxNoScaningTimeAftReset = ComboIndex(image.Bits(kInputGeneral + 1, 0, 3), 8);
}

StoredInputScale StoredInputScaleOf(const ZMVConfigImage &image, int index)
{
    // Reads the same type bits and scale words that StoreInputPage writes, without loading the
    // whole page.
    const int r = InputRecordAt(index);
    return {ComboIndex(image.Bits(r + SensType, 1, 3), kSensTypeItems),
            {image.Float32(r + MinVal), image.Float32(r + MaxVal)}};
}

void HiBarrierRule(InputPageValues &v)
{
    // When the upper bar moves below the lower one, the lower bar drops to it: Hi 100 and Lo 200
    // give Lo 100. The follow-up LoBarrierRule then sees the bars equal and stops.
    if (v.TrackBarHiBarrier < v.TrackBarLoBarrier && setBarrier(v.TrackBarLoBarrier, v.TrackBarHiBarrier))
        LoBarrierRule(v);
}

void LoBarrierRule(InputPageValues &v)
{
    if (v.TrackBarLoBarrier > v.TrackBarHiBarrier && setBarrier(v.TrackBarHiBarrier, v.TrackBarLoBarrier))
        HiBarrierRule(v);
}

void StoreInputPage(ZMVConfigImage &image, int index, InputPageValues &v)
{
    const int r = InputRecordAt(index);
    image.SetBits(r + SensType, 1, 3, ComboField(v.ComboBoxSensType, 3));
    image.SetText(r + SensName, kTextSize, v.ComboBoxSensName, TextTrim::None);
    image.SetText(r + SensActSt, kTextSize, v.ComboBoxSensActSt, TextTrim::None);
    image.SetText(r + SensPassSt, kTextSize, v.ComboBoxSensPassSt, TextTrim::None);
    image.SetBits(r + Filter, 4, 3, ComboField(v.ComboBoxSensActLevel, 3));
    // The bars are clamped again because the values need not have passed through the bar rules.
    image.SetU16(r + HiBarrier, static_cast<std::uint16_t>(std::clamp(v.TrackBarHiBarrier, 0, kBarrierMax)));
    image.SetU16(r + LoBarrier, static_cast<std::uint16_t>(std::clamp(v.TrackBarLoBarrier, 0, kBarrierMax)));
    image.SetBit(r + Filter, 7, v.CheckBox24HZone);
    image.SetBits(r + Filter, 0, 4, ComboField(v.ComboBoxAverageTime, 4));
    image.SetBits(r + Delay, 0, 6, ComboField(v.ComboBoxDelayTime, 6));
    // The position is stored raw in the low six bits, not through ComboField.
    image.SetBits(r + RecoveryTime, 0, 6, static_cast<unsigned>(v.UpDownRecoveryTime));
    image.SetBits(r + Delay, 6, 2, ComboField(v.ComboBoxReleToAlarm, 2));
    image.SetBits(r + Trigger, 0, 2, ComboField(v.ComboBoxActiveTriggerNum, 2));
    image.SetBit(r + Trigger, 2, v.CheckBoxNotArmingAsActive);
    image.SetBits(r + AlarmDelay, 0, 4, ComboField(v.ComboBoxAlarmDelayTime, 4));
    image.SetBits(r + Power, 0, 2, ComboField(v.ComboBoxSensorPwrSource, 2));
    image.SetBits(r + Trigger, 4, 4, ComboField(v.ComboBoxListenNum, 4));
    image.SetBit(r + AlarmDelay, 4, v.CheckBoxActiveToGPS);
    image.SetBits(r + Power, 2, 2, ComboField(v.ComboBoxAlarmTry, 2));

    // Equal ends would make the scale empty: they are pulled one unit apart.
    float minVal = scaleValue(v.MaskEditMinVal);
    float maxVal = scaleValue(v.MaskEditMaxVal);
    // Example: both edits "5" store 4 and 6. The sums are done in double and clamped, so they stay
    // inside the float range.
    if (minVal == maxVal) {
        const double value = minVal;
        minVal = static_cast<float>(std::max(value - 1, -static_cast<double>(FLT_MAX)));
        maxVal = static_cast<float>(std::min(value + 1, static_cast<double>(FLT_MAX)));
    }
    image.SetFloat32(r + MinVal, minVal);
    image.SetFloat32(r + MaxVal, maxVal);

    // One byte per output, in the order of ComboBoxActRele.
    for (int o = 0; o < kOutputItems; ++o)
        image[r + ActReactions + o] = EncodeReaction(v.ComboBoxActRele[o]);
    image.SetBits(r + Power, 4, 2, ComboField(v.ComboBoxActArmDisMode, 2));
    for (int o = 0; o < kOutputItems; ++o)
        image[r + PassReactions + o] = EncodeReaction(v.ComboBoxPassRele[o]);
    image.SetBits(r + Power, 6, 2, ComboField(v.ComboBoxPassArmDisMode, 2));
}

void LoadInputPage(ZMVConfigImage &image, int index, InputPageValues &v, const QLocale &locale)
{
    const int r = InputRecordAt(index);
    // Terminating each 17-byte text in the image caps it at 16 characters; this write is why the
    // image is not const here.
    for (int text : {SensName, SensActSt, SensPassSt})
        image[r + text + kTextSize - 1] = 0;
    v.ComboBoxSensName = image.Text(r + SensName, kTextSize);
    v.ComboBoxSensActSt = image.Text(r + SensActSt, kTextSize);
    v.ComboBoxSensPassSt = image.Text(r + SensPassSt, kTextSize);

    v.ComboBoxAverageTime = ComboIndex(image.Bits(r + Filter, 0, 4), 16);
    v.ComboBoxSensActLevel = ComboIndex(image.Bits(r + Filter, 4, 3), 6);
    v.CheckBox24HZone = image.Bit(r + Filter, 7);
    // Read back raw, matching the unconverted store.
    v.UpDownRecoveryTime = static_cast<int>(image.Bits(r + RecoveryTime, 0, 6));
    v.ComboBoxDelayTime = ComboIndex(image.Bits(r + Delay, 0, 6), 64);
    v.ComboBoxReleToAlarm = ComboIndex(image.Bits(r + Delay, 6, 2), 3);
    v.ComboBoxSensType = ComboIndex(image.Bits(r + SensType, 1, 3), kSensTypeItems);

    // Upper bar first, then the lower one; each runs its order rule.
    setBarrier(v.TrackBarHiBarrier, image.U16(r + HiBarrier));
    HiBarrierRule(v);
    setBarrier(v.TrackBarLoBarrier, image.U16(r + LoBarrier));
    LoBarrierRule(v);

    v.ComboBoxActiveTriggerNum = ComboIndex(image.Bits(r + Trigger, 0, 2), 4);
    v.CheckBoxNotArmingAsActive = image.Bit(r + Trigger, 2);
    v.ComboBoxListenNum = ComboIndex(image.Bits(r + Trigger, 4, 4), 9);
    v.ComboBoxSensorPwrSource = ComboIndex(image.Bits(r + Power, 0, 2), 3);
    v.ComboBoxAlarmTry = ComboIndex(image.Bits(r + Power, 2, 2), 4);
    v.ComboBoxActArmDisMode = ComboIndex(image.Bits(r + Power, 4, 2), 4);
    v.ComboBoxPassArmDisMode = ComboIndex(image.Bits(r + Power, 6, 2), 4);
    v.ComboBoxAlarmDelayTime = ComboIndex(image.Bits(r + AlarmDelay, 0, 4), 16);
    v.CheckBoxActiveToGPS = image.Bit(r + AlarmDelay, 4);

    v.MaskEditMinVal = scaleText(image.Float32(r + MinVal), locale);
    v.MaskEditMaxVal = scaleText(image.Float32(r + MaxVal), locale);

    // The active and passive reactions of output o decode in the same pass.
    for (int o = 0; o < kOutputItems; ++o) {
        v.ComboBoxActRele[o] = DecodeReaction(image[r + ActReactions + o]);
        v.ComboBoxPassRele[o] = DecodeReaction(image[r + PassReactions + o]);
    }
}

} // namespace zmv::config
