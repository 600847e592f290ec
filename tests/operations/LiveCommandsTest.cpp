// The live operations through the window against the emulator: control
// commands, restart and IMEI, the clock settings, the factory reset, the
// system parameters and the support mail.

#include "configimage/Configuration.h"
#include "configimage/PageCodecs.h"
#include "link/LinkMessages.h"
#include "operations/ClearConfigForm.h"
#include "operations/DeviceSequence.h"
#include "operations/SupportMailText.h"
#include "operations/SystemParams.h"
#include "tests/operations/DeviceFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <functional>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;
using namespace zmv::link;
using Bytes = std::vector<std::uint8_t>;

namespace {

class MailCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

class LiveCommandsTest : public DeviceFixture {
protected:
    // Counts the frames the emulator logged with this command. The form's port timeouts are passed
    // through to the emulator's count.
    int Count(int command) const { return device.RequestsWithCommand(command, form->ComPort1.Timeouts); }
    bool Sent(int command) const { return Count(command) > 0; }

    // The first TFormClearConfig that opens is handed to `act` from inside
    // its modal loop.
    void WhenCountdownOpens(std::function<void(operations::TFormClearConfig &)> act)
    {
        // Parented to the form, so the timer goes with the form even when no countdown ever opens.
        auto *timer = new QTimer(form.get());
        // The caller stays inside trigger() until the dialog closes, so a timer event firing every
        // 20 ms is the only way for the test to reach the dialog.
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
            // Only a visible TFormClearConfig counts, so a dialog that exists but is not yet shown
            // is skipped until a later tick.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<operations::TFormClearConfig *>(w); d && d->isVisible()) {
                    // The timer is stopped and scheduled for deletion before `act` runs. This
                    // keeps `act` to a single call even if it spins the event loop or closes the
                    // dialog.
                    timer->stop();
                    timer->deleteLater();
                    act(*d);
                    return;
                }
        });
        timer->start();
    }
};

} // namespace

