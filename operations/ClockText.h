#pragma once

// The texts of the two clock fields of the clock page and the clock setting
// built from them. A time text has 17 characters: day at 0, month at 3, year
// (two digits) at 6, hour at 9, minute at 12, second at 15.

#include "link/ControllerRecords.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zmv::operations {

// The controller's clock of a live reading: "15.12.15 10:30:00". Each byte
// is written as b div 10 followed by the digit b mod 10, so 100 and more
// give three characters.
QString ControllerClockText(const DeviceState &state);

// The computer's local time in the same layout.
QString ComputerClockText(const QDateTime &time);

// The unsigned decimal number whose digits start at `position`, up to the
// first other character; 0 when there is none.
int ClockFieldNumber(const QString &text, int position);

// The clock setting of a time text.
ClockSetRecord ClockRecordOfText(const QString &text);

// The first field of an edited time that the controller cannot take (day,
// month, year, hour, minute in this order; the seconds are sent as typed),
// as the text the user is shown; none when the time can be sent. Each field
// is read from its own two characters, blanks counting as 0.
std::optional<QString> ClockTextRefusal(const QString &text);

// Caption of the refusal's message box.
QString ClockRefusalCaption();

} // namespace zmv::operations
