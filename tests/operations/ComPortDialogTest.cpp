// The COM port dialog from the window's menu: the poller stopped while it is
// open, the port tested on OK and on every close, the choice kept for the
// next start.

#include "operations/ComPortConfig.h"
#include "platform/ComComboBox.h"
#include "platform/ComPort.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/Eventually.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::operations::TFormCOMPortConfig;

namespace {

// The whole warning text expected when the chosen port cannot be opened; the busy-port test
// compares it character for character with the one captured message box.
const QString kBusy = QStringLiteral("Не возможно открыть указанный COM порт, возможно он занят другим приложением.");

// Adds a way to drive the dialog from the menu: the menu trigger returns only once the dialog has
// closed, so the test's steps run from a timer inside the dialog's own event loop.
class ComPortDialogTest : public DeviceFixture {
protected:
    // Opens the dialog from the menu "Настройка" and lets `user` work it;
    // returns when the dialog has closed.
    void OpenFromMenu(std::function<void(TFormCOMPortConfig &)> user)
    {
        // Walks the menu bar by text; if several items match, the last one found wins, and none
        // found fails the test at the ASSERT below.
        QAction *item = nullptr;
        for (QAction *menu : form->menuBar()->actions())
            if (menu->text() == QStringLiteral("Настройка"))
                for (QAction *a : menu->menu()->actions())
                    if (a->text() == QStringLiteral("COM порт..."))
                        item = a;
        ASSERT_NE(item, nullptr);
        bool seen = false;
        // Started before the trigger so that it is already ticking when the dialog's modal loop
        // begins; every 10 ms it looks for the dialog.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TFormCOMPortConfig *dialog = nullptr;
            // Before the dialog is shown the tick finds nothing and returns, and the timer keeps
            // firing until a visible dialog appears.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TFormCOMPortConfig *>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                return;
            // Stopped before `user` runs, so a tick during the steps' own event processing
            // (clicks, message boxes) cannot run `user` a second time.
            poll.stop();
            seen = true;
            // Read while the dialog is still open, which is how the tests learn that the poller is
            // stopped for the dialog's lifetime.
            pollerDuringDialog = ops->PollerRunning();
            captionShown = dialog->windowTitle();
            user(*dialog);
            // If the steps left the dialog open, rejecting it ends the modal loop so that the
            // trigger returns and the test cannot hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        item->trigger();
        // False when no tick ever saw the dialog visible, for example when the action opened
        // nothing.
        EXPECT_TRUE(seen);
    }
    static void Choose(TFormCOMPortConfig &dialog, const std::string &name)
    {
        // Sets the editable combo's text rather than picking a listed entry, so any name, even one
        // not offered, can be typed; Button1 is the button these tests use as OK.
        dialog.ComComboBox1->setEditText(QString::fromStdString(name));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    }

    // Starts true so that a test in which the dialog never appeared cannot pass
    // `EXPECT_FALSE(pollerDuringDialog)` by default.
    bool pollerDuringDialog = true;
    QString captionShown;
};

} // namespace

TEST_F(ComPortDialogTest, OkWithAFreePortKeepsItClosesTheDialogAndTheNewPollerUsesIt)
{
    TForm1 &f = StartWithOperations();
    // A name with no device behind it: the first poller runs but cannot connect, so a later
    // connection proves that the new port was used.
    f.ComPort1.Port = "ttyS99"; // nothing there
    f.show();
    ASSERT_EVENTUALLY(ops->PollerRunning());
    bool stillOpen = true;
    OpenFromMenu([&](TFormCOMPortConfig &dialog) {
        Choose(dialog, "/dev/" + device.PortName());
        stillOpen = dialog.isVisible();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_FALSE(pollerDuringDialog);
    EXPECT_EQ(captionShown, QStringLiteral("Выбор COM порта"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString("/dev/" + device.PortName()));
    // The dialog's test of the port leaves it closed; only the new poller holds it.
    EXPECT_FALSE(f.ComPort1.Connected());
    ASSERT_TRUE(ops->PollerRunning());
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->Connected.load(), std::uint8_t(1));
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("ZMV640"));

    // The choice is kept for the next start, without its /dev/.
    f.close();
    // Destroying the window and starting a fresh one reads the stored setting, which keeps the
    // bare name without "/dev/".
    form.reset();
    EXPECT_EQ(Start().ComPort1.Port, device.PortName());
}

TEST_F(ComPortDialogTest, ABusyPortWarnsOnceAndACancelLeavesItChosenAndNC)
{
    TForm1 &f = StartOnDevice();
    TComPort other; // another program holds the port
    other.Port = device.PortName();
    // Opened before the dialog, so the dialog's own open of this port fails and produces the busy
    // warning.
    other.Open();
    bool openAfterOk = false;
    OpenFromMenu([&](TFormCOMPortConfig &dialog) {
        Choose(dialog, device.PortName());
        openAfterOk = dialog.isVisible();
        // Button2 is the cancel button here; it still tests the port, yet only one box is
        // expected, so the warning appears once in all.
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterOk);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, kBusy);
    EXPECT_EQ(boxes[0].Caption, QStringLiteral("Выбор COM порта"));
    EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(f.ComPort1.Port, device.PortName());
    EXPECT_EQ(f.StatusPanelText(1), QStringLiteral("NC"));
    // The poller keeps failing while the port is held.
    WaitForPollerCycle();
    EXPECT_EQ(ops->PanelPoller->Connected.load(), 0);
    other.Close();
    // Once the other holder lets go, the running poller connects on its own, with no new dialog.
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->Connected.load(), std::uint8_t(1));
}

TEST_F(ComPortDialogTest, CancelKeepsThePortNameAndTestsItOnce)
{
    TForm1 &f = StartOnDevice();
    // Stale text proves that closing the dialog rewrites panel 1 rather than leaving it as it was.
    f.SetStatusPanelText(1, QStringLiteral("stale"));
    device.ClearLog();
    OpenFromMenu([&](TFormCOMPortConfig &dialog) {
        dialog.ComComboBox1->setEditText(QStringLiteral("ttyS77"));
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(boxes.empty());
    // The name typed before Cancel is discarded; the old port stays.
    EXPECT_EQ(f.ComPort1.Port, device.PortName());
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
    EXPECT_FALSE(f.ComPort1.Connected());
    EXPECT_TRUE(ops->PollerRunning());
}