// Each case presses one control on the status page and checks the control frame. The second
// payload byte is the zero-based index chosen: OutputOff[6] gives 0x06, input 8 gives 0x07 and
// input 16 gives 0x0F. The first byte differs by kind: 0x02 for outputs, 0x00 arm, 0x01 watch,
// 0x03 protection and 0x04 simulated input.
TEST_F(LiveCommandsTest, EachButtonSendsItsPayloadAfterTheLogin)
{
    TForm1 &f = StartOnDevice();
    StatusPage *s = f.Panel10;
    const struct {
        const char *what;
        std::function<void()> press;
        Bytes payload;
    } cases[] = {
        {"relay 1 on", [&] { s->OutputOn[0]->click(); }, {0x02, 0x00, 0x01}},
        {"output 5 off", [&] { s->OutputOff[6]->click(); }, {0x02, 0x06, 0x02}},
        {"scenario 14 on output 3",
         [&] {
             s->ComboBoxTestOut->setCurrentIndex(4);
             s->ComboBoxTestScen->setCurrentIndex(13);
             s->Button20->click();
         },
         {0x02, 0x04, 0x10}},
        {"arm perimeter 3",
         [&] {
             s->ComboBoxSelectedPerim->setCurrentIndex(2);
             s->Button23->click();
         },
         {0x00, 0x02, 0x00}},
        {"watch perimeter 1",
         [&] {
             s->ComboBoxSelectedPerim->setCurrentIndex(0);
             s->Button24->click();
         },
         {0x01, 0x00, 0x00}},
        {"protection (its group is never shown)", [&] { s->Button22->click(); }, {0x03, 0x00, 0x00}},
        {"simulate input 8",
         [&] { f.findChild<QPushButton *>(QStringLiteral("Button26"))->click(); },
         {0x04, 0x07, 0x00}},
        {"simulate input 16",
         [&] { f.findChild<QPushButton *>(QStringLiteral("Button34"))->click(); },
         {0x04, 0x0F, 0x00}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A full poller cycle, then a stopped poller and a cleared log, leave only the frames the
        // press itself sent.
        WaitForPollerCycle();
        ClearLogWithThePollerStopped();
        c.press();
        // Every press logs in again before its command: ident, login, then the control frame.
        EXPECT_EQ(Commands(), (std::vector<int>{cmdIdent, cmdLogin, cmdControl}));
        EXPECT_EQ(PayloadOf(cmdControl), c.payload);
        EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Данные переданы"));
        // After the command the buttons are usable again, the poller is running and the status
        // page is still selected.
        EXPECT_TRUE(ActionsEnabled());
        EXPECT_TRUE(ops->PollerRunning());
        EXPECT_EQ(f.TreePage(), config::page::Status);
    }
}

// The emulator wants a password the form does not have. Each of the three actions therefore stops
// at the refused login, and no command, restart or IMEI read follows.
TEST_F(LiveCommandsTest, ARefusedPasswordSendsNoCommandRestartOrIMEI)
{
    device.SetPassword({'s', 'e', 'c', 'r', 'e', 't'});
    TForm1 &f = StartOnDevice();
    // A known clipboard text, which shows at the end that the refused IMEI read wrote nothing
    // there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    for (const auto &press : std::initializer_list<std::function<void()>>{[&] { f.Panel10->OutputOn[1]->click(); },
                                                                          [&] { f.Reset->trigger(); },
                                                                          [&] { f.ReadIMEICode->trigger(); }}) {
        WaitForPollerCycle();
        device.ClearLog();
        press();
        EXPECT_FALSE(Sent(cmdControl));
        EXPECT_FALSE(Sent(cmdRestart));
        // The action label shows the link's refusal message in red.
        EXPECT_EQ(ActionName()->text(), DefaultLinkMessages()[19]);
        EXPECT_EQ(ActionColour(), clRed);
        EXPECT_TRUE(ActionsEnabled());
        EXPECT_TRUE(ops->PollerRunning());
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(LiveCommandsTest, RestartWaitsThreeSecondsAndTheIMEIGoesToTheClipboard)
{
    TForm1 &f = StartOnDevice();
    // Starting from the power page shows that reading the IMEI switches the tree to the status
    // page.
    f.SelectPage(config::page::Power);
    device.ClearLog();
    f.ReadIMEICode->trigger();
    // The IMEI reaches the clipboard with an "IMEI: " prefix.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IMEI: 351234567890123"));
    EXPECT_EQ(f.TreePage(), config::page::Status);
    EXPECT_TRUE(ActionsEnabled());

    WaitForPollerCycle();
    ClearLogWithThePollerStopped();
    f.Reset->trigger();
    EXPECT_EQ(Commands(), (std::vector<int>{cmdIdent, cmdLogin, cmdRestart}));
    // The restart frame carries a single zero byte.
    EXPECT_EQ(PayloadOf(cmdRestart), Bytes{0x00});
    EXPECT_EQ(ActionName()->text(), QStringLiteral("Перезагрузка устройства инициированна"));
    // Right after the restart frame, the device name reads as dashes. The actions are disabled and
    // the poller is stopped until the restart wait ends.
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
    EXPECT_FALSE(ActionsEnabled());
    EXPECT_FALSE(ops->PollerRunning());
    // Waits for the actions to come back, then checks that at least kRestartWaitMs passed since
    // the last restart frame.
    ASSERT_EVENTUALLY(ActionsEnabled());
    EXPECT_GE(MillisecondsSinceLastRestartSent(), operations::DeviceSequence::kRestartWaitMs);
    EXPECT_TRUE(ops->PollerRunning());
}

TEST_F(LiveCommandsTest, ClockIsSetFromTheEditedTimeOnAMousePress)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::Scheduler);
    QLineEdit *edit = f.Panel2->MaskEditContrCurTime;
    QPushButton *set = f.Panel2->ButtonSetClock;
    // Makes the window active, so that setFocus below delivers focus events; those set
    // EditingControllerTime.
    QApplication::setActiveWindow(&f);

    // Never in the field: nothing at all.
    ClearLogWithThePollerStopped();
    // With the field never focused, the press sends not even an ident.
    QTest::mousePress(set, Qt::LeftButton);
    QTest::mouseRelease(set, Qt::LeftButton);
    EXPECT_FALSE(Sent(cmdIdent));
    // The clear above left the poller stopped.
    ops->StartPoller();

    // Each case types twelve digits as day, month, year, hour, minute and second. The payload
    // orders them year, month, day, hour, minute, second. Example: "311299235959" becomes 99, 12,
    // 31, 23, 59, 59. Seconds have no range check, so 75 goes out as 0x4B.
    struct Case {
        const char *what;
        const char *typed;
        const char *refusal; // nullptr: sent
        Bytes payload;
    } cases[] = {
        {"last second of a century", "311299235959", nullptr, {0x63, 0x0C, 0x1F, 0x17, 0x3B, 0x3B}},
        {"day 32", "320115100000", "Не верно установлено число", {}},
        {"month 13", "121315100000", "Не верно установлен месяц", {}},
        {"hour 24", "121215240000", "Не верно установлены часы", {}},
        {"seconds as typed", "121215100075", nullptr, {15, 12, 12, 10, 0, 0x4B}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WaitForPollerCycle();
        edit->setFocus();
        // Focusing the field sets EditingControllerTime to 1 only once the focus event is handled,
        // hence the wait.
        ASSERT_EVENTUALLY_EQ(f.EditingControllerTime, std::uint8_t(1));
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        // The log is cleared after typing, so only the frames from the press are checked.
        ClearLogWithThePollerStopped();
        boxes.clear();
        // The press takes the focus from the field first.
        QTest::mousePress(set, Qt::RightButton);
        QTest::mouseRelease(set, Qt::RightButton);
        // A refused date raises exactly one warning box, and the emulator sees no frame at all.
        if (c.refusal) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].Text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(boxes[0].Caption, QStringLiteral("Установка времени и даты"));
            EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
            EXPECT_TRUE(device.Frames().empty());
        } else {
            EXPECT_TRUE(boxes.empty());
            // Setting the clock sends the ident and then the clock frame, with no login between
            // them.
            EXPECT_EQ(Commands(), (std::vector<int>{cmdIdent, cmdSetClock})) << "no login";
            EXPECT_EQ(PayloadOf(cmdSetClock), c.payload);
            EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Данные переданы"));
        }
        // Whether the date was sent or refused, the saved typed text is emptied and the scheduler
        // page stays shown.
        EXPECT_TRUE(f.ControllerTimeText.isEmpty());
        EXPECT_EQ(f.TreePage(), config::page::Scheduler);
        EXPECT_TRUE(ActionsEnabled());
        // The test restarts the poller itself only after a refusal, before the next case waits for
        // a cycle.
        if (c.refusal)
            ops->StartPoller();
    }

    // A keyboard click does nothing.
    edit->setFocus();
    ASSERT_EVENTUALLY_EQ(f.EditingControllerTime, std::uint8_t(1));
    set->setFocus();
    device.ClearLog();
    // Space clicks the focused button through the keyboard. The clock is set only from a mouse
    // press, so no clock frame goes out.
    QTest::keyClick(set, Qt::Key_Space);
    EXPECT_FALSE(Sent(cmdSetClock));

    // No controller: nothing sent, the text kept for another try.
    edit->setFocus();
    ASSERT_EVENTUALLY_EQ(f.EditingControllerTime, std::uint8_t(1));
    // With the emulator silent, the press sends no clock frame, and ControllerTimeText still holds
    // the typed text.
    device.SetVanished(true);
    QTest::mousePress(set, Qt::LeftButton);
    QTest::mouseRelease(set, Qt::LeftButton);
    EXPECT_FALSE(Sent(cmdSetClock));
    EXPECT_FALSE(f.ControllerTimeText.isEmpty());
    device.SetVanished(false);
}

