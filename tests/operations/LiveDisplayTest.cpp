// What the pages show of the poller's readings, on the real window against
// the emulator: status page, power page, an input page, a perimeter page,
// the clock page, and the GPS display when the controller goes.

#include "configimage/PageCodecs.h"
#include "operations/PageLiveDisplay.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/Eventually.h"

#include <QApplication>
#include <QTableWidget>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;
using namespace zmv::link;
using operations::LiveColour;
using operations::LiveColourOf;

namespace {

// The widget's Window palette colour, which is where the pages' lamp and panel colours are
// checked.
QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

class LiveDisplayTest : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        // The Russian locale gives the decimal comma that texts such as "12,6 В" expect. TearDown
        // goes back to C for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void TearDown() override
    {
        DeviceFixture::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The next cycle that began after the device took the state.
    void Show(const DeviceState &state)
    {
        // A cycle may already be running when the state changes, so the second cycle is the first
        // that surely reads it.
        device.SetState(state);
        WaitForPollerCycle();
        WaitForPollerCycle();
    }
};

DeviceState statusState()
{
    DeviceState s{};
    s.SignalFlags = 0xFF; // level bits 0-4 only: 31
    s.GsmState = 12;
    s.PerimeterModes = 0x24;
    // Bits 0 and 15 are set: lamps 0 and 15 show bright green, while lamp 1 shows dark green.
    s.InputLeds = 0x8001;
    s.OutputLeds = 0x7F;
    s.ValidFlags = 0x03;
    // Only the end of the text is checked, because the locale may also group the thousands.
    s.Balance = 1234.5f;
    s.ModemTemperature = -5;
    return s;
}

} // namespace

TEST_F(LiveDisplayTest, StatusPageShowsTheReadingAndItsResetValuesAfterAFailedRead)
{
    TForm1 &f = StartOnDevice();
    Show(statusState());
    StatusPage *s = f.Panel10;
    EXPECT_EQ(s->ProgressBarSignalQuality->value(), 31);
    EXPECT_EQ(s->LabelGSMState->text(), QStringLiteral("Неизвестное состояние GSM модуля"));
    EXPECT_EQ(s->PanelArmDisarmStatus[0]->text(), QStringLiteral("НАБЛЮДЕНИЕ"));
    EXPECT_EQ(s->PanelArmDisarmStatus[1]->text(), QStringLiteral("Смена режима"));
    EXPECT_EQ(s->PanelArmDisarmStatus[2]->text(), QStringLiteral("ОХРАНА"));
    EXPECT_EQ(background(s->PanelArmDisarmStatus[2]), QColor(255, 0, 0));
    EXPECT_EQ(s->PanelArmDisarmStatus[3]->text(), QStringLiteral("НАБЛЮДЕНИЕ"));
    EXPECT_EQ(background(s->PanelLed[0]), QColor(0, 255, 0));
    EXPECT_EQ(background(s->PanelLed[1]), QColor(0, 128, 0));
    EXPECT_EQ(background(s->PanelLed[15]), QColor(0, 255, 0));
    for (QFrame *lamp : s->PanelOut)
        EXPECT_EQ(background(lamp), QColor(0, 255, 0)) << lamp->objectName().toStdString();
    EXPECT_TRUE(s->LabelBalans->text().startsWith(QStringLiteral("Баланс лицевого счета: ")));
    EXPECT_TRUE(s->LabelBalans->text().endsWith(QStringLiteral("234.50")) ||
                s->LabelBalans->text().endsWith(QStringLiteral("234,50")))
        << s->LabelBalans->text().toStdString();

    // A mode change blinks: it changes colour from one poll to the next.
    const LiveColour before = LiveColourOf(s->PanelArmDisarmStatus[1]);
    WaitForPollerCycle();
    EXPECT_NE(LiveColourOf(s->PanelArmDisarmStatus[1]), before);

    // A failed read: signal 0, no GSM text, blank panels, green lamps; the
    // balance stays.
    const QString balance = s->LabelBalans->text();
    // The state command goes unanswered. Two cycles are waited, for the same reason as in Show.
    device.Inject({Fault::Silence, cmdState});
    WaitForPollerCycle();
    WaitForPollerCycle();
    EXPECT_EQ(s->ProgressBarSignalQuality->value(), 0);
    EXPECT_TRUE(s->LabelGSMState->text().isEmpty());
    for (QLabel *panel : s->PanelArmDisarmStatus) {
        EXPECT_TRUE(panel->text().isEmpty());
        EXPECT_EQ(LiveColourOf(panel), LiveColour::ButtonFace);
    }
    for (QFrame *lamp : s->PanelLed)
        EXPECT_EQ(background(lamp), QColor(0, 128, 0));
    EXPECT_EQ(s->LabelBalans->text(), balance);
    EXPECT_EQ(f.StatusPanelText(3), QStringLiteral("Нет ответа от устройства"));
}

