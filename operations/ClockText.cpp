/*
 * Converts between the controller's clock bytes and the 17-character time texts of the clock page,
 * and checks an edited text before it becomes a clock setting. FieldPosition holds the field
 * offsets that both directions share.
 */
#include "operations/ClockText.h"

namespace zmv::operations {

namespace {

enum FieldPosition { Day = 0, Month = 3, Year = 6, Hour = 9, Minute = 12, Second = 15 };

QString twoDigits(std::uint8_t b)
{
    // Writes b / 10 and then b % 10, so 5 gives "05" and 123 gives "123".
    return QString::number(b / 10) + QString::number(b % 10);
}

// A field of an edited time: its own two characters, blanks counting as 0.
int twoCharacterField(const QString &text, int position)
{
    // Positions past the end count as blanks, and a blank adds a 0 digit: "3 " at the day field
    // gives 30.
    int value = 0;
    for (int i = position; i < position + 2; ++i) {
        const QChar c = i < text.size() ? text[i] : QChar(u' ');
        value = value * 10 + (c.isDigit() ? c.digitValue() : 0);
    }
    return value;
}

} // namespace

QString ControllerClockText(const DeviceState &s)
{
    return twoDigits(s.Day) + u'.' + twoDigits(s.Month) + u'.' + twoDigits(s.Year) + u' ' + twoDigits(s.Hour) + u':' +
           twoDigits(s.Minute) + u':' + twoDigits(s.Second);
}

QString ComputerClockText(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
}

int ClockFieldNumber(const QString &text, int position)
{
    int value = 0;
    // Unlike the two-character reading, this reads every leading digit: "300" gives 300, which the
    // byte cast in ClockRecordOfText turns into 44.
    for (int i = position; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 0xFFFFFF)
            break; // a byte is kept in the end; no overflow on a long run
    }
    return value;
}

ClockSetRecord ClockRecordOfText(const QString &text)
{
    auto byte = [&text](int position) { return static_cast<std::uint8_t>(ClockFieldNumber(text, position)); };
    // The record takes its fields year first, while the text is laid out day first.
    return {byte(Year), byte(Month), byte(Day), byte(Hour), byte(Minute), byte(Second)};
}

std::optional<QString> ClockTextRefusal(const QString &text)
{
    struct Limit {
        int position;
        int max;
        const char16_t *refusal;
    };
    static constexpr Limit limits[] = {
        // clang-format off
        {Day, 31, u"Не верно установлено число"},   {Month, 12, u"Не верно установлен месяц"},
        {Year, 99, u"Не верно установлен год"},      {Hour, 23, u"Не верно установлены часы"},
        {Minute, 59, u"Не верно установлены минуты"},
        // clang-format on
    };
    // The seconds have no limit here, so any two digits pass.
    for (const Limit &limit : limits)
        if (twoCharacterField(text, limit.position) > limit.max)
            return QString::fromUtf16(limit.refusal);
    return std::nullopt;
}

QString ClockRefusalCaption()
{
    return QStringLiteral("Установка времени и даты");
}

} // namespace zmv::operations