TEST_F(LiveCommandsTest, SynchroniseSendsTheComputerTimeOfThePress)
{
    TForm1 &f = StartOnDevice();
    // On the status page the poller never writes the computer field: it is
    // the empty mask, which must not reach the controller as the time.
    ASSERT_EQ(f.Panel2->MaskEditPCCurTime->text().remove(u'.').remove(u':').trimmed(), QString());
    ClearLogWithThePollerStopped();
    // The time is read before and after the click. The second may tick over during the click, so
    // the payload may match either record.
    const QDateTime before = QDateTime::currentDateTime();
    f.Panel2->Button3->click();
    const QDateTime after = QDateTime::currentDateTime();
    ASSERT_EQ(Commands(), (std::vector<int>{cmdIdent, cmdSetClock}));
    const Bytes sent = PayloadOf(cmdSetClock);
    // Six payload bytes built from a time: year modulo 100, month, day, hour, minute, second.
    // Example: 15 Dec 2015 10:30:00 gives 15, 12, 15, 10, 30, 0.
    auto record = [](const QDateTime &t) {
        const QDate d = t.date();
        const QTime h = t.time();
        return Bytes{std::uint8_t(d.year() % 100), std::uint8_t(d.month()),  std::uint8_t(d.day()),
                     std::uint8_t(h.hour()),       std::uint8_t(h.minute()), std::uint8_t(h.second())};
    };
    EXPECT_TRUE(sent == record(before) || sent == record(after));
    EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Данные переданы"));
}

