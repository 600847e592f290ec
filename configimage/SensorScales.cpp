/*
 * Converts raw sensor readings on the 0..kRawMax scale to shown values: volts over 0-10, per cent,
 * a linear scale from Min to Max, or a fixed integer formula in hundredths of a degree for the
 * Tpx41 type. SensorValueText picks the conversion, digits and unit by sensor type.
 * SensorAlarmState judges a reading against the lower and upper borders in each active-level mode.
 * CalibratedScale shifts a scale so that a given raw reading shows a desired value.
 */
#include "configimage/SensorScales.h"

#include "configimage/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zmv::config {

using namespace sensor;

namespace {

bool fitsFloat32(double value)
{
    // True only for finite values within the range of a 32-bit float.
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
}

} // namespace

double RawToVolts(int raw)
{
    return raw * 10.0 / kRawMax;
}

double RawToPercent(int raw)
{
    return raw * 100.0 / kRawMax;
}

double RawToLinear(const LinearScale &scale, int raw)
{
    // The product is taken in double before dividing. Example: Min -50, Max 150, raw kRawMax / 2
    // gives 50.
    return (scale.Max - scale.Min) * raw / kRawMax + scale.Min;
}

int Tpx41Hundredths(int raw)
{
    // Integer division truncates toward zero: raw 700 gives 135900 / 196 = 693, shown as 6.93 °C.
    return (1600 * raw - 984100) / 196;
}

double ScaleTextValue(const QString &text)
{
    QString dotted = text;
    // A comma is taken as the decimal point, so "1,5" reads as 1.5.
    dotted.replace(u',', u'.');
    return ParseLeadingFloat(dotted);
}

std::optional<QString> SensorValueText(int sensorType, int raw, DiscreteUnit unit, const LinearScale &scale,
                                       QChar decimalPoint)
{
    switch (sensorType) {
    case Disabled:
    case Discrete:
        if (unit == DiscreteUnit::Volts)
            return FormatGeneral(RawToVolts(raw), 3, 2, decimalPoint) + QStringLiteral(" В");
        return FormatGeneral(RawToPercent(raw), 3, 2, decimalPoint) + QStringLiteral(" %");
    case Analog: return FormatGeneral(RawToLinear(scale, raw), 4, 2, decimalPoint);
    case Tpx42: return FormatGeneral(RawToLinear(scale, raw), 4, 2, decimalPoint) + QStringLiteral("° C");
    case Tpx41: return FormatGeneral(Tpx41Hundredths(raw) * 0.01, 3, 2, decimalPoint) + QStringLiteral("° C");
    // An unknown sensor type gets no text.
    default: return std::nullopt;
    }
}

std::optional<bool> SensorAlarmState(int activeLevel, int p, int lo, int hi)
{
    switch (activeLevel) {
    case 0: // low or high
        return p <= lo || p >= hi;
    case 1: // low
        return p <= lo;
    case 2: // inside the zone
        return lo <= p && p <= hi;
    case 3: // high
        return p >= hi;
    case 4: // low with hysteresis
        if (p <= lo)
            return true;
        if (p >= hi)
            return false;
        // Between the borders the reading alone decides nothing, so there is no value.
        return std::nullopt;
    case 5: // high with hysteresis
        if (p >= hi)
            return true;
        if (p <= lo)
            return false;
        return std::nullopt;
    // An unknown mode also gives no value.
    default: return std::nullopt;
    }
}

std::optional<LinearScale> CalibratedScale(const LinearScale &scale, int raw, double desired)
{
    // Both ends move by the same shift, so the span stays. Example: 0..100 with the reading
    // showing 40 and 42 desired becomes 2..102.
    const double shift = desired - RawToLinear(scale, raw);
    const LinearScale shifted{scale.Min + shift, scale.Max + shift};
    // Refuses a shift or an end that a 32-bit float cannot hold, leaving the caller's scale as it
    // was.
    if (!fitsFloat32(shift) || !fitsFloat32(shifted.Min) || !fitsFloat32(shifted.Max))
        return std::nullopt;
    return shifted;
}

} // namespace zmv::config
