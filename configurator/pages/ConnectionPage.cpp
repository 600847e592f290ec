/*
 * Builds the contact page: a phone number and its group, a voice-notification group and an SMS
 * group, each with its delivery settings and a nested group of event check boxes. Three local
 * helpers make the repeated parts: sixteen input boxes, the armed and observation boxes of four
 * perimeters, and the two-column event layout. The constructor fills the member arrays through
 * these helpers and places them, wires the incoming-call list to its tooltip, and then hides the
 * boxes beyond input 4 and perimeter 1. Several other controls are created hidden, so their
 * members still point at widgets.
 */
#include "configurator/pages/ConnectionPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"
#include "configurator/pages/PageParts.h"
#include "platform/ToolTips.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

namespace {

// Long check-box captions wrap at these widths so the page keeps to its area.
constexpr int kWrapWidth = 180;
// Width for the wrapped delivery rule in row 0 of the voice group.
constexpr int kDeliveryWrapWidth = 185;
// Width for the wrapped test/info message boxes of both event groups, narrow enough to fit the
// side column beside the inputs.
constexpr int kEventWrapWidth = 110;
// "Время доставки" in two lines: the first row of a group then has room for
// the call length's longest item.
constexpr int kTimeCaptionWrapWidth = 56;

// Sixteen three-state input boxes in two rows of eight.
QGridLayout *inputBoxes(QWidget *parent, const char *prefix, Checks<16> &boxes)
{
    // The grid has no parent; the caller adds it to a layout, which then owns it.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int k = 0; k < 16; ++k) {
        // Each box's name is the prefix plus its 1-based number and its caption carries the same
        // number, so k = 0 is input 1.
        boxes[k] = Check(parent, Numbered(prefix, k + 1).constData(), QStringLiteral("Вх.") + QString::number(k + 1),
                         true);
        // Eight boxes per row: k / 8 gives the row and k % 8 the column, so input 12 (k = 11) sits
        // at row 1, column 3.
        grid->addWidget(boxes[k], k / 8, k % 8);
    }
    return grid;
}

// Fills arm and disarm with one pair of boxes per perimeter: arm boxes go in grid row `row` and
// disarm boxes in the row below, perimeter p in column p.
void modeBoxes(QWidget *parent, const char *armPrefix, const char *disarmPrefix, Checks<4> &arm, Checks<4> &disarm,
               QGridLayout *grid, int row)
{
    for (int p = 0; p < 4; ++p) {
        // The first perimeter's boxes take the bare prefix as name and an unnumbered caption; the
        // others get their number appended, so p = 2 gets the name from Numbered(prefix, 3) and
        // the caption "ОХРАНА 3".
        const QByteArray armName = p == 0 ? QByteArray(armPrefix) : Numbered(armPrefix, p + 1);
        const QByteArray disarmName = p == 0 ? QByteArray(disarmPrefix) : Numbered(disarmPrefix, p + 1);
        arm[p] = Check(parent, armName.constData(),
                       p == 0 ? QStringLiteral("ОХРАНА") : QStringLiteral("ОХРАНА ") + QString::number(p + 1));
        disarm[p] = Check(parent, disarmName.constData(),
                          p == 0 ? QStringLiteral("НАБЛЮДЕНИЕ")
                                 : QStringLiteral("НАБЛЮДЕНИЕ ") + QString::number(p + 1));
        grid->addWidget(arm[p], row, p);
        grid->addWidget(disarm[p], row + 1, p);
    }
}

// The inputs and modes on the left, the other events in a column beside them.
void eventColumns(QGroupBox *group, QVBoxLayout *inputsAndModes, std::initializer_list<QCheckBox *> others)
{
    // Building the box layout with the group installs it as the group's layout, so nothing is
    // returned; the group must not already have a layout, or Qt will not install this one.
    auto *columns = new QHBoxLayout(group);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->addLayout(inputsAndModes);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    for (QCheckBox *box : others)
        column->addWidget(box);
    // The stretch below keeps the other events at the top of their column, and the trailing
    // stretch after the columns keeps both of them to the left.
    column->addStretch();
    columns->addLayout(column);
    columns->addStretch();
}

} // namespace