TEST_F(LiveCommandsTest, FactoryResetWithoutPasswordWritesAtOnce)
{
    boxAnswer = IDYES; // the question before the reset
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::General);
    // Typed into the page but not used: the login below carries nine zero bytes.
    f.Panel1->MaskEditSysPassword->setText(QStringLiteral("admin"));
    // Area 4 is filled with 0x55 first, so matching DefaultModesMemory afterwards shows that the
    // reset wrote it.
    device.SetArea(4, Bytes(10, 0x55));
    device.ClearLog();
    f.FactoryConfig->trigger();
    // A single login with the empty password, which this emulator accepts. The write follows at
    // once, with no countdown.
    EXPECT_EQ(PayloadOf(cmdLogin), Bytes(9, 0));
    EXPECT_EQ(Count(cmdLogin), 1);
    EXPECT_TRUE(Sent(cmdApplyConfig));
    const Bytes factory(config::DefaultMainBlock.begin(), config::DefaultMainBlock.end());
    EXPECT_EQ(device.Area(1), factory);
    EXPECT_EQ(device.Area(4), Bytes(config::DefaultModesMemory.begin(), config::DefaultModesMemory.end()));
    // The editor image starts with the factory main block as well, and the tree moves to the
    // status page.
    EXPECT_TRUE(std::equal(factory.begin(), factory.end(), f.ZMVConfigImage.data()));
    EXPECT_EQ(f.TreePage(), config::page::Status);
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_TRUE(ops->PollerRunning());
}

TEST_F(LiveCommandsTest, FactoryResetWithPasswordCountsDownThenWritesWithoutAnotherLogin)
{
    boxAnswer = IDYES; // the question before the reset
    device.SetPassword({'s', 'e', 'c', 'r', 'e', 't'});
    TForm1 &f = StartOnDevice();
    // Four steps of 100 ms instead of four seconds keep the test short.
    ops->ResetCountdownSeconds = 4;
    ops->ResetCountdownStepMs = 100;
    // The first poller cycle of the countdown is slower than a step: the
    // dialog must not take its untouched link flag for a lost link.
    device.Inject({.kind = Fault::Delay, .command = cmdIdent, .skip = 1, .times = 1, .value = 350});
    // One label text when the dialog opens, then one after each Timer1 tick.
    QStringList seconds;
    WhenCountdownOpens([&](operations::TFormClearConfig &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Сброс конфигурации"));
        // The menu action stays disabled while the countdown runs.
        EXPECT_FALSE(f.FactoryConfig->isEnabled());
        seconds << d.LabelCountDoenSec->text();
        QObject::connect(d.Timer1, &QTimer::timeout, &d, [&] { seconds << d.LabelCountDoenSec->text(); });
    });
    device.ClearLog();
    f.FactoryConfig->trigger();
    // The countdown starts at the four configured seconds and reaches zero before the write.
    EXPECT_EQ(seconds.front(), QStringLiteral("4 Сек."));
    EXPECT_TRUE(seconds.contains(QStringLiteral("0 Сек.")));
    EXPECT_EQ(Count(cmdLogin), 1) << "the refused empty password only";
    EXPECT_EQ(device.Area(1), Bytes(config::DefaultMainBlock.begin(), config::DefaultMainBlock.end()));
    EXPECT_TRUE(Sent(cmdApplyConfig));
    EXPECT_TRUE(ActionsEnabled());
}

