/*
 * Carries out the window's file actions on the configuration image the form holds. New fills the
 * image with the default main block, and Open and Save go through file dialogs and the config
 * library's load and save calls. A successful load or save shows the file's name in status panel
 * 0, and New shows the name of the configuration in force there. The program settings file sits in
 * the form's start directory and carries the COM port name. LoadConfigurationInForce has to run
 * before SaveConfigurationInForce: it records whether start-up refused the "default.cnt" on disk,
 * and the save then sets that file aside before writing over it.
 */
#include "configurator/ConfigFileActions.h"

#include "configimage/ConfigFile.h"
#include "configimage/Configuration.h"
#include "configimage/ProgramSettings.h"
#include "configurator/Main.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"

#include <QFileInfo>

namespace zmv::configurator {

namespace {

// A name relative to the current directory; New shows it in panel 0 as the configuration in force.
const QString kConfigurationInForce = QString::fromLatin1(config::kDefaultConfigFileName);
const QString kSaveCaption = QStringLiteral("Сохранение конфигурации");

// The open and save dialogs of ".cnt" files.
FileDialogOptions configFileDialog(const QString &title)
{
    // Only the title, suffix and filter are common; Open adds the start directory and Save adds
    // the proposed file name.
    FileDialogOptions options;
    options.title = title;
    options.defaultSuffix = QStringLiteral("cnt");
    options.filter = QStringLiteral("Файлы конфигурации (*.cnt)");
    return options;
}

} // namespace

ConfigFileActions::ConfigFileActions(TForm1 &form) : form_(form) {}

// File actions -------------------------------------------------------------------------

void ConfigFileActions::New()
{
    config::LoadDefaultMainBlock(form_.ZMVConfigImage);
    form_.LoadPage(form_.TreePage());
    form_.SetStatusPanelText(0, kConfigurationInForce);
}

void ConfigFileActions::Open()
{
    const QString caption = QStringLiteral("Открытие файла конфигурации");
    FileDialogOptions options = configFileDialog(caption);
    options.directory = form_.StartDir;
    const QString name = GetOpenFileName(&form_, options);
    // An empty name (no file chosen) leaves the image and the window as they were.
    if (name.isEmpty())
        return;
    const int result = LoadConfigFile(name);
    if (result != config::cfOk) {
        QString text;
        // Only cfCannotOpen and cfUnknownFormat get their own texts; any other failing result is
        // reported as a version mismatch.
        switch (result) {
        case config::cfCannotOpen: text = QStringLiteral("Невозможно открыть файл"); break;
        case config::cfUnknownFormat: text = QStringLiteral("Неизвестный формат файла"); break;
        default:
            text = QStringLiteral("Несоответствие версий! Файл не может быть использован для конфигурирования "
                                  "этого устройства.");
            break;
        }
        MessageBox(&form_, text, caption, MB_OK | MB_ICONWARNING);
        return;
    }
    // The tree page is reloaded from the new image so its controls show the file's values.
    form_.LoadPage(form_.TreePage());
    form_.SetStatusPanelText(0, name);
}

void ConfigFileActions::Save()
{
    FileDialogOptions options = configFileDialog(kSaveCaption);
    // The proposed name is what panel 0 shows: the last file opened or saved, or the configuration
    // in force.
    options.fileName = form_.StatusPanelText(0);
    // Storing the tree page puts its edited controls into the image before it is written; loading
    // it back makes them show what the image now holds.
    form_.StorePage(form_.TreePage());
    form_.LoadPage(form_.TreePage());
    const QString name = GetSaveFileName(&form_, options);
    if (name.isEmpty())
        return;
    // An existing file is replaced only on a Yes answer; any other answer ends the save without
    // writing.
    if (QFileInfo::exists(name) && MessageBox(&form_, QStringLiteral("Файл уже существует, заменить?"), kSaveCaption,
                                              MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // A failed write leaves panel 0 on the name it had.
    if (SaveConfigFile(name) != config::cfOk) {
        ShowSaveFailure(false);
        return;
    }
    form_.SetStatusPanelText(0, name);
}

void ConfigFileActions::ShowSaveFailure(bool onStandardError)
{
    ShowWarning(&form_, QStringLiteral("Невозможно сохранить файл"), kSaveCaption, onStandardError);
}

// Files --------------------------------------------------------------------------------

int ConfigFileActions::LoadConfigFile(const QString &name)
{
    return config::LoadConfigFile(form_.ZMVConfigImage, name);
}

int ConfigFileActions::SaveConfigFile(const QString &name)
{
    return config::SaveConfigFile(form_.ZMVConfigImage, name);
}

int ConfigFileActions::LoadProgramSettings()
{
    // The current port goes in and whatever the loader leaves in it comes back into ComPort1.Port;
    // the loader checks port names with TComPort::IsValidPortName.
    std::string port = form_.ComPort1.Port;
    const int result = config::LoadProgramSettings(config::ProgramSettingsPath(form_.StartDir), port,
                                                   &TComPort::IsValidPortName);
    form_.ComPort1.Port = port;
    return result;
}

int ConfigFileActions::SaveProgramSettings()
{
    return config::SaveProgramSettings(config::ProgramSettingsPath(form_.StartDir), form_.ComPort1.Port);
}

void ConfigFileActions::LoadConfigurationInForce()
{
    // Reset first, so a later call does not keep a refusal from an earlier one.
    refusedInForce_ = false;
    refusedPath_.clear();
    // On any failing load the image gets the default main block. The refusal is remembered only
    // when a regular file by that name exists, so a missing file is simply written at close.
    if (config::LoadConfigFile(form_.ZMVConfigImage, kConfigurationInForce) != config::cfOk) {
        config::LoadDefaultMainBlock(form_.ZMVConfigImage);
        const QFileInfo refused(kConfigurationInForce);
        if (refused.exists() && refused.isFile()) {
            refusedInForce_ = true;
            refusedPath_ = refused.absoluteFilePath();
        }
    }
}

bool ConfigFileActions::SaveConfigurationInForce()
{
    // A "default.cnt" that start-up refused is the user's configuration
    // still: keep it under a free backup name ("default.cnt.bak",
    // "default.cnt.1.bak" ...) before it is overwritten; an earlier backup
    // stays.
    if (refusedInForce_ && QFileInfo(kConfigurationInForce).absoluteFilePath() == refusedPath_) {
        // By its relative name: the absolute one is not the file system's
        // when the directory's name is not UTF-8.
        if (SetFileAside(kConfigurationInForce).isEmpty())
            return false; // never overwrite a configuration that could not be kept
        // Cleared once the file has been set aside, so a second save in the same run writes over
        // "default.cnt" without making another backup.
        refusedInForce_ = false;
    }
    // true only when the library's save returned cfOk.
    return config::SaveConfigFile(form_.ZMVConfigImage, kConfigurationInForce) == config::cfOk;
}

} // namespace zmv::configurator
