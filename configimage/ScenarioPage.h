#pragma once

// Page 41, control scenarios (`Panel12`): the 14 `ScenarioRecord`s of 17
// little-endian words, shown in the grid `StringGrid2`.

#include "configimage/ZMVConfigImage.h"

#include <QString>

#include <array>

namespace zmv::config {

namespace scenario {
constexpr int kColumns = 20;
constexpr int kRows = 15;       // row 0 is the header
constexpr int CycleColumn = 1;  // CycleText when the scenario repeats
constexpr int CountColumn = 2;  // repeat count
constexpr int LevelColumn = 3;  // HighText or LowText
constexpr int FirstStepColumn = 4;
constexpr int kSteps = 16;
constexpr std::uint16_t kLevelBit = 0x8000;
constexpr std::uint16_t kDurationMask = 0x7FFF;
// What the words hold: a step duration 15 bits, a repeat count 16 bits.
constexpr int kDurationMax = 32767;
constexpr int kCountMax = 65535;
} // namespace scenario

// The window's texts that the grid shows and compares with (the language
// file may replace them).
struct ScenarioTexts {
    QString RowPrefix = QStringLiteral("Сценарий №");
    QString Cycle = QStringLiteral("ЦИКЛ");
    QString High = QStringLiteral("ВЫС");
    QString Low = QStringLiteral("НИЗ");
};

// The cells of `StringGrid2`, [row][column]; scenario s is row s + 1. Row 0
// (the header) is the window's.
struct ScenarioPageValues {
    std::array<std::array<QString, scenario::kColumns>, scenario::kRows> StringGrid2{};
};

using ScenarioRow = std::array<QString, scenario::kColumns>;

// Editing rules of the grid, on the cells of one row.
// Whether a cell may be edited: never the cycle mark and the start level
// (a double click toggles them), the count only in a cyclic row.
bool ScenarioCellEditable(const ScenarioRow &row, int column, const ScenarioTexts &texts = {});
// After a cell of the row was edited: a row that is not cyclic, or whose
// count is 1 (the same as no cycle), loses its cycle mark and count. True
// when it did.
bool ScenarioRowEdited(ScenarioRow &row, const ScenarioTexts &texts = {});
// A double click on a cell: the cycle mark toggles (a new cycle repeats
// endlessly, count 0), the start level toggles (empty becomes high). True
// when the row changed.
bool ScenarioCellToggled(ScenarioRow &row, int column, const ScenarioTexts &texts = {});
// The largest number a typed cell may hold: 0 for the columns that take no
// number.
int ScenarioCellMaximum(int column);

void StoreScenarioPage(ZMVConfigImage &image, ScenarioPageValues &values, const ScenarioTexts &texts = {});
void LoadScenarioPage(const ZMVConfigImage &image, ScenarioPageValues &values, const ScenarioTexts &texts = {});

} // namespace zmv::config
