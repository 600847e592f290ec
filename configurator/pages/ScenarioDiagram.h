#pragma once

// The pulse diagram of one scenario row, drawn over the header row of the
// scenario grid: geometry only, so that it can be checked without a screen.

#include "configimage/ScenarioPage.h"

#include <QPoint>

#include <array>
#include <vector>

namespace zmv::configurator {

// Where the step columns are: their left and right edges in the coordinates
// of the drawing, the first visible non-fixed column and the height of the
// header row.
struct ScenarioDiagramFrame {
    std::array<int, config::scenario::kColumns> Left{};
    std::array<int, config::scenario::kColumns> Right{};
    int LeftColumn = 1;
    int HeaderHeight = 28;
};

// Two polylines: the blue square wave, one column per step, between y 6
// (high) and header height - 6 (low); and for a cyclic row the maroon return
// line through the middle, with an arrow head when the first step is in view.
// Both empty when the visible part of the row holds no step.
struct ScenarioDiagram {
    std::vector<QPoint> Wave;
    std::vector<QPoint> Return;
};

ScenarioDiagram BuildScenarioDiagram(const config::ScenarioRow &row, const ScenarioDiagramFrame &frame,
                                     const config::ScenarioTexts &texts = {});

} // namespace zmv::configurator
