// Program, reconfigure, read and compare through the real window, started by
// their keys, against the controller emulator: what the user sees, what the
// controller received, and when the actions and the poller come back.

#include "configimage/Configuration.h"
#include "configimage/PageCodecs.h"
#include "link/LinkMessages.h"
#include "operations/ConfigTransfer.h"
#include "operations/DeviceSequence.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/Eventually.h"

#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <string>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;
using namespace zmv::link;

namespace {

// The texts of the status page's action label; each test compares them whole with what the label
// shows.
const QString kNoAnswer = QStringLiteral("Нет ответа от устройства");
const QString kProgrammed = QStringLiteral("Программирование завершено успешно");
const QString kRestarted = QStringLiteral("Перезагрузка устройства инициированна");
const QString kMismatch = QStringLiteral("Ошибка, найдены несоответствия в данных");
const QString kRead = QStringLiteral("Данные считаны");
const QString kSame = QStringLiteral("Данные в памяти контроллера аналогичны текущим");
const QString kDiffers = QStringLiteral("Данные в памяти контроллера отличаются от текущих");
// Split over two literals, which the compiler joins into one string.
const QString kRefusedPassword = QStringLiteral(
    "Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд управляющих команд не могут быть "
    "выполнены");

// Adds a compact rendering of the commands the device received, a suffix check on it, and a way to
// write a password into the editor's image.
class TransferTest : public DeviceFixture {
protected:
    // The device's commands, runs of three or more written "6x21".
    std::string Trace() const
    {
        // `Commands()` already drops the link's retries, so any repeats left here are separate
        // requests.
        const std::vector<int> c = Commands();
        std::string out;
        // Run-length rendering: commands 5, 17, 6, 6, 6, 7 give "5 17 6x3 7", while a run of two
        // 9s gives "9 9", not "9x2".
        for (size_t i = 0; i < c.size();) {
            size_t j = i;
            while (j < c.size() && c[j] == c[i])
                ++j;
            const size_t run = j - i;
            // For a run of three or more the number is written once with its length; otherwise it
            // is written once per occurrence (one or two times).
            for (size_t k = 0; k < (run >= 3 ? 1 : run); ++k)
                out += (out.empty() ? "" : " ") + std::to_string(c[i]) + (run >= 3 ? "x" + std::to_string(run) : "");
            i = j;
        }
        return out;
    }
    ::testing::AssertionResult TraceEndsWith(const std::string &tail) const
    {
        // Suffix match at a token boundary: a trace ending "7x21 16" does not end with "21 16",
        // because the character before that tail is 'x', not a space.
        const std::string t = Trace();
        if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0 &&
            (t.size() == tail.size() || t[t.size() - tail.size() - 1] == ' '))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "trace " << t << " does not end with " << tail;
    }
    void SetImagePassword(const char (&bytes)[10])
    {
        // The literal is nine characters plus a terminator; only the nine characters are copied,
        // so the image's password field takes exactly nine bytes.
        std::memcpy(form->ZMVConfigImage.data() + config::kSysPassword, bytes, 9);
    }
};

} // namespace

TEST_F(TransferTest, ProgramWritesAreaOneLogsInWithEightCharactersRestartsAndComesBackThreeSecondsLater)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::Power);
    // The ninth byte 'X' sits in the image, but the login payload below carries only eight
    // characters followed by a zero.
    SetImagePassword("secret12X"); // a ninth byte never travels
    device.SetPassword({'s', 'e', 'c', 'r', 'e', 't', '1', '2'});

    Press(Qt::Key_F5);

    // Each run of 21 matches the 21 area-1 read requests that the tool-button test counts; the
    // trace ends with the restart command.
    EXPECT_TRUE(TraceEndsWith("5 17 6x21 7x21 16"));
    EXPECT_EQ(PayloadOf(cmdLogin), (std::vector<std::uint8_t>{'s', 'e', 'c', 'r', 'e', 't', '1', '2', 0}));
    EXPECT_EQ(device.Area(1), mainArea(f.ZMVConfigImage));
    // After programming, the tree is switched to the status page.
    EXPECT_EQ(f.TreePage(), config::page::Status);
    EXPECT_EQ(ActionName()->text(), kRestarted);
    EXPECT_EQ(ActionColour(), clBlue);
    // The restart wait: dashes, no poller, actions off.
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
    EXPECT_EQ(f.StatusPanelText(2), QStringLiteral("--------.--.--"));
    EXPECT_FALSE(ops->PollerRunning());
    EXPECT_FALSE(ActionsEnabled());
    EXPECT_FALSE(f.Programm->isEnabled());

    ASSERT_EVENTUALLY(ops->PollerRunning() && ActionsEnabled());
    // Measured from the device's side of the restart frame, so a slow test machine cannot make the
    // wait look shorter than it was.
    EXPECT_GE(MillisecondsSinceLastRestartSent(), operations::DeviceSequence::kRestartWaitMs);
    ASSERT_EVENTUALLY_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("ZMV640"));
}

