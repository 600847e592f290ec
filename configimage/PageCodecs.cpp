#include "configimage/PageCodecs.h"

namespace zmv::config {

bool PageHasStoreAndLoad(int p)
{
    return p >= page::General && p < page::kCount && p != page::Outputs && p != page::Profiles;
}

void StorePage(int p, ZMVConfigImage &image, PageValues &values, const PageTexts &texts)
{
    if (!PageHasStoreAndLoad(p))
        return;
    if (p == page::General)
        StoreGeneralPage(image, values.General);
    else if (p < page::Scheduler)
        StoreConnectionPage(image, p - page::FirstConnection, values.Connection);
    else if (p == page::Scheduler)
        StoreSchedulerPage(image, values.Scheduler);
    else if (p == page::Power)
        StorePowerPage(image, values.Power);
    else if (p < page::InputsGeneral)
        StorePerimeterPage(image, p - page::FirstPerimeter, values.Perimeter);
    else if (p == page::InputsGeneral)
        StoreInputsGeneralPage(image, values.InputsGeneral);
    else if (p < page::Outputs)
        StoreInputPage(image, p - page::FirstInput, values.Input);
    else if (p < page::Scenarios)
        StoreOutputPage(image, p - page::FirstOutput, values.Output);
    else if (p == page::Scenarios)
        StoreScenarioPage(image, values.Scenario, texts.Scenario);
    else if (p < page::SystemParams)
        StoreProfilePage(image, p - page::FirstProfile, values.Profile);
    else
        StoreSystemParamsPage(image, values.SystemParams);
}

void LoadPage(int p, ZMVConfigImage &image, PageValues &values, const PageTexts &texts)
{
    if (!PageHasStoreAndLoad(p))
        return;
    if (p == page::General)
        LoadGeneralPage(image, values.General);
    else if (p < page::Scheduler)
        LoadConnectionPage(image, p - page::FirstConnection, values.Connection);
    else if (p == page::Scheduler)
        LoadSchedulerPage(image, values.Scheduler);
    else if (p == page::Power)
        LoadPowerPage(image, values.Power);
    else if (p < page::InputsGeneral)
        LoadPerimeterPage(image, p - page::FirstPerimeter, values.Perimeter);
    else if (p == page::InputsGeneral)
        LoadInputsGeneralPage(image, values.InputsGeneral);
    else if (p < page::Outputs)
        LoadInputPage(image, p - page::FirstInput, values.Input, texts.Locale);
    else if (p < page::Scenarios)
        LoadOutputPage(image, p - page::FirstOutput, values.Output, texts.OutputSources);
    else if (p == page::Scenarios)
        LoadScenarioPage(image, values.Scenario, texts.Scenario);
    else if (p < page::SystemParams)
        LoadProfilePage(image, p - page::FirstProfile, values.Profile);
    else
        LoadSystemParamsPage(image, values.SystemParams);
}

} // namespace zmv::config
