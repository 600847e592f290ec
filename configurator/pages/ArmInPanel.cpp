/*
 * Builds the hidden arming-input panel inside the vertical layout that HiddenPanel makes. From top
 * to bottom it holds the input-mode group with its delay spin box, a four-by-four grid of
 * protect-mode input checks, the key table, four reaction groups and a description label. The
 * constructor only builds controls and sets their names and texts; it connects no signals. The
 * profile lists are added to three of the reaction groups after ReactionGroup has built their
 * grids.
 */
#include "configurator/pages/ArmInPanel.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"
#include "configurator/pages/PerimeterPage.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

ArmInPanel::ArmInPanel(QWidget *parent) : HiddenPanel("PanelArmIn", QStringLiteral("Вход [Arm In]"), parent)
{
    // The cast relies on HiddenPanel having given the panel a QVBoxLayout. Parts go in at
    // positions 1 to 4, in order, after the layout's first item.
    auto *page = static_cast<QVBoxLayout *>(layout());
    auto *top = new QHBoxLayout;
    page->insertLayout(1, top);

    GroupBox11 = Group(this, "GroupBox11", QStringLiteral(" Режим входа [Arm In] "));
    auto *mode = new QGridLayout(GroupBox11);
    ComboBoxArmInMode = DropDownList(
        GroupBox11, "ComboBoxArmInMode",
        {QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."),
         QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., смена режима - TouchMemory"),
         QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")});
    UpDownDelayARM = UpDown(GroupBox11, "UpDownDelayARM", "EditDelayARM", 0, 240);
    // EditDelayARM is the spin box's own text field, found as its QLineEdit child rather than made
    // separately.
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
        // The grid is filled column by column, so inputs 1 to 4 form the first column. For
        // example, k = 5 (input 6) goes to row 1, column 1.
        links->addWidget(CheckBoxRestrArmMode[k], k % 4, k / 4);
    }
    top->addWidget(GroupBoxProtectModeLink);

    // There is one table row per key, PerimeterPage::kKeyRows in all, with six columns: number,
    // key code, user name, the two mode checks and the profile.
    StringGrid1 = Make<QTableWidget>(this, "StringGrid1", PerimeterPage::kKeyRows, 6);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Код ключа TOUCH"),
                                            QStringLiteral("Имя пользователя"), QStringLiteral(" О"),
                                            QStringLiteral(" Н"), QStringLiteral("Проф.")});
    StringGrid1->verticalHeader()->hide();
    for (int r = 0; r < PerimeterPage::kKeyRows; ++r) {
        auto *number = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        // With only ItemIsEnabled set, the row number can be neither edited nor selected.
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, number);
        // Columns 3 and 4 each hold an unnamed check box inside a holder widget, 3 pixels in from
        // the left. The box can be reached only through the cell widget.
        for (int c : {3, 4}) {
            auto *holder = new QWidget;
            auto *box = Check(holder, nullptr, QString());
            auto *boxLayout = new QHBoxLayout(holder);
            boxLayout->setContentsMargins(3, 0, 0, 0);
            boxLayout->addWidget(box);
            StringGrid1->setCellWidget(r, c, holder);
        }
    }
    // The stretch factor 1 gives the key table all spare height on the panel.
    page->insertWidget(2, StringGrid1, 1);

    auto *reactions = new QHBoxLayout;
    // Each call builds one titled group that fills the seven-list array passed to it. Each of the
    // seven listed label names goes with one of those lists.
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
    // The profile list goes in grid row 7 across two columns. This assumes ReactionGroup gave each
    // group a QGridLayout. The protect-mode group, GroupBox43, gets no profile list.
    for (auto [group, profile] : {std::pair{GroupBox4, ComboBoxCDtoProfile}, std::pair{GroupBox5, ComboBoxArmToProfile},
                                  std::pair{GroupBox7, ComboBoxDisarmToProfile}})
        static_cast<QGridLayout *>(group->layout())->addWidget(profile, 7, 0, 1, 2);
    for (QGroupBox *group : {GroupBox4, GroupBox5, GroupBox7, GroupBox43})
        reactions->addWidget(group);
    page->insertLayout(3, reactions);

    // The description label is created with no text.
    LabelTouchActionDiscription = Label(this, "LabelTouchActionDiscription", QString());
    page->insertWidget(4, LabelTouchActionDiscription);
}

} // namespace zmv::configurator