TEST_F(LiveCommandsTest, FactoryResetCancelledOrWithTheLinkLostWritesNothing)
{
    boxAnswer = IDYES; // the question before the reset
    device.SetPassword({'s', 'e', 'c', 'r', 'e', 't'});
    TForm1 &f = StartOnDevice();
    // 1800 steps of 100 ms last longer than the test, so only the case's own action ends the
    // countdown.
    ops->ResetCountdownSeconds = 1800;
    ops->ResetCountdownStepMs = 100;
    // A snapshot of the editor's main configuration, compared after each case.
    const Bytes image(f.ZMVConfigImage.data(), f.ZMVConfigImage.data() + config::kMainConfigSize);
    const struct {
        const char *what;
        std::function<void(operations::TFormClearConfig &)> act;
    } cases[] = {
        {"cancel", [](operations::TFormClearConfig &d) { QTest::mouseClick(d.Button1, Qt::LeftButton); }},
        {"controller unplugged", [&](operations::TFormClearConfig &) { device.SetVanished(true); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WaitForPollerCycle();
        device.ClearLog();
        WhenCountdownOpens(c.act);
        f.FactoryConfig->trigger();
        // Restored as soon as trigger returns, so the checks below and the next case find the
        // controller again.
        device.SetVanished(false);
        EXPECT_FALSE(Sent(cmdWriteArea1));
        EXPECT_FALSE(Sent(cmdApplyConfig));
        EXPECT_TRUE(std::equal(image.begin(), image.end(), f.ZMVConfigImage.data()));
        EXPECT_TRUE(ActionsEnabled());
        EXPECT_TRUE(ops->PollerRunning());
    }
}

TEST(FactoryResetCountdown, HasATitleWithoutBoxesAndStaysInView)
{
    QWidget owner;
    // The dialog gets a shown owner, as it has in the program.
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    operations::TFormClearConfig dialog(&owner);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "only the hints given, none added";
    // None of the window buttons or the system menu appear among the flags.
    for (Qt::WindowType box : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                               Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags & box) << std::hex << box;

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A fixed size: the minimum equals the maximum.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "nothing to maximise";
    // What a window manager's own minimise button does.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
    // The dialog undoes the minimised state and stays visible. qWaitFor gives it time to do so.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(dialog.windowState() & Qt::WindowMinimized) && dialog.isVisible(); }));
    // Minimising neither completes the countdown nor stops its timer.
    EXPECT_EQ(dialog.Completed, 0);
    EXPECT_TRUE(dialog.Timer1->isActive()) << "the countdown goes on";
}

TEST_F(LiveCommandsTest, FactoryResetAsksFirstAndWithoutAYesTouchesNothing)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::General);
    f.Panel1->MaskEditSysPassword->setText(QStringLiteral("admin"));
    // Area 1 is filled with 0x33, unlike the factory block, so the test can tell whether the reset
    // wrote it.
    const Bytes controller(config::kMainConfigSize, 0x33);
    device.SetArea(1, controller);
    const Bytes image(f.ZMVConfigImage.data(), f.ZMVConfigImage.data() + config::kMainConfigSize);
    const struct {
        const char *what;
        int answer;
        bool resets;
    } answers[] = {
        {.what = "Нет", .answer = IDNO, .resets = false},
        {.what = "box closed", .answer = IDCANCEL, .resets = false},
        {.what = "Да", .answer = IDYES, .resets = true},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.what);
        WaitForPollerCycle();
        device.ClearLog();
        boxes.clear();
        // The answer the fixture's message box returns to the question.
        boxAnswer = a.answer;
        f.FactoryConfig->trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text,
                  QStringLiteral("Конфигурация контроллера и текущая конфигурация будут заменены заводской.\n"
                                 "Продолжить?"));
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Восстановить заводскую конфигурацию"));
        // Yes and No buttons, with the second one, No, as the default.
        EXPECT_EQ(boxes[0].Flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        // Only Yes leads to the login, the area 1 write and the apply command.
        EXPECT_EQ(Sent(cmdLogin), a.resets);
        EXPECT_EQ(Sent(cmdWriteArea1), a.resets);
        EXPECT_EQ(Sent(cmdApplyConfig), a.resets);
        const Bytes factory(config::DefaultMainBlock.begin(), config::DefaultMainBlock.end());
        EXPECT_EQ(device.Area(1), a.resets ? factory : controller);
        if (a.resets) {
            EXPECT_TRUE(std::equal(factory.begin(), factory.end(), f.ZMVConfigImage.data()));
            EXPECT_EQ(f.TreePage(), config::page::Status);
        } else {
            // The editor as it was, its page still shown with the edit.
            EXPECT_TRUE(std::equal(image.begin(), image.end(), f.ZMVConfigImage.data()));
            EXPECT_EQ(f.TreePage(), config::page::General);
            EXPECT_EQ(f.Panel1->MaskEditSysPassword->text(), QStringLiteral("admin"));
        }
        EXPECT_TRUE(ActionsEnabled());
        EXPECT_TRUE(ops->PollerRunning());
    }
}