TEST_F(TransferTest, TheModesMemoryIsClearedAfterAreaOneAndTheRestartFollowsOnlyBothWrites)
{
    // `tail` is how the trace must end; `restartWait` tells whether the row ends in the restart
    // wait (poller and actions off) or returns them at once.
    struct Case {
        const char *label;
        std::vector<Fault> faults;
        std::string tail;
        QString text;
        bool restartWait;
    } cases[] = {
        {.label = "both written", .tail = "5 17 6x21 7x21 8 9 16", .text = kRestarted, .restartWait = true},
        {.label = "area 4 differs on read-back",
         .faults = {{.kind = Fault::CorruptRead, .command = cmdReadArea4, .value = 0}},
         .tail = "5 17 6x21 7x21 8 9",
         .text = kMismatch,
         .restartWait = false},
        {.label = "area 1 differs: no area 4",
         .faults = {{.kind = Fault::CorruptRead, .command = cmdReadArea1, .value = 4000}},
         .tail = "5 17 6x21 7x21",
         .text = kMismatch,
         .restartWait = false},
    };
    TForm1 &f = StartOnDevice();
    // With this box ticked, area 4 is written after area 1.
    f.Panel10->CheckBoxClearSaveArea->setChecked(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each row first waits out the previous row's restart wait, so the next F5 finds the
        // actions enabled.
        ASSERT_EVENTUALLY(ops->PollerRunning() && ActionsEnabled());
        device.ClearFaults();
        // Area 4 is pre-filled with 0xEE, so a write of the defaults can be told apart from what
        // was there.
        device.SetArea(4, std::vector<std::uint8_t>(10, 0xEE));
        for (const Fault &fault : c.faults)
            device.Inject(fault);
        // The image byte is changed, yet area 4 must still equal `DefaultModesMemory`, showing
        // that the write does not take it from the image.
        f.ZMVConfigImage[config::kModesMemoryOffset] = 0x77; // replaced by the factory constant
        Press(Qt::Key_F5);
        EXPECT_TRUE(TraceEndsWith(c.tail));
        EXPECT_EQ(ActionName()->text(), c.text);
        // Only the row in which both writes pass ends in the restart wait; a mismatch gives the
        // poller and the actions back at once.
        EXPECT_EQ(ops->PollerRunning(), !c.restartWait);
        EXPECT_EQ(ActionsEnabled(), !c.restartWait);
        if (c.restartWait)
            EXPECT_EQ(device.Area(4),
                      std::vector<std::uint8_t>(config::DefaultModesMemory.begin(), config::DefaultModesMemory.end()));
    }
}

