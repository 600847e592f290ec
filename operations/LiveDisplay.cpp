/*
 * Sets the widgets that LiveWindow lends from the poller's readings, using the LiveRules functions
 * for texts, bar values and colours. Each widget pointer may be null and is then skipped. A
 * widget's LiveColour is stored as a dynamic property beside its palette. That lets LiveColourOf
 * read the current colour back, which PerimeterPanelOf needs to make a changing perimeter blink.
 * Texts go through setText, which leaves a label untouched when its text is unchanged.
 */
#include "operations/LiveDisplay.h"

#include "operations/ClockText.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zmv::operations {

namespace {

// Name of the dynamic property holding a widget's LiveColour as an int; while it is unset, the
// widget counts as ButtonFace.
const char kColourProperty[] = "liveColour";

QColor colourOf(LiveColour colour)
{
    switch (colour) {
    case LiveColour::Red: return QColor(255, 0, 0);
    case LiveColour::Lime: return QColor(0, 255, 0);
    case LiveColour::Green: return QColor(0, 128, 0);
    case LiveColour::Black: return QColor(0, 0, 0);
    case LiveColour::ButtonFace: break;
    }
    // ButtonFace takes the application palette's button colour instead of a fixed one.
    return QApplication::palette().color(QPalette::Button);
}

// A label's background back to its parent's.
void useParentColour(QLabel *label)
{
    if (!label)
        return;
    // All three are undone: background filling, the palette and the colour property. LiveColourOf
    // then reports ButtonFace again.
    label->setAutoFillBackground(false);
    label->setPalette(QPalette());
    label->setProperty(kColourProperty, QVariant());
}

void setText(QLabel *label, const QString &text)
{
    // Compares first, so a poll that repeats a reading does not set the same text again.
    if (label && label->text() != text)
        label->setText(text);
}

} // namespace

void SetLiveColour(QWidget *widget, LiveColour colour)
{
    if (!widget)
        return;
    // Records the colour for LiveColourOf; the palette alone would not tell which LiveColour it
    // was.
    widget->setProperty(kColourProperty, static_cast<int>(colour));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    widget->setPalette(palette);
    // The Window role is painted only with background filling on.
    widget->setAutoFillBackground(true);
}

LiveColour LiveColourOf(const QWidget *widget)
{
    const QVariant v = widget ? widget->property(kColourProperty) : QVariant();
    // A widget without the property, or a null widget, counts as ButtonFace.
    return v.isValid() ? static_cast<LiveColour>(v.toInt()) : LiveColour::ButtonFace;
}

// The locale formats the balance, mains and temperature texts.
LiveDisplay::LiveDisplay(LiveWindow &window, QLocale locale) : window_(window), locale_(std::move(locale)) {}

// ---- Whole readings ---------------------------------------------------------------

void LiveDisplay::ShowStatusReading(const DeviceState *s, const QStringList &gsmStateTexts)
{
    // With no reading, the page is reset: signal 0, a blank GSM text, modes 0xFF and all lamps
    // off. Balance and temperature keep their last texts.
    if (!s) {
        ShowSignalQuality(0);
        ClearGsmState();
        ShowPerimeterModes(0xFF);
        ShowInputLeds(0);
        ShowOutputLeds(0);
        return;
    }
    ShowSignalQuality(s->SignalFlags);
    ShowGsmState(gsmStateTexts, s->GsmState);
    ShowPerimeterModes(s->PerimeterModes);
    ShowInputLeds(s->InputLeds);
    ShowOutputLeds(s->OutputLeds);
    ShowBalance(BalanceValid(*s), s->Balance);
    // Temperature is shown on the status page as well as the power page.
    ShowModemTemperature(s->ModemTemperature, TemperatureValid(*s));
}

void LiveDisplay::ShowPowerReading(const DeviceState *s)
{
    if (!s) {
        ShowBatteryCharge(0);
        ShowMainPower(0);
        return;
    }
    ShowBatteryCharge(s->BatteryCharge);
    ShowMainPower(s->MainsVoltage);
    ShowModemTemperature(s->ModemTemperature, TemperatureValid(*s));
}

void LiveDisplay::ShowInputReading(const DeviceState *s, int inputPage)
{
    // A reading counts only if it exists and InputValuesCurrent accepts it; otherwise the bar
    // shows 0.
    const bool valid = s && InputValuesCurrent(*s);
    if (QProgressBar *bar = window_.Live().Input.CurrentValue)
        bar->setValue(valid ? InputBarValue(InputValueOf(*s, inputPage)) : 0);
    // The value labels and alarm colour are refreshed with or without a valid reading.
    window_.UpdateSensorValueLabels();
    window_.UpdateSensorStateColor(valid);
}

void LiveDisplay::ShowComputerClock(const QDateTime &now)
{
    if (QLineEdit *edit = window_.Live().Clock.ComputerTime)
        edit->setText(ComputerClockText(now));
}

void LiveDisplay::ShowControllerClock(const DeviceState &state)
{
    if (QLineEdit *edit = window_.Live().Clock.ControllerTime)
        edit->setText(ControllerClockText(state));
}

