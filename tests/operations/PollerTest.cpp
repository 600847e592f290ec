// The status poller against the emulator: what each page reads and shows, a
// controller that vanishes and comes back, refusals, and stops mid-cycle.

#include "configimage/PageCodecs.h"
#include "operations/DeviceSequence.h"
#include "operations/MainPanelControl.h"
#include "platform/Thread.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/Eventually.h"

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;
using namespace zmv::link;

namespace {

// Remembers what the poller showed, one text per call.
class RecordingLive : public operations::LiveDisplay {
public:
    // Each override appends one text to calls, so a test compares a whole cycle's display calls,
    // in order, as one QStringList. Numeric readings go through add.
    void ShowSignalQuality(std::uint8_t v) override { add("signal", v); }
    void ShowGsmStateText(const QString &t) override { calls << QStringLiteral("gsm ") + t; }
    void ShowPerimeterModes(std::uint8_t v) override { add("perimeters", v); }
    void ShowInputLeds(std::uint16_t v) override { add("inputs", v); }
    void ShowOutputLeds(std::uint8_t v) override { add("outputs", v); }
    // A valid balance is truncated to int, so 123.0f records "balance 123". An invalid one records
    // -1.
    void ShowBalance(bool valid, float b) override { add("balance", valid ? int(b) : -1); }
    // An invalid temperature records -100, which no valid int8 reading in these tests uses.
    void ShowModemTemperature(std::int8_t t, bool valid) override { add("temperature", valid ? t : -100); }
    void ShowBatteryCharge(std::uint8_t v) override { add("battery", v); }
    void ShowMainPower(std::uint8_t v) override { add("mains", v); }
    void ShowComputerTime(const QString &) override { calls << QStringLiteral("computer time"); }
    // A test sets editing to act as a user editing the controller time; the scheduler case with
    // editing true then expects no state read.
    bool EditingControllerTime() const override { return editing; }
    // Only the minute is recorded, enough to tell that the controller time came from the
    // emulator's state.
    void ShowControllerTime(const DeviceState &s) override { add("controller minute", s.Minute); }
    void ShowCurrentInputValue(int v) override { add("value", v); }
    void UpdateSensorStateColor(bool valid) override { add("valid", valid); }
    void RestoreKeyLabelColours() override { calls << QStringLiteral("key labels plain"); }
    void ShowKeyLoginRefused(const QString &t) override { calls << QStringLiteral("refused ") + t; }
    void ShowKeyTouched() override { calls << QStringLiteral("key labels red"); }
    void AddTouchKey(const QString &k) override { calls << QStringLiteral("key ") + k; }
    void ClearGpsInfo() override { calls << QStringLiteral("gps cleared"); }

    // For example, add("battery", 80) records "battery 80".
    void add(const char *what, int v) { calls << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(v); }
    QStringList calls;
    bool editing = false;
};

// Each field gets a value that is easy to spot in the recorded calls. The recorder prints
// decimals, so 0x20|17 shows as "signal 49", 0x1B as "perimeters 27", 0x8001 as "inputs 32769" and
// 0x41 as "outputs 65".
DeviceState sampleState()
{
    DeviceState s{};
    s.Minute = 42;
    // The values 1000 to 1015 tell the first input page (1000) from the last (1015).
    for (int i = 0; i < 16; ++i)
        s.InputValues[i] = static_cast<std::uint16_t>(1000 + i);
    s.MainsVoltage = 230;
    s.BatteryCharge = 80;
    s.SignalFlags = 0x20 | 17; // input values current, level 17
    s.PerimeterModes = 0x1B;
    s.ValidFlags = 0x03;
    s.InputLeds = 0x8001;
    s.OutputLeds = 0x41;
    s.GsmState = 8;
    s.ModemTemperature = -5;
    s.Balance = 123.0f;
    return s;
}

class PollerTest : public DeviceFixture {
protected:
    // The recording display replaces the window's own before the port is pointed at the emulator,
    // so every call against the device is recorded. live is a raw pointer; the window owns the
    // object. Waiting for a poller cycle before returning means a cycle against the emulator has
    // run when a test starts.
    TForm1 &StartRecording()
    {
        TForm1 &f = StartWithOperations();
        auto recording = std::make_unique<RecordingLive>();
        live = recording.get();
        f.SetLiveDisplay(std::move(recording));
        f.ComPort1.Port = device.PortName();
        f.show();
        WaitForPollerCycle();
        return f;
    }
    // The commands and the display calls of one whole cycle.
    void OneCycle()
    {
        WaitForPollerCycle(); // the cycle under way ends
        // The log and the calls are cleared between the two waits, so what remains belongs to
        // exactly one whole cycle and nothing to the cycle that was under way.
        device.ClearLog();
        live->calls.clear();
        WaitForPollerCycle();
    }
    // A set drops order and repeats, so cases compare which commands a cycle sent, not how often.
    std::set<int> CommandSet() const
    {
        const auto c = Commands();
        return {c.begin(), c.end()};
    }

