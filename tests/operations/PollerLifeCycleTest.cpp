// The status poller's life on the window: started once the window is up,
// never twice, ended with the window.

#include "configimage/PageCodecs.h"
#include "tests/configurator/WindowFixture.h"
#include "tests/emulator/ControllerEmulator.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::operations::TMainPanelControl;

TEST_F(WindowFixture, ThePollerStartsHalfASecondAfterStartUpAndFollowsThePageShown)
{
    TForm1 &f = StartWithOperations();
    EXPECT_FALSE(ops->PollerRunning());
    QTRY_VERIFY_WITH_TIMEOUT(ops->PollerRunning(), 2000);
    EXPECT_TRUE(f.Programm->isEnabled());

    f.SelectPage(config::page::Power);
    QTRY_COMPARE_WITH_TIMEOUT(ops->PanelPoller->PanelIndex.load(), config::page::Power, 2000);
    f.SelectPage(config::page::FirstInput + 3);
    QTRY_COMPARE_WITH_TIMEOUT(ops->PanelPoller->PanelIndex.load(), config::page::FirstInput + 3, 2000);
}

TEST_F(WindowFixture, StartingAndStoppingThePollerTwiceKeepsOnePoller)
{
    StartWithOperations();
    ops->StartPoller();
    TMainPanelControl *first = ops->PanelPoller.get();
    ASSERT_NE(first, nullptr);
    ops->StartPoller();
    EXPECT_EQ(ops->PanelPoller.get(), first);

    ops->StopPoller();
    EXPECT_FALSE(ops->PollerRunning());
    ops->StopPoller();
    EXPECT_FALSE(ops->PollerRunning());

    // The start-up timer finds the poller stopped and starts a new one.
    QTRY_VERIFY_WITH_TIMEOUT(ops->PollerRunning(), 2000);
}

TEST_F(WindowFixture, TheWindowEndsItsRunningPoller)
{
    // A controller that answers: a silent port would hold each cycle for
    // the link's whole time-outs, which a stop waits for.
    zmv::test::ControllerEmulator device;
    StartWithOperations().ComPort1.Port = device.PortName();
    QTRY_VERIFY_WITH_TIMEOUT(ops->PollerRunning(), 2000);
    QTest::qWait(250); // the poller is inside its cycles, handing over
    // The window waits for the poller's current cycle (100 ms and a hand-over),
    // serving its calls meanwhile; ASan would see a call on a gone window.
    QElapsedTimer clock;
    clock.start();
    form.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}
