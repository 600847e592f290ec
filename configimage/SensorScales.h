#pragma once

// How a raw 12-bit measurement of an input (0-4095: a barrier position or
// the current value) reads in the unit of the input's sensor type, and when
// the current value counts as an alarm. Shared by the input page, the profile
// rows and the live display.

#include <QString>

#include <optional>

namespace zmv::config {

namespace sensor {
// Item indexes of the sensor-type list (`SensType`).
constexpr int Disabled = 0;
constexpr int Discrete = 1;
constexpr int Analog = 2;
constexpr int Tpx41 = 3;
constexpr int Tpx42 = 4;
constexpr int kRawMax = 4095;
// The range of the TPX-42 sensor that choosing it presets, in degrees.
constexpr double kTpx42Min = -50;
constexpr double kTpx42Max = 150;
} // namespace sensor

// Discrete and disabled inputs show volts or per cent.
enum class DiscreteUnit { Volts, Percent };

// The linear scale of the analog and TPX-42 types: the values at raw 0 and at
// raw 4095.
struct LinearScale {
    double Min = 0;
    double Max = 0;
};

double RawToVolts(int raw);
double RawToPercent(int raw);
double RawToLinear(const LinearScale &scale, int raw);
// The TPX-41 temperature in hundredths of a degree, integer arithmetic
// truncated toward zero.
int Tpx41Hundredths(int raw);

// A scale edit's text as a number: "," read as ".", the leading number of the
// text, 0 without one.
double ScaleTextValue(const QString &text);

// The label text of a raw value for a sensor type, with the program's number
// formats and `decimalPoint`; nothing for types without a scale (5-7, or no
// type chosen), whose labels keep what they show.
std::optional<QString> SensorValueText(int sensorType, int raw, DiscreteUnit unit, const LinearScale &scale,
                                       QChar decimalPoint);

// Whether the current value is in alarm, by the item index of the
// active-level list, the current raw value p and the two barriers: true red,
// false not, nothing when the colour stays as it was (the hysteresis band, an
// unknown level).
std::optional<bool> SensorAlarmState(int activeLevel, int p, int lo, int hi);

// Calibration: the linear scale shifted so that the raw value `raw` reads as
// `desired`; the span is kept. Nothing when the shifted ends are not finite
// single-precision numbers (the image holds float32).
std::optional<LinearScale> CalibratedScale(const LinearScale &scale, int raw, double desired);

} // namespace zmv::config
