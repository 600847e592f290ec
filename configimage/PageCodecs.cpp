/*
 * Dispatches the store and load of a tree page to the codec of its kind through one constant
 * table. Each row of kPageTable maps a contiguous range of page indexes to a kind and a pair of
 * adapter functions. Every adapter has the table's single signature and forwards only what its
 * codec takes: the page's index within its range, the matching member of PageValues and, for
 * inputs, outputs and scenarios, part of PageTexts. A compile-time check proves the rows cover
 * 0-51 in order with no gaps or overlaps, so the linear scan in FindPage matches at most one row
 * for any page. The rows of pages 0, 33 and 42 hold null codecs, so StorePage and LoadPage do
 * nothing for them.
 */
#include "configimage/PageCodecs.h"

namespace zmv::config {
namespace {

using Codec = void (*)(int, ZMVConfigImage &, PageValues &, const PageTexts &);

// Marks rows with no codec; every caller below tests the pointer before calling through it.
constexpr Codec kNone = nullptr;

// Codecs of the pages, adapted to the table's one signature.
// clang-format off
void storeGeneral(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreGeneralPage(i, v.General); }
void loadGeneral(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadGeneralPage(i, v.General); }
void storeConnection(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreConnectionPage(i, n, v.Connection); }
void loadConnection(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadConnectionPage(i, n, v.Connection); }
void storeScheduler(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreSchedulerPage(i, v.Scheduler); }
void loadScheduler(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadSchedulerPage(i, v.Scheduler); }
void storePower(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StorePowerPage(i, v.Power); }
void loadPower(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadPowerPage(i, v.Power); }
void storePerimeter(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StorePerimeterPage(i, n, v.Perimeter); }
void loadPerimeter(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadPerimeterPage(i, n, v.Perimeter); }
void storeInputsGeneral(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreInputsGeneralPage(i, v.InputsGeneral); }
void loadInputsGeneral(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadInputsGeneralPage(i, v.InputsGeneral); }
void storeInput(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreInputPage(i, n, v.Input); }
// Only the load of an input uses the window's locale; storeInput ignores the texts.
void loadInput(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &t) { LoadInputPage(i, n, v.Input, t.Locale); }
void storeOutput(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreOutputPage(i, n, v.Output); }
// OutputSources is null in a default PageTexts, and LoadOutputPage then keeps the current source
// list instead of rebuilding it.
void loadOutput(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &t) { LoadOutputPage(i, n, v.Output, t.OutputSources); }
// The scenario page is the only one that needs the window's texts in both directions.
void storeScenarios(int, ZMVConfigImage &i, PageValues &v, const PageTexts &t) { StoreScenarioPage(i, v.Scenario, t.Scenario); }
void loadScenarios(int, ZMVConfigImage &i, PageValues &v, const PageTexts &t) { LoadScenarioPage(i, v.Scenario, t.Scenario); }
void storeProfile(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreProfilePage(i, n, v.Profile); }
void loadProfile(int n, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadProfilePage(i, n, v.Profile); }
void storeSystemParams(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { StoreSystemParamsPage(i, v.SystemParams); }
void loadSystemParams(int, ZMVConfigImage &i, PageValues &v, const PageTexts &) { LoadSystemParamsPage(i, v.SystemParams); }
// clang-format on

constexpr PageRange kPageTable[] = {
    {PageKind::Status, page::Status, page::Status, kNone, kNone},
    {PageKind::General, page::General, page::General, storeGeneral, loadGeneral},
    {PageKind::Connection, page::FirstConnection, page::LastConnection, storeConnection, loadConnection},
    {PageKind::Scheduler, page::Scheduler, page::Scheduler, storeScheduler, loadScheduler},
    {PageKind::Power, page::Power, page::Power, storePower, loadPower},
    {PageKind::Perimeter, page::FirstPerimeter, page::LastPerimeter, storePerimeter, loadPerimeter},
    {PageKind::InputsGeneral, page::InputsGeneral, page::InputsGeneral, storeInputsGeneral, loadInputsGeneral},
    {PageKind::Input, page::FirstInput, page::LastInput, storeInput, loadInput},
    {PageKind::Outputs, page::Outputs, page::Outputs, kNone, kNone},
    {PageKind::Output, page::FirstOutput, page::LastOutput, storeOutput, loadOutput},
    {PageKind::Scenarios, page::Scenarios, page::Scenarios, storeScenarios, loadScenarios},
    {PageKind::Profiles, page::Profiles, page::Profiles, kNone, kNone},
    {PageKind::Profile, page::FirstProfile, page::LastProfile, storeProfile, loadProfile},
    {PageKind::SystemParams, page::SystemParams, page::SystemParams, storeSystemParams, loadSystemParams},
};

// The rows cover 0-51 in order, one row a kind in the order of PageKind.
constexpr bool tableIsWhole()
{
    // Walks the rows checking that each starts where the previous one ended, is not empty (last >=
    // first) and has the next kind in enum order. For example, the Connection row must start at 2
    // because the General row ended at 1.
    int next = 0;
    int kind = 0;
    for (const PageRange &row : kPageTable) {
        if (row.first != next || row.last < row.first || static_cast<int>(row.kind) != kind++)
            return false;
        next = row.last + 1;
    }
    // The final row must end at 51, and there must be exactly one row per kind.
    return next == page::kCount && kind == kPageKindCount;
}
static_assert(tableIsWhole());

} // namespace

// Linear scan over 14 rows. The returned pointer points into the static table, so it stays valid
// for the whole program; it is null for a negative page or one of 52 and above.
const PageRange *FindPage(int p)
{
    for (const PageRange &row : kPageTable)
        if (row.Contains(p))
            return &row;
    return nullptr;
}

// An out-of-range page falls back to Status and so cannot be told apart from page 0; use FindPage
// or IsPageOf when that matters.
PageKind KindOf(int p)
{
    const PageRange *row = FindPage(p);
    return row ? row->kind : PageKind::Status;
}

bool IsPageOf(int p, PageKind kind)
{
    const PageRange *row = FindPage(p);
    return row && row->kind == kind;
}

// Only store is tested, because every row of the table sets either both pointers or neither.
bool PageHasStoreAndLoad(int p)
{
    const PageRange *row = FindPage(p);
    return row && row->store;
}

// IndexOf turns the absolute page into the codec's index. For page 14, the perimeter row starts at
// 12, so the codec gets 2, the third perimeter.
void StorePage(int p, ZMVConfigImage &image, PageValues &values, const PageTexts &texts)
{
    if (const PageRange *row = FindPage(p); row && row->store)
        row->store(row->IndexOf(p), image, values, texts);
}

// The mirror of StorePage, using the same row and the same index.
void LoadPage(int p, ZMVConfigImage &image, PageValues &values, const PageTexts &texts)
{
    if (const PageRange *row = FindPage(p); row && row->load)
        row->load(row->IndexOf(p), image, values, texts);
}

} // namespace zmv::config