// The page is one vertical stack: title, the head grid with the number and its group, the voice
// group, the SMS group, then a stretch that takes the spare height.
ConnectionPage::ConnectionPage(QWidget *parent) : PagePanel("Panel5", parent)
{
    Title = TitleLabel(this, "Label74");
    auto *page = new QVBoxLayout(this);
    page->setSpacing(2);
    page->setContentsMargins(4, 2, 4, 2);
    page->addWidget(Title);

    auto *head = new QGridLayout;
    head->setVerticalSpacing(2);
    page->addLayout(head);
    MaskEditPhone = MaskEdit(this, "MaskEditPhone", QStringLiteral("#99999999999999;1; "));
    // Eight groups; list index i stands for group i + 1.
    ComboBoxGroupNum = DropDownList(this, "ComboBoxGroupNum", {"1", "2", "3", "4", "5", "6", "7", "8"});
    head->addWidget(Label(this, "Label75", QStringLiteral("Номер")), 0, 0);
    head->addWidget(MaskEditPhone, 0, 1);
    head->addWidget(Label(this, "Label161", QStringLiteral("принадлежит группе")), 0, 2);
    head->addWidget(ComboBoxGroupNum, 0, 3);
    Label85 = Label(this, "Label85", QStringLiteral("Приоритет оповещения"));
    ComboBoxTransportPriority = DropDownList(
        this, "ComboBoxTransportPriority",
        {QStringLiteral("Голосовое и SMS оповещения равнозначны"),
         QStringLiteral("Посылать SMS только если не доставлено голосовое оповещ."),
         QStringLiteral("Голосовое оповещение только если не отправлено SMS")});
    // The priority row is placed in row 1 of the head and then hidden together with its caption.
    head->addWidget(Label85, 1, 0);
    head->addWidget(ComboBoxTransportPriority, 1, 1, 1, 3);
    Label85->hide();
    ComboBoxTransportPriority->hide();
    ComboBoxConnectionType = DropDownList(this, "ComboBoxConnectionType",
                                          {QStringLiteral("Голосовое"), QStringLiteral("RouteWarden"),
                                           QStringLiteral("Голосовое RW")});
    ComboBoxConnectionType->hide();
    CheckBoxThroughChannelEn = Check(this, "CheckBoxThroughChannelEn", QStringLiteral("Сквозной канал"));
    CheckBoxThroughChannelEn->hide();

    // Voice notification.
    GroupBoxConSharD = Group(this, "GroupBoxConSharD", QStringLiteral(" Голосовое оповещение "));
    auto *voice = new QGridLayout(GroupBoxConSharD);
    voice->setVerticalSpacing(2);
    voice->setContentsMargins(6, 2, 6, 4);
    voice->setHorizontalSpacing(4);
    CheckBoxCallEn = Check(GroupBoxConSharD, "CheckBoxCallEn", QStringLiteral("Разрешено"));
    // The long delivery rule wraps at kDeliveryWrapWidth; it sits in column 5 of row 0, the column
    // that takes the row's spare width.
    CheckBoxNotACK = WrapCheck(GroupBoxConSharD, "CheckBoxNotACK",
                               QStringLiteral("Отбой вызова, без соединения, считать успешной доставкой"),
                               kDeliveryWrapWidth);
    ComboBoxDialTranspWaitTime = DropDownList(GroupBoxConSharD, "ComboBoxDialTranspWaitTime");
    ComboBoxOnLineTime = DropDownList(GroupBoxConSharD, "ComboBoxOnLineTime");
    // The lists are filled at start-up; they are as wide as their items.
    FitToItems(ComboBoxDialTranspWaitTime, TransportWaitTimeItems());
    FitToItems(ComboBoxOnLineTime, OnLineTimeItems());
    ComboBoxIncomungCallAction = DropDownList(
        GroupBoxConSharD, "ComboBoxIncomungCallAction",
        {QStringLiteral("Принять и перейти в голосовое меню, с паролем (DTMF управление)"),
         QStringLiteral("Принять и перейти в голосовое меню, без пароля (DTMF управление)"),
         QStringLiteral("Отбить (DTMF управление невозможно)"),
         QStringLiteral("Отбить и изменить режим (ОХРАНА/НАБЛЮДЕНИЕ)")});
    // The switch and the times on one row, the delivery rule wrapped beside them.
    voice->addWidget(CheckBoxCallEn, 0, 0);
    // The caption wraps at kTimeCaptionWrapWidth, so it takes two short lines in column 1.
    voice->addWidget(WrapCaption(GroupBoxConSharD, "Label77", QStringLiteral("Время доставки"), kTimeCaptionWrapWidth),
                     0, 1);
    voice->addWidget(ComboBoxDialTranspWaitTime, 0, 2);
    voice->addWidget(Label(GroupBoxConSharD, "Label81", QStringLiteral("Длительность")), 0, 3);
    voice->addWidget(ComboBoxOnLineTime, 0, 4);
    voice->addWidget(CheckBoxNotACK, 0, 5);
    // Column 5 is the only stretched column, so widening the page widens the delivery rule rather
    // than the lists.
    voice->setColumnStretch(5, 1);
    // The incoming call's list starts under the first list of the row above,
    // so that its caption does not widen the column of the switch.
    voice->addWidget(Label(GroupBoxConSharD, "Label32", QStringLiteral("Входящий вызов")), 2, 0, 1, 2);
    // The list spans columns 2-5, so it starts under ComboBoxDialTranspWaitTime.
    voice->addWidget(ComboBoxIncomungCallAction, 2, 2, 1, 4);
    // The events that are announced by voice.
    GroupBoxConDial = Group(GroupBoxConSharD, "GroupBoxConDial", QStringLiteral(" События "));
    // The stack has no parent yet; eventColumns places it in the events group's layout, to the
    // left of the other events.
    auto *voiceEvents = new QVBoxLayout;
    voiceEvents->setSpacing(0);
    voiceEvents->addLayout(inputBoxes(GroupBoxConDial, "CheckBoxMaskDInput", CheckBoxMaskDInput));
    auto *voiceModes = new QGridLayout;
    // Perimeter boxes fill rows 0 and 1 of their own grid, which is stacked under the sixteen
    // input boxes.
    modeBoxes(GroupBoxConDial, "CheckBoxMaskDArm", "CheckBoxMaskDDisarm", CheckBoxMaskDArm, CheckBoxMaskDDisarm,
              voiceModes, 0);
    CheckBoxMaskDPower = Check(GroupBoxConDial, "CheckBoxMaskDPower", QStringLiteral("Системные события"));
    CheckBoxMaskDTest = WrapCheck(GroupBoxConDial, "CheckBoxMaskDTest", QStringLiteral("Тестовое / инфо. сообщения"),
                                  kEventWrapWidth);
    CheckBoxMaskCRestrictedArm = Check(GroupBoxConDial, "CheckBoxMaskCRestrictedArm", QStringLiteral("ЗАЩИТА"));
    CheckBoxMaskDGPS = Check(GroupBoxConDial, "CheckBoxMaskDGPS", QStringLiteral("GPS"));
    CheckBoxMaskCRestrictedArm->hide();
    CheckBoxMaskDGPS->hide();
    voiceEvents->addLayout(voiceModes);
    eventColumns(GroupBoxConDial, voiceEvents, {CheckBoxMaskDPower, CheckBoxMaskDTest});
    // The events group spans all six columns of row 3.
    voice->addWidget(GroupBoxConDial, 3, 0, 1, 6);

    GroupBoxInCallToOutsAction = Group(GroupBoxConSharD, "GroupBoxInCallToOutsAction",
                                       QStringLiteral(" Воздействие на реле/выходы при входящем вызове "));
    auto *inCall = new QHBoxLayout(GroupBoxInCallToOutsAction);
    inCall->setContentsMargins(6, 2, 6, 4);
    ComboBoxICToOUOutN = DropDownList(GroupBoxInCallToOutsAction, "ComboBoxICToOUOutN", OutputItems());
    ComboBoxICToOUScnN = DropDownList(GroupBoxInCallToOutsAction, "ComboBoxICToOUScnN", ReactionItems());
    inCall->addWidget(ComboBoxICToOUOutN);
    inCall->addWidget(ComboBoxICToOUScnN);
    // The in-call relay group is built with both lists and placed in row 5, then hidden.
    GroupBoxInCallToOutsAction->hide();
    voice->addWidget(GroupBoxInCallToOutsAction, 5, 0, 1, 6);
    page->addWidget(GroupBoxConSharD);

    // SMS notification.
    GroupBoxConSharS = Group(this, "GroupBoxConSharS", QStringLiteral(" SMS "));
    auto *sms = new QGridLayout(GroupBoxConSharS);
    sms->setVerticalSpacing(2);
    sms->setContentsMargins(6, 2, 6, 4);
    CheckBoxSMSEn = Check(GroupBoxConSharS, "CheckBoxSMSEn", QStringLiteral("Разрешено"));
    CheckBoxDebugMode = WrapCheck(GroupBoxConSharS, "CheckBoxDebugMode",
                                  QStringLiteral("Контроль ошибок управляющих сообщений"), kWrapWidth);
    CheckBoxJointUse = Check(GroupBoxConSharS, "CheckBoxJointUse",
                             QStringLiteral("Режим управления подчиненным контроллером"));
    CheckBoxJointUse->hide();
    ComboBoxSMSTranspWaitTime = DropDownList(GroupBoxConSharS, "ComboBoxSMSTranspWaitTime");
    // The SMS wait list takes the same items and width rule as the voice group's wait list.
    FitToItems(ComboBoxSMSTranspWaitTime, TransportWaitTimeItems());
    ComboBoxLang = DropDownList(GroupBoxConSharS, "ComboBoxLang",
                                {QStringLiteral("Английский"), QStringLiteral("Русский")});
    FitToItems(ComboBoxLang);
    ComboBoxUserId = DropDownList(GroupBoxConSharS, "ComboBoxUserId",
                                  {QStringLiteral("Код ключа TouchMem"), QStringLiteral("Имя пользователя")});
    FitToItems(ComboBoxUserId);
    // The SMS grid follows the voice grid: switch, wrapped time caption and wait list in columns
    // 0-2 of row 0 with the error-control box across columns 3-5; row 2 holds the user-id and
    // language lists; column 5 again takes the spare width.
    sms->addWidget(CheckBoxSMSEn, 0, 0);
    sms->addWidget(WrapCaption(GroupBoxConSharS, "Label78", QStringLiteral("Время доставки"), kTimeCaptionWrapWidth), 0,
                   1);
    sms->addWidget(ComboBoxSMSTranspWaitTime, 0, 2);
    sms->addWidget(CheckBoxDebugMode, 0, 3, 1, 3);
    sms->addWidget(Label(GroupBoxConSharS, "Label67", QStringLiteral("В сообщении передавать")), 2, 0);
    sms->addWidget(ComboBoxUserId, 2, 1, 1, 2);
    sms->addWidget(Label(GroupBoxConSharS, "LabelProtocolAlias", QStringLiteral("Язык интерфейса")), 2, 3);
    sms->addWidget(ComboBoxLang, 2, 4);
    sms->setColumnStretch(5, 1);
    // The events that are reported by SMS.
    GroupBoxConSMS = Group(GroupBoxConSharS, "GroupBoxConSMS", QStringLiteral(" События "));
    auto *smsEvents = new QVBoxLayout;
    smsEvents->setSpacing(0);
    smsEvents->addLayout(inputBoxes(GroupBoxConSMS, "CheckBoxMaskSInput", CheckBoxMaskSInput));
    auto *smsModes = new QGridLayout;
    modeBoxes(GroupBoxConSMS, "CheckBoxMaskSArm", "CheckBoxMaskSDisarm", CheckBoxMaskSArm, CheckBoxMaskSDisarm,
              smsModes, 0);
    CheckBoxMaskSPower = Check(GroupBoxConSMS, "CheckBoxMaskSPower", QStringLiteral("Системные события"));
    CheckBoxMaskSTest = WrapCheck(GroupBoxConSMS, "CheckBoxMaskSTest", QStringLiteral("Тестовое / инфо. сообщения"),
                                  kEventWrapWidth);
    CheckBoxMaskSProfile = Check(GroupBoxConSMS, "CheckBoxMaskSProfile", QStringLiteral("Профиль"));
    CheckBoxMaskSRestrictedArm = Check(GroupBoxConSMS, "CheckBoxMaskSRestrictedArm", QStringLiteral("ЗАЩИТА"));
    CheckBoxMaskSGPS = Check(GroupBoxConSMS, "CheckBoxMaskSGPS", QStringLiteral("GPS"));
    CheckBoxMaskSRestrictedArm->hide();
    CheckBoxMaskSGPS->hide();
    CheckBoxMaskSProfile->hide();
    smsEvents->addLayout(smsModes);
    // The SMS side column also holds the profile box, which stays hidden.
    eventColumns(GroupBoxConSMS, smsEvents, {CheckBoxMaskSPower, CheckBoxMaskSTest, CheckBoxMaskSProfile});
    sms->addWidget(GroupBoxConSMS, 3, 0, 1, 6);
    page->addWidget(GroupBoxConSharS);
    page->addStretch();

    // Both lists trigger the same tooltip refresh; the slot reads only ComboBoxIncomungCallAction,
    // so a priority change just sets that tooltip again to the call action's current text.
    for (QComboBox *box : {ComboBoxIncomungCallAction, ComboBoxTransportPriority})
        connect(box, &QComboBox::currentIndexChanged, this, &ConnectionPage::ComboBoxIncomungCallActionChange);

    // Inputs 5-16 and the modes of perimeters 2-4 come with the page.
    for (int k = 4; k < 16; ++k) {
        // k = 4..15 are inputs 5-16 of both groups; the arrays are filled by inputBoxes above, so
        // this loop has to come after both groups are built.
        CheckBoxMaskDInput[k]->hide();
        CheckBoxMaskSInput[k]->hide();
    }
    // p = 1..3 are perimeters 2-4; the boxes of perimeter 1 stay shown.
    for (int p = 1; p < 4; ++p) {
        CheckBoxMaskDArm[p]->hide();
        CheckBoxMaskDDisarm[p]->hide();
        CheckBoxMaskSArm[p]->hide();
        CheckBoxMaskSDisarm[p]->hide();
    }
}

void ConnectionPage::ComboBoxIncomungCallActionChange()
{
    // The tooltip shows the selected item's whole text, so a long choice can be read in full on
    // hover; it changes only when the selection changes.
    SetPlainToolTip(ComboBoxIncomungCallAction, ComboBoxIncomungCallAction->currentText());
}

} // namespace zmv::configurator
