/*
 * A background thread polling the controller. Each cycle pauses, reads the selected tree page and
 * link messages on the user-interface thread, identifies the controller, then runs one step chosen
 * by the page's kind. Every window access goes through Synchronize, while the exchanges run on the
 * thread. Exchanges report through hidden_, and copyLastText moves its last text to status panel 3
 * unless an operation holds that panel. Connected and the thread priority follow whether
 * identification succeeded.
 */
#include "operations/MainPanelControl.h"

#include "configimage/PageCodecs.h"
#include "operations/DeviceWindow.h"
#include "operations/Identification.h"
#include "platform/ComPort.h"

#include <QDateTime>

#include <chrono>
#include <thread>

namespace zmv::operations {

namespace {

const char16_t kKeyLoginRefused[] =
    u"Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа";

} // namespace

PollerStep PollerStepOf(int page)
{
    // A page that does not exist gets no step, so the cycle only identifies.
    if (!config::FindPage(page))
        return PollerStep::None;
    switch (config::KindOf(page)) {
    case config::PageKind::Status: return PollerStep::Status;
    // The scheduler page is the one whose step shows both clocks.
    case config::PageKind::Scheduler: return PollerStep::Clock;
    case config::PageKind::Power: return PollerStep::Power;
    case config::PageKind::Perimeter: return PollerStep::TouchKey;
    case config::PageKind::Input: return PollerStep::InputValue;
    default: return PollerStep::None;
    }
}

QStringList DefaultGsmStateMessages()
{
    // The list is indexed by the controller's GSM state; the twelfth entry is for any state beyond
    // the list.
    return {
        QStringLiteral("Инициализация модема"),
        QStringLiteral("Сервисный режим, обновление микропрограммы GSM модуля"),
        QStringLiteral("Основное питание отсутствует, регистрация в сети GSM невозможна"),
        QStringLiteral("SIM карта не установлена"),
        QStringLiteral("SIM карта неисправна или отсутствует"),
        QStringLiteral("Не верный PIN-код"),
        QStringLiteral("SIM карта заблокирована, требуется PUK-код"),
        QStringLiteral("PIN-код принят"),
        QStringLiteral("Зарегистрирован в домашней сети"),
        QStringLiteral("Регистрация в процессе..."),
        QStringLiteral("Зарегистрирован в роуменге"),
        QStringLiteral("Неизвестное состояние GSM модуля"),
    };
}

QString GsmStateText(const QStringList &messages, std::uint8_t state)
{
    // States of 11 and above share index 11: state 8 picks entry 8 and 200 picks entry 11. A
    // shorter list gives empty text.
    const int index = state >= 11 ? 11 : state;
    return index < messages.size() ? messages[index] : QString();
}

void TMainPanelControl::HiddenLabel::SetStatus(const QString &text, TColor colour)
{
    // Last keeps the text for copyLastText.
    Last = text;
    window_.Status(StatusTarget::Hidden).SetStatus(text, colour);
}

TMainPanelControl::TMainPanelControl(bool CreateSuspended, DeviceWindow &window)
    : TThread(CreateSuspended), Messages(DefaultGsmStateMessages()), window_(window), port_(window.Port()),
      hidden_(window)
{
    AfterConstruction();
}

TMainPanelControl::~TMainPanelControl()
{
    // The destructor blocks until Execute returns. The loop checks Terminated before and after
    // each pause.
    Terminate();
    WaitFor();
}

void TMainPanelControl::pause()
{
    // A stop asked for meanwhile ends the pause early: the thread then ends
    // without another cycle.
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(kCyclePauseMs);
    // Sleeps in slices of at most 20 ms so a stop request is seen quickly.
    while (!Terminated() && steady_clock::now() < until)
        std::this_thread::sleep_for(std::min<steady_clock::duration>(milliseconds(20), until - steady_clock::now()));
}

void TMainPanelControl::Execute()
{
    while (!Terminated()) {
        pause();
        if (Terminated())
            break;
        int page = -1;
        // Both values are read on the user-interface thread; linkMessages_ then serves every
        // exchange of this cycle.
        Synchronize([&] {
            page = window_.TreePage();
            linkMessages_ = window_.LinkMessages();
        });
        // Stored for inputStep, which works out its input from the page.
        PanelIndex = page;
        if (identify())
            pageStep(PollerStepOf(page));
        // Counts every cycle, including those whose identification failed.
        ++Cycles;
    }
}

int TMainPanelControl::exchange(TReadDataMode mode, void *buffer, int length)
{
    return RunTransaction({.Mode = mode,
                           .Buffer = static_cast<std::uint8_t *>(buffer),
                           .Length = length,
                           .Port = &port_,
                           .StatusLabel = &hidden_,
                           .Messages = &linkMessages_});
}

void TMainPanelControl::copyLastText()
{
    // An operation that set InPanel3 keeps its result in panel 3; the poller does not overwrite
    // it.
    if (!window_.Outcome().InPanel3)
        window_.SetStatusPanelText(3, hidden_.Last);
}

void TMainPanelControl::showOnActionName(const QString &text, TColor colour)
{
    const OperationOutcome &held = window_.Outcome();
    // When OnStatusLabel is not set, the text goes to the action name label. Otherwise non-empty
    // text goes to panel 3, unless an operation holds that panel.
    if (!held.OnStatusLabel)
        window_.Status(StatusTarget::ActionName).SetStatus(text, colour);
    else if (!held.InPanel3 && !text.isEmpty())
        window_.SetStatusPanelText(3, text);
}

// Identification, the panels it sets and the two checks; true when the page
// step may follow.
bool TMainPanelControl::identify()
{
    DeviceIdent ident{};
    if (exchange(rmReadIdent, &ident, sizeof ident) != 0) {
        // Read before Connected is reset, so the GPS display is cleared only on the change from
        // connected to not answering.
        const bool wasConnected = Connected.load() == 1;
        Synchronize([&] {
            if (wasConnected)
                window_.Live().ClearGpsInfo();
            ShowDeviceInfo(window_, BlankDeviceIdent);
            copyLastText();
            window_.SetStatusPanelText(1, QStringLiteral("NC"));
            // Clears the action name label when it is free; in the panel 3 case the empty text
            // changes nothing.
            showOnActionName(QString(), clBlack);
        });
        Connected = 0;
        // A missing controller costs the window nothing.
        SetPriority(tpIdle);
        return false;
    }
    Synchronize([&] {
        ShowDeviceInfo(window_, ident);
        copyLastText();
        window_.SetStatusPanelText(1, QString::fromStdString(port_.Port));
    });
    Connected = 1;
    SetPriority(tpNormal);
    bool supported = false;
    // The checks read the labels that ShowDeviceInfo just filled, so they must follow the previous
    // Synchronize.
    Synchronize([&] {
        if (!IsModelSupported(window_))
            showOnActionName(ModelRefusal(window_), clRed);
        else if (!IsVersionSupported(window_))
            showOnActionName(VersionRefusal(window_), clRed);
        else
            supported = true;
    });
    return supported;
}

void TMainPanelControl::pageStep(PollerStep step)
{
    switch (step) {
    case PollerStep::Status: statusStep(); break;
    case PollerStep::Clock: clockStep(); break;
    case PollerStep::Power: powerStep(); break;
    case PollerStep::TouchKey: touchKeyStep(); break;
    case PollerStep::InputValue: inputStep(); break;
    case PollerStep::None: break;
    }
}

void TMainPanelControl::statusStep()
{
    DeviceState state{};
    const bool read = exchange(rmReadState, &state, sizeof state) == 0;
    Synchronize([&] {
        LiveDisplay &live = window_.Live();
        if (read) {
            live.ShowSignalQuality(state.SignalFlags);
            live.ShowGsmStateText(GsmStateText(Messages, state.GsmState));
            live.ShowPerimeterModes(state.PerimeterModes);
            live.ShowInputLeds(state.InputLeds);
            live.ShowOutputLeds(state.OutputLeds);
            live.ShowBalance(BalanceValid(state), state.Balance);
            live.ShowModemTemperature(state.ModemTemperature, TemperatureValid(state));
        } else {
            // A failed read resets the page to its empty values; balance and temperature keep
            // their last texts.
            live.ShowSignalQuality(0);
            copyLastText();
            live.ShowGsmStateText(QString());
            live.ShowPerimeterModes(255);
            live.ShowInputLeds(0);
            live.ShowOutputLeds(0);
        }
    });
}

void TMainPanelControl::clockStep()
{
    bool editing = false;
    // The computer's time is formatted on the thread, before the user-interface call.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
    Synchronize([&] {
        window_.Live().ShowComputerTime(now);
        editing = window_.Live().EditingControllerTime();
    });
    // While the user edits the controller's time, no reading is made, so the edit is not
    // overwritten.
    if (editing)
        return;
    DeviceState state{};
    const bool read = exchange(rmReadState, &state, sizeof state) == 0;
    Synchronize([&] {
        if (read)
            window_.Live().ShowControllerTime(state);
        else
            copyLastText();
    });
}

void TMainPanelControl::powerStep()
{
    DeviceState state{};
    const bool read = exchange(rmReadState, &state, sizeof state) == 0;
    Synchronize([&] {
        LiveDisplay &live = window_.Live();
        if (read) {
            live.ShowBatteryCharge(state.BatteryCharge);
            live.ShowMainPower(state.MainsVoltage);
            live.ShowModemTemperature(state.ModemTemperature, TemperatureValid(state));
        } else {
            live.ShowBatteryCharge(0);
            live.ShowMainPower(0);
            copyLastText();
        }
    });
}

void TMainPanelControl::inputStep()
{
    // PollerStepOf chose this step for an input page, and the page's offset from the first input
    // selects the value.
    const int input = PanelIndex.load() - config::page::FirstInput; // 0..15
    DeviceState state{};
    const bool read = exchange(rmReadState, &state, sizeof state) == 0;
    const bool valid = read && InputValuesCurrent(state);
    Synchronize([&] {
        LiveDisplay &live = window_.Live();
        live.ShowCurrentInputValue(valid ? state.InputValues[input] : 0);
        live.UpdateSensorValueLabels();
        live.UpdateSensorStateColor(valid);
        if (!read)
            copyLastText();
    });
}

void TMainPanelControl::touchKeyStep()
{
    std::array<std::uint8_t, 9> login{};
    // The password is read from the image on the user-interface thread and copied into the local
    // array.
    Synchronize([&] { login = AdminLoginPayload(window_.Image().data() + config::kSysPassword); });
    const bool accepted = exchange(rmLogin, login.data(), static_cast<int>(login.size())) == 0;
    Synchronize([&] {
        // The captions go back to their parent's colour on every poll, before the login result is
        // shown.
        window_.Live().RestoreKeyLabelColours();
        if (!accepted)
            window_.Live().ShowKeyLoginRefused(QString::fromUtf16(kKeyLoginRefused));
    });
    // A refused login skips the key read for this cycle.
    if (!accepted)
        return;
    TouchKeyReply reply{};
    const bool read = exchange(rmReadTouchKey, &reply, sizeof reply) == 0;
    Synchronize([&] {
        LiveDisplay &live = window_.Live();
        if (!read) {
            copyLastText();
        } else if (KeyValid(reply)) {
            live.ShowKeyTouched();
            live.AddTouchKey(KeyCodeText(reply));
        } else {
            // No valid key this time: the captions stay in their parent's colour.
            live.RestoreKeyLabelColours();
        }
    });
}

} // namespace zmv::operations
