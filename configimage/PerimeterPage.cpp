/*
 * Moves the perimeter panel's values into the image and back for one perimeter p, and edits the
 * key grid shared by all perimeters. Store writes the perimeter's own record, its two-bit link
 * field in every input record and its redirect bit. It also writes all 32 key records: code, user
 * name and profile, plus this perimeter's arm and disarm bits. Because the code, name and profile
 * of a key are not per perimeter, storing any perimeter overwrites them for all of them. Load
 * reads the same places back and turns all-zero key codes into blank rows. AddTouchKey and
 * IsFreeKeySlot work on those rows before a store.
 */
#include "configimage/PerimeterPage.h"

#include "configimage/InputPage.h"
#include "configimage/NumberText.h"

#include <algorithm>

namespace zmv::config {

using namespace perimeter;

namespace {

// Length of the user-name field of a key record; load zeroes its last byte.
constexpr int kKeyNameSize = 17;

// Value of one hexadecimal digit in either case, or -1 for any other character; a single -1 makes
// ParseKeyCode reject the whole text.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

} // namespace

std::uint64_t ParseKeyCode(const QString &text)
{
    // More than 16 digits would not fit in 64 bits, so a longer text, an empty one or one with a
    // non-hex character all give 0. Store then writes eight zero bytes, which load shows as an
    // empty row.
    const QString digits = TrimBlanks(text, TextTrim::Both);
    if (digits.isEmpty() || digits.size() > 16)
        return 0;
    std::uint64_t code = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return 0;
        // Each digit shifts the code up one nibble: "1A" gives 0x1, then 0x1A = 26.
        code = code << 4 | static_cast<unsigned>(d);
    }
    return code;
}

bool IsFreeKeySlot(const QString &code)
{
    return TrimBlanks(code, TextTrim::Both).isEmpty();
}

TouchKeyOutcome AddTouchKey(std::array<PerimeterKeyRow, kPerimeterKeyCount> &rows, const QString &key)
{
    // The duplicate check compares the text exactly, so the same code typed in another case or
    // with blanks around it is not found.
    for (int k = 0; k < kPerimeterKeyCount; ++k) {
        if (rows[k].Code == key)
            return {TouchKeyResult::AlreadyListed, k + 1};
    }
    // Only reached when the key is not listed; takes the lowest row whose code cell is blank.
    for (int k = 0; k < kPerimeterKeyCount; ++k) {
        PerimeterKeyRow &row = rows[k];
        if (!IsFreeKeySlot(row.Code))
            continue;
        row.Code = key;
        // Row index 4 is grid row 5, so the name becomes "KEY5".
        row.UserName = QStringLiteral("KEY") + QString::number(k + 1);
        row.Arm = true;
        row.Disarm = true;
        row.Profile = QStringLiteral("-");
        return {TouchKeyResult::Added, k + 1};
    }
    // Row stays 0 when all 32 rows hold codes.
    return {TouchKeyResult::TableFull, 0};
}

void StorePerimeterPage(ZMVConfigImage &image, int p, PerimeterPageValues &v)
{
    const int r = PerimeterRecordAt(p);
    image.SetText(r + PerimetrName, input::kTextSize, v.ComboBoxPerimetrName, TextTrim::None);
    // PulsAD stores mode 0, PulsARM mode 3 and TouchAD mode 2. When no radio button is set, the
    // mode byte in the image is left as it was.
    if (v.RadioButtonPerimPulsAD)
        image[r + ArmInMode] = 0;
    else if (v.RadioButtonPerimPulsARM)
        image[r + ArmInMode] = 3;
    else if (v.RadioButtonPerimTouchAD)
        image[r + ArmInMode] = 2;
    // Delays outside 0-240 are clamped rather than rejected.
    image[r + PerimDelayARM] = static_cast<std::uint8_t>(std::clamp(v.UpDownPerimDelayARM, 0, kDelayMax));
    // Perimeter 1 has no redirect bit; perimeters 2-4 use bits 4-6, so p = 3 writes bit 6.
    if (p >= 1)
        image.SetBit(RedirectBits, 4 + (p - 1), v.CheckBoxRedirectToOut);

    for (int i = 0; i < kInputCount; ++i) {
        const Qt::CheckState state = v.CheckBoxInputLinkType[i];
        // Unchecked is stored as 0, partial as 1 and checked as 2, in bits 2p and 2p+1 of each
        // input's link field; p = 2 uses bits 4-5.
        const unsigned link = state == Qt::PartiallyChecked ? 1 : state == Qt::Checked ? 2 : 0;
        image.SetBits(InputRecordAt(i) + input::PerimeterLinks, 2 * p, 2, link);
    }

    for (int o = 0; o < kOutputItems; ++o) {
        image[r + CountdownReactions + o] = EncodeReaction(v.ComboBoxPCDtoRele[o]);
        image[r + ArmReactions + o] = EncodeReaction(v.ComboBoxPArmToRele[o]);
        image[r + DisarmReactions + o] = EncodeReaction(v.ComboBoxPDisarmToRele[o]);
    }
    image[r + CountdownProfile] = static_cast<std::uint8_t>(ComboField(v.ComboBoxPCDtoProfile, 8));
    image[r + DisarmProfile] = static_cast<std::uint8_t>(ComboField(v.ComboBoxPDisarmToProfile, 8));
    image[r + ArmProfile] = static_cast<std::uint8_t>(ComboField(v.ComboBoxPArmToProfile, 8));
    // The last byte of the record is always written as 0, whatever it held.
    image[r + Zero] = 0;

    for (int k = 0; k < kPerimeterKeyCount; ++k) {
        const PerimeterKeyRow &row = v.StringGridPerimTouch[k];
        const int key = PerimeterKeyRecordAt(k);
        const std::uint64_t code = ParseKeyCode(row.Code);
        // Big-endian: byte b takes bits 8*(7-b) and up, so byte 0 holds the two leftmost hex
        // digits of the cell.
        for (int b = 0; b < 8; ++b)
            image[key + KeyCode + b] = static_cast<std::uint8_t>(code >> (8 * (7 - b)));
        image.SetText(key + KeyUserName, kKeyNameSize, row.UserName, TextTrim::None);
        // Only this perimeter's pair of rights bits changes; the bits of the other perimeters in
        // the same byte are kept.
        image.SetBit(key + KeyPerimRights, 2 * p, row.Arm);
        image.SetBit(key + KeyPerimRights, 2 * p + 1, row.Disarm);
        const std::int64_t profile = ParseLeadingInteger(TrimBlanks(row.Profile, TextTrim::Both));
        // Only profiles 1-8 are kept in the low nibble; any other parsed value is stored as 0, no
        // profile.
        image.SetBits(key + KeyProfile, 0, 4, profile >= 1 && profile <= 8 ? static_cast<unsigned>(profile) : 0);
    }
}