TEST_F(TransferTest, EveryRefusalAndFailureEndsTheOperationWithItsTextAndGivesEverythingBackAtOnce)
{
    struct Case {
        const char *label;
        Qt::Key key;
        std::function<void(zmv::test::ControllerEmulator &)> setUp;
        QString text;
        TColor colour;
        // A command that this failure must keep from being sent, such as the login when no
        // identification came back.
        int commandNeverSent;
    } cases[] = {
        // clang-format off
        {"no controller, program", Qt::Key_F5,
         [](auto &d) { d.Inject({.kind = Fault::Silence, .command = cmdIdent}); }, kNoAnswer, clRed, cmdLogin},
        {"no controller, compare", Qt::Key_F7,
         [](auto &d) { d.Inject({.kind = Fault::Silence, .command = cmdIdent}); }, kNoAnswer, clRed, cmdReadArea1},
        {"other model, read", Qt::Key_F6,
         [](auto &d) {
             // Another device name with the accepted modification and firmware word, so only the
             // model check fails.
             DeviceIdent id{};
             std::memcpy(id.DeviceName, "ZMV310", 6);
             std::memcpy(id.Modification, "VT+K207", 7);
             id.FirmwareVersion = 0x0102;
             d.SetIdent(id);
         },
         QStringLiteral("Устройство ZMV310 не поддерживается"), clRed, cmdLogin},
        {"other version, reconfigure", Qt::Key_F8,
         [](auto &d) {
             DeviceIdent id{};
             std::memcpy(id.DeviceName, "ZMV640", 6);
             std::memcpy(id.Modification, "VT+K207", 7);
             // Firmware 0x0103 with "VT+K207" is refused, and the text shows it high byte first,
             // as "01.03".
             id.FirmwareVersion = 0x0103;
             d.SetIdent(id);
         },
         QStringLiteral("Версия VT+K207.01.03 не поддерживается"), clRed, cmdLogin},
        {"refused login, program", Qt::Key_F5, [](auto &d) { d.SetPassword({'o', 't', 'h', 'e', 'r'}); },
         kRefusedPassword, clRed, cmdWriteArea1},
        {"refused login, read", Qt::Key_F6, [](auto &d) { d.SetPassword({'o', 't', 'h', 'e', 'r'}); },
         kRefusedPassword, clRed, cmdReadArea1},
        {"verify mismatch, program", Qt::Key_F5,
         [](auto &d) { d.Inject({.kind = Fault::CorruptRead, .command = cmdReadArea1, .value = 300}); }, kMismatch,
         clRed, cmdRestart},
        // A half-written configuration is never applied.
        {"verify mismatch, reconfigure", Qt::Key_F8,
         [](auto &d) { d.Inject({.kind = Fault::CorruptRead, .command = cmdReadArea1, .value = 300}); }, kMismatch,
         clRed, cmdApplyConfig},
        {"write failing halfway, reconfigure", Qt::Key_F8,
         [](auto &d) { d.Inject({.kind = Fault::Silence, .command = cmdWriteArea1, .skip = 10}); }, kNoAnswer, clRed,
         cmdApplyConfig},
        // clang-format on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each row starts from a fresh window and a fault-free emulator with an empty password and
        // an accepted identification, so the start-up poll succeeds.
        form.reset(); // a fresh window and a well-behaved controller per row
        device.ClearFaults();
        device.SetPassword({});
        DeviceIdent good{};
        std::memcpy(good.DeviceName, "ZMV640", 6);
        std::memcpy(good.Modification, "VT+K207", 7);
        good.FirmwareVersion = 0x0102;
        device.SetIdent(good);
        TForm1 &f = StartOnDevice();
        // The row's fault is set only after start-up, so it hits just the operation the key
        // starts.
        c.setUp(device);
        // From here on the log holds only what follows the key press, so the never-sent check
        // counts just that operation's frames.
        device.ClearLog();
        Press(c.key);
        EXPECT_EQ(ActionName()->text(), c.text);
        EXPECT_EQ(ActionColour(), c.colour);
        EXPECT_EQ(device.FramesWithCommand(c.commandNeverSent), 0);
        EXPECT_EQ(f.TreePage(), config::page::Status);
        EXPECT_TRUE(ActionsEnabled());
        EXPECT_TRUE(ops->PollerRunning());
        // The dashes are expected only where the identification itself failed; the row that fails
        // halfway through the write had a good identification.
        if (c.text == kNoAnswer && c.commandNeverSent != cmdApplyConfig) {
            EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
            EXPECT_EQ(f.StatusPanelText(2), QStringLiteral("--------.--.--"));
        }
    }
}

