#pragma once

// Pages 2-9, connections 1-8 (`Panel5`): one 36-byte `ConnectionRecord` each.

#include "configimage/ZMVConfigImage.h"

#include <QString>

#include <array>

namespace zmv::config {

// Record fields, relative to the record's first byte.
namespace connection {
constexpr int Phone = 0; // 16-byte phone text
constexpr int Transport = 16; // bits 0-1 TransportPriority, 2-5 GroupNum
constexpr int Timing = 17;    // bits 0-3 DialTranspWaitTime, 4-5 IncomungCallAction
constexpr int ICToOUAction = 18;
constexpr int Voice = 19;     // bit 0 NotACK, bit 1 CallEn, bits 2-7 OnLineTime
constexpr int ConnectionType = 20;
constexpr int MaskDInputs = 22; // TriStateInputMask, words at 22 and 24
constexpr int MaskDModes = 26;  // bits 0-3 ARM, 4-7 OBSERVATION of perimeters 1-4
constexpr int MaskDEvents = 27;
constexpr int SMSTiming = 28;   // bits 0-3 SMSTranspWaitTime
constexpr int SMSFlags = 29;    // bits 0-1 Lang, 2 UserId, 3 DebugMode, 4 SMSEn, 5 JointUse
constexpr int MaskSInputs = 30; // words at 30 and 32
constexpr int MaskSModes = 34;
constexpr int MaskSEvents = 35;
} // namespace connection

// What the controls of `Panel5` hold. Arrays follow the numbered controls:
// CheckBoxMaskDInput[0] is `CheckBoxMaskDInput1`; CheckBoxMaskDArm[0] is
// `CheckBoxMaskDArm`, [1] `CheckBoxMaskDArm2` and so on.
struct ConnectionPageValues {
    QString MaskEditPhone;
    int ComboBoxTransportPriority = -1;   // 3 items
    int ComboBoxGroupNum = -1;            // "1" … "8"
    int ComboBoxDialTranspWaitTime = -1;  // "1 Min." … "16 Min."
    int ComboBoxIncomungCallAction = -1;  // 3 items
    int ComboBoxICToOUOutN = -1;          // output list, 7 items
    int ComboBoxICToOUScnN = -1;          // reaction list, 17 items
    bool CheckBoxNotACK = false;
    bool CheckBoxCallEn = false;
    int ComboBoxOnLineTime = -1;          // 62 items
    int ComboBoxConnectionType = -1;      // never shown, 3 items
    std::array<Qt::CheckState, 16> CheckBoxMaskDInput{}; // three-state
    std::array<bool, 4> CheckBoxMaskDArm{};
    std::array<bool, 4> CheckBoxMaskDDisarm{};
    bool CheckBoxMaskCRestrictedArm = false; // never shown
    bool CheckBoxMaskDPower = false;
    bool CheckBoxMaskDTest = false;
    bool CheckBoxMaskDGPS = false;           // never shown
    int ComboBoxSMSTranspWaitTime = -1;      // "1 Min." … "16 Min."
    int ComboBoxLang = -1;                   // 3 items, see EncodeLanguageCode
    int ComboBoxUserId = -1;                 // 2 items
    bool CheckBoxDebugMode = false;
    bool CheckBoxSMSEn = false;
    bool CheckBoxJointUse = false;           // never shown
    std::array<Qt::CheckState, 16> CheckBoxMaskSInput{}; // three-state
    std::array<bool, 4> CheckBoxMaskSArm{};
    std::array<bool, 4> CheckBoxMaskSDisarm{};
    bool CheckBoxMaskSRestrictedArm = false; // never shown
    bool CheckBoxMaskSPower = false;
    bool CheckBoxMaskSTest = false;
    bool CheckBoxMaskSGPS = false;           // never shown
    bool CheckBoxMaskSProfile = false;
};

// `index` 0-7: the record of page 2 + index. The hint of
// ComboBoxIncomungCallAction (its item text) is the window's.
void StoreConnectionPage(ZMVConfigImage &image, int index, ConnectionPageValues &values);
void LoadConnectionPage(const ZMVConfigImage &image, int index, ConnectionPageValues &values);

} // namespace zmv::config
