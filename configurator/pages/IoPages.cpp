#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;


// Page 16 --------------------------------------------------------------------

InputsPage::InputsPage(QWidget *parent) : PagePanel("Panel7", parent)
{
    auto *page = new QVBoxLayout(this);
    auto *heading = TitleLabel(this, nullptr);
    heading->setText(QStringLiteral("Входы"));
    page->addWidget(heading);
    auto *group = Group(this, "GroupBoxInputsShared", QStringLiteral(" Общие параметры входов "));
    auto *form = new QFormLayout(group);
    ComboBoxPortPwrSensAllOn = DropDownList(group, "ComboBoxPortPwrSensAllOn",
        {QStringLiteral("Зависит от режима (Охрана - включен, Наблюдение - выключен)"),
         QStringLiteral("Питание всегда подано")});
    QStringList loop;
    for (int n = 1; n <= 8; ++n)
        loop << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxLoopPwrResetTime = DropDownList(group, "ComboBoxLoopPwrResetTime", loop);
    QStringList arm;
    for (int n = 0; n < 16; ++n)
        arm << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftArm = DropDownList(group, "ComboBoxNoScaningTimeAftArm", arm);
    QStringList reset{QStringLiteral("0 Sec."), QStringLiteral("15 Sec.")};
    for (int n = 2; n < 8; ++n)
        reset << QString::number(n * 15) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftReset = DropDownList(group, "ComboBoxNoScaningTimeAftReset", reset);
    form->addRow(QStringLiteral("Питание датчиков (10VS)"), ComboBoxPortPwrSensAllOn);
    form->addRow(QStringLiteral("Сброс питания шлейфа"), ComboBoxLoopPwrResetTime);
    form->addRow(QStringLiteral("Не сканировать после постановки"), ComboBoxNoScaningTimeAftArm);
    form->addRow(QStringLiteral("Не сканировать после включения"), ComboBoxNoScaningTimeAftReset);
    page->addWidget(group);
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
    names->addWidget(Label(this, nullptr, QStringLiteral("Имя")), 0, 0);
    names->addWidget(ComboBoxReleName, 1, 0);
    names->addWidget(Label(this, nullptr, QStringLiteral("Активное сост.")), 0, 1);
    names->addWidget(ComboBoxReleNameAct, 1, 1);
    names->addWidget(Label(this, nullptr, QStringLiteral("Пассивное сост.")), 0, 2);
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
    comm->addWidget(Label(this, nullptr,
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
    page->addWidget(GroupBoxRsOutsStimulus, 1);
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

} // namespace zmv::configurator