TEST_F(TransferTest, ReconfigureWritesAndAppliesWithoutRestartAndComesBackAtOnce)
{
    TForm1 &f = StartOnDevice();
    Press(Qt::Key_F8);
    EXPECT_TRUE(TraceEndsWith("5 17 6x21 7x21 15"));
    // Reconfigure ends with command 15 and sends no restart, so no restart wait follows.
    EXPECT_EQ(device.FramesWithCommand(cmdRestart), 0);
    EXPECT_EQ(device.Area(1), mainArea(f.ZMVConfigImage));
    // The apply reports on the hidden label: the write's outcome stays.
    EXPECT_EQ(ActionName()->text(), kProgrammed);
    EXPECT_EQ(ActionColour(), clBlue);
    EXPECT_EQ(f.TMPLabel->text(), QStringLiteral("Данные переданы"));
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_TRUE(ops->PollerRunning());
}

TEST_F(TransferTest, ReadPutsTheControllersConfigurationIntoTheEditorAndThePageShown)
{
    TForm1 &f = StartOnDevice();
    auto controller = mainArea(f.ZMVConfigImage);
    // Eight bytes, including the explicit zero that ends the text.
    std::memcpy(controller.data() + config::kSysPassword, "fromdev\0", 8);
    // A second change, away from the password, to check that the whole area is taken over.
    controller[2000] ^= 0x5A;
    device.SetArea(1, controller);
    Press(Qt::Key_F6);
    // Only area 1 is read after the login, with no write run before it.
    EXPECT_TRUE(TraceEndsWith("5 17 7x21"));
    EXPECT_EQ(mainArea(f.ZMVConfigImage), controller);
    EXPECT_EQ(ActionName()->text(), kRead);
    EXPECT_EQ(ActionColour(), clBlue);
    // The page shown was loaded from what was read.
    f.SelectPage(config::page::General);
    // Trimmed because the masked edit can pad its text.
    EXPECT_EQ(f.Panel1->MaskEditSysPassword->text().trimmed(), QStringLiteral("fromdev"));
}

