#pragma once

#include <QString>

namespace zmv::configurator {

class TForm1;

// Store and load of every page between the window's controls and its
// configuration image, and the window's configuration files.
class PageBindings {
public:
    explicit PageBindings(TForm1 &form) : form_(form) {}

    void Store(int page);
    void Load(int page);
    void UpdateSensorValueLabels();

    int LoadProgramSettings();
    int SaveProgramSettings();
    void LoadConfigurationInForce();
    void SaveConfigurationInForce();
    void LoadFactoryMainBlock();
    int LoadConfigFile(const QString &name);
    int SaveConfigFile(const QString &name);

private:
    TForm1 &form_;
};

} // namespace zmv::configurator