TEST_F(LiveDisplayTest, PowerPageShowsBatteryMainsAndTemperatureWithinTheirBars)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::Power);
    PowerPage *p = f.Panel3;
    // Mains is in tenths of a volt: 126 shows "12,6 В" and fills the bar to 126. 200 shows "20,0
    // В" but the bar stops at 165, and 4 shows "0,0 В" with an empty bar. A temperature of 100
    // reads 90 on its bar, and ValidFlags 0 hides that bar.
    struct Case {
        const char *what;
        std::uint8_t battery, mains, valid;
        std::int8_t temperature;
        const char *percent, *message, *mainsText;
        int mainsBar;
        bool temperatureBar;
        int temperatureValue;
    } cases[] = {
        {"charging", 57, 126, 0x01, -5, "57%", "\nАккумулятор подключен", "12,6 В", 126, true, -5},
        {"battery test, mains below 5", 254, 4, 0x01, 100, "0%", "Тестирование АКБ,\nподождите (не более 1 мин.)",
         "0,0 В", 0, true, 90},
        {"no battery, mains beyond the bar, no temperature", 101, 200, 0x00, 20, "0%", "\nАккумулятор не подключен",
         "20,0 В", 165, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeviceState s{};
        s.BatteryCharge = c.battery;
        s.MainsVoltage = c.mains;
        s.ValidFlags = c.valid;
        s.ModemTemperature = c.temperature;
        Show(s);
        EXPECT_EQ(p->Label17->text(), QString::fromUtf8(c.percent));
        EXPECT_EQ(p->LabelBatMsg->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(p->LabelMainPower->text(), QString::fromUtf8(c.mainsText));
        EXPECT_EQ(p->ProgressBarMainPower->value(), c.mainsBar);
        EXPECT_EQ(p->ProgressBarModemTemperature->isVisibleTo(p), c.temperatureBar);
        if (c.temperatureBar)
            EXPECT_EQ(p->ProgressBarModemTemperature->value(), c.temperatureValue);
        else
            EXPECT_EQ(p->LabelTemperature->text(), QStringLiteral("Текущее значение температуры не доступно"));
    }
    // After the last case, where the temperature is not valid.
    EXPECT_EQ(p->LabelTempCurVal->text(), QString()) << "not valid: no value";
}

TEST_F(LiveDisplayTest, InputPageShowsTheValueOnlyWhileTheReadingIsCurrent)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::FirstInput + 2); // input 3
    InputPage *in = f.Panel6;
    in->ComboBoxSensType->setCurrentIndex(1); // discrete: per cent while the unit button reads "В"
    struct Case {
        const char *what;
        std::uint8_t signal, battery;
        std::uint16_t raw;
        int bar;
        const char *label;
    } cases[] = {
        {"bit 5: current", 0x20, 0, 4095, 4095, "100 %"},
        {"beyond the bar: held at its end", 0x20, 0, 5000, 4095, "100 %"},
        {"bit 6 with a battery: current", 0x40, 37, 2048, 2048, "50 %"},
        {"bit 6 without battery: no value", 0x40, 0, 2048, 0, "0 %"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeviceState s{};
        s.SignalFlags = c.signal;
        s.BatteryCharge = c.battery;
        s.InputValues[2] = c.raw;
        // Input 4 gets 17, so that reading the wrong index would show up.
        s.InputValues[3] = 17; // the next input's value must not show
        Show(s);
        EXPECT_EQ(in->ProgressBarCurrentVal->value(), c.bar);
        // Non-breaking spaces are dropped, since the locale may place one before "%".
        EXPECT_EQ(in->LabelCurrentVal->text().remove(u'\u00a0'), QString::fromUtf8(c.label).remove(u'\u00a0'));
    }
}

TEST_F(LiveDisplayTest, AlarmColourStartsWithTheFirstValidReadingAndKeepsItsHysteresis)
{
    TForm1 &f = StartOnDevice();
    InputPage *in = f.Panel6;
    f.SelectPage(config::page::FirstInput);
    in->ComboBoxSensType->setCurrentIndex(2);
    in->ComboBoxSensActLevel->setCurrentIndex(4); // low with hysteresis
    // With a low barrier of 1000 and a high barrier of 3000: 500 is below the low barrier and
    // turns red. 2000 keeps the red. 3500 is above the high barrier and clears it. 2000 again
    // stays clear.
    in->TrackBarLoBarrier->setValue(1000);
    in->TrackBarHiBarrier->setValue(3000);
    DeviceState s{};
    // Bit 5 marks the reading as current, as in the input page test.
    s.SignalFlags = 0x20;
    const struct {
        std::uint16_t raw;
        bool red;
    } steps[] = {{500, true}, {2000, true}, {3500, false}, {2000, false}};
    for (const auto &step : steps) {
        s.InputValues[0] = step.raw;
        Show(s);
        EXPECT_EQ(background(in->LabelCurrentVal) == QColor(255, 0, 0), step.red) << step.raw;
    }
}

