#include "configimage/GeneralPage.h"
#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"
#include "configurator/pages/PageParts.h"
#include "configurator/pages/Pages.h"
#include "platform/ToolTips.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

// Page 1 ---------------------------------------------------------------------

namespace {

// The groups of the general page keep tight margins and rows, so that the
// administrative password's warning finds its room below the balance group.
void tightGroup(QLayout *layout)
{
    layout->setContentsMargins(6, 2, 6, 4);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->setVerticalSpacing(2);
    else if (auto *form = qobject_cast<QFormLayout *>(layout))
        form->setVerticalSpacing(2);
}

} // namespace

GeneralPage::GeneralPage(QWidget *parent) : PagePanel("Panel1", parent)
{
    Title = TitleLabel(this, "Label15");
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 2, 4, 2);
    page->setSpacing(2);
    page->addWidget(Title);

    auto *columns = new QHBoxLayout;
    page->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto *control = Group(this, "GroupBox12", QStringLiteral(" Управление и оповещение "));
    auto *form = new QFormLayout(control);
    tightGroup(form);
    ComboBoxCall2CallPauseX10S = DropDownList(control, "ComboBoxCall2CallPauseX10S",
                                              {"0", "10", "20", "30", "40", "50", "60", "70"});
    form->addRow(Label(control, "Label129", QStringLiteral("Пауза между вызовами, сек.")), ComboBoxCall2CallPauseX10S);
    ComboBoxDialPriority = DropDownList(control, "ComboBoxDialPriority",
                                        {QStringLiteral("Чередование от 1 до 8 по кольцу, без приоритета."),
                                         QStringLiteral("Приоритет у соединения с меньшим номером."),
                                         QStringLiteral("Приоритет у текущего соединения, до полной передачи."),
                                         QStringLiteral("Приоритет у текущего соединения, до первой неудачи.")});
    FitToItems(ComboBoxDialPriority);
    form->addRow(Label(control, "Label128", QStringLiteral("Порядок голосового оповещения:")));
    form->addRow(ComboBoxDialPriority);
    ComboBoxOutdatedMsgTime = DropDownList(control, "ComboBoxOutdatedMsgTime");
    form->addRow(Label(control, "Label131", QStringLiteral("Не выполнять SMS команды старше")), ComboBoxOutdatedMsgTime);
    CheckBoxACK = Check(control, "CheckBoxACK", QStringLiteral("Всегда подтверждать выполнение SMS команды"));
    CheckBoxControlOnlyList = Check(control, "CheckBoxControlOnlyList",
                                    QStringLiteral("SMS управление только с телефонов из списка"));
    CheckBoxDTMFControlOnlyList = Check(control, "CheckBoxDTMFControlOnlyList",
                                        QStringLiteral("DTMF управление только с телефонов из списка"));
    form->addRow(CheckBoxACK);
    form->addRow(CheckBoxControlOnlyList);
    form->addRow(CheckBoxDTMFControlOnlyList);
    ComboBoxDATAProtocol = DropDownList(control, "ComboBoxDATAProtocol",
                                        {QStringLiteral("V.32 (9600 bps)"), QStringLiteral("V.110 (9600 bps)")});
    ComboBoxDATAProtocol->hide();
    LabelModBusAddress = Label(control, "LabelModBusAddress", QStringLiteral("Адрес ModBus"));
    EditModBusAddress = Edit(control, "EditModBusAddress", 3);
    LabelModBusAddress->hide();
    EditModBusAddress->hide();
    left->addWidget(control);

    auto *passwords = Group(this, "GroupBox6", QStringLiteral(" Пароли "));
    auto *pw = new QGridLayout(passwords);
    tightGroup(pw);
    MaskEditPIN = MaskEdit(passwords, "MaskEditPIN", QStringLiteral("99999999;1; "));
    MaskEditDTMFPass = MaskEdit(passwords, "MaskEditDTMFPass", QStringLiteral("9999;1; "));
    MaskEditPassword = MaskEdit(passwords, "MaskEditPassword", QStringLiteral("aaaaaaaa;1; "));
    MaskEditSMSCA = MaskEdit(passwords, "MaskEditSMSCA", QStringLiteral("#99999999999999;1; "));
    pw->addWidget(Label(passwords, "Label72", QStringLiteral("PIN-код SIM карты")), 0, 0);
    pw->addWidget(MaskEditPIN, 0, 1);
    pw->addWidget(Label(passwords, "Label8", QStringLiteral("Пароль DTMF доступа")), 1, 0);
    pw->addWidget(MaskEditDTMFPass, 1, 1);
    pw->addWidget(Label(passwords, "Label70", QStringLiteral("Пароль SMS доступа")), 2, 0);
    pw->addWidget(MaskEditPassword, 2, 1);
    pw->addWidget(Label(passwords, "Label73", QStringLiteral("Номер SMS центра")), 3, 0);
    pw->addWidget(MaskEditSMSCA, 3, 1);
    CheckBoxSysPassword = Check(passwords, "CheckBoxSysPassword",
                                QStringLiteral("Использовать административный пароль"));
    pw->addWidget(CheckBoxSysPassword, 4, 0, 1, 2);
    Label84 = Label(passwords, "Label84", QStringLiteral("Административный пароль и пароль защиты конфигурации"));
    Label84->setWordWrap(true);
    MaskEditSysPassword = MaskEdit(passwords, "MaskEditSysPassword", QStringLiteral("aaaaaaaa;1; "));
    pw->addWidget(Label84, 5, 0);
    pw->addWidget(MaskEditSysPassword, 5, 1);
    Label84->setEnabled(false);
    MaskEditSysPassword->setEnabled(false);
    left->addWidget(passwords);
    LabelDevId = Label(this, "LabelDevId", QStringLiteral("Идентификатор устройства"));
    MaskEditDevId = MaskEdit(this, "MaskEditDevId", QString());
    LabelDevId->hide();
    MaskEditDevId->hide();
    left->addStretch();

    GroupBox13 = Group(this, "GroupBox13", QStringLiteral(" Контроль баланса "));
    auto *balance = new QGridLayout(GroupBox13);
    tightGroup(balance);
    MaskEditBalansReqCMD = MaskEdit(GroupBox13, "MaskEditBalansReqCMD", QString());
    MaskEditBalansReqCMD->setMaxLength(8);
    MaskEditBalansIdWord = MaskEdit(GroupBox13, "MaskEditBalansIdWord", QString());
    MaskEditBalansIdWord->setMaxLength(8);
    EditBalansMinVal = Edit(GroupBox13, "EditBalansMinVal", 5);
    EditReqPeriodH = Edit(GroupBox13, "EditReqPeriodH", 3);
    balance->addWidget(Label(GroupBox13, "Label49", QStringLiteral("USSD команда запроса баланса")), 0, 0);
    balance->addWidget(MaskEditBalansReqCMD, 0, 1);
    balance->addWidget(Label(GroupBox13, "Label50", QStringLiteral("Ключевое слово")), 1, 0);
    balance->addWidget(MaskEditBalansIdWord, 1, 1);
    balance->addWidget(Label(GroupBox13, "Label41", QStringLiteral("Оповещать при балансе не более")), 2, 0);
    balance->addWidget(EditBalansMinVal, 2, 1);
    balance->addWidget(Label(GroupBox13, "Label42", QStringLiteral("Период запроса баланса, час.")), 3, 0);
    balance->addWidget(EditReqPeriodH, 3, 1);
    GroupBox16 = Group(GroupBox13, "GroupBox16", QStringLiteral(" Предустановленные шаблоны "));
    auto *presets = new QGridLayout(GroupBox16);
    tightGroup(presets);
    RadioButton1 = Make<QRadioButton>(GroupBox16, "RadioButton1", QStringLiteral("МТС"));
    RadioButton2 = Make<QRadioButton>(GroupBox16, "RadioButton2", QStringLiteral("Билайн"));
    RadioButton3 = Make<QRadioButton>(GroupBox16, "RadioButton3", QStringLiteral("Мегафон"));
    RadioButton4 = Make<QRadioButton>(GroupBox16, "RadioButton4", QStringLiteral("Теле 2"));
    presets->addWidget(RadioButton1, 0, 0);
    presets->addWidget(RadioButton2, 0, 1);
    presets->addWidget(RadioButton3, 1, 0);
    presets->addWidget(RadioButton4, 1, 1);
    auto *note = Label(GroupBox16, "StaticText1", QStringLiteral(
        "Предустановленные шаблоны параметров запроса баланса могут отличаться в разных регионах. "
        "Уточните USSD команду для запроса баланса у вашего оператора. Ключевое слово - это ближайшие "
        "восемь символов слева от числового значения баланса."));
    note->setWordWrap(true);
    presets->addWidget(note, 2, 0, 1, 2);
    balance->addWidget(GroupBox16, 4, 0, 1, 2);
    right->addWidget(GroupBox13);

    LabelSharedParWarningMsg = Label(this, "LabelSharedParWarningMsg", QString());
    LabelSharedParWarningMsg->setWordWrap(true);
    QFont warn = LabelSharedParWarningMsg->font();
    warn.setBold(true);
    LabelSharedParWarningMsg->setFont(warn);
    LabelSharedParWarningMsg->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(LabelSharedParWarningMsg);
    right->addStretch();

    connect(CheckBoxSysPassword, &QCheckBox::clicked, this, &GeneralPage::CheckBoxSysPasswordClick);
    OnExit(EditModBusAddress, [this] { EditModBusAddressExit(); });
    struct Preset {
        QRadioButton *button;
        const char *command;
        const char *keyWord;
    };
    for (const Preset &preset : {Preset{RadioButton1, "*100#", "Баланс:"}, Preset{RadioButton2, "*102#", "Баланс "},
                                 Preset{RadioButton3, "*100#", ""}, Preset{RadioButton4, "*105#", "OCTATOK "}}) {
        connect(preset.button, &QRadioButton::clicked, this, [this, preset] {
            RadioButtonPresetClick(MaskEditBalansReqCMD, QString::fromUtf8(preset.command),
                                   QString::fromUtf8(preset.keyWord));
        });
    }
}

