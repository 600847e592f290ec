// The status poller's life on the window: started once the window is up,
// never twice, ended with the window.

#include "configimage/PageCodecs.h"
#include "tests/configurator/WindowFixture.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/Eventually.h"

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
    ASSERT_EVENTUALLY(ops->PollerRunning());
    EXPECT_TRUE(f.Programm->isEnabled());

    f.SelectPage(config::page::Power);
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->PanelIndex.load(), config::page::Power);
    f.SelectPage(config::page::FirstInput + 3);
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->PanelIndex.load(), config::page::FirstInput + 3);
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
    ASSERT_EVENTUALLY(ops->PollerRunning());
}

TEST_F(WindowFixture, TheWindowEndsItsRunningPoller)
{
    // A controller that answers: a silent port would hold each cycle for
    // the link's whole time-outs, which a stop waits for.
    zmv::test::ControllerEmulator device;
    StartWithOperations().ComPort1.Port = device.PortName();
    ASSERT_EVENTUALLY(ops->PollerRunning());
    QTest::qWait(250); // the poller is inside its cycles, handing over
    // The window waits for the poller's current cycle (100 ms and a hand-over),
    // serving its calls meanwhile; ASan would see a call on a gone window.
    QElapsedTimer clock;
    clock.start();
    form.reset();
    EXPECT_LT(clock.elapsed(), 2000);
}