TEST_F(LiveDisplayTest, TouchedKeyGoesIntoTheTableAndRedensTheCaption)
{
    // The eight key bytes appear in the table's first row as the hex text "0A1B2C3D4E5F6071",
    // named KEY1.
    TouchKeyReply key{{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71}, 0x03, {}};
    device.SetTouchKey(key);
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::FirstPerimeter);
    PerimeterPage *p = f.PanelPerimeters;
    ASSERT_EVENTUALLY_EQ(p->StringGridPerimTouch->item(0, 1)->text(), QStringLiteral("0A1B2C3D4E5F6071"));
    EXPECT_EQ(p->StringGridPerimTouch->item(0, 2)->text(), QStringLiteral("KEY1"));
    EXPECT_TRUE(p->KeyCheck(3, 1)->isChecked());
    // The caption turns red and fills its own background.
    EXPECT_EQ(background(p->Title), QColor(255, 0, 0));
    EXPECT_TRUE(p->Title->autoFillBackground());
    // Listed already at the next touch: told, nothing added.
    ASSERT_EVENTUALLY_EQ(p->LabelPerimetersActionDiscription->text(),
                         QStringLiteral("Ключ с кодом: 0A1B2C3D4E5F6071, уже внесен в таблицу"));
    // The second row of the table stays empty.
    EXPECT_TRUE(p->StringGridPerimTouch->item(1, 1)->text().trimmed().isEmpty());

    // No key at the reader: the caption takes its parent's colour again.
    key.Flags = 0x01;
    device.SetTouchKey(key);
    ASSERT_EVENTUALLY(!p->Title->autoFillBackground());

    // A password the controller refuses: no key can be read.
    device.SetPassword({'s', 'e', 'c', 'r', 'e', 't'});
    ASSERT_EVENTUALLY_EQ(
        p->LabelPerimetersActionDiscription->text(),
        QStringLiteral("Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа"));
    // The touch label on the form shows the same text as the perimeter page.
    EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("LabelTouchActionDiscription"))->text(),
              p->LabelPerimetersActionDiscription->text());
}

TEST_F(LiveDisplayTest, ClockPageLeavesTheControllerTimeAloneWhileItIsEdited)
{
    TForm1 &f = StartOnDevice();
    f.SelectPage(config::page::Scheduler);
    DeviceState s{};
    // The fields are plain binary numbers: 0x0F, 0x0C, 0x0F, 0x0A, 0x1E and 0 show as "15.12.15
    // 10:30:00".
    s.Year = 0x0F, s.Month = 0x0C, s.Day = 0x0F, s.Hour = 0x0A, s.Minute = 0x1E, s.Second = 0;
    Show(s);
    QLineEdit *controller = f.Panel2->MaskEditContrCurTime;
    QLineEdit *computer = f.Panel2->MaskEditPCCurTime;
    EXPECT_EQ(controller->text(), QStringLiteral("15.12.15 10:30:00"));
    // The computer field holds a valid time in the same format.
    EXPECT_EQ(QDateTime::fromString(computer->text(), QStringLiteral("dd.MM.yy hh:mm:ss")).isValid(), true);

    QApplication::setActiveWindow(&f);
    controller->setFocus();
    ASSERT_EVENTUALLY_EQ(f.EditingControllerTime, std::uint8_t(1));
    controller->selectAll();
    QTest::keyClicks(controller, QStringLiteral("010203040506"));
    const QString typed = controller->text();
    s.Minute = 0x1F;
    // A new minute arrives while the field is being edited; the typed text stays.
    Show(s);
    EXPECT_EQ(controller->text(), typed);
    const QString pcBefore = computer->text();
    // The computer time keeps ticking all the same.
    ASSERT_EVENTUALLY(computer->text() != pcBefore); // keeps running

    f.Panel2->ComboBoxTimeZone->setFocus();
    // Moving the focus away ends editing, and the typed text is saved in ControllerTimeText.
    ASSERT_EVENTUALLY_EQ(f.EditingControllerTime, std::uint8_t(0));
    EXPECT_EQ(f.ControllerTimeText, QStringLiteral("01.02.03 04:05:06"));
    Show(s);
    // The next reading, minute 0x1F, replaces the field with 10:31:00.
    EXPECT_EQ(controller->text(), QStringLiteral("15.12.15 10:31:00"));
}

TEST_F(LiveDisplayTest, GpsDisplayIsClearedOnceWhenTheControllerGoes)
{
    TForm1 &f = StartOnDevice();
    auto *latitude = f.findChild<QLabel *>(QStringLiteral("LabelLat"));
    auto *map = f.findChild<QPushButton *>(QStringLiteral("ButtonShowOnMap"));
    ASSERT_TRUE(latitude && map);
    // Set by hand, so that the clearing can be seen.
    latitude->setText(QStringLiteral("55.75"));
    map->setEnabled(true);
    device.SetVanished(true);
    // When the controller is lost, the latitude turns to "-" and the map button is disabled.
    ASSERT_EVENTUALLY_EQ(latitude->text(), QStringLiteral("-"));
    EXPECT_FALSE(map->isEnabled());
    // Further failures leave it alone.
    latitude->setText(QStringLiteral("55.75"));
    WaitForPollerCycle();
    // Two more failed cycles leave the hand-set text as it is.
    WaitForPollerCycle();
    EXPECT_EQ(latitude->text(), QStringLiteral("55.75"));
    EXPECT_EQ(f.Panel10->iDeviceNameLabel->text(), QStringLiteral("--------"));
    device.SetVanished(false);
}
