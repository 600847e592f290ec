/*
 * Turns fields of a controller reading into plain display values: captions, bar positions and
 * colours, with numbers formatted in the given locale. fixedText rounds a number to a count of
 * significant digits, then prints a fixed number of decimals. Once the integer part is too long,
 * it falls back to the general format.
 */
#include "operations/LiveRules.h"

#include "configimage/NumberText.h"

#include <algorithm>
#include <cmath>

namespace zmv::operations {

namespace {

QLocale withoutGrouping(QLocale locale)
{
    // Only the group separator is switched off; the locale's other number options stay.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The value taken to `digits` significant digits and written with `decimals`
// decimals; the general format once it has more integer digits than that.
QString fixedText(double value, int digits, int decimals, const QLocale &locale)
{
    // Non-finite values, and values of 10^digits or more, use the general format. With 7 digits,
    // 12345678 goes this way.
    if (!std::isfinite(value) || std::fabs(value) >= std::pow(10.0, digits))
        return config::FormatGeneral(value, digits, 2, config::DecimalPointOf(locale));
    // Rounds through 'g' to the significant digits first. With 7 digits and 2 decimals, 1234.5678
    // becomes 1234.568 and prints as "1234.57".
    const double rounded = QString::number(value, 'g', digits).toDouble();
    return locale.toString(rounded, 'f', decimals);
}

} // namespace

QString BalanceText(bool valid, float balance, const QLocale &locale)
{
    if (!valid)
        return {};
    QLocale grouped = locale;
    // Grouping is forced on for the balance, whatever the caller's locale options say.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QStringLiteral("Баланс лицевого счета: ") + fixedText(balance, 7, 2, grouped);
}

PerimeterPanelView PerimeterPanelOf(std::uint8_t modes, int perimeter, LiveColour current)
{
    // Each perimeter has two bits, perimeter 1 the lowest. With modes 0x0C, perimeter 2 reads
    // (0x0C >> 2) & 3 = 3.
    switch ((modes >> (2 * (perimeter - 1))) & 3) {
    case pmWatch: return {QStringLiteral("НАБЛЮДЕНИЕ"), LiveColour::ButtonFace};
    case pmChanging:
        return {QStringLiteral("Смена режима"),
                current == LiveColour::ButtonFace ? LiveColour::Red : LiveColour::ButtonFace};
    case pmArmed: return {QStringLiteral("ОХРАНА"), LiveColour::Red};
    // Any value that is not one of the three modes leaves the panel blank in button face.
    default: return {QString(), LiveColour::ButtonFace};
    }
}

BatteryView BatteryViewOf(std::uint8_t charge)
{
    // 0-100 is a percentage; 254 means a battery test; 101-253 and 255 mean no battery.
    if (charge <= 100)
        return {QString::number(charge) + QLatin1Char('%'), charge, QStringLiteral("\nАккумулятор подключен")};
    if (charge == 254)
        return {QStringLiteral("0%"), 0, QStringLiteral("Тестирование АКБ,\nподождите (не более 1 мин.)")};
    return {QStringLiteral("0%"), 0, QStringLiteral("\nАккумулятор не подключен")};
}

MainsView MainsViewOf(std::uint8_t tenthsOfVolt, const QLocale &locale)
{
    // Under 5 tenths reads as 0 V. For example, 126 gives "12.6 В" (or "12,6 В") with bar 126, and
    // 200 gives "20.0 В" with bar 165.
    const int v = tenthsOfVolt < 5 ? 0 : tenthsOfVolt;
    // A bar ignores values beyond its range and would keep the last one.
    return {fixedText(v * 0.1, 5, 1, withoutGrouping(locale)) + QStringLiteral(" В"), std::min(v, kMainsBarMax)};
}

TemperatureView TemperatureViewOf(std::int8_t celsius, bool valid, const QLocale &locale)
{
    if (!valid)
        return {QStringLiteral("Текущее значение температуры не доступно"), false, 0, QString()};
    // The bar is clamped to -40..90, but the text shows the real value. For example, -50 puts the
    // bar at -40 and writes -50.
    return {QStringLiteral("Текущее значение"), true, std::clamp<int>(celsius, kTemperatureBarMin, kTemperatureBarMax),
            config::FormatGeneral(celsius, 3, 2, config::DecimalPointOf(locale)) + QStringLiteral("° C")};
}

std::uint16_t InputValueOf(const DeviceState &state, int inputPage)
{
    // Page 17 is index 0 and page 32 is index 15; pages outside that range are clamped to it.
    const int index = std::clamp(inputPage - 17, 0, 15);
    return state.InputValues[index];
}

} // namespace zmv::operations
