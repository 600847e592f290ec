#pragma once

#include "configimage/PageCodecs.h"
#include "configimage/ZMVConfigImage.h"
#include "configurator/Binding.h"

namespace zmv::configurator {

class TForm1;

// Store and load of the pages: the controls of a page are bound to its page
// values (one list per panel, used both ways), the page codecs move the
// values into and out of the window's configuration image.
class PageBindings {
public:
    explicit PageBindings(TForm1 &form);

    void Store(int page);
    void Load(int page);

    // Controls <-> values of one page, without the image.
    void Bind(int page, Way way);
    config::PageTexts Texts() const;
    // One task row (1..8) of the scheduler grid.
    void BindSchedulerRow(Binder &b, int row, config::SchedulerGridRow &values);

private:
    friend class PageTable;

    void bindGeneral(Binder &b, config::GeneralPageValues &v);
    void bindConnection(Binder &b, config::ConnectionPageValues &v);
    void bindScheduler(Binder &b, config::SchedulerPageValues &v);
    void bindPower(Binder &b, config::PowerPageValues &v);
    void bindPerimeter(Binder &b, config::PerimeterPageValues &v);
    void bindInputsGeneral(Binder &b, config::InputsGeneralPageValues &v);
    void bindInput(Binder &b, config::InputPageValues &v);
    void bindOutput(Binder &b, config::OutputPageValues &v);
    void bindScenario(Binder &b, config::ScenarioPageValues &v);
    void bindProfile(Binder &b, config::ProfilePageValues &v);
    void bindSystemParams(Binder &b, config::SystemParamsPageValues &v);

    TForm1 &form_;
    config::PageValues values_;
};

} // namespace zmv::configurator
