// The main window's live side: the widgets it lends to the live display, the
// panels no page shows that the display still keeps up to date, and the
// buttons of the status, clock and system-parameters pages that start live
// operations.

#include "configurator/Controls.h"
#include "configurator/Main.h"
#include "configurator/pages/Pages.h"
#include "operations/ControlPayloads.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>

namespace zmv::configurator {

using namespace ui;

namespace {

// The controller field's text with blanks as spaces: 17 characters, the
// fields at their fixed positions (a masked edit's text() drops the blanks).
QString clockFieldText(const QLineEdit *edit)
{
    QString text = edit->displayText();
    const QString mask = edit->inputMask();
    const QChar blank = mask.contains(u';') ? mask.back() : QChar(u' ');
    text.replace(blank, u' ');
    return text;
}

// A label of a panel no page shows: the panel's own when it has one by that
// name, else a new one at its foot.
QLabel *panelLabel(QWidget *panel, const char *name, const QString &text)
{
    if (auto *label = panel->findChild<QLabel *>(QLatin1String(name)))
        return label;
    QLabel *label = Label(panel, name, text);
    panel->layout()->addWidget(label);
    return label;
}

int tagOf(const QObject *sender)
{
    return sender ? sender->property("Tag").toInt() : 0;
}

} // namespace

void TForm1::buildLiveDisplay()
{
    // The key panel no page shows: its caption and its message.
    HiddenPanel *armIn = HiddenPanels[5];
    QLabel *touchCaption = panelLabel(armIn, "Label21", QStringLiteral("Вход [Arm In]"));
    QLabel *touchMessage = panelLabel(armIn, "LabelTouchActionDiscription", QString());
    touchMessage->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));

    // The GPS position group, on the navigation panel no page shows.
    HiddenPanel *navigation = HiddenPanels[4];
    auto *validate = Make<QFrame>(navigation, "PanelValidate");
    validate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    validate->setMinimumHeight(20);
    auto *validateText = Label(validate, "LabelValidate", QString());
    (new QHBoxLayout(validate))->addWidget(validateText);
    navigation->layout()->addWidget(validate);
    std::array<QLabel *, 7> gpsValues{};
    const char *names[7] = {"LabelDateTime", "LabelLat",    "LabelLong",          "LabelAltitude",
                            "LabelSpeed",    "LabelCourse", "LabelSatellitesUsed"};
    for (int i = 0; i < 7; ++i) {
        gpsValues[i] = Label(navigation, names[i], QStringLiteral("-"));
        navigation->layout()->addWidget(gpsValues[i]);
    }
    auto *showOnMap = Button(navigation, "ButtonShowOnMap", QStringLiteral("Показать на карте"));
    showOnMap->setToolTip(QStringLiteral("Для этой функции требуется подключение к Интернет"));
    showOnMap->setEnabled(false);
    navigation->layout()->addWidget(showOnMap);

    StatusPage *s = Panel10;
    liveWidgets_.Status = {s->ProgressBarSignalQuality, s->LabelGSMState, s->LabelBalans,
                           s->PanelArmDisarmStatus,     s->PanelLed,      s->PanelOut};
    PowerPage *p = Panel3;
    liveWidgets_.Power = {p->Label17,
                          p->ProgressBarBatCharge,
                          p->LabelBatMsg,
                          p->LabelMainPower,
                          p->ProgressBarMainPower,
                          p->LabelTemperature,
                          p->ProgressBarModemTemperature,
                          p->LabelTempCurVal};
    liveWidgets_.Input = {Panel6->ProgressBarCurrentVal};
    liveWidgets_.Clock = {Panel2->MaskEditContrCurTime, Panel2->MaskEditPCCurTime};
    liveWidgets_.Keys = {PanelPerimeters->LabelPerimetersActionDiscription, touchMessage, PanelPerimeters->Title,
                         touchCaption};
    liveWidgets_.Gps = {validate, validateText, gpsValues, showOnMap};
}

