#pragma once

// Page 16, general input settings (`Panel7`, bytes 356-357), and pages 17-32,
// inputs 1-16 (`Panel6`): one 92-byte `InputRecord` each.

#include "configimage/SensorScales.h"
#include "configimage/ZMVConfigImage.h"

#include <QLocale>
#include <QString>

#include <array>

namespace zmv::config {

// Record fields, relative to the record's first byte.
namespace input {
constexpr int SensName = 0;   // 17-byte texts
constexpr int SensActSt = 17;
constexpr int SensPassSt = 34;
constexpr int kTextSize = 17;
constexpr int Filter = 52;    // bits 0-3 AverageTime, 4-6 ActLevel, 7 Zone24H
constexpr int RecoveryTime = 53; // bits 0-5
constexpr int Delay = 54;     // bits 0-5 DelayTime, 6-7 ReleToAlarm
constexpr int SensType = 55;  // bits 1-3
constexpr int PerimeterLinks = 56; // written by the perimeter pages
constexpr int LoBarrier = 58; // u16
constexpr int HiBarrier = 60; // u16
constexpr int Trigger = 62;   // bits 0-1 ActiveTriggerNum, 2 NotArmingAsActive, 4-7 ListenNum
constexpr int Power = 63;     // bits 0-1 SensorPwrSource, 2-3 AlarmTry, 4-5 ActArmDisMode, 6-7 PassArmDisMode
constexpr int AlarmDelay = 64; // bits 0-3 AlarmDelayTime, 4 ActiveToGPS
constexpr int MinVal = 68;    // float32
constexpr int MaxVal = 72;    // float32
constexpr int ActReactions = 76;  // 7 bytes
constexpr int PassReactions = 83; // 7 bytes

constexpr int kBarrierMax = 4095;
constexpr int kRecoveryTimeMax = 63;
constexpr int kSensTypeItems = 5;
} // namespace input

// What the controls of `Panel7` hold.
struct InputsGeneralPageValues {
    int ComboBoxPortPwrSensAllOn = -1;      // 2 items
    int ComboBoxLoopPwrResetTime = -1;      // "10  Sec." … "80  Sec."
    int ComboBoxNoScaningTimeAftArm = -1;   // 16 items
    int ComboBoxNoScaningTimeAftReset = -1; // 8 items
};

void StoreInputsGeneralPage(ZMVConfigImage &image, InputsGeneralPageValues &values);
void LoadInputsGeneralPage(const ZMVConfigImage &image, InputsGeneralPageValues &values);

// What the controls of `Panel6` hold. The three text combos are editable:
// their text. ComboBoxActRele[0] is `ComboBoxActRele1` (relay 1) … [6]
// `ComboBoxActRele7` (output 5); likewise ComboBoxPassRele.
struct InputPageValues {
    QString ComboBoxSensName;
    QString ComboBoxSensActSt;
    QString ComboBoxSensPassSt;
    int ComboBoxAverageTime = -1;      // 16 items
    int ComboBoxSensActLevel = -1;     // 6 items
    bool CheckBox24HZone = false;
    int UpDownRecoveryTime = 0;        // position 0-63 (EditRecoveryTime shows it)
    int ComboBoxDelayTime = -1;        // 64 items
    int ComboBoxReleToAlarm = -1;      // 3 items
    int ComboBoxSensType = -1;         // 5 items
    int TrackBarLoBarrier = 0;         // 0-4095
    int TrackBarHiBarrier = 0;         // 0-4095
    int ComboBoxActiveTriggerNum = -1; // 4 items
    bool CheckBoxNotArmingAsActive = false;
    int ComboBoxListenNum = -1;        // 9 items
    int ComboBoxSensorPwrSource = -1;  // 3 items
    int ComboBoxAlarmTry = -1;         // 4 items
    int ComboBoxActArmDisMode = -1;    // never shown, 4 items
    int ComboBoxPassArmDisMode = -1;   // never shown, 4 items
    int ComboBoxAlarmDelayTime = -1;   // 16 items
    bool CheckBoxActiveToGPS = false;  // never shown
    QString MaskEditMinVal;
    QString MaskEditMaxVal;
    std::array<int, 7> ComboBoxActRele{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, 7> ComboBoxPassRele{-1, -1, -1, -1, -1, -1, -1};
};

// `index` 0-15: the record of input index + 1 (page 17 + index).
void StoreInputPage(ZMVConfigImage &image, int index, InputPageValues &values);
// Zeroes byte 16 of each text field in the image before showing it. The
// barriers come out as the bars show them (upper raised to a higher lower
// one); the scale values are written with 7 significant digits and the
// decimal separator of `locale`.
void LoadInputPage(ZMVConfigImage &image, int index, InputPageValues &values, const QLocale &locale = QLocale());

// The sensor type (item index, -1 for a value beyond the list) and the
// linear scale that input index + 1 holds in the image.
struct StoredInputScale {
    int SensorType = -1;
    LinearScale Scale;
};
StoredInputScale StoredInputScaleOf(const ZMVConfigImage &image, int index);

// The order rule of the two barrier bars, run when TrackBarHiBarrier
// (TrackBarLoBarrier) changed: the other bar follows past it.
void HiBarrierRule(InputPageValues &values);
void LoBarrierRule(InputPageValues &values);

} // namespace zmv::config