    // Set by StartRecording and valid while the form that owns the display lives.
    RecordingLive *live = nullptr;
};

} // namespace

TEST_F(PollerTest, AConnectedControllerIsIdentifiedAndShownInEveryCycle)
{
    TForm1 &f = StartRecording();
    // Right after start-up the controller is counted as connected, and its name, port, version and
    // read message are on the window.
    EXPECT_EQ(ops->PanelPoller->Connected.load(), 1);
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("ZMV640"));
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
    EXPECT_EQ(f.StatusPanelText(2), QStringLiteral("VT+K207.01.02"));
    EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Версия устройства считана"));
    EXPECT_EQ(f.TMPLabel->text(), QStringLiteral("Данные считаны"));
}

TEST_F(PollerTest, EachPageReadsAndShowsWhatItNeeds)
{
    device.SetState(sampleState());
    // The reply carries eight key bytes and flags 0x03. The perimeter page shows the bytes as one
    // hex string, "0A1B2C3D4E5F6071".
    TouchKeyReply key{{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71}, 0x03, {}};
    device.SetTouchKey(key);
    // Every page identifies the device. The status, clock, power and input pages add a state read,
    // the perimeter page logs in and reads the touch key instead, and the general page only
    // identifies and shows nothing.
    struct Case {
        const char *label;
        int page;
        std::set<int> commands;
        QStringList shown;
    } cases[] = {
        {"status",
         config::page::Status,
         {cmdIdent, cmdState},
         {"signal 49", "gsm Зарегистрирован в домашней сети", "perimeters 27", "inputs 32769", "outputs 65",
          "balance 123", "temperature -5"}},
        {"clock", config::page::Scheduler, {cmdIdent, cmdState}, {"computer time", "controller minute 42"}},
        {"power", config::page::Power, {cmdIdent, cmdState}, {"battery 80", "mains 230", "temperature -5"}},
        {"perimeter 1",
         config::page::FirstPerimeter,
         {cmdIdent, cmdLogin, cmdTouchKey},
         {"key labels plain", "key labels red", "key 0A1B2C3D4E5F6071"}},
        {"input 1: offsets 6-7", config::page::FirstInput, {cmdIdent, cmdState}, {"value 1000", "valid 1"}},
        {"input 16: offsets 36-37", config::page::LastInput, {cmdIdent, cmdState}, {"value 1015", "valid 1"}},
        {"general: identification only", config::page::General, {cmdIdent}, {}},
    };
    TForm1 &f = StartRecording();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        f.SelectPage(c.page);
        OneCycle();
        // The poller's page index follows the page selected on the window.
        EXPECT_EQ(ops->PanelPoller->PanelIndex.load(), c.page);
        EXPECT_EQ(CommandSet(), c.commands);
        EXPECT_EQ(live->calls, c.shown);
    }
}

