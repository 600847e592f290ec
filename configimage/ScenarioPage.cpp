/*
 * Converts the scenario grid to and from 14 records of 17 words each. Word 0 holds the repeat
 * count. Words 1-16 hold steps, each with a 15-bit duration and the output level in the top bit.
 * The store starts from the row's start level, flips the level after every step, and marks the end
 * with one word of zero duration. The load reads steps until it meets a zero duration. The editing
 * helpers keep a row's cycle mark, count and level cells in the form the store reads.
 */
#include "configimage/ScenarioPage.h"

#include "configimage/NumberText.h"

namespace zmv::config {

using namespace scenario;

bool ScenarioCellEditable(const ScenarioRow &row, int column, const ScenarioTexts &texts)
{
    // Column 0 holds the row name; the cycle and level cells change only by toggling.
    if (column == CycleColumn || column == LevelColumn || column <= 0 || column >= kColumns)
        return false;
    if (column == CountColumn)
        return row[CycleColumn] == texts.Cycle;
    return true;
}

bool ScenarioRowEdited(ScenarioRow &row, const ScenarioTexts &texts)
{
    // A cyclic row keeps its mark unless its count parses as 1; for example, a cyclic row with
    // count "5" returns false and is left untouched.
    if (ParseLeadingInteger(row[CountColumn]) != 1 && row[CycleColumn] == texts.Cycle)
        return false;
    row[CycleColumn].clear();
    row[CountColumn].clear();
    return true;
}

bool ScenarioCellToggled(ScenarioRow &row, int column, const ScenarioTexts &texts)
{
    if (column == CycleColumn) {
        if (row[CycleColumn] == texts.Cycle) {
            row[CycleColumn].clear();
            row[CountColumn].clear();
        } else {
            row[CycleColumn] = texts.Cycle;
            row[CountColumn] = QStringLiteral("0");
        }
        return true;
    }
    if (column == LevelColumn) {
        row[LevelColumn] = row[LevelColumn] == texts.High ? texts.Low : texts.High;
        return true;
    }
    return false;
}

int ScenarioCellMaximum(int column)
{
    if (column == CountColumn)
        return kCountMax;
    if (column >= FirstStepColumn && column < kColumns)
        return kDurationMax;
    return 0;
}

void StoreScenarioPage(ZMVConfigImage &image, ScenarioPageValues &v, const ScenarioTexts &texts)
{
    for (int s = 0; s < kScenarioCount; ++s) {
        const auto &row = v.StringGrid2[s + 1];
        const int r = ScenarioRecordAt(s);
        const auto word = [&](int k) { return r + 2 * k; };

        // Traced for a high start with durations 10, 20, 0: words 0x800A and 0x0014, then the end
        // word 0x8000 with the flipped-back level.
        std::uint16_t level = row[LevelColumn] == texts.High ? kLevelBit : 0;
        int endMarker = 0; // word index of the end marker, 0 when all 16 steps are used
        // When all 16 durations are non-zero, no end word is written and endMarker stays 0.
        for (int k = 1; k <= kSteps; ++k) {
            const std::int64_t duration = ParseLeadingInteger(row[FirstStepColumn + k - 1]);
            if (duration == 0) {
                image.SetU16(word(k), level);
                endMarker = k;
                break;
            }
            image.SetU16(word(k), static_cast<std::uint16_t>((duration & kDurationMask) | level));
            level ^= kLevelBit;
        }

        if (row[CycleColumn] == texts.Cycle) {
            // A repeating train ends on the level of its last step.
            if (endMarker != 0)
                image.SetU16(word(endMarker), image.U16(word(endMarker)) ^ kLevelBit);
            image.SetU16(word(0), static_cast<std::uint16_t>(ParseLeadingInteger(row[CountColumn])));
        } else {
            // A count of 1 is what the load reads back as no cycle.
            image.SetU16(word(0), 1);
        }
    }
}

void LoadScenarioPage(const ZMVConfigImage &image, ScenarioPageValues &v, const ScenarioTexts &texts)
{
    for (int s = 0; s < kScenarioCount; ++s) {
        auto &row = v.StringGrid2[s + 1];
        const int r = ScenarioRecordAt(s);
        row[0] = texts.RowPrefix + u' ' + QString::number(s + 1);
        for (int c = 1; c < kColumns; ++c)
            row[c].clear();

        // Any count but 1, including 0 (endless), shows the cycle mark.
        const std::uint16_t repeat = image.U16(r);
        if (repeat != 1) {
            row[CycleColumn] = texts.Cycle;
            // Unsigned, as typed: a count above 32767 shows as stored.
            row[CountColumn] = QString::number(repeat);
        }
        for (int k = 1; k <= kSteps; ++k) {
            const std::uint16_t step = image.U16(r + 2 * k);
            if ((step & kDurationMask) == 0)
                break;
            if (k == 1)
                row[LevelColumn] = (step & kLevelBit) ? texts.High : texts.Low;
            row[FirstStepColumn + k - 1] = QString::number(step & kDurationMask);
        }
    }
}

} // namespace zmv::config