void GeneralPage::CheckBoxSysPasswordClick()
{
    const bool checked = CheckBoxSysPassword->isChecked();
    MaskEditSysPassword->setEnabled(checked);
    Label84->setEnabled(checked);
    if (checked) {
        LabelSharedParWarningMsg->setText(QStringLiteral(
            "Административный пароль необходим для использования расширенного набора команд через SMS, а так же "
            "для защиты конфигурации устройства от модификации. После процедуры установки, запись и чтение "
            "конфигурации будут невозможны, без указания этого пароля. Действие нового пароля начнется с момента "
            "повторного запуска конфигуратора. Будьте внимательны, в случае утраты пароля его отмена возможна с "
            "помощью длительной процедуры, около 30 минут, при этом ранее настроенная конфигурация будет очищена, "
            "все параметры сбросятся к заводским. Этот пароль не сохраняется в файле конфигурации его нужно будет "
            "вводить при каждом запуске программы."));
    }
}

void GeneralPage::RadioButtonPresetClick(QLineEdit *command, const QString &commandText, const QString &keyWord)
{
    command->setText(commandText);
    MaskEditBalansIdWord->setText(keyWord);
}

void GeneralPage::EditModBusAddressExit()
{
    EditModBusAddress->setText(config::ModBusAddressOnExit(EditModBusAddress->text()));
}