TEST_F(TransferTest, AReadThatFailsOrBringsNoValidConfigurationKeepsOrReplacesTheEditorsImage)
{
    TForm1 &f = StartOnDevice();
    auto before = mainArea(f.ZMVConfigImage);
    before[3000] ^= 0x11;
    std::memcpy(f.ZMVConfigImage.data(), before.data(), before.size());
    f.SetStatusPanelText(0, QStringLiteral("mine.cnt"));

    // Halfway through the blocks the controller stops answering.
    auto other = before;
    // The controller holds different data, so an image that stays unchanged shows the partial read
    // was thrown away.
    other[100] ^= 0xFF;
    device.SetArea(1, other);
    device.Inject({.kind = Fault::Silence, .command = cmdReadArea1, .skip = 10});
    Press(Qt::Key_F6);
    EXPECT_EQ(mainArea(f.ZMVConfigImage), before);
    EXPECT_EQ(ActionName()->text(), QStringLiteral("Ошибка передачи данных, код 1"));
    EXPECT_EQ(ActionColour(), clRed);
    // The file name on panel 0 stays as well when the read fails.
    EXPECT_EQ(f.StatusPanelText(0), QStringLiteral("mine.cnt"));
    EXPECT_TRUE(ActionsEnabled());

    // A controller with another signature: the factory block, in red.
    ASSERT_EVENTUALLY(ops->PollerRunning());
    device.ClearFaults();
    // Per the comment above, a changed first byte is another signature, so the editor falls back
    // to the factory block.
    other[0] = 2;
    device.SetArea(1, other);
    Press(Qt::Key_F6);
    EXPECT_EQ(mainArea(f.ZMVConfigImage),
              std::vector<std::uint8_t>(config::DefaultMainBlock.begin(), config::DefaultMainBlock.end()));
    EXPECT_EQ(ActionName()->text(), QString::fromUtf16(operations::kInvalidConfigurationText));
    // The invalid-configuration text spans two lines.
    EXPECT_TRUE(ActionName()->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(ActionColour(), clRed);
    // The file name is reset to the default one, since the image is now the factory block.
    EXPECT_EQ(f.StatusPanelText(0), QStringLiteral("default.cnt"));
    EXPECT_TRUE(ActionsEnabled());
    EXPECT_TRUE(ops->PollerRunning());
}

TEST_F(TransferTest, CompareNeverLogsInNorChangesTheImageAndTellsTheOutcome)
{
    TForm1 &f = StartOnDevice();
    const auto image = mainArea(f.ZMVConfigImage);
    struct Case {
        const char *label;
        // Index of the one byte flipped in the controller's copy; -1 leaves it equal.
        int flipped; // -1: the controller holds the same
        QString text;
        TColor colour;
    } cases[] = {
        {"same", -1, kSame, clBlue},
        {"one byte differs", 5000, kDiffers, clRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EVENTUALLY(ops->PollerRunning());
        auto controller = image;
        if (c.flipped >= 0)
            controller[static_cast<size_t>(c.flipped)] ^= 1;
        device.SetArea(1, controller);
        Press(Qt::Key_F7);
        // No login between the identification and the area-1 reads.
        EXPECT_TRUE(TraceEndsWith("5 7x21"));
        EXPECT_EQ(device.FramesWithCommand(cmdLogin), 0);
        EXPECT_EQ(mainArea(f.ZMVConfigImage), image);
        EXPECT_EQ(ActionName()->text(), c.text);
        EXPECT_EQ(ActionColour(), c.colour);
    }
}

TEST_F(TransferTest, TheMenuItemsAndToolButtonsStartTheOperationsAsTheKeysDo)
{
    TForm1 &f = StartOnDevice();
    QMenu *controller = nullptr;
    for (QAction *a : f.menuBar()->actions())
        if (a->text() == QStringLiteral("Контроллер"))
            controller = a->menu();
    ASSERT_NE(controller, nullptr);
    struct Case {
        QString item;
        int command;
    } cases[] = {
        {QStringLiteral("Сравнить конфигурацию"), cmdReadArea1},
        {QStringLiteral("Реконфигурировать"), cmdApplyConfig},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        ASSERT_EVENTUALLY(ops->PollerRunning() && ActionsEnabled());
        device.ClearLog();
        QAction *item = nullptr;
        for (QAction *a : controller->actions())
            if (a->text().startsWith(c.item))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_GT(device.FramesWithCommand(c.command), 0);
    }

    // The tool bar's button, clicked.
    ASSERT_EVENTUALLY(ops->PollerRunning() && ActionsEnabled());
    device.ClearLog();
    // Found by object name on the tool bar; a null result fails the test.
    auto *readButton = f.ToolBar1->findChild<QToolButton *>(QStringLiteral("SpeedButton8"));
    ASSERT_NE(readButton, nullptr);
    QTest::mouseClick(readButton, Qt::LeftButton);
    // Exactly 21 area-1 read requests once retries are dropped, the same block count as in the
    // traces above.
    EXPECT_EQ(device.RequestsWithCommand(cmdReadArea1, form->ComPort1.Timeouts), 21);
    EXPECT_EQ(ActionName()->text(), kRead);
}

TEST_F(TransferTest, TheEditsOfThePageLeftReachTheControllerAndItsPasswordLogsIn)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::General);
    // The check box must start unchecked so that the one click below ticks it.
    ASSERT_FALSE(f.Panel1->CheckBoxSysPassword->isChecked());
    QTest::mouseClick(f.Panel1->CheckBoxSysPassword, Qt::LeftButton);
    f.Panel1->MaskEditSysPassword->clear();
    QTest::keyClicks(f.Panel1->MaskEditSysPassword, QStringLiteral("abc123"));
    ASSERT_EQ(f.Panel1->MaskEditSysPassword->text().trimmed(), QStringLiteral("abc123"));
    device.SetPassword({'a', 'b', 'c', '1', '2', '3'});

    Press(Qt::Key_F8); // reconfigure: written, applied, no restart wait
    EXPECT_EQ(ActionName()->text(), kProgrammed);
    EXPECT_EQ(f.TreePage(), config::page::Status);
    // Six characters padded with zeros to the nine-byte login payload.
    EXPECT_EQ(PayloadOf(cmdLogin), (std::vector<std::uint8_t>{'a', 'b', 'c', '1', '2', '3', 0, 0, 0}));
    const auto written = device.Area(1);
    // The password edited on the page was written into area 1 at the password offset.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(written.data()) + config::kSysPassword, 6), "abc123");
}
