#pragma once

// Page 10, clock and task scheduler (`Panel2`): the time zone, summer time and
// information-message fields (2672-2678) and the 8 `SchedulerRow`s of
// `StringGrid3` (2680-2807).

#include "configimage/ZMVConfigImage.h"

#include <QString>

#include <array>

namespace zmv::config {

// Row fields, relative to the row's first byte.
namespace scheduler {
constexpr int Enabled = 0;
constexpr int Days = 4;     // bits 0-6 Monday … Sunday
constexpr int Hour = 5;     // bits 0-4
constexpr int Minute = 6;   // bits 0-5
constexpr int Action = 12;  // bit 0 TestMsg, bit 1 InfoMsg, bits 2-7 ActionKind
constexpr int Param = 13;   // ActionParam
constexpr int Reaction = 14;

// Column 12's 18 action items: 0 none, 1 arm, 2 observation, 3-9 relay 1 …
// output 5, 10-17 profile 1-8.
constexpr int kActionItems = 18;
constexpr int kPerimeterChoices = 7; // "Периметр 1" … "Все периметры"
} // namespace scheduler

// The list that column 13's combo holds: the action-group rule fills it.
enum class SchedulerParamList {
    Perimeters, // 7 perimeter choices
    Reactions,  // 17 reaction names (the list the combo gets at start-up)
};

// One task row of `StringGrid3` (grid row j + 1 for `SchedulerRow` j).
struct SchedulerGridRow {
    bool Enabled = false;            // column 1 check box
    QString Time;                    // column 2 text, "hh:mm"
    std::array<bool, 7> Days{};      // columns 3-9 check boxes, Monday first
    bool TestMsg = false;            // column 10
    bool InfoMsg = false;            // column 11
    int Action = -1;                 // column 12 combo: item index, -1 none
    int Param = -1;                  // column 13 combo: item index, -1 none
    // Column 13's combo beyond its selection: its list and visibility.
    SchedulerParamList ParamList = SchedulerParamList::Reactions;
    bool ParamVisible = true;

    int ParamItemCount() const
    {
        return ParamList == SchedulerParamList::Perimeters ? scheduler::kPerimeterChoices : kReactionItems;
    }
};

// The action-group rule of a row (the change of its column-12 combo): items 1
// and 2 get the perimeter choices, items 3-9 the reactions, both shown; any
// other item hides column 13 and keeps its list; then column 13 selects its
// first item. The load runs it for every row; the window runs it on a change.
void ApplyActionGroupRule(SchedulerGridRow &row);

// The time cell of a task row as the store reads it: characters 1-2 the hour,
// 4-5 the minute, a part that is not a number (an unfilled position of the
// mask among its digits) counting as 0. No range check.
struct SchedulerTime {
    unsigned Hour = 0;
    unsigned Minute = 0;
};
SchedulerTime ReadSchedulerTime(const QString &text);

// The text an edit of the time cell leaves in the cell: the time as read,
// held within 00:00..23:59 ("25:70" becomes "23:59"), as "hh:mm". The row
// keeps only 5 bits of the hour and 6 of the minute, so a larger number
// would come back as another time.
QString CommittedSchedulerTime(const QString &typed);

// What the controls of `Panel2` hold (the clock display is not part of it).
struct SchedulerPageValues {
    int ComboBoxTimeZone = -1;                 // 26 items, item i = UTC + (i - 12) h
    bool CheckBoxDSTEnable = false;
    std::array<bool, 16> CheckBoxInfoIn{};     // CheckBoxInfoIn1 … CheckBoxInfoIn16
    std::array<bool, 7> CheckBoxInfoR{};       // CheckBoxInfoR1 … CheckBoxInfoR7
    std::array<SchedulerGridRow, kSchedulerRowCount> StringGrid3{}; // rows 1-8
};

void StoreSchedulerPage(ZMVConfigImage &image, SchedulerPageValues &values);
// Column 13's list and visibility carry over from `values` where the rule
// keeps them (hidden parameter of "Нет действия").
void LoadSchedulerPage(const ZMVConfigImage &image, SchedulerPageValues &values);

} // namespace zmv::config
