#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

// Page 16 --------------------------------------------------------------------

InputsPage::InputsPage(QWidget *parent) : PagePanel("Panel7", parent)
{
    auto *page = new QVBoxLayout(this);
    auto *heading = TitleLabel(this, "Label69");
    heading->setText(QStringLiteral("Входы"));
    page->addWidget(heading);
    // Power-up, the sensor power port and the loop power with its reset.
    auto *powerUp = Group(this, "GroupBox45", QStringLiteral(" Включение и постановка "));
    auto *port = Group(this, "GroupBox17", QStringLiteral(" Порт питания датчиков "));
    auto *loopPower = Group(this, "GroupBox18", QStringLiteral(" Питание по шлейфу "));
    auto *group = port;
    ComboBoxPortPwrSensAllOn = DropDownList(group, "ComboBoxPortPwrSensAllOn",
        {QStringLiteral("Зависит от режима (Охрана - включен, Наблюдение - выключен)"),
         QStringLiteral("Питание всегда подано")});
    QStringList loop;
    for (int n = 1; n <= 8; ++n)
        loop << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxLoopPwrResetTime = DropDownList(loopPower, "ComboBoxLoopPwrResetTime", loop);
    QStringList arm;
    for (int n = 0; n < 16; ++n)
        arm << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftArm = DropDownList(powerUp, "ComboBoxNoScaningTimeAftArm", arm);
    QStringList reset{QStringLiteral("0 Sec."), QStringLiteral("15 Sec.")};
    for (int n = 2; n < 8; ++n)
        reset << QString::number(n * 15) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftReset = DropDownList(powerUp, "ComboBoxNoScaningTimeAftReset", reset);
    auto *powerUpForm = new QFormLayout(powerUp);
    powerUpForm->addRow(Label(powerUp, "Label162", QStringLiteral("Не сканировать после включения")),
                        ComboBoxNoScaningTimeAftReset);
    powerUpForm->addRow(Label(powerUp, nullptr, QStringLiteral("Не сканировать после постановки")),
                        ComboBoxNoScaningTimeAftArm);
    auto *portForm = new QFormLayout(port);
    portForm->addRow(Label(port, "Label82", QStringLiteral("Питание датчиков (10VS)")), ComboBoxPortPwrSensAllOn);
    auto *loopForm = new QFormLayout(loopPower);
    loopForm->addRow(Label(loopPower, "Label96", QStringLiteral("Сброс питания шлейфа")), ComboBoxLoopPwrResetTime);
    for (QGroupBox *box : {powerUp, port, loopPower})
        page->addWidget(box);
    ImageZMV640InsKD207 = BoardPicture(this, "ImageZMV640InsKD207", true);
    ImageZMV640InsKD207->hide();
    page->addWidget(ImageZMV640InsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

// Page 33 --------------------------------------------------------------------

OutputsPage::OutputsPage(QWidget *parent) : PagePanel("Panel8", parent)
{
    Title = TitleLabel(this, "Label1");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    ImageZMV640OutsKD207 = BoardPicture(this, "ImageZMV640OutsKD207", false);
    ImageZMV640OutsKD207->hide();
    page->addWidget(ImageZMV640OutsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

// Pages 34-40 ----------------------------------------------------------------

OutputPage::OutputPage(QWidget *parent) : PagePanel("Panel9", parent)
{
    Title = TitleLabel(this, "Label6");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    const QStringList states{QStringLiteral("ВКЛ"), QStringLiteral("ВЫКЛ"), QStringLiteral("ЗАКРЫТ"),
                             QStringLiteral("ОТКРЫТ"), QStringLiteral("ON"), QStringLiteral("OFF")};
    auto *names = new QGridLayout;
    ComboBoxReleName = DropDown(this, "ComboBoxReleName",
                                {QStringLiteral("РЕЛЕ"), QStringLiteral("ОБОГРЕВАТЕЛЬ"), QStringLiteral("ЛАМПА"),
                                 QStringLiteral("ЗАМОК"), QStringLiteral("НАСОС"), QStringLiteral("ДВИГАТЕЛЬ")},
                                QStringLiteral("RELAY"), 16);
    ComboBoxReleNameAct = DropDown(this, "ComboBoxReleNameAct", states, QString(), 16);
    ComboBoxReleNameDeact = DropDown(this, "ComboBoxReleNameDeact", states, QString(), 16);
    names->addWidget(Label(this, "Label7", QStringLiteral("Имя")), 0, 0);
    names->addWidget(ComboBoxReleName, 1, 0);
    names->addWidget(Label(this, "Label92", QStringLiteral("Активное сост.")), 0, 1);
    names->addWidget(ComboBoxReleNameAct, 1, 1);
    names->addWidget(Label(this, "Label104", QStringLiteral("Пассивное сост.")), 0, 2);
    names->addWidget(ComboBoxReleNameDeact, 1, 2);
    page->addLayout(names);
    CheckBoxReleEn = Check(this, "CheckBoxReleEn", QStringLiteral("Разрешено"));
    CheckBoxReleInversion = Check(this, "CheckBoxReleInversion", QStringLiteral("Инверсия выхода"));
    CheckBoxRemoteControlEn = Check(this, "CheckBoxRemoteControlEn",
                                    QStringLiteral("Разрешено управлять дистанционно (DTMF, SMS, DATA)"));
    page->addWidget(CheckBoxReleEn);
    page->addWidget(CheckBoxReleInversion);
    page->addWidget(CheckBoxRemoteControlEn);
    auto *comm = new QHBoxLayout;
    QStringList commItems{QStringLiteral("уровень")};
    for (int s = 1; s <= 14; ++s)
        commItems << QStringLiteral("сценарий ") + QString::number(s);
    ComboBoxCommType = DropDownList(this, "ComboBoxCommType", commItems);
    FitToItems(ComboBoxCommType);
    comm->addWidget(Label(this, "Label90",
                          QStringLiteral("Тип коммутации для дистанционного управления (DTMF, SMS, DATA)")));
    comm->addWidget(ComboBoxCommType);
    comm->addStretch();
    page->addLayout(comm);
    GroupBoxRsOutsStimulus = Group(this, "GroupBoxRsOutsStimulus", QString());
    auto *stimulus = new QVBoxLayout(GroupBoxRsOutsStimulus);
    MemoRsOutsStimulus = Make<QPlainTextEdit>(GroupBoxRsOutsStimulus, "MemoRsOutsStimulus");
    MemoRsOutsStimulus->setReadOnly(true);
    MemoRsOutsStimulus->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRsOutsStimulus->setTabStopDistance(24);
    stimulus->addWidget(MemoRsOutsStimulus);
    // The list takes the spare height; once a language file has hidden it,
    // the spare height stays below the items instead of parting them.
    page->addWidget(GroupBoxRsOutsStimulus, 1);
    page->addStretch();
}

// Page 42 --------------------------------------------------------------------

ProfilesPage::ProfilesPage(QWidget *parent) : PagePanel("PanelProfileMain", parent)
{
    Title = TitleLabel(this, "Label66");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    Memo1 = Make<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Профиль - это именованный набор параметров, которые применяются одновременно: по SMS команде "
        "с именем профиля или в заданное время по планировщику задач.\n"
        "Профиль позволяет, например, дистанционно изменить границы температуры в контуре регулирования, "
        "а также одновременно переключить несколько реле или выходов."));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 6 + 2 * Memo1->frameWidth());
    page->addWidget(Memo1);
    page->addStretch();
}

// The arming input panel ------------------------------------------------------

ArmInPanel::ArmInPanel(QWidget *parent) : HiddenPanel("PanelArmIn", QStringLiteral("Вход [Arm In]"), parent)
{
    auto *page = static_cast<QVBoxLayout *>(layout());
    auto *top = new QHBoxLayout;
    page->insertLayout(1, top);

    GroupBox11 = Group(this, "GroupBox11", QStringLiteral(" Режим входа [Arm In] "));
    auto *mode = new QGridLayout(GroupBox11);
    ComboBoxArmInMode = DropDownList(GroupBox11, "ComboBoxArmInMode",
        {QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."),
         QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., смена режима - TouchMemory"),
         QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")});
    UpDownDelayARM = UpDown(GroupBox11, "UpDownDelayARM", "EditDelayARM", 0, 240);
    EditDelayARM = UpDownDelayARM->findChild<QLineEdit *>();
    mode->addWidget(ComboBoxArmInMode, 0, 0, 1, 2);
    mode->addWidget(Label(GroupBox11, "Label25", QStringLiteral("Задержка постановки, сек.")), 1, 0);
    mode->addWidget(UpDownDelayARM, 1, 1);
    top->addWidget(GroupBox11);

    GroupBoxProtectModeLink = Group(this, "GroupBoxProtectModeLink", QStringLiteral(" Входы режима ЗАЩИТА "));
    auto *links = new QGridLayout(GroupBoxProtectModeLink);
    for (int k = 0; k < 16; ++k) {
        CheckBoxRestrArmMode[k] = Check(GroupBoxProtectModeLink, Numbered("CheckBoxRestrArmMode", k + 1).constData(),
                                        QStringLiteral("Вх. ") + QString::number(k + 1));
        links->addWidget(CheckBoxRestrArmMode[k], k % 4, k / 4);
    }
    top->addWidget(GroupBoxProtectModeLink);

    StringGrid1 = Make<QTableWidget>(this, "StringGrid1", PerimeterPage::kKeyRows, 6);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Код ключа TOUCH"),
                                            QStringLiteral("Имя пользователя"), QStringLiteral(" О"),
                                            QStringLiteral(" Н"), QStringLiteral("Проф.")});
    StringGrid1->verticalHeader()->hide();
    for (int r = 0; r < PerimeterPage::kKeyRows; ++r) {
        auto *number = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, number);
        for (int c : {3, 4}) {
            auto *holder = new QWidget;
            auto *box = Check(holder, nullptr, QString());
            auto *boxLayout = new QHBoxLayout(holder);
            boxLayout->setContentsMargins(3, 0, 0, 0);
            boxLayout->addWidget(box);
            StringGrid1->setCellWidget(r, c, holder);
        }
    }
    page->insertWidget(2, StringGrid1, 1);

    auto *reactions = new QHBoxLayout;
    GroupBox4 = ReactionGroup(this, "GroupBox4", QStringLiteral(" Начат обратный отсчет "), "ComboBoxCDtoRele",
                              ComboBoxCDtoRele, 1,
                              {"Label29", "Label9", "Label53", "Label58", "Label59", "Label60", "Label61"});
    GroupBox5 = ReactionGroup(this, "GroupBox5", QStringLiteral(" Переход в режим ОХРАНА "), "ComboBoxArmToRele",
                              ComboBoxArmToRele, 1,
                              {"Label13", "Label11", "Label43", "Label44", "Label45", "Label46", "Label47"});
    GroupBox7 = ReactionGroup(this, "GroupBox7", QStringLiteral(" Переход в НАБЛЮДЕНИЕ "), "ComboBoxDisarmToRele",
                              ComboBoxDisarmToRele, 1,
                              {"Label20", "Label18", "Label62", "Label63", "Label64", "Label65", "Label71"});
    GroupBox43 = ReactionGroup(this, "GroupBox43", QStringLiteral(" Переход в режим ЗАЩИТА "), "ComboBoxRAtoRele",
                               ComboBoxRAtoRele, 1,
                               {"Label154", "Label153", "Label155", "Label156", "Label158", "Label159", "Label160"});
    ComboBoxCDtoProfile = DropDownList(GroupBox4, "ComboBoxCDtoProfile", ProfileChoiceItems());
    ComboBoxArmToProfile = DropDownList(GroupBox5, "ComboBoxArmToProfile", ProfileChoiceItems());
    ComboBoxDisarmToProfile = DropDownList(GroupBox7, "ComboBoxDisarmToProfile", ProfileChoiceItems());
    for (auto [group, profile] : {std::pair{GroupBox4, ComboBoxCDtoProfile}, std::pair{GroupBox5, ComboBoxArmToProfile},
                                  std::pair{GroupBox7, ComboBoxDisarmToProfile}})
        static_cast<QGridLayout *>(group->layout())->addWidget(profile, 7, 0, 1, 2);
    for (QGroupBox *group : {GroupBox4, GroupBox5, GroupBox7, GroupBox43})
        reactions->addWidget(group);
    page->insertLayout(3, reactions);

    LabelTouchActionDiscription = Label(this, "LabelTouchActionDiscription", QString());
    page->insertWidget(4, LabelTouchActionDiscription);
}

} // namespace zmv::configurator
