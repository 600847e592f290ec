#pragma once

// Store and load of a page by its `TreePage` index (0-51): the values of every
// panel in one place and the dispatch to the page codecs.

#include "configimage/ConnectionPage.h"
#include "configimage/GeneralPage.h"
#include "configimage/InputPage.h"
#include "configimage/OutputPage.h"
#include "configimage/PerimeterPage.h"
#include "configimage/PowerPage.h"
#include "configimage/ProfilePage.h"
#include "configimage/ScenarioPage.h"
#include "configimage/SchedulerPage.h"
#include "configimage/SystemParamsPage.h"

#include <QLocale>

namespace zmv::config {

// `TreePage`: the absolute index of a node of the page tree.
namespace page {
constexpr int Status = 0;
constexpr int General = 1;
constexpr int FirstConnection = 2;  // 2-9
constexpr int Scheduler = 10;
constexpr int Power = 11;
constexpr int FirstPerimeter = 12;  // 12-15
constexpr int InputsGeneral = 16;
constexpr int FirstInput = 17;      // 17-32
constexpr int Outputs = 33;
constexpr int FirstOutput = 34;     // 34-40
constexpr int Scenarios = 41;
constexpr int Profiles = 42;
constexpr int FirstProfile = 43;    // 43-50
constexpr int SystemParams = 51;
constexpr int kCount = 52;
} // namespace page

// False for pages 0, 33 and 42 (and indexes outside 0-51): their store and
// load do nothing.
bool PageHasStoreAndLoad(int page);

// The values of every panel, one per panel as the window has them: the
// connection pages share one, so do the perimeter, input, output and profile
// pages.
struct PageValues {
    GeneralPageValues General;
    ConnectionPageValues Connection;
    SchedulerPageValues Scheduler;
    PowerPageValues Power;
    PerimeterPageValues Perimeter;
    InputsGeneralPageValues InputsGeneral;
    InputPageValues Input;
    OutputPageValues Output;
    ScenarioPageValues Scenario;
    ProfilePageValues Profile;
    SystemParamsPageValues SystemParams;
};

// The window's current texts and locale that some pages use.
struct PageTexts {
    ScenarioTexts Scenario;
    const OutputSourceTexts *OutputSources = nullptr; // the output pages' source list, if given
    QLocale Locale;
};

void StorePage(int page, ZMVConfigImage &image, PageValues &values, const PageTexts &texts = {});
void LoadPage(int page, ZMVConfigImage &image, PageValues &values, const PageTexts &texts = {});

} // namespace zmv::config
