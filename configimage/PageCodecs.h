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
constexpr int LastConnection = 9;
constexpr int Scheduler = 10;
constexpr int Power = 11;
constexpr int FirstPerimeter = 12;  // 12-15
constexpr int LastPerimeter = 15;
constexpr int InputsGeneral = 16;
constexpr int FirstInput = 17;      // 17-32: inputs 1-16
constexpr int FirstExpansionInput = 25; // inputs 9-16 of the expansion board
constexpr int LastInput = 32;
constexpr int Outputs = 33;
constexpr int FirstOutput = 34;     // 34-40: relays 1-2, then outputs 1-5
constexpr int FirstPlainOutput = 36;
constexpr int LastOutput = 40;
constexpr int Scenarios = 41;
constexpr int Profiles = 42;
constexpr int FirstProfile = 43;    // 43-50
constexpr int LastProfile = 50;
constexpr int SystemParams = 51;
constexpr int kCount = 52;
} // namespace page

// What a page of the tree shows; pages of one kind share their panel and
// their codec, told apart by their index within the kind's range.
enum class PageKind {
    Status,
    General,
    Connection,
    Scheduler,
    Power,
    Perimeter,
    InputsGeneral,
    Input,
    Outputs,
    Output,
    Scenarios,
    Profiles,
    Profile,
    SystemParams,
};
constexpr int kPageKindCount = 14;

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

// One row of the page table: a range of tree pages of one kind, with the
// store and load of their codec (none for the pages without fields of the
// image). Every place that asks "which page is this" asks this table.
struct PageRange {
    PageKind kind;
    int first;
    int last;
    void (*store)(int index, ZMVConfigImage &image, PageValues &values, const PageTexts &texts);
    void (*load)(int index, ZMVConfigImage &image, PageValues &values, const PageTexts &texts);

    bool Contains(int page) const { return page >= first && page <= last; }
    // The page's position within its range (perimeter 1 is 0).
    int IndexOf(int page) const { return page - first; }
};

// The row of a page, or nullptr for an index outside 0-51.
const PageRange *FindPage(int page);
// The kind of a page 0-51.
PageKind KindOf(int page);
bool IsPageOf(int page, PageKind kind);

// False for pages 0, 33 and 42 (and indexes outside 0-51): their store and
// load do nothing.
bool PageHasStoreAndLoad(int page);

void StorePage(int page, ZMVConfigImage &image, PageValues &values, const PageTexts &texts = {});
void LoadPage(int page, ZMVConfigImage &image, PageValues &values, const PageTexts &texts = {});

} // namespace zmv::config
