/*
 * Maps each page number to its table row. Of() asks config::FindPage for the page's range and uses
 * the range's kind as an index into the row array. That index is valid because a compile-time
 * check keeps the rows in PageKind order, each with a panel. Each row gives a panel getter, a
 * binder that passes PageBindings' matching value member to its bind method, and an optional
 * preparation that shows controls and refills lists before the page loads.
 */
#include "configurator/PageTable.h"

#include "configurator/Main.h"
#include "configurator/PageBindings.h"
#include "configurator/Texts.h"
#include "configurator/pages/Pages.h"

#include <QAction>

#include <cstddef>

namespace zmv::configurator {

using config::PageKind;

namespace {

// One row per page kind, in the order of PageKind, each with its panel:
// Of() finds a page's row by its kind's number.
template <std::size_t N>
constexpr bool followPageKinds(const PageTable::Row (&rows)[N])
{
    // Fails when a kind has no row or when there is an extra row.
    if (N != config::kPageKindCount)
        return false;
    for (std::size_t kind = 0; kind < N; ++kind) {
        // A row's index must equal its kind's number and every row needs a panel getter, or Of()
        // would hand out the wrong row.
        if (static_cast<std::size_t>(rows[kind].kind) != kind || !rows[kind].panel)
            return false;
    }
    return true;
}

} // namespace

struct PageTable::Rows {
    // Status, Outputs and Profiles have no bind, so they carry no values of the image. Only Input
    // takes its title after the preparation.
    static constexpr Row kAll[] = {
        {PageKind::Status, [](const TForm1 &f) -> PagePanel * { return f.Panel10; }, nullptr, prepareStatus, false},
        {PageKind::General, [](const TForm1 &f) -> PagePanel * { return f.Panel1; },
         [](PageBindings &p, Binder &b) { p.bindGeneral(b, p.values_.General); }, nullptr, false},
        {PageKind::Connection, [](const TForm1 &f) -> PagePanel * { return f.Panel5; },
         [](PageBindings &p, Binder &b) { p.bindConnection(b, p.values_.Connection); }, prepareConnection, false},
        {PageKind::Scheduler, [](const TForm1 &f) -> PagePanel * { return f.Panel2; },
         [](PageBindings &p, Binder &b) { p.bindScheduler(b, p.values_.Scheduler); }, prepareScheduler, false},
        {PageKind::Power, [](const TForm1 &f) -> PagePanel * { return f.Panel3; },
         [](PageBindings &p, Binder &b) { p.bindPower(b, p.values_.Power); }, preparePower, false},
        {PageKind::Perimeter, [](const TForm1 &f) -> PagePanel * { return f.PanelPerimeters; },
         [](PageBindings &p, Binder &b) { p.bindPerimeter(b, p.values_.Perimeter); }, preparePerimeter, false},
        {PageKind::InputsGeneral, [](const TForm1 &f) -> PagePanel * { return f.Panel7; },
         [](PageBindings &p, Binder &b) { p.bindInputsGeneral(b, p.values_.InputsGeneral); }, prepareInputsGeneral,
         false},
        {PageKind::Input, [](const TForm1 &f) -> PagePanel * { return f.Panel6; },
         [](PageBindings &p, Binder &b) { p.bindInput(b, p.values_.Input); }, prepareInput, true},
        {PageKind::Outputs, [](const TForm1 &f) -> PagePanel * { return f.Panel8; }, nullptr, prepareOutputs, false},
        {PageKind::Output, [](const TForm1 &f) -> PagePanel * { return f.Panel9; },
         [](PageBindings &p, Binder &b) { p.bindOutput(b, p.values_.Output); }, nullptr, false},
        {PageKind::Scenarios, [](const TForm1 &f) -> PagePanel * { return f.Panel12; },
         [](PageBindings &p, Binder &b) { p.bindScenario(b, p.values_.Scenario); }, prepareScenarios, false},
        {PageKind::Profiles, [](const TForm1 &f) -> PagePanel * { return f.PanelProfileMain; }, nullptr, nullptr,
         false},
        {PageKind::Profile, [](const TForm1 &f) -> PagePanel * { return f.PanelProfile; },
         [](PageBindings &p, Binder &b) { p.bindProfile(b, p.values_.Profile); }, nullptr, false},
        {PageKind::SystemParams, [](const TForm1 &f) -> PagePanel * { return f.Panel11; },
         [](PageBindings &p, Binder &b) { p.bindSystemParams(b, p.values_.SystemParams); }, prepareSystemParams, false},
    };

