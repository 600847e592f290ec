#include "WindowFixture.h"

#include "configimage/ConfigFile.h"
#include "configimage/Configuration.h"
#include "configimage/ProgramSettings.h"
#include "platform/SystemClose.h"
#include "platform/Thread.h"
#include "platform/WidgetStatus.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QStatusBar>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::ControllerEmulator;

TEST_F(WindowFixture, ThePortFromTheSettingsFileIsProbedAndShown)
{
    ControllerEmulator device;
    ASSERT_EQ(config::SaveProgramSettings(config::ProgramSettingsPath(Path(QString()) + QLatin1Char('/')),
                                          device.PortName()),
              0);
    TForm1 &f = Start();
    EXPECT_EQ(f.ComPort1.Port, device.PortName());
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
    EXPECT_FALSE(f.ComPort1.Connected()); // the probe closes the port again
}

TEST_F(WindowFixture, AMissingPortShowsNC)
{
    NameAnAbsentPort();
    TForm1 &f = Start();
    EXPECT_EQ(f.StatusPanelText(1), QStringLiteral("NC"));
}

TEST_F(WindowFixture, APortOpenedByAWorkerReachesTheStatusBarThroughTheUiThread)
{
    ControllerEmulator device;
    TForm1 &f = Start();
    f.SetStatusPanelText(1, QStringLiteral("NC"));
    f.ComPort1.Port = device.PortName();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        f.ComPort1.Open();
        f.ComPort1.Close();
        done = true;
    });
    while (!done)
        HandOver::Serve();
    worker.join();
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
}

TEST_F(WindowFixture, ACloseDuringAnOperationWaitsForItsEnd)
{
    TForm1 &f = Start();
    f.show();
    {
        UiOperation::Scope operation;
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("default.cnt"))));
    }
    for (int i = 0; i < 10 && f.isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("default.cnt"))));
}

// A close request during an operation that has the device actions off (the
// menus' and the status page's) is refused: nothing closes the window behind
// the user's back when it ends. An operation of a page leaves the actions on:
// the request waits for its end, and the status bar says so meanwhile.
TEST_F(WindowFixture, ACloseDuringAnOperationIsRefusedWithTheActionsOffAndOtherwiseWaitsVisibly)
{
    const struct {
        const char *what;
        bool actionsOff;
        QString message;
        bool closedAfter;
    } cases[] = {
        {.what = "actions off", .actionsOff = true, .message = QString(), .closedAfter = false},
        {.what = "actions on", .actionsOff = false, .message = ClosesAfterOperationText(), .closedAfter = true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        QFile::remove(Path(QStringLiteral("default.cnt")));
        TForm1 &f = Start();
        f.show();
        {
            UiOperation::Scope operation;
            if (c.actionsOff)
                f.DisableControls();
            EXPECT_FALSE(f.close());
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.statusBar()->currentMessage(), c.message);
            // The operation's end gives the actions back before it returns.
            f.EnableControls();
        }
        for (int i = 0; i < 10 && f.isVisible(); ++i)
            QApplication::processEvents();
        EXPECT_EQ(f.isVisible(), !c.closedAfter);
        EXPECT_EQ(QFile::exists(Path(QStringLiteral("default.cnt"))), c.closedAfter);
    }
}

// A second signal while a close asked by the system waits for the device
// actions to come back ends the program at once: the files on disk stay as
// they were.
using CloseDeathTest = WindowFixture;

TEST_F(CloseDeathTest, ASecondSignalWhileTheCloseWaitsEndsTheProgramWithoutWriting)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the dying copy works in this start directory
    config::ZMVConfigImage image;
    config::BuildFactoryImage(image);
    image[14] = 35;
    ASSERT_EQ(config::SaveConfigFile(image, Path(QStringLiteral("default.cnt"))), 0);
    const QByteArray before = zmv::test::ReadBytes(Path(QStringLiteral("default.cnt")));
    EXPECT_EXIT(
        {
            TForm1 &f = Start();
            f.show();
            SystemCloseRequests requests(f);
            UiOperation::Scope operation;
            f.DisableControls();
            f.ZMVConfigImage[14] = 36; // what a close would write
            std::raise(SIGTERM);
            zmv::test::Eventually([&] { return f.statusBar()->currentMessage() == ClosesAfterOperationText(); });
            std::fprintf(stderr, "the close waits\n");
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "the close waits");
    EXPECT_EQ(zmv::test::ReadBytes(Path(QStringLiteral("default.cnt"))), before);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ZMVConfig.cfg"))));
}
