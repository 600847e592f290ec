// The rules that act while a page is open, on plain values: sensor scales
// and the alarm colour, calibration, the touched-key rule and the scenario
// grid's editing rules.

#include "configimage/InputPage.h"
#include "configimage/NumberText.h"
#include "configimage/PerimeterPage.h"
#include "configimage/ScenarioPage.h"
#include "configimage/SensorScales.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace zmv;
using namespace zmv::config;

namespace {

// Converts to std::string, which QString::toStdString encodes as UTF-8, so gtest can print both
// sides when a text holding Cyrillic letters or a degree sign fails to match.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

// ---------------------------------------------------------------------------
// Sensor scales

TEST(SensorScales, LabelTextsByTypeAndUnit)
{
    // Each case gives a sensor type, a raw reading whose full scale is 4095, and either a discrete
    // unit or a linear scale; a case that names no scale leaves it value-initialized. The expected
    // texts round discrete readings and type 3 to three significant digits and types 2 and 4 to
    // four, with trailing zeros dropped. For example, raw 1000 in volts is 1000 / 4095 * 10 =
    // 2.442, shown as "2.44 В".
    const struct {
        const char *what;
        int type;
        int raw;
        DiscreteUnit unit;
        LinearScale scale;
        std::optional<QString> text;
    } cases[] = {
        {.what = "discrete in per cent",
         .type = 1,
         .raw = 2048,
         .unit = DiscreteUnit::Percent,
         .text = QStringLiteral("50 %")},
        {.what = "discrete in volts",
         .type = 1,
         .raw = 2048,
         .unit = DiscreteUnit::Volts,
         .text = QStringLiteral("5 В")},
        {.what = "disabled, full scale",
         .type = 0,
         .raw = 4095,
         .unit = DiscreteUnit::Volts,
         .text = QStringLiteral("10 В")},
        {.what = "volts, three digits",
         .type = 1,
         .raw = 1000,
         .unit = DiscreteUnit::Volts,
         .text = QStringLiteral("2.44 В")},
        {.what = "analog, no unit", .type = 2, .raw = 4095, .scale = {0, 10.5}, .text = QStringLiteral("10.5")},
        {.what = "analog, four digits", .type = 2, .raw = 2048, .scale = {0, 100}, .text = QStringLiteral("50.01")},
        {.what = "TPX-42", .type = 4, .raw = 2048, .scale = {-50, 150}, .text = QStringLiteral("50.02° C")},
        {.what = "TPX-41 at 0", .type = 3, .raw = 0, .text = QStringLiteral("-50.2° C")},
        {.what = "TPX-41 at 2048", .type = 3, .raw = 2048, .text = QStringLiteral("117° C")},
        {.what = "TPX-41 at 4095", .type = 3, .raw = 4095, .text = QStringLiteral("284° C")},
        {.what = "type 5 has no scale", .type = 5, .raw = 100, .text = std::nullopt},
        {.what = "no type chosen", .type = -1, .raw = 100, .text = std::nullopt},
    };
    for (const auto &c : cases) {
        // The last argument is the decimal separator. Type 4 at raw 2048 maps onto -50..150 as -50
        // + 200 * 2048 / 4095 = 50.02.
        const std::optional<QString> text = SensorValueText(c.type, c.raw, c.unit, c.scale, u'.');
        // ASSERT stops the test on a mismatch, so *c.text is read only when both sides hold a
        // value; types 5 and -1 must give no text at all.
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.what;
        if (text)
            EXPECT_EQ(utf8(*text), utf8(*c.text)) << c.what;
    }
    // The same type 4 reading with a comma separator changes only the separator in the text.
    EXPECT_EQ(utf8(*SensorValueText(4, 2048, DiscreteUnit::Volts, {-50, 150}, u',')), "50,02° C");
    // Type 3 ignores the scale it is given and uses its own curve in hundredths of a degree: 11697
    // at raw 2048 is 116.97, which rounds to the "117° C" expected above.
    EXPECT_EQ(Tpx41Hundredths(2048), 11697);
}

TEST(SensorScales, ScaleTextsReadACommaAsPointAndNoNumberAsZero)
{
    // A comma is read as a decimal point and text after the leading number is ignored. Text with
    // no leading number, and an empty string, both give 0.
    EXPECT_DOUBLE_EQ(ScaleTextValue(QStringLiteral("10,5")), 10.5);
    EXPECT_DOUBLE_EQ(ScaleTextValue(QStringLiteral("-50,5 C")), -50.5);
    EXPECT_DOUBLE_EQ(ScaleTextValue(QStringLiteral("abc")), 0.0);
    EXPECT_DOUBLE_EQ(ScaleTextValue(QString()), 0.0);
}

TEST(SensorScales, AlarmStateByActiveLevel)
{
    // With lower bound 1000 and upper bound 3000, levels 0 to 3 count the bounds themselves as
    // alarm. Levels 4 and 5 answer std::nullopt inside the band, leaving the state undecided, and
    // level -1 also answers nullopt.
    const struct {
        const char *what;
        int level;
        int p;
        std::optional<bool> red;
    } cases[] = {
        {"low or high, below", 0, 1000, true},
        {"low or high, inside", 0, 2000, false},
        {"low or high, at upper", 0, 3000, true},
        {"low, at lower", 1, 1000, true},
        {"low, above", 1, 1001, false},
        {"inside, at lower", 2, 1000, true},
        {"inside, above", 2, 3001, false},
        {"high, below", 3, 2999, false},
        {"high, at upper", 3, 3000, true},
        {"low hysteresis, below", 4, 500, true},
        {"low hysteresis, band", 4, 2000, std::nullopt},
        {"low hysteresis, above", 4, 3500, false},
        {"high hysteresis, above", 5, 3500, true},
        {"high hysteresis, band", 5, 2000, std::nullopt},
        {"high hysteresis, below", 5, 1000, false},
        {"no level", -1, 0, std::nullopt},
    };
    // Comparing std::optional<bool> tells false from nullopt, so an undecided band cannot pass as
    // "not red".
    for (const auto &c : cases)
        EXPECT_EQ(SensorAlarmState(c.level, c.p, 1000, 3000), c.red) << c.what;
}

TEST(SensorScales, CalibrationShiftsTheScaleOrRefusesWhatFloat32CannotHold)
{
    // Raw 2048 on 0..100 reads 50.0122. To show 60, both ends move by 9.98779, so the span stays
    // exactly 100.
    const std::optional<LinearScale> shifted = CalibratedScale({0, 100}, 2048, 60.0);
    ASSERT_TRUE(shifted);
    // FormatGeneral with 7 significant digits turns 109.98779 into "109.9878" and drops the
    // trailing zero of 9.987790.
    EXPECT_EQ(utf8(FormatGeneral(shifted->Min, 7, 2, u'.')), "9.98779");
    EXPECT_EQ(utf8(FormatGeneral(shifted->Max, 7, 2, u'.')), "109.9878");
    EXPECT_DOUBLE_EQ(shifted->Max - shifted->Min, 100.0);

    // On a zero span every raw value reads 5, so asking for 7 shifts both ends by 2.
    const std::optional<LinearScale> flat = CalibratedScale({5, 5}, 1000, 7.0);
    ASSERT_TRUE(flat) << "a zero span still shifts";
    EXPECT_DOUBLE_EQ(flat->Min, 7.0);

    // Desired readings that float32 cannot hold are refused, on the negative side as well, up to
    // DBL_MAX and infinity.
    for (double desired : {9e307, -9e307, 4e38, DBL_MAX, HUGE_VAL})
        EXPECT_FALSE(CalibratedScale({0, 100}, 2048, desired)) << desired;
    // Reading 0 wants a shift of 1e38, which moves the upper end to 4.4e38, past the float32
    // maximum of about 3.4e38. With 3e38 and 1e37 the end lands at 3.1e38 and is kept.
    EXPECT_FALSE(CalibratedScale({0, 3.4e38}, 0, 1e38)) << "the upper end leaves float32";
    EXPECT_TRUE(CalibratedScale({0, 3e38}, 0, 1e37));
}

TEST(SensorScales, StoredScaleOfAnInput)
{
    // The type is written into the input record's bit field and both scale ends as float32, then
    // everything is read back through StoredInputScaleOf.
    ZMVConfigImage image = test::FactoryImage();
    const int r = InputRecordAt(2);
    image.SetBits(r + input::SensType, 1, 3, 4);
    image.SetFloat32(r + input::MinVal, -50);
    image.SetFloat32(r + input::MaxVal, 150);
    const StoredInputScale stored = StoredInputScaleOf(image, 2);
    EXPECT_EQ(stored.SensorType, 4);
    EXPECT_EQ(stored.Scale.Min, -50);
    EXPECT_EQ(stored.Scale.Max, 150);
    // A stored type of 6 reads back as -1, the same value the label test treats as no type chosen.
    image.SetBits(r + input::SensType, 1, 3, 6);
    EXPECT_EQ(StoredInputScaleOf(image, 2).SensorType, -1);
}

// ---------------------------------------------------------------------------
// Touched keys

TEST(TouchKey, ListedFreeAndFull)
{
    using Rows = std::array<PerimeterKeyRow, kPerimeterKeyCount>;
    const QString blanks(16, u' ');
    Rows rows;
    // Every row gets a distinct 16-digit upper-case hex code ending in its 1-based number, so the
    // table starts with no free row.
    for (int k = 0; k < kPerimeterKeyCount; ++k)
        rows[k].Code = QStringLiteral("00000000000000%1").arg(k + 1, 2, 16, QLatin1Char('0')).toUpper();

    Rows listed = rows;
    // Adding a code that is already present reports its 1-based row (index 4 is row 5) and leaves
    // that row's fields as they were.
    const TouchKeyOutcome again = AddTouchKey(listed, rows[4].Code);
    EXPECT_EQ(again.Result, TouchKeyResult::AlreadyListed);
    EXPECT_EQ(again.Row, 5);
    EXPECT_EQ(listed[4].UserName, rows[4].UserName);

    Rows full = rows;
    // With every row holding a code, a new code finds no place.
    EXPECT_EQ(AddTouchKey(full, QStringLiteral("1111111111111111")).Result, TouchKeyResult::TableFull);

    // Of two free slots the lower row takes the key; a cleared cell is free.
    Rows free = rows;
    free[9].Code = blanks;
    free[6].Code = QString();
    free[6].Profile = QStringLiteral("4");
    const TouchKeyOutcome added = AddTouchKey(free, QStringLiteral("2F0000071B3C9A01"));
    EXPECT_EQ(added.Result, TouchKeyResult::Added);
    EXPECT_EQ(added.Row, 7);
    EXPECT_EQ(free[6].Code, QStringLiteral("2F0000071B3C9A01"));
    // The row that takes the key is filled with defaults: a name built from its 1-based row
    // number, arming and disarming both allowed, and the profile reset to "-" even though the cell
    // held "4".
    EXPECT_EQ(free[6].UserName, QStringLiteral("KEY7"));
    EXPECT_TRUE(free[6].Arm);
    EXPECT_TRUE(free[6].Disarm);
    EXPECT_EQ(free[6].Profile, QStringLiteral("-"));
    // Only the chosen row changes. The all-blank row stays as it was and takes the next key as row
    // 10.
    EXPECT_EQ(free[9].Code, blanks);
    EXPECT_EQ(AddTouchKey(free, QStringLiteral("2222222222222222")).Row, 10);
}

// ---------------------------------------------------------------------------
// Scenario grid rules

TEST(ScenarioRules, EditableCells)
{
    // ScenarioTexts supplies the grid's words for the cycle mark and the High and Low levels, so
    // the tests compare against these rather than against literals.
    const ScenarioTexts texts;
    ScenarioRow plain{};
    ScenarioRow cyclic{};
    cyclic[1] = texts.Cycle;
    // As the cases show, column 0 is the row label, 1 the cycle mark, 2 the repeat count, 3 the
    // start level and 4 to 19 the steps. Step cells are always editable, while the count is
    // editable only on a row carrying the mark.
    const struct {
        const char *what;
        const ScenarioRow &row;
        int column;
        bool editable;
    } cases[] = {
        // clang-format off
        {"cycle mark", cyclic, 1, false}, {"count of a cyclic row", cyclic, 2, true},
        {"count of a plain row", plain, 2, false}, {"start level", cyclic, 3, false},
        {"first step", plain, 4, true}, {"last step", plain, 19, true}, {"row label", plain, 0, false},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScenarioCellEditable(c.row, c.column, texts), c.editable) << c.what;
}

TEST(ScenarioRules, EditingACountOfOneOrAPlainRowDropsTheCycle)
{
    // A count of 1, or a count without the mark, ends the cycle: the mark is dropped and the count
    // is emptied. A count of 0 is kept as an endless cycle, and step cells are never touched.
    const ScenarioTexts texts;
    const struct {
        const char *what;
        QString cycle;
        QString count;
        bool cyclicAfter;
    } cases[] = {
        {"count 3 stays cyclic", texts.Cycle, QStringLiteral("3"), true},
        {"count 0 is endless", texts.Cycle, QStringLiteral("0"), true},
        {"count 1 is no cycle", texts.Cycle, QStringLiteral("1"), false},
        {"a count without the mark", QString(), QStringLiteral("5"), false},
    };
    for (const auto &c : cases) {
        ScenarioRow row{};
        row[1] = c.cycle;
        row[2] = c.count;
        row[4] = QStringLiteral("10");
        // ScenarioRowEdited normalises the row in place. The checks look at the mark, the count
        // and one step cell.
        ScenarioRowEdited(row, texts);
        EXPECT_EQ(row[1] == texts.Cycle, c.cyclicAfter) << c.what;
        EXPECT_EQ(row[2].isEmpty(), !c.cyclicAfter) << c.what;
        EXPECT_EQ(row[4], QStringLiteral("10")) << c.what;
    }
}

TEST(ScenarioRules, DoubleClickTogglesCycleAndLevel)
{
    const ScenarioTexts texts;
    ScenarioRow row{};
    // Toggling the mark column sets the mark with the endless count "0"; a second toggle clears
    // both cells.
    EXPECT_TRUE(ScenarioCellToggled(row, 1, texts));
    EXPECT_EQ(row[1], texts.Cycle);
    EXPECT_EQ(row[2], QStringLiteral("0"));
    EXPECT_TRUE(ScenarioCellToggled(row, 1, texts));
    EXPECT_TRUE(row[1].isEmpty());
    EXPECT_TRUE(row[2].isEmpty());

    // The start level goes from empty to High, then alternates between Low and High and never
    // returns to empty.
    EXPECT_TRUE(ScenarioCellToggled(row, 3, texts));
    EXPECT_EQ(row[3], texts.High) << "empty becomes high";
    ScenarioCellToggled(row, 3, texts);
    EXPECT_EQ(row[3], texts.Low);
    ScenarioCellToggled(row, 3, texts);
    EXPECT_EQ(row[3], texts.High);

    row[1] = texts.Cycle;
    row[2] = QStringLiteral("7");
    const ScenarioRow before = row;
    // Columns without a toggle return false and leave the whole row unchanged, including a count
    // of 7.
    for (int column : {2, 4, 19})
        EXPECT_FALSE(ScenarioCellToggled(row, column, texts)) << column;
    EXPECT_EQ(row, before);
    // These are the largest values a cell takes: 65535 for the count, 32767 for a step, and 0 for
    // the mark column, which takes no number.
    EXPECT_EQ(ScenarioCellMaximum(2), 65535);
    EXPECT_EQ(ScenarioCellMaximum(4), 32767);
    EXPECT_EQ(ScenarioCellMaximum(1), 0);
}
