/*
 * Implements the live display by setting the widgets the window lends, each page's values coming
 * from the plain rules. Every setter skips a missing widget, so a page built without some widget
 * still takes every reading. Labels are set only when their text changes, bar values are clamped
 * into the bar's range, and a background colour is stored as a widget property. That stored colour
 * is what LiveColourOf reads back, and ShowPerimeterModes passes it on to the rules.
 */
#include "operations/PageLiveDisplay.h"

#include "operations/ClockText.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace zmv::operations {

namespace {

// Holds the LiveColour as an int; while it is absent, LiveColourOf reports ButtonFace.
const char kColourProperty[] = "liveColour";

// ButtonFace takes the application palette's button colour, so it follows the current style rather
// than a fixed value.
QColor colourOf(LiveColour colour)
{
    switch (colour) {
    case LiveColour::Red: return QColor(255, 0, 0);
    case LiveColour::Lime: return QColor(0, 255, 0);
    case LiveColour::Green: return QColor(0, 128, 0);
    case LiveColour::Black: return QColor(0, 0, 0);
    case LiveColour::ButtonFace: break;
    }
    return QApplication::palette().color(QPalette::Button);
}

// A label's background back to its parent's.
void useParentColour(QLabel *label)
{
    if (!label)
        return;
    // Clearing both the fill and the property makes LiveColourOf report ButtonFace again, and a
    // later SetLiveColour is not skipped as a repeat.
    label->setAutoFillBackground(false);
    label->setProperty(kColourProperty, QVariant());
}

// Unchanged texts are not set again: a label that is set repaints, and the
// status page is set ten times a second.
void setText(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}

void setValue(QProgressBar *bar, int value)
{
    // A value outside the range is pulled to the nearest end: a 0..100 bar given 130 shows 100,
    // and given -5 shows 0.
    if (bar)
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

} // namespace

void SetLiveColour(QWidget *widget, LiveColour colour)
{
    // Skipped only when the widget already fills, with this colour, and the property is really
    // set. Without the property check, a never-coloured widget (read back as ButtonFace) would
    // skip a request for ButtonFace.
    if (!widget ||
        (widget->autoFillBackground() && LiveColourOf(widget) == colour && widget->property(kColourProperty).isValid()))
        return;
    // The property is set first, so the read-back matches the palette set next.
    widget->setProperty(kColourProperty, static_cast<int>(colour));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

LiveColour LiveColourOf(const QWidget *widget)
{
    const QVariant v = widget ? widget->property(kColourProperty) : QVariant();
    return v.isValid() ? static_cast<LiveColour>(v.toInt()) : LiveColour::ButtonFace;
}

PageLiveDisplay::PageLiveDisplay(LiveWindow &window, QLocale locale) : window_(window), locale_(std::move(locale)) {}

// ---- Status page ---------------------------------------------------------------------

void PageLiveDisplay::ShowSignalQuality(std::uint8_t signalFlags)
{
    // Only the low five bits are the quality: 0xE7 gives 7, which is then clamped into the bar's
    // range.
    setValue(window_.Widgets().Status.SignalQuality, signalFlags & 0x1F);
}

void PageLiveDisplay::ShowGsmStateText(const QString &text)
{
    setText(window_.Widgets().Status.GsmState, text);
}

void PageLiveDisplay::ShowPerimeterModes(std::uint8_t modes)
{
    const auto &panels = window_.Widgets().Status.PerimeterPanels;
    // Panels 1..4 are array slots 0..3. Each panel's present colour goes to PerimeterPanelOf, so
    // its choice can depend on what was shown last.
    for (int p = 1; p <= 4; ++p) {
        QLabel *panel = panels[p - 1];
        if (!panel)
            continue;
        const PerimeterPanelView view = PerimeterPanelOf(modes, p, LiveColourOf(panel));
        setText(panel, view.Caption);
        SetLiveColour(panel, view.Colour);
    }
}

void PageLiveDisplay::ShowInputLeds(std::uint16_t leds)
{
    const auto &lamps = window_.Widgets().Status.InputLamps;
    // Bit n lights input lamp n: 0x0005 lights lamps 0 and 2 and darkens the other fourteen.
    for (int n = 0; n < 16; ++n)
        SetLiveColour(lamps[n], LampColour((leds >> n) & 1));
}

void PageLiveDisplay::ShowOutputLeds(std::uint8_t leds)
{
    const auto &lamps = window_.Widgets().Status.OutputLamps;
    // Only bits 0..6 are used, one for each of the seven output lamps; bit 7 is ignored.
    for (int n = 0; n < 7; ++n)
        SetLiveColour(lamps[n], LampColour((leds >> n) & 1));
}

void PageLiveDisplay::ShowBalance(bool valid, float balance)
{
    setText(window_.Widgets().Status.Balance, BalanceText(valid, balance, locale_));
}

// ---- Power page ----------------------------------------------------------------------

void PageLiveDisplay::ShowModemTemperature(std::int8_t celsius, bool valid)
{
    const PowerLiveWidgets &w = window_.Widgets().Power;
    const TemperatureView view = TemperatureViewOf(celsius, valid, locale_);
    setText(w.TemperatureCaption, view.Caption);
    // While the reading is not shown, the bar is hidden and keeps its last value.
    if (w.TemperatureBar) {
        if (view.BarVisible)
            setValue(w.TemperatureBar, view.Bar);
        w.TemperatureBar->setVisible(view.BarVisible);
    }
    setText(w.TemperatureValue, view.Value);
}

void PageLiveDisplay::ShowBatteryCharge(std::uint8_t charge)
{
    const PowerLiveWidgets &w = window_.Widgets().Power;
    const BatteryView view = BatteryViewOf(charge);
    setText(w.BatteryPercent, view.Percent);
    setValue(w.BatteryBar, view.Bar);
    setText(w.BatteryMessage, view.Message);
}

void PageLiveDisplay::ShowMainPower(std::uint8_t tenthsOfVolt)
{
    const PowerLiveWidgets &w = window_.Widgets().Power;
    const MainsView view = MainsViewOf(tenthsOfVolt, locale_);
    setText(w.MainsText, view.Text);
    setValue(w.MainsBar, view.Bar);
}

// ---- Clock page ----------------------------------------------------------------------

void PageLiveDisplay::ShowComputerTime(const QString &text)
{
    if (QLineEdit *edit = window_.Widgets().Clock.ComputerTime)
        edit->setText(text);
}

bool PageLiveDisplay::EditingControllerTime() const
{
    return window_.ControllerTimeBeingEdited();
}

void PageLiveDisplay::ShowControllerTime(const DeviceState &state)
{
    if (QLineEdit *edit = window_.Widgets().Clock.ControllerTime)
        edit->setText(ControllerClockText(state));
}

// ---- Input pages ---------------------------------------------------------------------

void PageLiveDisplay::ShowCurrentInputValue(int value)
{
    // A bar ignores a value beyond its range and would keep the last one.
    setValue(window_.Widgets().Input.CurrentValue, value);
}

void PageLiveDisplay::UpdateSensorValueLabels()
{
    window_.UpdateSensorValueLabels();
}

void PageLiveDisplay::UpdateSensorStateColor(bool validReading)
{
    window_.UpdateSensorStateColor(validReading);
}

// ---- Perimeter pages -----------------------------------------------------------------

void PageLiveDisplay::RestoreKeyLabelColours()
{
    const KeyLiveWidgets &k = window_.Widgets().Keys;
    // Undoes the red that ShowKeyTouched gives both captions.
    useParentColour(k.TouchCaption);
    useParentColour(k.PerimeterCaption);
}

void PageLiveDisplay::ShowKeyLoginRefused(const QString &text)
{
    const KeyLiveWidgets &k = window_.Widgets().Keys;
    // The same refusal text goes to both key pages' message labels.
    setText(k.TouchMessage, text);
    setText(k.PerimeterMessage, text);
}

void PageLiveDisplay::ShowKeyTouched()
{
    const KeyLiveWidgets &k = window_.Widgets().Keys;
    // Only the touch message is cleared; the perimeter message keeps its text, while both captions
    // turn red.
    setText(k.TouchMessage, QString());
    SetLiveColour(k.TouchCaption, LiveColour::Red);
    SetLiveColour(k.PerimeterCaption, LiveColour::Red);
}

void PageLiveDisplay::AddTouchKey(const QString &keyText)
{
    window_.AddTouchKey(keyText);
}

// ---- GPS -----------------------------------------------------------------------------

void PageLiveDisplay::ClearGpsInfo()
{
    const GpsLiveWidgets &g = window_.Widgets().Gps;
    // Resets the GPS group: the validity mark goes back to the button colour, every value reads
    // "-", and the map button is disabled.
    SetLiveColour(g.Validate, LiveColour::ButtonFace);
    setText(g.ValidateText, QString());
    for (QLabel *label : g.Values)
        setText(label, QStringLiteral("-"));
    if (g.ShowOnMap)
        g.ShowOnMap->setEnabled(false);
}

} // namespace zmv::operations
