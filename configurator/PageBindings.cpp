#include "configurator/PageBindings.h"

#include "configurator/Main.h"

namespace zmv::configurator {

void PageBindings::Store(int) {}
void PageBindings::Load(int) {}
void PageBindings::UpdateSensorValueLabels() {}
int PageBindings::LoadProgramSettings() { return 1; }
int PageBindings::SaveProgramSettings() { return 1; }
void PageBindings::LoadConfigurationInForce() {}
void PageBindings::SaveConfigurationInForce() {}
void PageBindings::LoadFactoryMainBlock() {}
int PageBindings::LoadConfigFile(const QString &) { return 1; }
int PageBindings::SaveConfigFile(const QString &) { return 1; }

} // namespace zmv::configurator
