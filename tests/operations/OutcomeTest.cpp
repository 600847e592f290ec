// What the last device operation told the user stays readable until the next
// operation starts: the status poller that follows, a controller that goes
// and comes back, and a look at another page leave it alone.

#include "configimage/PageCodecs.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/Eventually.h"

#include <QProgressBar>

#include <cstring>
#include <functional>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;
using namespace zmv::link;

namespace {

const QString kNoAnswer = QStringLiteral("Нет ответа от устройства");
const QString kSent = QStringLiteral("Данные переданы");
const QString kIdentified = QStringLiteral("Версия устройства считана");

class OutcomeTest : public DeviceFixture {
protected:
    // The poller sees the controller gone, then identifies it again.
    void ControllerGoesAndComesBack()
    {
        device.ClearFaults();
        WaitForPollerCycle();
        device.SetVanished(true);
        WaitForPollerCycle(); // the cycle under way when it went
        WaitForPollerCycle(); // a whole cycle without it
        ASSERT_EQ(ops->PanelPoller->Connected.load(), 0);
        ASSERT_EQ(form->StatusPanelText(1), QStringLiteral("NC"));
        device.SetVanished(false);
        ASSERT_EVENTUALLY_EQ(ops->PanelPoller->Connected.load(), 1);
        WaitForPollerCycle();
        ASSERT_EQ(form->Panel10->iDeviceNameLabel->text(), QStringLiteral("ZMV640"));
    }
    QProgressBar *Bar() const { return form->Panel10->ProgressBar1; }
};

} // namespace

TEST_F(OutcomeTest, TheLastOperationsTextStaysWhileThePollerRunsOn)
{
    struct Case {
        const char *what;
        std::function<void(TForm1 &)> run;
        QString actionName;
        TColor colour;
        QString panel3; // empty: the poller's to write
        bool barStoppedHalfway;
    } cases[] = {
        {.what = "program: the controller falls silent after the first block",
         .run =
             [this](TForm1 &) {
                 // The first block passes; the next gets no reply. (Only the
                 // operation writes blocks: the poller's frames meanwhile
                 // cannot use up the one let through.)
                 device.Inject({.kind = Fault::Silence, .command = cmdWriteArea1, .skip = 1});
                 Press(Qt::Key_F5);
             },
         .actionName = kNoAnswer,
         .colour = clRed,
         .barStoppedHalfway = true},
        {.what = "program: the controller refuses a block while connected",
         .run =
             [this](TForm1 &) {
                 device.Inject({.kind = Fault::Status, .command = cmdWriteArea1, .skip = 2, .value = 3});
                 Press(Qt::Key_F5);
             },
         .actionName = QStringLiteral("Ошибка передачи данных, код 3"),
         .colour = clRed,
         .barStoppedHalfway = true},
        {.what = "relay 1 on",
         .run = [](TForm1 &f) { QTest::mouseClick(f.Panel10->OutputOn[0], Qt::LeftButton); },
         .actionName = kSent,
         .colour = clBlue,
         .panel3 = kSent},
        {.what = "clock set from the computer",
         .run =
             [](TForm1 &f) {
                 f.SelectPage(config::page::Scheduler);
                 QTest::mouseClick(f.Panel2->Button3, Qt::LeftButton);
             },
         .actionName = kIdentified,
         .colour = clBlue,
         .panel3 = kSent},
    };
    TForm1 &f = StartOnDevice();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        f.SelectPage(config::page::Status);
        WaitForPollerCycle();
        device.ClearLog();
        c.run(f);
        ASSERT_EQ(ActionName()->text(), c.actionName);
        if (!c.panel3.isEmpty())
            ASSERT_EQ(f.StatusPanelText(3), c.panel3);
        ASSERT_TRUE(ops->PollerRunning());

        ControllerGoesAndComesBack();

        EXPECT_EQ(ActionName()->text(), c.actionName);
        EXPECT_EQ(ActionColour(), c.colour);
        if (!c.panel3.isEmpty())
            EXPECT_EQ(f.StatusPanelText(3), c.panel3);
        if (c.barStoppedHalfway) {
            EXPECT_GT(Bar()->value(), Bar()->minimum());
            EXPECT_LT(Bar()->value(), Bar()->maximum());
        }
        // A look at another page and back.
        f.SelectPage(config::page::General);
        f.SelectPage(config::page::Status);
        EXPECT_EQ(ActionName()->text(), c.actionName);
        EXPECT_EQ(ActionColour(), c.colour);
    }
}

TEST_F(OutcomeTest, ThePollersRefusalGoesToPanelThreeWhileTheStatusLabelHoldsAnOutcome)
{
    TForm1 &f = StartOnDevice();
    device.Inject({.kind = Fault::Status, .command = cmdWriteArea1, .skip = 2, .value = 3});
    Press(Qt::Key_F5);
    const QString outcome = ActionName()->text();
    ASSERT_EQ(outcome, QStringLiteral("Ошибка передачи данных, код 3"));
    device.ClearFaults();

    DeviceIdent other{};
    std::strcpy(other.DeviceName, "ZMV310");
    std::strcpy(other.Modification, "VT+K207");
    other.FirmwareVersion = 0x0102;
    device.SetIdent(other);
    EXPECT_EVENTUALLY_EQ(f.StatusPanelText(3), QStringLiteral("Устройство ZMV310 не поддерживается"));
    WaitForPollerCycle();
    EXPECT_EQ(ActionName()->text(), outcome);
    EXPECT_EQ(ActionColour(), clRed);
}

TEST_F(OutcomeTest, TheNextOperationTakesThePlacesOverAndGivesBackThoseItLeaves)
{
    TForm1 &f = StartOnDevice();
    QTest::mouseClick(f.Panel10->OutputOn[0], Qt::LeftButton);
    ASSERT_EQ(f.StatusPanelText(3), kSent);
    WaitForPollerCycle();
    ASSERT_EQ(f.StatusPanelText(3), kSent);

    // A compare says nothing in panel 3: the poller has it back.
    Press(Qt::Key_F7);
    EXPECT_EQ(ActionName()->text(), QStringLiteral("Данные в памяти контроллера отличаются от текущих"));
    EXPECT_EVENTUALLY_EQ(f.StatusPanelText(3), kIdentified);

    // After an operation that reports elsewhere (the system parameters
    // page's own label), the status label is the poller's again: it empties
    // it when the controller goes, as before any operation.
    f.SelectPage(config::page::SystemParams);
    QTest::mouseClick(f.Panel11->BitBtnReadSysPar, Qt::LeftButton);
    ASSERT_EQ(f.Panel11->LabelSysParMsg->text(), QStringLiteral("Данные считаны"));
    ASSERT_FALSE(ActionName()->text().isEmpty());
    ControllerGoesAndComesBack();
    EXPECT_EQ(ActionName()->text(), QString());
}
