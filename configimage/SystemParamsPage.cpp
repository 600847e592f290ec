/*
 * Moves the system-parameter page's values to and from the image. Store trims the calibration
 * text, clamps it to 17 bits and packs it with the direction bit and three one-bit flags. Load
 * reads the same fields back into control values. Each write changes only the bits it owns, so the
 * other bits of those bytes keep their stored values.
 */
#include "configimage/SystemParamsPage.h"

#include "configimage/NumberText.h"

namespace zmv::config {

using namespace sysparams;

void StoreSystemParamsPage(ZMVConfigImage &image, SystemParamsPageValues &v)
{
    v.EditCALVAL = TrimBlanks(v.EditCALVAL, TextTrim::Both);
    const auto number = ParseWholeInteger(v.EditCALVAL);
    // Text that is not a whole number stores 0, and a number above kCalValMax is clamped to it:
    // 200000 stores 131071, while 12 stores 12.
    const std::uint32_t calVal = !number                ? 0
                                 : *number > kCalValMax ? kCalValMax
                                                        : static_cast<std::uint32_t>(*number) & kCalValMax;
    // Only bits 0-16 of the word are replaced; the higher bits, CALDIR at bit 17 among them, keep
    // their old values until the next line.
    image.SetU32(kCalibration, (image.U32(kCalibration) & ~kCalValMax) | calVal);
    // Bit 17 of the word sits in its third byte (17 / 8 = 2) as bit 1 of it (17 % 8). A combo with
    // no selection (-1) stores 1.
    image.SetBits(kCalibration + CalDirBit / 8, CalDirBit % 8, 1, ComboField(v.ComboBoxCALDIR, 1));
    image.SetBits(kBatteryType, 0, 1, ComboField(v.ComboBoxBatteryType, 1));
    image.SetBit(kFWUpdateEnable, 0, v.CheckBoxFWUpdateEnable);
    image.SetBit(kCRCCheckDisable, 0, v.CheckBoxCRCCheckDisable);
}

void LoadSystemParamsPage(const ZMVConfigImage &image, SystemParamsPageValues &v)
{
    v.EditCALVAL = QString::number(image.U32(kCalibration) & kCalValMax);
    // A one-bit field is always 0 or 1, both inside the two items, so the combo always gets a
    // selection.
    v.ComboBoxCALDIR = ComboIndex(image.Bits(kCalibration + CalDirBit / 8, CalDirBit % 8, 1), 2);
    v.ComboBoxBatteryType = ComboIndex(image.Bits(kBatteryType, 0, 1), 2);
    v.CheckBoxFWUpdateEnable = image.Bit(kFWUpdateEnable, 0);
    v.CheckBoxCRCCheckDisable = image.Bit(kCRCCheckDisable, 0);
}

} // namespace zmv::config
