/*
 * Fixture for the voice programmer's window tests. Each test runs with a fresh temporary directory
 * as its working directory, so the files the window reads at start and writes at close land there.
 * Message boxes and file dialogs never appear: hooks record each request in `boxes` and `dialogs`
 * and answer with `boxAnswer` and `chosenFile`, which a test sets before the action that asks.
 * `start` builds the window and points its port at the emulator.
 */
#pragma once

// The voice programmer's window in a fresh temporary start directory, its
// port on the controller emulator; message boxes and file dialogs are
// answered by the test.

#include "platform/Dialogs.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/FileTestSupport.h"
#include "tests/voice/WavBuilder.h"
#include "voice/MainForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zmv::test {

// One message box as the hook received it: its text, its caption and its MB_ button and icon
// flags.
struct Box {
    QString text;
    QString caption;
    unsigned flags;
};

class SayloaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        SetMessageBoxHook([this](const QString &text, const QString &caption, unsigned flags) {
            boxes.push_back({text, caption, flags});
            return boxAnswer;
        });
        SetFileDialogHook([this](bool, const FileDialogOptions &options) {
            dialogs.push_back(options);
            return chosenFile;
        });
    }

    void TearDown() override
    {
        // The window goes first, while the hooks can still answer it. The working directory is
        // restored last.
        form.reset();
        SetMessageBoxHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(previousDir_);
    }

    void start()
    {
        form = std::make_unique<voice::TForm1>();
        form->FormCreate();
        // Kept before the port is pointed at the emulator, so tests can check what the settings
        // file gave.
        portAfterStart = form->ComPort1.Port;
        form->ComPort1.Port = device.PortName();
        form->show();
    }

    void restart()
    {
        // The close writes the set and the settings, and the next start reads them back.
        form->close();
        form.reset();
        start();
    }

    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QString wavFile(const char *name, std::size_t samples, std::uint32_t seed)
    {
        const Bytes wav = standardWav(speech(samples, seed));
        WriteBytes(path(name),
                   QByteArray(reinterpret_cast<const char *>(wav.data()), static_cast<qsizetype>(wav.size())));
        return path(name);
    }

    void importInto(int event, const QString &file)
    {
        form->ComboBoxEvents->setCurrentIndex(event);
        chosenFile = file;
        form->BitBtn1Click();
    }

    std::vector<std::uint8_t> packedImage()
    {
        // Packs the slots into the image first, so the copy includes edits made since the last
        // pack.
        form->Bank.PackImage();
        return {form->Bank.Image(), form->Bank.Image() + kVoiceImageSize};
    }

    QString action() const { return form->ActionName->text(); }
    QColor actionColour() const { return form->ActionName->palette().color(QPalette::WindowText); }
    bool actionsEnabled() const
    {
        return form->Programm->isEnabled() && form->ReadConf->isEnabled() && form->CompareConf->isEnabled() &&
               form->FileOpen1->isEnabled() && form->FileSave1->isEnabled() && form->FileNew1->isEnabled() &&
               form->ComPortConfig->isEnabled() && form->BitBtn1->isEnabled() && form->BitBtn2->isEnabled() &&
               form->ComboBoxEvents->isEnabled();
    }
    QString sec(const char *number) const
    {
        // Expected texts are written with '.', and the locale's decimal point replaces it, so
        // "261.8" becomes "261,8" where a comma is used.
        return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }

    QTemporaryDir dir_;
    QString previousDir_;
    ControllerEmulator device;
    std::unique_ptr<voice::TForm1> form;
    std::string portAfterStart; // the port the settings file gave
    std::vector<Box> boxes;
    int boxAnswer = IDOK;
    std::vector<FileDialogOptions> dialogs;
    QString chosenFile;
};

} // namespace zmv::test
