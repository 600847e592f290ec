/*
 * Moves the general page's control values into and out of the configuration image. Store packs
 * combo indexes into bit fields of bytes 12 and 13, clamps the number texts into their byte or
 * word, and writes the fixed-size texts; Load reads the same fields back as texts and indexes.
 * Store also writes the trimmed number texts back into its argument.
 */
#include "configimage/GeneralPage.h"

#include "configimage/Configuration.h"
#include "configimage/NumberText.h"

namespace zmv::config {
namespace {

constexpr int kModBusAddressMin = 1;
constexpr int kModBusAddressMax = 247;

// The edit's text trimmed and written back, then read as a whole number.
std::optional<std::int64_t> trimmedNumber(QString &edit)
{
    // Writing the text back is what makes StoreGeneralPage change the edits it reads.
    edit = TrimBlanks(edit, TextTrim::Both);
    return ParseWholeInteger(edit);
}

// Not a number counts as below the range.
int modBusAddress(const std::optional<std::int64_t> &number)
{
    // Examples: "0" or "abc" give 1, "300" gives 247, and "12" stays 12.
    if (!number || *number < kModBusAddressMin)
        return kModBusAddressMin;
    return *number > kModBusAddressMax ? kModBusAddressMax : static_cast<int>(*number);
}

} // namespace

QString ModBusAddressOnExit(const QString &text)
{
    QString trimmed = text;
    const std::optional<std::int64_t> number = trimmedNumber(trimmed);
    const int address = modBusAddress(number);
    // The typed text is kept only when it already is the clamped address: " 12 " gives "12", "007"
    // stays "007", and "300" becomes "247".
    return number && *number == address ? trimmed : QString::number(address);
}

void StoreGeneralPage(ZMVConfigImage &image, GeneralPageValues &v)
{
    image.SetBits(12, 0, 3, ComboField(v.ComboBoxCall2CallPauseX10S, 3));
    image.SetBit(12, 3, v.CheckBoxACK);
    image.SetBit(12, 4, v.CheckBoxControlOnlyList);
    image.SetBit(12, 5, v.CheckBoxDTMFControlOnlyList);
    image.SetBits(12, 6, 2, ComboField(v.ComboBoxDialPriority, 2));
    image.SetBits(13, 0, 4, ComboField(v.ComboBoxOutdatedMsgTime, 4));
    image.SetBits(13, 4, 1, ComboField(v.ComboBoxDATAProtocol, 1));

    // This uses the same clamping as on focus exit, so the byte holds 1-247.
    image[14] = static_cast<std::uint8_t>(modBusAddress(trimmedNumber(v.EditModBusAddress)));

    // An unchecked box always yields an empty password.
    if (!v.CheckBoxSysPassword)
        v.MaskEditSysPassword.clear();
    image.SetText(kSysPassword, kSysPasswordSize, v.MaskEditSysPassword, TextTrim::Both);
    image.SetText(kPIN, 9, v.MaskEditPIN, TextTrim::Both);
    image.SetText(kDTMFPass, 5, v.MaskEditDTMFPass, TextTrim::Both);
    image.SetText(kPassword, 9, v.MaskEditPassword, TextTrim::Both);
    image.SetText(kSMSCA, 16, v.MaskEditSMSCA, TextTrim::Both);
    RemoveSpaces16(image.data() + kSMSCA);

    image.SetText(kBalansReqCMD, 9, v.MaskEditBalansReqCMD, TextTrim::Both);
    // Only leading blanks are trimmed here, so trailing ones stay in the stored word.
    image.SetText(kBalansIdWord, 9, v.MaskEditBalansIdWord, TextTrim::Leading);

    const auto minVal = trimmedNumber(v.EditBalansMinVal);
    // A missing number stores 0, and one above the word range stores 65535, e.g. "70000".
    image.SetU16(kBalansMinVal, !minVal ? 0 : *minVal > 65535 ? 65535 : static_cast<std::uint16_t>(*minVal));
    const auto period = trimmedNumber(v.EditReqPeriodH);
    image[kReqPeriodH] = !period ? 0 : *period > 255 ? 255 : static_cast<std::uint8_t>(*period);
}

void LoadGeneralPage(const ZMVConfigImage &image, GeneralPageValues &v)
{
    // Each Bits read uses the same byte, first bit and width as its SetBits in StoreGeneralPage,
    // so a store followed by a load round-trips the field.
    v.ComboBoxCall2CallPauseX10S = ComboIndex(image.Bits(12, 0, 3), 8);
    v.CheckBoxACK = image.Bit(12, 3);
    v.CheckBoxControlOnlyList = image.Bit(12, 4);
    v.CheckBoxDTMFControlOnlyList = image.Bit(12, 5);
    v.ComboBoxDialPriority = ComboIndex(image.Bits(12, 6, 2), 4);
    v.ComboBoxOutdatedMsgTime = ComboIndex(image.Bits(13, 0, 4), 16);
    v.ComboBoxDATAProtocol = ComboIndex(image.Bits(13, 4, 1), 2);
    // The byte is loaded without clamping: a value outside 1-247 is shown as it is until the next
    // store or focus exit.
    v.EditModBusAddress = QString::number(image[14]);

    v.MaskEditSysPassword = image.Text(kSysPassword, kSysPasswordSize);
    v.MaskEditPIN = image.Text(kPIN, 9);
    v.MaskEditDTMFPass = image.Text(kDTMFPass, 5);
    v.MaskEditPassword = image.Text(kPassword, 9);
    v.MaskEditSMSCA = image.Text(kSMSCA, 16);

    v.MaskEditBalansReqCMD = image.Text(kBalansReqCMD, 9);
    v.MaskEditBalansIdWord = image.Text(kBalansIdWord, 9);
    v.EditBalansMinVal = QString::number(image.U16(kBalansMinVal));
    v.EditReqPeriodH = QString::number(image[kReqPeriodH]);
}

} // namespace zmv::config