TEST_F(PollerTest, ReadingsWithoutValueOrKeyAndFailedReadsShowTheirResetValues)
{
    TForm1 &f = StartRecording();
    // One state is reused across the cases; only its signal flags and battery charge change per
    // case.
    DeviceState s = sampleState();
    struct Case {
        const char *label;
        int page;
        std::uint8_t signalFlags, battery, keyFlags;
        bool stateFails, editing;
        // With input flag 0x40 and no battery, the input page shows 0 and invalid; with battery 37
        // it shows the real value. A failed state read shows reset values (perimeters 255, an
        // empty GSM text) and no balance or temperature. Key flags 1 leave the key labels plain
        // and read no key.
        QStringList shown;
    } cases[] = {
        // clang-format off
        {"input flag 6 without battery: no value", config::page::FirstInput, 0x40, 0, 3, false, false,
         {"value 0", "valid 0"}},
        {"input flag 6 with battery 37: the value", config::page::FirstInput, 0x40, 37, 3, false, false,
         {"value 1000", "valid 1"}},
        {"state read fails on the status page", config::page::Status, 0, 0, 3, true, false,
         {"signal 0", "gsm ", "perimeters 255", "inputs 0", "outputs 0"}},
        {"state read fails on an input page", config::page::FirstInput, 0x20, 0, 3, true, false,
         {"value 0", "valid 0"}},
        {"no key presented", config::page::FirstPerimeter, 0, 0, 1, false, false,
         {"key labels plain", "key labels plain"}},
        {"controller time being edited: no state read", config::page::Scheduler, 0, 0, 3, false, true,
         {"computer time"}},
        // clang-format on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Faults are cleared first, so a silence injected for an earlier case does not reach this
        // one.
        device.ClearFaults();
        s.SignalFlags = c.signalFlags;
        s.BatteryCharge = c.battery;
        device.SetState(s);
        device.SetTouchKey({{1, 2, 3, 4, 5, 6, 7, 8}, c.keyFlags, {}});
        if (c.stateFails)
            device.Inject({.kind = Fault::Silence, .command = cmdState});
        // The editing flag is reset for every case, so only the clock case runs with editing set.
        live->editing = c.editing;
        f.SelectPage(c.page);
        OneCycle();
        EXPECT_EQ(live->calls, c.shown);
        // A state read is expected on every page but the perimeter page, and never while the
        // controller time is being edited.
        EXPECT_EQ(device.FramesWithCommand(cmdState) > 0, !c.editing && c.page != config::page::FirstPerimeter);
        // A failed state read also puts the no-answer text in status panel 3.
        if (c.stateFails) {
            EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Нет ответа от устройства"));
        }
    }
}

TEST_F(PollerTest, ARefusedPasswordOnAPerimeterPageReadsNoKey)
{
    // The emulator demands a password before the poller starts. The poller's login on the
    // perimeter page is refused, so no touch key command is sent and the refusal text is shown.
    device.SetPassword({'x'});
    TForm1 &f = StartRecording();
    f.SelectPage(config::page::FirstPerimeter + 2);
    OneCycle();
    EXPECT_EQ(device.FramesWithCommand(cmdTouchKey), 0);
    EXPECT_EQ(live->calls,
              QStringList({"key labels plain",
                           "refused Взаимодействие запрещено без указания пароля, программа не сможет получить "
                           "код ключа"}));
}

// A model or firmware the window does not accept stops the cycle after identification and shows a
// red refusal. The controller still counts as connected, with its port in panel 1. Firmware 0x0105
// is written ".01.05", one two-digit field per byte, as 0x0102 gives ".01.02".
TEST_F(PollerTest, AnotherModelOrVersionIsRefusedInRedAndNothingElseIsRead)
{
    TForm1 &f = StartRecording();
    struct Case {
        const char *name, *modification;
        std::uint16_t firmware;
        QString text;
    } cases[] = {
        {"ZMV310", "VT+K207", 0x0102, QStringLiteral("Устройство ZMV310 не поддерживается")},
        {"ZMV640", "VT+K207", 0x0105, QStringLiteral("Версия VT+K207.01.05 не поддерживается")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceIdent id{};
        std::strcpy(id.DeviceName, c.name);
        std::strcpy(id.Modification, c.modification);
        id.FirmwareVersion = c.firmware;
        device.SetIdent(id);
        OneCycle();
        EXPECT_EQ(CommandSet(), std::set<int>{cmdIdent});
        EXPECT_EQ(ActionName()->text(), c.text);
        EXPECT_EQ(ActionColour(), clRed);
        EXPECT_EQ(ops->PanelPoller->Connected.load(), 1);
        EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
    }
}

TEST_F(PollerTest, AControllerThatVanishesAndComesBackIsFollowed)
{
    TForm1 &f = StartRecording();
    // The text is put in beforehand so the test can show that losing the controller empties the
    // action label and turns it black.
    f.Panel10->ActionName->setText(QStringLiteral("left from before"));
    device.SetVanished(true);
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->Connected.load(), std::uint8_t(0));
    // Two more cycles pass after the disconnect, so that "gps cleared" appearing once shows the
    // GPS clearing does not repeat each cycle.
    WaitForPollerCycle();
    WaitForPollerCycle();
    EXPECT_EQ(f.StatusPanelText(1), QStringLiteral("NC"));
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
    EXPECT_TRUE(f.StatusPanelText(3).startsWith(QStringLiteral("Невозможно открыть ")));
    EXPECT_EQ(ActionName()->text(), QString());
    EXPECT_EQ(ActionColour(), clBlack);
    EXPECT_EQ(live->calls.count(QStringLiteral("gps cleared")), 1); // once, not every cycle

    device.SetVanished(false);
    ASSERT_EVENTUALLY_EQ(ops->PanelPoller->Connected.load(), std::uint8_t(1));
    ASSERT_EVENTUALLY_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("ZMV640"));
    EXPECT_EQ(f.StatusPanelText(1), QString::fromStdString(device.PortName()));
}