    // Reordering, adding or dropping a row without the matching PageKind change stops the build
    // here.
    static_assert(followPageKinds(kAll), "one row per page kind, in the order of config::PageKind");
};

const PageTable::Row *PageTable::Of(int page)
{
    const config::PageRange *range = config::FindPage(page);
    // A page that FindPage does not know gives nullptr; otherwise all pages of one kind share one
    // row.
    return range ? &Rows::kAll[static_cast<int>(range->kind)] : nullptr;
}

// Preparations ------------------------------------------------------------------------

void PageTable::prepareStatus(TForm1 &form, int)
{
    StatusPage *s = form.Panel10;
    // On every entry this shows the LED, number and simulate controls of inputs at indices 12-15,
    // and the four controls of outputs at indices 4-6.
    for (int i = 12; i < 16; ++i) {
        s->PanelLed[i]->show();
        s->InputNumbers[i]->show();
        s->InputSimulate[i]->show();
    }
    for (int o = 4; o < 7; ++o) {
        s->PanelOut[o]->show();
        s->OutputLabels[o]->show();
        s->OutputOn[o]->show();
        s->OutputOff[o]->show();
    }
    form.fillStatusTestLists();
    // The last operation's outcome is still there to read when the user
    // comes back to the page.
    if (!form.Outcome().OnStatusLabel)
        s->ActionName->clear();
}

void PageTable::prepareConnection(TForm1 &form, int)
{
    ConnectionPage *c = form.Panel5;
    c->Label85->show();
    c->ComboBoxTransportPriority->show();
    c->GroupBoxInCallToOutsAction->show();
    // On each entry this shows the mask checkboxes at indices 4-15 and the arm and disarm masks at
    // indices 1-3.
    for (int k = 4; k < 16; ++k) {
        c->CheckBoxMaskDInput[k]->show();
        c->CheckBoxMaskSInput[k]->show();
    }
    c->CheckBoxMaskSProfile->show();
    for (int q = 1; q < 4; ++q) {
        c->CheckBoxMaskDArm[q]->show();
        c->CheckBoxMaskDDisarm[q]->show();
        c->CheckBoxMaskSArm[q]->show();
        c->CheckBoxMaskSDisarm[q]->show();
    }
}

void PageTable::prepareScheduler(TForm1 &form, int)
{
    // Together the two input loops show indices 4-15; their order makes no difference.
    for (int k = 8; k < 16; ++k)
        form.Panel2->CheckBoxInfoIn[k]->show();
    for (int o = 4; o < 7; ++o)
        form.Panel2->CheckBoxInfoR[o]->show();
    for (int k = 4; k < 8; ++k)
        form.Panel2->CheckBoxInfoIn[k]->show();
}

void PageTable::preparePower(TForm1 &form, int)
{
    PowerPage *p = form.Panel3;
    // Cleared before filling because the preparation runs on every entry and addItems appends.
    // Each box gets 129 levels, with index 0 standing for 89 °C.
    for (QComboBox *box : {p->ComboBoxHiBorderLevel, p->ComboBoxLoBorderLevel}) {
        box->clear();
        box->addItems(TemperatureLevelItems());
    }
    p->ComboBoxIndFunction->clear();
    // Four items, so combo index 0-3 stands for LedFunctionNames 0, 1, 2 and 7. value() yields an
    // empty text for a missing name.
    for (int i : {0, 1, 2, 7})
        p->ComboBoxIndFunction->addItem(form.Texts.LedFunctionNames.value(i));
}

void PageTable::preparePerimeter(TForm1 &form, int page)
{
    PerimeterPage *per = form.PanelPerimeters;
    for (int k = 8; k < 16; ++k)
        per->CheckBoxInputLinkType[k]->show();
    per->LabelPerimetersActionDiscription->clear();
    // For example, the third perimeter's page gives 2, and its checkbox caption then ends in " 2".
    const int perimeter = page - config::page::FirstPerimeter; // 0 for perimeter 1
    // The first perimeter shows only the label. The others hide the label and show the checkbox
    // with a numbered caption.
    if (perimeter == 0) {
        per->LabelRedirectToOut->show();
        per->CheckBoxRedirectToOut->hide();
    } else {
        per->LabelRedirectToOut->hide();
        per->CheckBoxRedirectToOut->setText(form.Texts.RedirectCaptionPrefix + QLatin1Char(' ') +
                                            QString::number(perimeter));
        per->CheckBoxRedirectToOut->show();
    }
}

void PageTable::prepareInputsGeneral(TForm1 &form, int)
{
    form.Panel7->ImageZMV640InsKD207->show();
}

void PageTable::prepareInput(TForm1 &form, int page)
{
    // Only the inputs of the main board can take their sensor's supply.
    QComboBox *source = form.Panel6->ComboBoxSensorPwrSource;
    // Pages from FirstExpansionInput on lock the combo at its first item. Earlier pages unlock it
    // without changing the choice.
    if (page < config::page::FirstExpansionInput) {
        source->setEnabled(true);
    } else {
        source->setEnabled(false);
        source->setCurrentIndex(0);
    }
}

void PageTable::prepareOutputs(TForm1 &form, int)
{
    form.Panel8->ImageZMV640OutsKD207->show();
}

void PageTable::prepareScenarios(TForm1 &form, int)
{
    // The grid is rebuilt from the window's texts on each entry.
    form.Panel12->PrepareGrid(form.Texts);
}

void PageTable::prepareSystemParams(TForm1 &form, int)
{
    // Each entry to this page turns the page's device actions off.
    form.SetPageDeviceActionsEnabled(false);
}

} // namespace zmv::configurator
