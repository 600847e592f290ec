/*
 * Builds the general page as a title over two equal columns. The left column holds the
 * control-and-notification group and the passwords group. The right column holds the
 * balance-control group, its operator presets and a bold red warning label. Every control is
 * stored in a public member, and several are created hidden or disabled and kept only as members.
 * Three handlers act after construction: the administrative password box enables its edit and
 * fills the warning, each preset button writes a USSD command and keyword into the balance edits,
 * and leaving the Modbus edit replaces its text with config::ModBusAddressOnExit's result.
 */
#include "configurator/pages/GeneralPage.h"

#include "configimage/GeneralPage.h"
#include "configurator/Controls.h"
#include "configurator/pages/PageParts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

namespace {

// The groups of the general page keep tight margins and rows, so that the
// administrative password's warning finds its room below the balance group.
void tightGroup(QLayout *layout)
{
    layout->setContentsMargins(6, 2, 6, 4);
    // qobject_cast picks the concrete type. A layout that is neither a grid nor a form keeps its
    // vertical spacing, since plain QLayout has no vertical-only setter.
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->setVerticalSpacing(2);
    else if (auto *form = qobject_cast<QFormLayout *>(layout))
        form->setVerticalSpacing(2);
}

} // namespace

// Passes "Panel1" to PagePanel before any child is made, so the page exists as the parent of every
// control below.
GeneralPage::GeneralPage(QWidget *parent) : PagePanel("Panel1", parent)
{
    Title = TitleLabel(this, "Label15");
    auto *page = new QVBoxLayout(this);
    // Small outer margins and 2-pixel spacing between the title and the columns keep the page as
    // compact as the tightened groups.
    page->setContentsMargins(4, 2, 4, 2);
    page->setSpacing(2);
    page->addWidget(Title);

    auto *columns = new QHBoxLayout;
    page->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    // Equal stretch factors of 1 give both columns the same share of spare width.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto *control = Group(this, "GroupBox12", QStringLiteral(" Управление и оповещение "));
    auto *form = new QFormLayout(control);
    tightGroup(form);
    // Item n reads n×10, so index 3 shows "30". The list runs from 0 to 70 in steps of ten
    // seconds.
    ComboBoxCall2CallPauseX10S = DropDownList(control, "ComboBoxCall2CallPauseX10S",
                                              {"0", "10", "20", "30", "40", "50", "60", "70"});
    form->addRow(Label(control, "Label129", QStringLiteral("Пауза между вызовами, сек.")), ComboBoxCall2CallPauseX10S);
    ComboBoxDialPriority = DropDownList(control, "ComboBoxDialPriority",
                                        {QStringLiteral("Чередование от 1 до 8 по кольцу, без приоритета."),
                                         QStringLiteral("Приоритет у соединения с меньшим номером."),
                                         QStringLiteral("Приоритет у текущего соединения, до полной передачи."),
                                         QStringLiteral("Приоритет у текущего соединения, до первой неудачи.")});
    FitToItems(ComboBoxDialPriority);
    // The caption gets its own row and the list a full row below it, so the four long sentences,
    // fitted by FitToItems, are not squeezed beside a caption.
    form->addRow(Label(control, "Label128", QStringLiteral("Порядок голосового оповещения:")));
    form->addRow(ComboBoxDialPriority);
    // Created without items, unlike the other lists in this group.
    ComboBoxOutdatedMsgTime = DropDownList(control, "ComboBoxOutdatedMsgTime");
    form->addRow(Label(control, "Label131", QStringLiteral("Не выполнять SMS команды старше")),
                 ComboBoxOutdatedMsgTime);
    CheckBoxACK = Check(control, "CheckBoxACK", QStringLiteral("Всегда подтверждать выполнение SMS команды"));
    CheckBoxControlOnlyList = Check(control, "CheckBoxControlOnlyList",
                                    QStringLiteral("SMS управление только с телефонов из списка"));
    CheckBoxDTMFControlOnlyList = Check(control, "CheckBoxDTMFControlOnlyList",
                                        QStringLiteral("DTMF управление только с телефонов из списка"));
    // The three boxes each take a full form row with their text as caption, not a label-field
    // pair.
    form->addRow(CheckBoxACK);
    form->addRow(CheckBoxControlOnlyList);
    form->addRow(CheckBoxDTMFControlOnlyList);
    // Built with its two protocol items and hidden at once. It is never added to the form, so it
    // takes no room.
    ComboBoxDATAProtocol = DropDownList(control, "ComboBoxDATAProtocol",
                                        {QStringLiteral("V.32 (9600 bps)"), QStringLiteral("V.110 (9600 bps)")});
    ComboBoxDATAProtocol->hide();
    // The Modbus label and edit are likewise children of the group but placed in no layout and
    // hidden.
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
    // Captions go in column 0 and edits in column 1, rows 0 to 3.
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
    // Row 4 spans both columns so the long box text is not cut to the caption column's width.
    pw->addWidget(CheckBoxSysPassword, 4, 0, 1, 2);
    Label84 = Label(passwords, "Label84", QStringLiteral("Административный пароль и пароль защиты конфигурации"));
    // Word wrap lets the long caption break over lines inside column 0 instead of widening it.
    Label84->setWordWrap(true);
    MaskEditSysPassword = MaskEdit(passwords, "MaskEditSysPassword", QStringLiteral("aaaaaaaa;1; "));
    pw->addWidget(Label84, 5, 0);
    pw->addWidget(MaskEditSysPassword, 5, 1);
    // Both start disabled to match the box's initial unchecked state. Only
    // CheckBoxSysPasswordClick enables them later.
    Label84->setEnabled(false);
    MaskEditSysPassword->setEnabled(false);
    left->addWidget(passwords);
    // The device id pair is parented to the page itself but placed in no layout and hidden, so it
    // exists only as members.
    LabelDevId = Label(this, "LabelDevId", QStringLiteral("Идентификатор устройства"));
    MaskEditDevId = MaskEdit(this, "MaskEditDevId", QString());
    LabelDevId->hide();
    MaskEditDevId->hide();
    // The stretch below the two groups keeps them at the top of the left column.
    left->addStretch();

    // Kept as a member, together with the nested GroupBox16, while the page's other two groups
    // stay local.
    GroupBox13 = Group(this, "GroupBox13", QStringLiteral(" Контроль баланса "));
    auto *balance = new QGridLayout(GroupBox13);
    tightGroup(balance);
    MaskEditBalansReqCMD = MaskEdit(GroupBox13, "MaskEditBalansReqCMD", QString());
    // Both edits stop at eight characters. The note below describes the keyword as the eight
    // characters to the left of the balance value.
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
    // The presets group is a child of the balance group and fills its row 4 across both columns.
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
    auto *note = Label(
        GroupBox16, "StaticText1",
        QStringLiteral("Предустановленные шаблоны параметров запроса баланса могут отличаться в разных регионах. "
                       "Уточните USSD команду для запроса баланса у вашего оператора. Ключевое слово - это ближайшие "
                       "восемь символов слева от числового значения баланса."));
    note->setWordWrap(true);
    // The note spans both preset columns in row 2, under the four radio buttons laid out two by
    // two.
    presets->addWidget(note, 2, 0, 1, 2);
    balance->addWidget(GroupBox16, 4, 0, 1, 2);
    right->addWidget(GroupBox13);

    // Starts with no text, and CheckBoxSysPasswordClick fills it. Bold, red and wrapping, it sits
    // under the balance group, and the stretch after it holds it there.
    LabelSharedParWarningMsg = Label(this, "LabelSharedParWarningMsg", QString());
    LabelSharedParWarningMsg->setWordWrap(true);
    QFont warn = LabelSharedParWarningMsg->font();
    warn.setBold(true);
    LabelSharedParWarningMsg->setFont(warn);
    LabelSharedParWarningMsg->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(LabelSharedParWarningMsg);
    right->addStretch();

    // clicked fires on user clicks and on click(), not on setChecked. Code that sets the box must
    // therefore call CheckBoxSysPasswordClick itself to bring the edit and label into step.
    connect(CheckBoxSysPassword, &QCheckBox::clicked, this, &GeneralPage::CheckBoxSysPasswordClick);
    OnExit(EditModBusAddress, [this] { EditModBusAddressExit(); });
    // Each preset pairs a button with its USSD command and keyword, given as narrow literals and
    // decoded as UTF-8 below.
    struct Preset {
        QRadioButton *button;
        const char *command;
        const char *keyWord;
    };
    for (const Preset &preset : {Preset{RadioButton1, "*100#", "Баланс:"}, Preset{RadioButton2, "*102#", "Баланс "},
                                 Preset{RadioButton3, "*100#", ""}, Preset{RadioButton4, "*105#", "OCTATOK "}}) {
        // The lambda copies the preset, so each button keeps its own pair after the loop's
        // temporary list is gone. The literals themselves have static storage.
        connect(preset.button, &QRadioButton::clicked, this, [this, preset] {
            // The command edit is passed as an argument, while the keyword edit is fixed inside
            // RadioButtonPresetClick.
            RadioButtonPresetClick(MaskEditBalansReqCMD, QString::fromUtf8(preset.command),
                                   QString::fromUtf8(preset.keyWord));
        });
    }
}

void GeneralPage::CheckBoxSysPasswordClick()
{
    // Reads the state after the click, so the edit and its label follow the box in both
    // directions.
    const bool checked = CheckBoxSysPassword->isChecked();
    MaskEditSysPassword->setEnabled(checked);
    Label84->setEnabled(checked);
    // Only checking sets the warning text; unchecking leaves the label's text as it is.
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
    // Overwrites both edits with the preset, replacing whatever was typed before.
    command->setText(commandText);
    MaskEditBalansIdWord->setText(keyWord);
}

void GeneralPage::EditModBusAddressExit()
{
    // The edit's text becomes whatever config::ModBusAddressOnExit returns for the current text,
    // so the edit holds that form once this runs.
    EditModBusAddress->setText(config::ModBusAddressOnExit(EditModBusAddress->text()));
}

} // namespace zmv::configurator