// The ident reply is delayed 300 ms. Waiting for a new ident frame places the stop inside that
// wait. The stop must finish within 2 s, and the 400 ms that follow, longer than the delay, must
// bring no further frames.
TEST_F(PollerTest, AStopMidCycleLetsTheTransactionEndAndNothingFollows)
{
    StartRecording();
    device.Inject({.kind = Fault::Delay, .command = cmdIdent, .value = 300});
    const int idents = device.FramesWithCommand(cmdIdent);
    ASSERT_EVENTUALLY(device.FramesWithCommand(cmdIdent) > idents);
    // The poller now waits for the delayed reply; the window waits for it.
    QElapsedTimer clock;
    clock.start();
    ops->StopPoller();
    EXPECT_FALSE(ops->PollerRunning());
    EXPECT_LT(clock.elapsed(), 2000);
    const auto frames = device.Frames().size();
    QTest::qWait(400);
    EXPECT_EQ(device.Frames().size(), frames);
}

TEST_F(PollerTest, APageOperationDuringTheRestartWaitTakesItOverWithOnePoller)
{
    TForm1 &f = StartRecording();
    // F5 stops the poller and arms Timer2, the wait before the poller restarts.
    Press(Qt::Key_F5);
    ASSERT_FALSE(ops->PollerRunning());
    ASSERT_TRUE(f.Timer2->isActive());
    {
        // As a live command or a page button does: no page change, actions
        // left as they are.
        operations::DeviceSequence sequence(f, *ops, {.selectStatusPage = false, .switchActions = false});
        EXPECT_TRUE(sequence.Identify());
        sequence.End(true);
    }
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_TRUE(ops->PollerRunning());
    EXPECT_TRUE(ActionsEnabled());
    const operations::TMainPanelControl *poller = ops->PanelPoller.get();
    // After 3500 ms the restart wait would have run out; the same poller object shows that no
    // second poller was started.
    QTest::qWait(3500); // the restart wait would have ended meanwhile
    EXPECT_EQ(ops->PanelPoller.get(), poller);
    EXPECT_TRUE(ActionsEnabled());
}

TEST_F(PollerTest, ReplacedLinkTextsReachStatusPanelThreeInTheNextCycle)
{
    TForm1 &f = StartRecording();
    ASSERT_EQ(f.StatusPanelText(3), QStringLiteral("Версия устройства считана"));
    // LinkMessages[10] is the text behind panel 3's read message, as the assertion above shows.
    // The poller uses the replaced text on its next cycle.
    f.Texts.LinkMessages[10] = QStringLiteral("Version read");
    OneCycle();
    EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Version read"));
}

namespace {

// The window as the poller sees it: every call goes on to the real window,
// and a call made on any other thread than the user-interface thread is
// remembered by name.
class ThreadCheckedWindow : public operations::DeviceWindow {
public:
    // Each override calls check and then forwards to the wrapped window through the comma
    // operator, so the wrapped call's result is returned unchanged.
    explicit ThreadCheckedWindow(operations::DeviceWindow &window) : w_(window) {}

