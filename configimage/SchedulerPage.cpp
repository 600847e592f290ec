/*
 * Maps the clock page to the image: the time zone byte, the summer-time bit, 16 input and 7 output
 * information bits, and 8 task rows. Each row's action combo index is packed into a 6-bit action
 * kind in bits 2-7 of the action byte plus parameter bytes. Kinds 0-2 keep the column-13 choice in
 * the parameter byte. Kind 3 puts the relay number in the parameter byte and the reaction in the
 * next byte. Kind 4 puts the profile number in the parameter byte. The load reverses this and runs
 * the action-group rule before it selects the parameter, because that rule resets the parameter
 * and sets the list whose size bounds it.
 */
#include "configimage/SchedulerPage.h"

#include <algorithm>

namespace zmv::config {
namespace {

constexpr int kTimeZoneItems = 26;
constexpr int kTimeZoneOffset = 12;
constexpr unsigned kLastHour = 23;
constexpr unsigned kLastMinute = 59;

// One part of the time cell: its digits only; an unfilled position (the
// mask's blank) or any other character makes it 0.
unsigned timePart(const QString &time, int from)
{
    // For text shorter than from + 2, mid returns fewer characters; "7" alone reads as 7, and an
    // empty part reads as 0.
    const QString part = time.mid(from, 2);
    if (part.isEmpty())
        return 0;
    unsigned value = 0;
    for (QChar c : part) {
        // A mask blank inside a part makes the whole part 0: "12:3_" gives minute 0.
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString twoDigits(unsigned value)
{
    // Pads to two digits (7 becomes "07") and does not cut longer numbers.
    return QString::number(value).rightJustified(2, u'0');
}

QString timeText(unsigned hour, unsigned minute)
{
    return twoDigits(hour) + u':' + twoDigits(minute);
}

} // namespace

SchedulerTime ReadSchedulerTime(const QString &text)
{
    return {timePart(text, 0), timePart(text, 3)};
}

QString CommittedSchedulerTime(const QString &typed)
{
    const SchedulerTime time = ReadSchedulerTime(typed);
    // Each part is held to its own limit, so "1_:30" becomes "00:30" while the minute survives.
    return timeText(std::min(time.Hour, kLastHour), std::min(time.Minute, kLastMinute));
}

using namespace scheduler;

void ApplyActionGroupRule(SchedulerGridRow &row)
{
    if (row.Action == 1 || row.Action == 2) {
        row.ParamList = SchedulerParamList::Perimeters;
        row.ParamVisible = true;
    } else if (row.Action >= 3 && row.Action <= 9) {
        row.ParamList = SchedulerParamList::Reactions;
        row.ParamVisible = true;
    } else {
        // Items 0 and -1, and any index outside 1-9, hide column 13 and leave ParamList as it was.
        row.ParamVisible = false;
    }
    // Runs for hidden columns too, so a row without an action stores parameter 0.
    row.Param = 0;
}

void StoreSchedulerPage(ZMVConfigImage &image, SchedulerPageValues &v)
{
    // Item i is stored as i - 12: item 0 gives -12 and item 25 gives 13.
    image.SetInt8(kTimeZone, v.ComboBoxTimeZone - kTimeZoneOffset);
    image.SetBit(kDSTEnable, 0, v.CheckBoxDSTEnable);
    std::uint16_t inputs = 0;
    for (int k = 0; k < 16; ++k)
        if (v.CheckBoxInfoIn[k])
            inputs |= static_cast<std::uint16_t>(1u << k);
    image.SetU16(kInfoInputs, inputs);
    std::uint8_t outputs = 0;
    for (int n = 0; n < 7; ++n)
        if (v.CheckBoxInfoR[n])
            outputs |= static_cast<std::uint8_t>(1u << n);
    image[kInfoOutputs] = outputs;

    for (int j = 0; j < kSchedulerRowCount; ++j) {
        const SchedulerGridRow &row = v.StringGrid3[j];
        const int r = SchedulerRowAt(j);
        image[r + Enabled] = row.Enabled ? 1 : 0;
        const SchedulerTime time = ReadSchedulerTime(row.Time);
        image.SetBits(r + Hour, 0, 5, time.Hour);
        image.SetBits(r + Minute, 0, 6, time.Minute);
        for (int d = 0; d < 7; ++d)
            image.SetBit(r + Days, d, row.Days[d]);
        image.SetBit(r + Action, 0, row.TestMsg);
        image.SetBit(r + Action, 1, row.InfoMsg);
        const int a = row.Action;
        // Example: action item 5 stores kind 3 with 2 in bits 0-3 of the parameter byte, and its
        // reaction in the byte after it.
        if (a >= 0 && a <= 2) {
            image.SetBits(r + Action, 2, 6, static_cast<unsigned>(a));
            image[r + Param] = EncodeReaction(row.Param);
        } else if (a >= 3 && a <= 9) {
            image.SetBits(r + Action, 2, 6, 3);
            image.SetBits(r + Param, 0, 4, static_cast<unsigned>(a - 3));
            image[r + Reaction] = EncodeReaction(row.Param);
        } else if (a >= 10 && a <= 17) {
            image.SetBits(r + Action, 2, 6, 4);
            // Action item 12 stores kind 4 with profile number 2.
            image[r + Param] = static_cast<std::uint8_t>(a - 10);
        }
        // No selection in column 12: the action keeps its bytes.
    }
}

void LoadSchedulerPage(const ZMVConfigImage &image, SchedulerPageValues &v)
{
    // Adds the offset back, so the stored zone -12..13 selects items 0..25.
    v.ComboBoxTimeZone = ComboIndex(static_cast<unsigned>(image.Int8(kTimeZone) + kTimeZoneOffset), kTimeZoneItems);
    v.CheckBoxDSTEnable = image.Bit(kDSTEnable, 0);
    const unsigned inputs = image.U16(kInfoInputs);
    for (int k = 0; k < 16; ++k)
        v.CheckBoxInfoIn[k] = inputs >> k & 1;
    for (int n = 0; n < 7; ++n)
        v.CheckBoxInfoR[n] = image.Bit(kInfoOutputs, n);

    for (int j = 0; j < kSchedulerRowCount; ++j) {
        SchedulerGridRow &row = v.StringGrid3[j];
        const int r = SchedulerRowAt(j);
        row.Enabled = image.Bit(r + Enabled, 0);
        row.Time = timeText(image.Bits(r + Hour, 0, 5), image.Bits(r + Minute, 0, 6));
        for (int d = 0; d < 7; ++d)
            row.Days[d] = image.Bit(r + Days, d);
        row.TestMsg = image.Bit(r + Action, 0);
        row.InfoMsg = image.Bit(r + Action, 1);
        const unsigned kind = image.Bits(r + Action, 2, 6);
        switch (kind) {
        case 0:
        case 1:
        case 2:
            row.Action = static_cast<int>(kind);
            // The rule must run first: it zeroes Param and sets ParamList, whose size
            // ParamItemCount gives to ComboIndex.
            ApplyActionGroupRule(row);
            row.Param = ComboIndex(image[r + Param], row.ParamItemCount());
            break;
        case 3:
            // Only bits 0-3 count: 0..6 give items 3..9, and the result is checked against the 18
            // action items.
            row.Action = ComboIndex(3 + image.Bits(r + Param, 0, 4), kActionItems);
            ApplyActionGroupRule(row);
            row.Param = ComboIndex(image[r + Reaction], row.ParamItemCount());
            break;
        case 4:
            // Profile byte 0..7 gives items 10..17.
            row.Action = ComboIndex(10u + image[r + Param], kActionItems);
            ApplyActionGroupRule(row);
            break;
        // Kinds 5-63.
        default:
            // Selected from code: no rule runs, column 13 keeps its list.
            row.Action = 0;
            row.Param = 0;
            break;
        }
    }
}

} // namespace zmv::config
