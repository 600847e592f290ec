#pragma once

// Page 51, system parameters (`Panel11`): bytes 5304-5310 of area 5.

#include "configimage/ZMVConfigImage.h"

#include <QString>

namespace zmv::config {

namespace sysparams {
constexpr std::uint32_t kCalValMax = 0x1FFFF; // 17 bits
constexpr int CalDirBit = 17;
} // namespace sysparams

// What the controls of `Panel11` hold.
struct SystemParamsPageValues {
    QString EditCALVAL;
    int ComboBoxCALDIR = -1;      // "добавить 1 секунду", "вычесть 1 секунду"
    int ComboBoxBatteryType = -1; // 2 items
    bool CheckBoxFWUpdateEnable = false;
    bool CheckBoxCRCCheckDisable = false;
};

// Store writes the trimmed EditCALVAL text back.
void StoreSystemParamsPage(ZMVConfigImage &image, SystemParamsPageValues &values);
void LoadSystemParamsPage(const ZMVConfigImage &image, SystemParamsPageValues &values);

} // namespace zmv::config