    config::ZMVConfigImage &Image() override { return check("Image"), w_.Image(); }
    TComPort &Port() override { return check("Port"), w_.Port(); }
    QStringList LinkMessages() const override { return check("LinkMessages"), w_.LinkMessages(); }
    QStringList GsmStateMessages() const override { return check("GsmStateMessages"), w_.GsmStateMessages(); }
    QStringList AcceptedVersionList() const override { return check("AcceptedVersionList"), w_.AcceptedVersionList(); }
    int TreePage() const override { return check("TreePage"), w_.TreePage(); }
    void SelectPage(int page) override { check("SelectPage"), w_.SelectPage(page); }
    void StorePage(int page) override { check("StorePage"), w_.StorePage(page); }
    void LoadPage(int page) override { check("LoadPage"), w_.LoadPage(page); }
    StatusLabel &Status(operations::StatusTarget t) override { return check("Status"), w_.Status(t); }
    ProgressBar &Progress(operations::StatusTarget t) override { return check("Progress"), w_.Progress(t); }
    QString StatusPanelText(int panel) const override { return check("StatusPanelText"), w_.StatusPanelText(panel); }
    void SetStatusPanelText(int panel, const QString &text) override
    {
        check("SetStatusPanelText"), w_.SetStatusPanelText(panel, text);
    }
    operations::OperationOutcome &Outcome() override { return check("Outcome"), w_.Outcome(); }
    operations::IdentificationLabels Identification() override { return check("Identification"), w_.Identification(); }
    void DisableControls() override { check("DisableControls"), w_.DisableControls(); }
    void EnableControls() override { check("EnableControls"), w_.EnableControls(); }
    void Repaint() override { check("Repaint"), w_.Repaint(); }
    bool ClearModesMemoryRequested() const override
    {
        return check("ClearModesMemoryRequested"), w_.ClearModesMemoryRequested();
    }
    void StartPollerTimer(int ms) override { check("StartPollerTimer"), w_.StartPollerTimer(ms); }
    bool StopPollerTimer() override { return check("StopPollerTimer"), w_.StopPollerTimer(); }
    QWidget *DialogOwner() override { return check("DialogOwner"), w_.DialogOwner(); }
    QString ComPortCaption() const override { return check("ComPortCaption"), w_.ComPortCaption(); }
    QString ComPortOpenErrorText() const override { return check("ComPortOpenErrorText"), w_.ComPortOpenErrorText(); }
    operations::LiveDisplay &Live() override { return check("Live"), w_.Live(); }

    // The set is copied under the lock because the poller thread may insert into it while the test
    // reads.
    std::set<std::string> OffUiThread() const
    {
        std::lock_guard lock(mutex_);
        return offUiThread_;
    }
    // Counts every call on any thread. A positive count shows the poller really went through this
    // wrapper, so an empty off-thread set means something.
    int Calls() const { return calls_.load(); }

private:
    // Every call is counted, but only calls off the user-interface thread are recorded. A set
    // keeps each name once however often it was called.
    void check(const char *call) const
    {
        ++calls_;
        if (HandOver::IsUiThread())
            return;
        std::lock_guard lock(mutex_);
        offUiThread_.insert(call);
    }

    operations::DeviceWindow &w_;
    // The members are mutable because check is called from the const overrides too.
    mutable std::atomic<int> calls_{0};
    mutable std::mutex mutex_;
    mutable std::set<std::string> offUiThread_;
};

} // namespace

TEST_F(PollerTest, ThePollerUsesItsWindowOnlyOnTheUserInterfaceThread)
{
    TForm1 &f = StartRecording();
    // The window's own poller is stopped, so only the poller built on the wrapper talks to the
    // device and calls the window.
    ops->StopPoller();
    ThreadCheckedWindow window(f);
    operations::TMainPanelControl poller(true, window);
    poller.Resume();
    // Every step of the cycle: the live state, the clock, the login and the
    // key of a perimeter page, an input value.
    for (int page :
         {config::page::Status, config::page::Scheduler, config::page::FirstPerimeter, config::page::FirstInput}) {
        SCOPED_TRACE(page);
        f.SelectPage(page);
        const int cycles = poller.Cycles.load();
        // Two more cycles mean at least one whole cycle ran with this page selected.
        ASSERT_EVENTUALLY(poller.Cycles.load() >= cycles + 2);
        EXPECT_EQ(poller.PanelIndex.load(), page);
    }
    // The poller thread is ended and waited for before the wrapper, a local, goes out of scope, so
    // no call can reach it afterwards.
    poller.Terminate();
    poller.WaitFor();
    EXPECT_GT(window.Calls(), 0);
    EXPECT_EQ(window.OffUiThread(), std::set<std::string>{});
}
