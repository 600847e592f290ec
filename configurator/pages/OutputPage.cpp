/*
 * Builds the panel for one relay or output, laid out top to bottom in one vertical layout. First
 * come the title and a three-column grid with the name list and the two state lists. Then come
 * three check boxes and a row with the switching-type list. Last is a group box holding a
 * read-only text area that takes the spare height. Each control is kept in a public member of the
 * same name, so other code reads and fills it directly after construction.
 */
#include "configurator/pages/OutputPage.h"

#include "configurator/Controls.h"
#include "configurator/pages/PageParts.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

OutputPage::OutputPage(QWidget *parent) : PagePanel("Panel9", parent)
{
    Title = TitleLabel(this, "Label6");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    // The active-state and passive-state lists both take their items from this one list of six
    // captions, so both offer the same choices in the same order.
    const QStringList states{QStringLiteral("ВКЛ"),    QStringLiteral("ВЫКЛ"), QStringLiteral("ЗАКРЫТ"),
                             QStringLiteral("ОТКРЫТ"), QStringLiteral("ON"),   QStringLiteral("OFF")};
    // Captions sit in row 0 and their lists in row 1, one pair per column: name in column 0,
    // active state in column 1, passive state in column 2.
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
    // This gives 15 items: the first item at index 0, then indices 1 to 14, each carrying its own
    // number. For example, index 3 reads with the number 3.
    for (int s = 1; s <= 14; ++s)
        commItems << QStringLiteral("сценарий ") + QString::number(s);
    ComboBoxCommType = DropDownList(this, "ComboBoxCommType", commItems);
    // Fitting runs after all 15 items are in, so the width covers the longest of them; FitToItems
    // also refits when items are later added or renamed.
    FitToItems(ComboBoxCommType);
    comm->addWidget(Label(this, "Label90",
                          QStringLiteral("Тип коммутации для дистанционного управления (DTMF, SMS, DATA)")));
    comm->addWidget(ComboBoxCommType);
    // The stretch takes the leftover width, so the label and the list stay packed at the left
    // instead of spreading across the row.
    comm->addStretch();
    page->addLayout(comm);
    GroupBoxRsOutsStimulus = Group(this, "GroupBoxRsOutsStimulus", QString());
    auto *stimulus = new QVBoxLayout(GroupBoxRsOutsStimulus);
    // The text area is a child of the group box and sits in the group's own layout, so hiding the
    // group hides the list with it.
    MemoRsOutsStimulus = Make<QPlainTextEdit>(GroupBoxRsOutsStimulus, "MemoRsOutsStimulus");
    MemoRsOutsStimulus->setReadOnly(true);
    // Lines are not wrapped: each line stays whole and a long line scrolls sideways; tab stops
    // every 24 pixels line up tab-separated columns.
    MemoRsOutsStimulus->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRsOutsStimulus->setTabStopDistance(24);
    stimulus->addWidget(MemoRsOutsStimulus);
    // The list takes the spare height; once a language file has hidden it,
    // the spare height stays below the items instead of parting them.
    page->addWidget(GroupBoxRsOutsStimulus, 1);
    page->addStretch();
}

} // namespace zmv::configurator