// Pages 2-9 ------------------------------------------------------------------

namespace {

// Long check-box captions wrap at these widths so the page keeps to its area.
constexpr int kWrapWidth = 180;
constexpr int kDeliveryWrapWidth = 185;
constexpr int kEventWrapWidth = 110;
// "Время доставки" in two lines: the first row of a group then has room for
// the call length's longest item.
constexpr int kTimeCaptionWrapWidth = 56;

// Sixteen three-state input boxes in two rows of eight.
QGridLayout *inputBoxes(QWidget *parent, const char *prefix, Checks<16> &boxes)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int k = 0; k < 16; ++k) {
        boxes[k] = Check(parent, Numbered(prefix, k + 1).constData(), QStringLiteral("Вх.") + QString::number(k + 1),
                         true);
        grid->addWidget(boxes[k], k / 8, k % 8);
    }
    return grid;
}

void modeBoxes(QWidget *parent, const char *armPrefix, const char *disarmPrefix, Checks<4> &arm, Checks<4> &disarm,
               QGridLayout *grid, int row)
{
    for (int p = 0; p < 4; ++p) {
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
    auto *columns = new QHBoxLayout(group);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->addLayout(inputsAndModes);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    for (QCheckBox *box : others)
        column->addWidget(box);
    column->addStretch();
    columns->addLayout(column);
    columns->addStretch();
}

} // namespace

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
    ComboBoxGroupNum = DropDownList(this, "ComboBoxGroupNum", {"1", "2", "3", "4", "5", "6", "7", "8"});
    head->addWidget(Label(this, "Label75", QStringLiteral("Номер")), 0, 0);
    head->addWidget(MaskEditPhone, 0, 1);
    head->addWidget(Label(this, "Label161", QStringLiteral("принадлежит группе")), 0, 2);
    head->addWidget(ComboBoxGroupNum, 0, 3);
    Label85 = Label(this, "Label85", QStringLiteral("Приоритет оповещения"));
    ComboBoxTransportPriority = DropDownList(this, "ComboBoxTransportPriority",
        {QStringLiteral("Голосовое и SMS оповещения равнозначны"),
         QStringLiteral("Посылать SMS только если не доставлено голосовое оповещ."),
         QStringLiteral("Голосовое оповещение только если не отправлено SMS")});
    head->addWidget(Label85, 1, 0);
    head->addWidget(ComboBoxTransportPriority, 1, 1, 1, 3);
    Label85->hide();
    ComboBoxTransportPriority->hide();
    ComboBoxConnectionType = DropDownList(this, "ComboBoxConnectionType",
        {QStringLiteral("Голосовое"), QStringLiteral("RouteWarden"), QStringLiteral("Голосовое RW")});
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
    CheckBoxNotACK = WrapCheck(GroupBoxConSharD, "CheckBoxNotACK",
                           QStringLiteral("Отбой вызова, без соединения, считать успешной доставкой"),
                               kDeliveryWrapWidth);
    ComboBoxDialTranspWaitTime = DropDownList(GroupBoxConSharD, "ComboBoxDialTranspWaitTime");
    ComboBoxOnLineTime = DropDownList(GroupBoxConSharD, "ComboBoxOnLineTime");
    // The lists are filled at start-up; they are as wide as their items.
    FitToItems(ComboBoxDialTranspWaitTime, TransportWaitTimeItems());
    FitToItems(ComboBoxOnLineTime, OnLineTimeItems());
    ComboBoxIncomungCallAction = DropDownList(GroupBoxConSharD, "ComboBoxIncomungCallAction",
        {QStringLiteral("Принять и перейти в голосовое меню, с паролем (DTMF управление)"),
         QStringLiteral("Принять и перейти в голосовое меню, без пароля (DTMF управление)"),
         QStringLiteral("Отбить (DTMF управление невозможно)"),
         QStringLiteral("Отбить и изменить режим (ОХРАНА/НАБЛЮДЕНИЕ)")});
    // The switch and the times on one row, the delivery rule wrapped beside them.
    voice->addWidget(CheckBoxCallEn, 0, 0);
    voice->addWidget(WrapCaption(GroupBoxConSharD, "Label77", QStringLiteral("Время доставки"), kTimeCaptionWrapWidth),
                     0, 1);
    voice->addWidget(ComboBoxDialTranspWaitTime, 0, 2);
    voice->addWidget(Label(GroupBoxConSharD, "Label81", QStringLiteral("Длительность")), 0, 3);
    voice->addWidget(ComboBoxOnLineTime, 0, 4);
    voice->addWidget(CheckBoxNotACK, 0, 5);
    voice->setColumnStretch(5, 1);
    // The incoming call's list starts under the first list of the row above,
    // so that its caption does not widen the column of the switch.
    voice->addWidget(Label(GroupBoxConSharD, "Label32", QStringLiteral("Входящий вызов")), 2, 0, 1, 2);
    voice->addWidget(ComboBoxIncomungCallAction, 2, 2, 1, 4);
    // The events that are announced by voice.
    GroupBoxConDial = Group(GroupBoxConSharD, "GroupBoxConDial", QStringLiteral(" События "));
    auto *voiceEvents = new QVBoxLayout;
    voiceEvents->setSpacing(0);
    voiceEvents->addLayout(inputBoxes(GroupBoxConDial, "CheckBoxMaskDInput", CheckBoxMaskDInput));
    auto *voiceModes = new QGridLayout;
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
    voice->addWidget(GroupBoxConDial, 3, 0, 1, 6);

    GroupBoxInCallToOutsAction = Group(GroupBoxConSharD, "GroupBoxInCallToOutsAction",
                                       QStringLiteral(" Воздействие на реле/выходы при входящем вызове "));
    auto *inCall = new QHBoxLayout(GroupBoxInCallToOutsAction);
    inCall->setContentsMargins(6, 2, 6, 4);
    ComboBoxICToOUOutN = DropDownList(GroupBoxInCallToOutsAction, "ComboBoxICToOUOutN", OutputItems());
    ComboBoxICToOUScnN = DropDownList(GroupBoxInCallToOutsAction, "ComboBoxICToOUScnN", ReactionItems());
    inCall->addWidget(ComboBoxICToOUOutN);
    inCall->addWidget(ComboBoxICToOUScnN);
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
    CheckBoxJointUse = Check(GroupBoxConSharS, "CheckBoxJointUse", QStringLiteral("Режим управления подчиненным контроллером"));
    CheckBoxJointUse->hide();
    ComboBoxSMSTranspWaitTime = DropDownList(GroupBoxConSharS, "ComboBoxSMSTranspWaitTime");
    FitToItems(ComboBoxSMSTranspWaitTime, TransportWaitTimeItems());
    ComboBoxLang = DropDownList(GroupBoxConSharS, "ComboBoxLang", {QStringLiteral("Английский"), QStringLiteral("Русский")});
    FitToItems(ComboBoxLang);
    ComboBoxUserId = DropDownList(GroupBoxConSharS, "ComboBoxUserId",
                                  {QStringLiteral("Код ключа TouchMem"), QStringLiteral("Имя пользователя")});
    FitToItems(ComboBoxUserId);
    sms->addWidget(CheckBoxSMSEn, 0, 0);
    sms->addWidget(WrapCaption(GroupBoxConSharS, "Label78", QStringLiteral("Время доставки"), kTimeCaptionWrapWidth),
                   0, 1);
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
    eventColumns(GroupBoxConSMS, smsEvents, {CheckBoxMaskSPower, CheckBoxMaskSTest, CheckBoxMaskSProfile});
    sms->addWidget(GroupBoxConSMS, 3, 0, 1, 6);
    page->addWidget(GroupBoxConSharS);
    page->addStretch();

    for (QComboBox *box : {ComboBoxIncomungCallAction, ComboBoxTransportPriority})
        connect(box, &QComboBox::currentIndexChanged, this, &ConnectionPage::ComboBoxIncomungCallActionChange);

    // Inputs 5-16 and the modes of perimeters 2-4 come with the page.
    for (int k = 4; k < 16; ++k) {
        CheckBoxMaskDInput[k]->hide();
        CheckBoxMaskSInput[k]->hide();
    }
    for (int p = 1; p < 4; ++p) {
        CheckBoxMaskDArm[p]->hide();
        CheckBoxMaskDDisarm[p]->hide();
        CheckBoxMaskSArm[p]->hide();
        CheckBoxMaskSDisarm[p]->hide();
    }
}