TEST_F(LiveCommandsTest, SystemParametersAreReadAndProgrammedOnlyIntoTheSameController)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::SystemParams);
    SysParPage *page = f.Panel11;
    // Programming stays disabled until a read has succeeded.
    EXPECT_FALSE(page->BitBtnProgSysPar->isEnabled());

    // A read that fails leaves programming closed.
    device.Inject({.kind = Fault::Silence, .command = cmdReadArea5});
    page->BitBtnReadSysPar->click();
    EXPECT_FALSE(page->BitBtnProgSysPar->isEnabled());
    device.ClearFaults();

    // 24 bytes repeating every 7: i=0 gives 3, i=1 gives 0x14, i=6 gives 0x69, and i=7 gives 3
    // again.
    Bytes area5(24);
    for (int i = 0; i < 24; ++i)
        area5[i] = std::uint8_t(0x11 * (i % 7) + 3);
    device.SetArea(5, area5);
    WaitForPollerCycle();
    page->BitBtnReadSysPar->click();
    EXPECT_EQ(page->LabelSysParMsg->text(), QStringLiteral("Данные считаны"));
    EXPECT_TRUE(page->BitBtnProgSysPar->isEnabled());
    // The bytes read land in the editor image at kSystemParamsOffset.
    EXPECT_TRUE(std::equal(area5.begin(), area5.end(), f.ZMVConfigImage.data() + config::kSystemParamsOffset));
    EXPECT_EQ(f.TreePage(), config::page::SystemParams);
    EXPECT_FALSE(f.Programm->isEnabled()) << "the page keeps its actions held";

    // Programming sends the 24 bytes as the page left them.
    device.SetArea(5, Bytes(24, 0));
    WaitForPollerCycle();
    device.ClearLog();
    page->BitBtnProgSysPar->click();
    EXPECT_EQ(page->LabelSysParMsg->text(), QStringLiteral("Программирование завершено успешно"));
    EXPECT_EQ(device.Area(5), area5);
    EXPECT_TRUE(ops->PollerRunning());

    // Another controller on the same port: refused, nothing written.
    DeviceIdent other{};
    std::memcpy(other.DeviceName, "ZMV640", 6);
    std::memcpy(other.Modification, "VT+K207", 7);
    other.FirmwareVersion = 0x0102;
    other.SerialNumber[3] = 456;
    device.SetIdent(other);
    device.SetArea(5, Bytes(24, 0));
    WaitForPollerCycle();
    device.ClearLog();
    page->BitBtnProgSysPar->click();
    EXPECT_EQ(page->LabelSysParMsg->text(), operations::SystemParams::OtherControllerText());
    // The refusal text is drawn in pure red.
    const QRgb rgb = page->LabelSysParMsg->palette().color(QPalette::WindowText).rgb();
    EXPECT_EQ(QColor(rgb), QColor(255, 0, 0));
    EXPECT_FALSE(Sent(cmdWriteArea5));
    EXPECT_FALSE(Sent(cmdLogin));
    EXPECT_EQ(device.Area(5), Bytes(24, 0));
    EXPECT_TRUE(ops->PollerRunning());
}

