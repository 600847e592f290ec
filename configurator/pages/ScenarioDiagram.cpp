#include "configurator/pages/ScenarioDiagram.h"

#include "configimage/NumberText.h"

#include <algorithm>

namespace zmv::configurator {

using namespace config::scenario;

namespace {

bool readsZero(const QString &cell)
{
    return config::ParseLeadingInteger(cell) == 0;
}

} // namespace

ScenarioDiagram BuildScenarioDiagram(const config::ScenarioRow &row, const ScenarioDiagramFrame &frame,
                                     const config::ScenarioTexts &texts)
{
    ScenarioDiagram diagram;
    const int leftColumn = std::max(frame.LeftColumn, 1);
    const int firstColumn = std::max(leftColumn, FirstStepColumn);
    if (firstColumn >= kColumns)
        return diagram;
    // A train that ends among the columns scrolled out to the left has no
    // step in view.
    for (int c = FirstStepColumn; c < leftColumn; ++c) {
        if (readsZero(row[c]))
            return diagram;
    }

    const bool startsHigh = row[LevelColumn] == texts.High;
    const bool cyclic = row[CycleColumn] == texts.Cycle;
    const int high = 6;
    const int low = frame.HeaderHeight - 6;
    // s says whether the step at hand has the start level; an odd number of
    // hidden steps starts the view on the opposite level.
    bool s = !(leftColumn >= FirstStepColumn && leftColumn % 2 == 1);
    const auto levelY = [&] { return startsHigh == s ? high : low; };

    const int x0 = frame.Left[firstColumn];
    int x = x0;
    int y = levelY();
    s = !s;
    std::vector<QPoint> wave{QPoint(x, y)};
    for (int c = firstColumn; c < kColumns && !readsZero(row[c]); ++c) {
        x = frame.Right[c];
        wave.emplace_back(x, y);
        const bool last = c == kColumns - 1;
        if (!last)
            y = levelY();
        s = !s;
        const bool more = !last && !readsZero(row[c + 1]);
        if (more || !cyclic)
            wave.emplace_back(x, y);
    }
    if (wave.size() < 2)
        return diagram;
    diagram.Wave = std::move(wave);

    if (cyclic) {
        const int middle = frame.HeaderHeight / 2;
        diagram.Return = {QPoint(x, middle), QPoint(x0, middle)};
        if (leftColumn <= FirstStepColumn) {
            diagram.Return.emplace_back(x0 + 12, middle + 3);
            diagram.Return.emplace_back(x0 + 12, middle - 3);
            diagram.Return.emplace_back(x0, middle);
        }
    }
    return diagram;
}

} // namespace zmv::configurator