void ConnectionPage::ComboBoxIncomungCallActionChange()
{
    SetPlainToolTip(ComboBoxIncomungCallAction, ComboBoxIncomungCallAction->currentText());
}

// Page 51 --------------------------------------------------------------------

SysParPage::SysParPage(QWidget *parent) : PagePanel("Panel11", parent)
{
    Title = TitleLabel(this, "Label86");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    auto *clock = Group(this, "GroupBox24", QStringLiteral(" Коррекция хода часов "));
    auto *cf = new QFormLayout(clock);
    EditCALVAL = Edit(clock, "EditCALVAL", 6);
    ComboBoxCALDIR = DropDownList(clock, "ComboBoxCALDIR",
                                  {QStringLiteral("добавить 1 секунду"), QStringLiteral("вычесть 1 секунду")});
    cf->addRow(Label(clock, "Label106", QStringLiteral("Интервал коррекции, сек.")), EditCALVAL);
    cf->addRow(Label(clock, "Label107", QStringLiteral("Направление коррекции")), ComboBoxCALDIR);
    page->addWidget(clock);

    auto *other = Group(this, "GroupBox41", QStringLiteral(" Оборудование "));
    auto *of = new QFormLayout(other);
    ComboBoxBatteryType = DropDownList(other, "ComboBoxBatteryType",
                                       {QStringLiteral("Литий-фосфатная LiFePO4 - (12В; 1,3 А/ч)"),
                                        QStringLiteral("Свинцово-кислотная Pb (12В; от 3,5 А/ч)")});
    of->addRow(QStringLiteral("Тип батареи"), ComboBoxBatteryType);
    CheckBoxFWUpdateEnable = Check(other, "CheckBoxFWUpdateEnable",
        QStringLiteral("Разрешено входить в режим обновления микропрограммы GSM модуля"));
    CheckBoxCRCCheckDisable = Check(other, "CheckBoxCRCCheckDisable",
                                    QStringLiteral("Не проверять CRC при считывании ключей TouchMemory"));
    of->addRow(CheckBoxFWUpdateEnable);
    of->addRow(CheckBoxCRCCheckDisable);
    page->addWidget(other);

    auto *buttons = new QHBoxLayout;
    BitBtnReadSysPar = Button(this, "BitBtnReadSysPar", QStringLiteral("Считать"));
    BitBtnProgSysPar = Button(this, "BitBtnProgSysPar", QStringLiteral("Программировать"));
    buttons->addWidget(BitBtnReadSysPar);
    buttons->addWidget(BitBtnProgSysPar);
    buttons->addStretch();
    page->addLayout(buttons);
    ProgressBarSysPar = Make<QProgressBar>(this, "ProgressBarSysPar");
    ProgressBarSysPar->setValue(0);
    page->addWidget(ProgressBarSysPar);
    LabelSysParMsg = Label(this, "LabelSysParMsg", QString());
    QFont bold = LabelSysParMsg->font();
    bold.setBold(true);
    LabelSysParMsg->setFont(bold);
    LabelSysParMsg->setWordWrap(true);
    LabelSysParMsg->setMinimumHeight(33);
    page->addWidget(LabelSysParMsg);
    page->addStretch();

    // The cover lies over the whole page until the user asks to edit.
    Panel13 = Make<QFrame>(this, "Panel13");
    Panel13->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel13->setAutoFillBackground(true);
    auto *cover = new QVBoxLayout(Panel13);
    const char *noticeNames[] = {"Label108", "Label110", "Label109"};
    int notice = 0;
    for (const QString &text :
         {QStringLiteral("Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и "
                         "устанавливаются при производстве. Если необходимо изменить любой из этих параметров, "
                         "считайте предустановленные значения, после изменения запрограммируйте."),
          QStringLiteral("Эти значения не сохраняются в файле конфигурации и ни как не связанны с "
                         "конфигурационными параметрами. Программирование доступно только из этого режима и ни "
                         "как не влияет на конфигурацию прибора, так же как и конфигурирование не изменяет эти "
                         "значения."),
          QStringLiteral("Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для "
                         "этого отключите и включите питание устройства или нажмите кнопку [Перезапустить].")}) {
        auto *label = Label(Panel13, noticeNames[notice++], text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cover->addWidget(label);
    }
    Button1 = Button(Panel13, "Button1", QStringLiteral("Разрешить редактирование"));
    cover->addWidget(Button1, 0, Qt::AlignHCenter);
    cover->addStretch();
    Panel13->raise();
    connect(Button1, &QPushButton::clicked, this, &SysParPage::Button1Click);
}

void SysParPage::resizeEvent(QResizeEvent *event)
{
    PagePanel::resizeEvent(event);
    // The cover lies over everything below the title.
    const int top = Title->geometry().bottom() + 6;
    Panel13->setGeometry(0, top, width(), height() - top);
}

void SysParPage::Button1Click()
{
    Panel13->hide();
    Button1->setEnabled(false);
}

} // namespace zmv::configurator