void TForm1::connectLiveControls()
{
    StatusPage *s = Panel10;
    for (int o = 0; o < 7; ++o) {
        connect(s->OutputOn[o], &QPushButton::clicked, this, [this, o] { Button4Click(tagOf(Panel10->OutputOn[o])); });
        connect(s->OutputOff[o], &QPushButton::clicked, this,
                [this, o] { Button5Click(tagOf(Panel10->OutputOff[o])); });
    }
    for (int i = 0; i < 16; ++i)
        connect(s->InputSimulate[i], &QPushButton::clicked, this,
                [this, i] { Button25Click(tagOf(Panel10->InputSimulate[i])); });
    for (QPushButton *arm : {s->Button23, s->Button18})
        connect(arm, &QPushButton::clicked, this, &TForm1::Button18Click);
    for (QPushButton *watch : {s->Button24, s->Button19})
        connect(watch, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(s->Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(s->Button20, &QPushButton::clicked, this, &TForm1::Button20Click);
    connect(s->Button21, &QPushButton::clicked, this, &TForm1::Button21Click);

    connect(Panel2->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    // "Установить" acts on the press of a mouse button, not on a click.
    Panel2->ButtonSetClock->installEventFilter(this);
    Panel2->MaskEditContrCurTime->installEventFilter(this);

    connect(Panel11->BitBtnReadSysPar, &QPushButton::clicked, this, &TForm1::BitBtnReadSysParClick);
    connect(Panel11->BitBtnProgSysPar, &QPushButton::clicked, this, &TForm1::BitBtnProgSysParClick);
    // Programming is offered only after a read in this run.
    Panel11->BitBtnProgSysPar->setEnabled(false);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel2->MaskEditContrCurTime) {
        if (event->type() == QEvent::FocusIn)
            MaskEditContrCurTimeEnter();
        else if (event->type() == QEvent::FocusOut)
            MaskEditContrCurTimeExit();
    } else if (watched == Panel2->ButtonSetClock && event->type() == QEvent::MouseButtonPress &&
               Panel2->ButtonSetClock->isEnabled()) {
        Button2MouseDown();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Live commands -------------------------------------------------------------------------

void TForm1::Button4Click(int tag)
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::OutputOnCommand(tag));
}

void TForm1::Button5Click(int tag)
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::OutputOffCommand(tag));
}

void TForm1::Button20Click()
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::RunScenarioCommand(Panel10->ComboBoxTestOut->currentIndex(),
                                                                           Panel10->ComboBoxTestScen->currentIndex()));
}

void TForm1::Button18Click()
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::ArmCommand(Panel10->ComboBoxSelectedPerim->currentIndex()));
}

void TForm1::Button19Click()
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::WatchCommand(Panel10->ComboBoxSelectedPerim->currentIndex()));
}

void TForm1::Button22Click()
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::ProtectCommand());
}

void TForm1::Button25Click(int tag)
{
    if (liveOperations_)
        liveOperations_->SendControlCommand(operations::SimulateInputCommand(tag));
}

// Clock page ------------------------------------------------------------------------------

void TForm1::MaskEditContrCurTimeEnter()
{
    EditingControllerTime = 1;
}

void TForm1::MaskEditContrCurTimeExit()
{
    ControllerTimeText = clockFieldText(Panel2->MaskEditContrCurTime);
    EditingControllerTime = 0;
}

void TForm1::Button3Click()
{
    if (liveOperations_)
        liveOperations_->SetClockFromComputer();
}

void TForm1::Button2MouseDown()
{
    if (ControllerTimeText.isEmpty() || !liveOperations_)
        return;
    // The text is kept for another try only when no controller took it.
    if (liveOperations_->SetClockFromText(ControllerTimeText) != operations::ClockSetting::NotReached)
        ControllerTimeText.clear();
}

// Support mail and system parameters ---------------------------------------------------------

void TForm1::Button21Click()
{
    if (liveOperations_)
        liveOperations_->WriteToSupport();
}

void TForm1::BitBtnReadSysParClick()
{
    if (liveOperations_ && liveOperations_->ReadSystemParams())
        Panel11->BitBtnProgSysPar->setEnabled(true);
}

void TForm1::BitBtnProgSysParClick()
{
    if (liveOperations_)
        liveOperations_->ProgramSystemParams();
}

} // namespace zmv::configurator