// ---- Perimeter pages ----------------------------------------------------------------

void LiveDisplay::RestoreKeyCaptions()
{
    const KeyLiveWidgets &k = window_.Live().Keys;
    useParentColour(k.TouchCaption);
    useParentColour(k.PerimeterCaption);
}

void LiveDisplay::ShowKeyLoginRefused()
{
    const KeyLiveWidgets &k = window_.Live().Keys;
    const QString text = QStringLiteral(
        "Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа");
    setText(k.TouchMessage, text);
    setText(k.PerimeterMessage, text);
}

void LiveDisplay::ShowTouchKey(const TouchKeyReply &reply)
{
    const KeyLiveWidgets &k = window_.Live().Keys;
    // An invalid key reply only restores the caption colours; the message texts stay as they are.
    if (!KeyValid(reply)) {
        RestoreKeyCaptions();
        return;
    }
    // A valid key clears the message, turns both captions red and adds the key code to the
    // window's table.
    setText(k.TouchMessage, QString());
    SetLiveColour(k.TouchCaption, LiveColour::Red);
    SetLiveColour(k.PerimeterCaption, LiveColour::Red);
    window_.AddTouchKey(KeyCodeText(reply));
}

// ---- The rules one by one --------------------------------------------------------------

void LiveDisplay::ShowSignalQuality(std::uint8_t signalFlags)
{
    if (QProgressBar *bar = window_.Live().Status.SignalQuality)
        bar->setValue(signalFlags & 0x1F);
}

void LiveDisplay::ShowGsmState(const QStringList &texts, std::uint8_t state)
{
    setText(window_.Live().Status.GsmState, GsmStateText(texts, state));
}

void LiveDisplay::ClearGsmState()
{
    setText(window_.Live().Status.GsmState, QString());
}

void LiveDisplay::ShowPerimeterModes(std::uint8_t modes)
{
    const auto &panels = window_.Live().Status.PerimeterPanels;
    for (int p = 1; p <= 4; ++p) {
        QLabel *panel = panels[p - 1];
        if (!panel)
            continue;
        // The panel's current colour goes in, so a changing perimeter alternates between red and
        // button face from one poll to the next.
        const PerimeterPanelView view = PerimeterPanelOf(modes, p, LiveColourOf(panel));
        setText(panel, view.Caption);
        SetLiveColour(panel, view.Colour);
    }
}

void LiveDisplay::ShowInputLeds(std::uint16_t leds)
{
    const auto &lamps = window_.Live().Status.InputLamps;
    for (int n = 0; n < 16; ++n)
        SetLiveColour(lamps[n], LampColour((leds >> n) & 1));
}

void LiveDisplay::ShowOutputLeds(std::uint8_t leds)
{
    const auto &lamps = window_.Live().Status.OutputLamps;
    // Only bits 0-6 are used; bit 7 drives no lamp.
    for (int n = 0; n < 7; ++n)
        SetLiveColour(lamps[n], LampColour((leds >> n) & 1));
}

void LiveDisplay::ShowBalance(bool valid, float balance)
{
    setText(window_.Live().Status.Balance, BalanceText(valid, balance, locale_));
}

void LiveDisplay::ShowModemTemperature(std::int8_t celsius, bool valid)
{
    const PowerLiveWidgets &w = window_.Live().Power;
    const TemperatureView view = TemperatureViewOf(celsius, valid, locale_);
    setText(w.TemperatureCaption, view.Caption);
    if (w.TemperatureBar) {
        // The value is set only when the bar will show; a hidden bar keeps its old position.
        if (view.BarVisible)
            w.TemperatureBar->setValue(view.Bar);
        w.TemperatureBar->setVisible(view.BarVisible);
    }
    setText(w.TemperatureValue, view.Value);
}

void LiveDisplay::ShowBatteryCharge(std::uint8_t charge)
{
    const PowerLiveWidgets &w = window_.Live().Power;
    const BatteryView view = BatteryViewOf(charge);
    setText(w.BatteryPercent, view.Percent);
    if (w.BatteryBar)
        w.BatteryBar->setValue(view.Bar);
    setText(w.BatteryMessage, view.Message);
}

void LiveDisplay::ShowMainPower(std::uint8_t tenthsOfVolt)
{
    const PowerLiveWidgets &w = window_.Live().Power;
    const MainsView view = MainsViewOf(tenthsOfVolt, locale_);
    setText(w.MainsText, view.Text);
    if (w.MainsBar)
        w.MainsBar->setValue(view.Bar);
}

void LiveDisplay::ClearGpsInfo()
{
    const GpsLiveWidgets &g = window_.Live().Gps;
    // Clearing puts the validity panel back to button face, blanks its text, shows "-" in every
    // value label and disables the map button.
    SetLiveColour(g.Validate, LiveColour::ButtonFace);
    setText(g.ValidateText, QString());
    for (QLabel *label : g.Values)
        setText(label, QStringLiteral("-"));
    if (g.ShowOnMap)
        g.ShowOnMap->setEnabled(false);
}

} // namespace zmv::operations
