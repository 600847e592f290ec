#pragma once

#include "configimage/ProgramSettings.h"
#include "configurator/Main.h"
#include "configurator/pages/Pages.h"
#include "operations/ConfiguratorOperations.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zmv::configurator::test {

// The panel the page area shows: the only one of its panels not hidden.
inline QWidget *shownPanel(TForm1 &form)
{
    auto *area = form.findChild<QWidget *>(QStringLiteral("PageArea"));
    QWidget *shown = nullptr;
    for (auto *panel : area->findChildren<PagePanel *>(Qt::FindDirectChildrenOnly)) {
        if (panel->isHidden())
            continue;
        EXPECT_EQ(shown, nullptr) << "two panels shown";
        shown = panel;
    }
    return shown;
}

// One message box the window showed.
struct ShownBox {
    QString Text;
    QString Caption;
    unsigned Flags = 0;
};

// The main window built in a fresh temporary start directory; message boxes
// and file dialogs are answered by the test.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        SetMessageBoxHook([this](const QString &text, const QString &caption, unsigned flags) {
            boxes.push_back({text, caption, flags});
            return boxAnswer;
        });
        SetFileDialogHook([this](bool save, const FileDialogOptions &options) {
            requests.push_back({save, options});
            return chosenFile;
        });
    }

    void TearDown() override
    {
        form.reset();
        SetMessageBoxHook({});
        SetFileDialogHook({});
        QDir::setCurrent(previousDir);
    }

    TForm1 &Start()
    {
        form = std::make_unique<TForm1>();
        return *form;
    }

    // The window with its device operations, as the program builds it.
    TForm1 &StartWithOperations()
    {
        Start();
        auto operations = std::make_unique<operations::ConfiguratorOperations>(*form);
        ops = operations.get();
        form->SetOperations(std::move(operations));
        return *form;
    }

    QString Path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // The settings file names a port that is never there: the window's
    // start-up probe shows "NC" on every run.
    void NameAnAbsentPort()
    {
        ASSERT_EQ(
            config::SaveProgramSettings(config::ProgramSettingsPath(Path(QString()) + QLatin1Char('/')), "ttyUSB9"), 0);
    }

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<TForm1> form;
    operations::ConfiguratorOperations *ops = nullptr; // owned by the window
    std::vector<ShownBox> boxes;
    int boxAnswer = IDOK;
    struct FileDialogRequest {
        bool Save;
        FileDialogOptions Options;
    };
    std::vector<FileDialogRequest> requests;
    QString chosenFile;
};

} // namespace zmv::configurator::test
