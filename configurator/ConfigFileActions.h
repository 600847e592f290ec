#pragma once

#include <QString>

namespace zmv::configurator {

class TForm1;

// The window's files: the file actions of the menu and the tool bar (the
// standard configuration, opening and saving a ".cnt" file), "default.cnt"
// read at start-up and written at close, and the program settings file.
// Results are those of the configuration file (config::ConfigFileResult) and
// of the settings file (0 or 1).
class ConfigFileActions {
public:
    explicit ConfigFileActions(TForm1 &form);

    // The file actions: no question asked, the factory area 1; a ".cnt" file
    // chosen in the open dialog; the configuration saved under a chosen name.
    void New();
    void Open();
    void Save();

    int LoadConfigFile(const QString &name);
    int SaveConfigFile(const QString &name);
    int LoadProgramSettings();
    int SaveProgramSettings();
    // "default.cnt" in the current directory: read at start-up (factory
    // area 1 when refused), written at close; false when it was not written.
    void LoadConfigurationInForce();
    bool SaveConfigurationInForce();
    // "Невозможно сохранить файл": in a box, or on standard error where the
    // system closes the window.
    void ShowSaveFailure(bool onStandardError);

private:
    TForm1 &form_;
    bool refusedInForce_ = false;
    QString refusedPath_; // the "default.cnt" that start-up refused
};

} // namespace zmv::configurator