void LoadPerimeterPage(ZMVConfigImage &image, int p, PerimeterPageValues &v)
{
    const int r = PerimeterRecordAt(p);
    image[r + PerimetrName + input::kTextSize - 1] = 0;
    v.ComboBoxPerimetrName = image.Text(r + PerimetrName, input::kTextSize);

    const auto check = [&v](bool pulsAD, bool pulsARM, bool touchAD) {
        v.RadioButtonPerimPulsAD = pulsAD;
        v.RadioButtonPerimPulsARM = pulsARM;
        v.RadioButtonPerimTouchAD = touchAD;
    };
    switch (image[r + ArmInMode]) {
    case 0: check(true, false, false); break;
    case 2: check(false, false, true); break;
    case 3: check(false, true, false); break;
    default: break; // the radio buttons stay as the last perimeter left them
    }
    v.UpDownPerimDelayARM = std::min<int>(image[r + PerimDelayARM], kDelayMax);
    if (p >= 1)
        v.CheckBoxRedirectToOut = image.Bit(RedirectBits, 4 + (p - 1));

    for (int i = 0; i < kInputCount; ++i) {
        // A two-bit value of 3 shows as unchecked, so the next store writes it back as 0.
        switch (image.Bits(InputRecordAt(i) + input::PerimeterLinks, 2 * p, 2)) {
        case 1: v.CheckBoxInputLinkType[i] = Qt::PartiallyChecked; break;
        case 2: v.CheckBoxInputLinkType[i] = Qt::Checked; break;
        default: v.CheckBoxInputLinkType[i] = Qt::Unchecked; break;
        }
    }

    for (int o = 0; o < kOutputItems; ++o) {
        v.ComboBoxPArmToRele[o] = DecodeReaction(image[r + ArmReactions + o]);
        v.ComboBoxPDisarmToRele[o] = DecodeReaction(image[r + DisarmReactions + o]);
        v.ComboBoxPCDtoRele[o] = DecodeReaction(image[r + CountdownReactions + o]);
    }
    v.ComboBoxPArmToProfile = ComboIndex(image[r + ArmProfile], kProfileItems);
    v.ComboBoxPDisarmToProfile = ComboIndex(image[r + DisarmProfile], kProfileItems);
    v.ComboBoxPCDtoProfile = ComboIndex(image[r + CountdownProfile], kProfileItems);

    for (int k = 0; k < kPerimeterKeyCount; ++k) {
        PerimeterKeyRow &row = v.StringGridPerimTouch[k];
        const int key = PerimeterKeyRecordAt(k);
        // The code text is built from all eight bytes, two uppercase digits each, zero-padded
        // (0x0A gives "0A"); the record counts as empty only if every byte is 0.
        bool empty = true;
        QString code;
        for (int b = 0; b < 8; ++b) {
            empty = empty && image[key + KeyCode + b] == 0;
            code += QString::number(image[key + KeyCode + b], 16).rightJustified(2, u'0').toUpper();
        }
        // The 16 blanks make IsFreeKeySlot treat the row as free, so AddTouchKey can reuse it. The
        // name, rights and profile bytes of an empty record are not read.
        if (empty) {
            row.Code = QString(16, u' ');
            row.UserName.clear();
            row.Arm = false;
            row.Disarm = false;
            row.Profile = QStringLiteral("-");
            continue;
        }
        row.Code = code;
        // The name terminator is written only for records that hold a code.
        image[key + KeyUserName + kKeyNameSize - 1] = 0;
        row.UserName = image.Text(key + KeyUserName, kKeyNameSize);
        row.Arm = image.Bit(key + KeyPerimRights, 2 * p);
        row.Disarm = image.Bit(key + KeyPerimRights, 2 * p + 1);
        const unsigned profile = image.Bits(key + KeyProfile, 0, 4);
        // Profile nibbles 9-15 still show as numbers, even though a store would write them back as
        // 0.
        row.Profile = profile == 0 ? QStringLiteral("-") : QString::number(profile);
    }
}

} // namespace zmv::config