TEST_F(LiveCommandsTest, SupportMailNamesTheControllerShownEncoded)
{
    MailCatcher catcher;
    // QDesktopServices now passes mailto links to the catcher's open slot instead of a mail
    // program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    TForm1 &f = StartOnDevice();
    f.Panel10->Button21->click();
    // The click above used the controller's data. After the device name turns to dashes, the
    // second click has no controller data.
    device.SetVanished(true);
    ASSERT_EVENTUALLY_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
    f.Panel10->Button21->click();
    device.SetVanished(false);
    // Unset before the asserts. A failed assert would otherwise return with the handler still
    // pointing at the local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    ASSERT_EQ(catcher.urls.size(), 2);
    const QUrl &url = catcher.urls[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), operations::SupportMailAddress());
    // The subject's CR LF appears percent-encoded in the link, never as raw bytes.
    EXPECT_FALSE(url.toEncoded().contains("\r\n"));
    // The first subject joins name, modification, versions, a date, the ids and the IMEI. The ID
    // part breaks its line with CR LF and a space.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("ZMV640-VT+K207-h01.00-s01.02-15.12.2015-RU-d01.01-IDi:0000000000 0000000000\r\n "
                             "0000000000 0000000123-IMEI:351234567890123"));
    // With no controller, the subject falls back to the name and a note that no version is known.
    EXPECT_EQ(QUrlQuery(catcher.urls[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("ZMV640, нет информации о версии устройства"));
    EXPECT_TRUE(boxes.empty()); // the mail program took the link
}

// With no mail program to take the link, a message shows the address and the
// subject, selectable, for the user to copy into a mail of their own.
TEST_F(LiveCommandsTest, SupportMailThatNoProgramTakesIsShownToCopy)
{
    // Clears any mailto handler left registered, so the catcher cannot take the link.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    TForm1 &f = StartOnDevice();
    const struct {
        const char *what;
        bool vanished;
        QString subjectShown;
    } cases[] = {
        {.what = "a controller answered",
         .vanished = false,
         .subjectShown = QStringLiteral("ZMV640-VT+K207-h01.00-s01.02-15.12.2015-RU-d01.01-IDi:0000000000 0000000000\n "
                                        "0000000000 0000000123-IMEI:351234567890123")},
        {.what = "no controller answered",
         .vanished = true,
         .subjectShown = QStringLiteral("ZMV640, нет информации о версии устройства")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device.SetVanished(c.vanished);
        // Waits until the poller has seen the controller go, so the subject takes its fallback
        // form.
        if (c.vanished)
            ASSERT_EVENTUALLY_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
        boxes.clear();
        QTest::mouseClick(f.Panel10->Button21, Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("Написать в техническую поддержку"));
        EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING | MB_SELECTABLETEXT));
        // The box shows the subject with a plain LF where the link carries CR LF.
        EXPECT_EQ(boxes[0].Text, QStringLiteral("Невозможно открыть почтовую программу.\n\nАдрес: ") +
                                     operations::SupportMailAddress() + QStringLiteral("\nТема: ") + c.subjectShown);
    }
    device.SetVanished(false);
}

#include "LiveCommandsTest.moc"
#include "tests/support/Eventually.h"
