/*
 * Builds the controller's live status page: the title, then a row with the identification group on
 * the left and the GSM, perimeter, mode and scenario-test groups stacked on the right, then the
 * input lamps, the output lamps, the clear-memory option, a progress bar and a bold action text.
 * Each widget that other code reads or fills is stored in a public member of StatusPage, and
 * groups of like widgets sit in fixed-size arrays indexed from zero. Some parts start hidden: the
 * perimeter group, the mode group, inputs 13 to 16 and the last three output slots.
 */
#include "configurator/Controls.h"
#include "configurator/pages/Pages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

StatusPage::StatusPage(QWidget *parent) : PagePanel("Panel10", parent)
{
    Title = TitleLabel(this, "Label30");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    // The top row goes into the page right after the title, before it is filled, so it stays above
    // the lamp groups added to the page later.
    auto *top = new QHBoxLayout;
    page->addLayout(top);

    // Identification.
    GroupBox15 = Group(this, "GroupBox15", QStringLiteral(" Идентификатор устройства "));
    auto *ident = new QGridLayout(GroupBox15);
    ident->setVerticalSpacing(1);
    const QString dashes8 = QStringLiteral("- - - - - - - -");
    const QString version = QStringLiteral("- - . - -");
    const QString sn = QStringLiteral(
        "- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -  ");
    // One entry per identification line: its caption, the member that receives the value label,
    // the value label's name and its placeholder text; the loop below both builds the labels and
    // stores them through the pointer.
    struct Row {
        const char *captionName; // the caption label; the IMEI's has none
        const char *caption;
        QLabel **label;
        const char *name;
        QString text;
    } rows[] = {
        {"Label48", "Устройство:", &iDeviceNameLabel, "iDeviceNameLabel", dashes8},
        {"Label51", "Модификация:", &iModificationLabel, "iModificationLabel", dashes8},
        {"Label52", "Аппаратная вер.:", &iHardVerLabel, "iHardVerLabel", version},
        {"Label54", "Микропрограмма:", &iSoftVerLabel, "iSoftVerLabel", version},
        {"Label22", "Дата:", &iDateLabel, "iDateLabel", QStringLiteral("- -  - -  - - - -")},
        {"Label55", "Код страны:", &iLabelCountryCode, "iLabelCountryCode", QStringLiteral("- - -")},
        {"Label105", "Уникальный идентификатор:", &iLabelDevSN, "iLabelDevSN", sn},
        {"Label56", "Привязка к идентификатору:", &iLabelDevSNLocked, "iLabelDevSNLocked", sn},
        {nullptr, "GSM IMEI:", &iGSMIMEILabel, "iGSMIMEILabel", QStringLiteral("- - - - - - - - - - - - - - -")},
        {"Label68", "Версия загрузчика:", &iBLLabel, "iBLLabel", version},
    };
    // r is the grid row: caption in column 0, value in column 1, one row per entry in table order.
    int r = 0;
    for (Row &row : rows) {
        // The caption is top-aligned so it stays level with the first line of a value that wraps.
        ident->addWidget(Label(GroupBox15, row.captionName, QString::fromUtf8(row.caption)), r, 0, Qt::AlignTop);
        *row.label = Label(GroupBox15, row.name, row.text);
        (*row.label)->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ident->addWidget(*row.label, r, 1);
        ++r;
    }
    // With word wrap and a fixed width of 150 pixels the long dashed serial placeholders break
    // over several lines instead of widening the group.
    iLabelDevSN->setWordWrap(true);
    iLabelDevSNLocked->setWordWrap(true);
    iLabelDevSN->setFixedWidth(150);
    iLabelDevSNLocked->setFixedWidth(150);
    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox15);
    Button21 = Button(this, "Button21", QStringLiteral("Написать в техническую поддержку"));
    Button21->setMinimumSize(225, 25);
    left->addWidget(Button21, 0, Qt::AlignHCenter);
    left->addStretch();
    top->addLayout(left);

    auto *right = new QVBoxLayout;
    // Stretch factor 1 gives the right column all spare width; the left column keeps its natural
    // width.
    top->addLayout(right, 1);

    GroupBoxGsm = Group(this, "GroupBoxGsm", QStringLiteral(" GSM "));
    auto *gsm = new QVBoxLayout(GroupBoxGsm);
    ProgressBarSignalQuality = Make<QProgressBar>(GroupBoxGsm, "ProgressBarSignalQuality");
    // The bar's full scale is 31 and it starts empty until a reading sets it.
    ProgressBarSignalQuality->setRange(0, 31);
    ProgressBarSignalQuality->setValue(0);
    // No percentage text is drawn; only the bar's length shows the level.
    ProgressBarSignalQuality->setTextVisible(false);
    Label111 = Label(GroupBoxGsm, "Label111", QStringLiteral("Уровень сигнала"));
    LabelGSMState = Label(GroupBoxGsm, "LabelGSMState", QString());
    LabelBalans = Label(GroupBoxGsm, "LabelBalans", QString());
    // Both live texts get the same look: bold, navy and wrapping, so a long state string grows
    // downwards rather than sideways.
    for (QLabel *label : {LabelGSMState, LabelBalans}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: navy"));
    }
    gsm->addWidget(Label111);
    gsm->addWidget(ProgressBarSignalQuality);
    gsm->addWidget(LabelGSMState);
    gsm->addWidget(LabelBalans);
    right->addWidget(GroupBoxGsm);

    GroupBoxPerimetersInfo = Group(this, "GroupBoxPerimetersInfo", QStringLiteral(" Режим периметров "));
    auto *perims = new QGridLayout(GroupBoxPerimetersInfo);
    // p / 2 and p % 2 place the four panels two by two; for example p = 3 goes to row 1, column 1,
    // and each panel shows its number p + 1.
    for (int p = 0; p < 4; ++p) {
        auto *panel = Label(GroupBoxPerimetersInfo, Numbered("PanelP", p + 1, "ArmDisarmStatus").constData(), QString());
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        panel->setText(QString::number(p + 1));
        QFont font = panel->font();
        font.setBold(true);
        panel->setFont(font);
        panel->setMinimumHeight(22);
        PanelArmDisarmStatus[p] = panel;
        // Two by two: a mode's caption is as wide as the word, and four in a
        // row would push the page beyond its width.
        perims->addWidget(panel, p / 2, p % 2);
    }
    ComboBoxSelectedPerim = DropDownList(GroupBoxPerimetersInfo, "ComboBoxSelectedPerim",
                                         {QStringLiteral("Периметр 1"), QStringLiteral("Периметр 2"),
                                          QStringLiteral("Периметр 3"), QStringLiteral("Периметр 4")});
    Button23 = Button(GroupBoxPerimetersInfo, "Button23", QStringLiteral("Охрана"));
    Button24 = Button(GroupBoxPerimetersInfo, "Button24", QStringLiteral("Наблюдение"));
    auto *choice = new QHBoxLayout;
    choice->addWidget(ComboBoxSelectedPerim, 1);
    choice->addWidget(Button23);
    choice->addWidget(Button24);
    // The combo box and the two buttons share grid row 2, spanning both columns under the four
    // panels; the combo box takes the row's spare width.
    perims->addLayout(choice, 2, 0, 1, 2);
    GroupBoxPerimetersInfo->hide(); // shown by the window's create handler
    right->addWidget(GroupBoxPerimetersInfo);

    GroupBoxMaunPerimInfo = Group(this, "GroupBoxMaunPerimInfo", QStringLiteral(" Режим "));
    auto *modes = new QHBoxLayout(GroupBoxMaunPerimInfo);
    Button18 = Button(GroupBoxMaunPerimInfo, "Button18", QStringLiteral("Охрана"));
    Button19 = Button(GroupBoxMaunPerimInfo, "Button19", QStringLiteral("Наблюдение"));
    Button22 = Button(GroupBoxMaunPerimInfo, "Button22", QStringLiteral("Защита"));
    modes->addWidget(Button18);
    modes->addWidget(Button19);
    modes->addWidget(Button22);
    GroupBoxMaunPerimInfo->hide(); // never shown
    right->addWidget(GroupBoxMaunPerimInfo);

    GroupBox28 = Group(this, "GroupBox28", QStringLiteral(" Выполнить сценарий на выходе "));
    auto *test = new QHBoxLayout(GroupBox28);
    ComboBoxTestOut = DropDownList(GroupBox28, "ComboBoxTestOut");
    ComboBoxTestScen = DropDownList(GroupBox28, "ComboBoxTestScen");
    // Fourteen items are added, so index 0 is scenario 1 and index 13 is scenario 14.
    for (int s = 1; s <= 14; ++s)
        ComboBoxTestScen->addItem(QStringLiteral("сценарий ") + QString::number(s));
    // The list starts with the first scenario selected.
    ComboBoxTestScen->setCurrentIndex(0);
    Button20 = Button(GroupBox28, "Button20", QStringLiteral("Выполнить"));
    test->addWidget(ComboBoxTestOut, 1);
    test->addWidget(ComboBoxTestScen, 1);
    test->addWidget(Button20);
    right->addWidget(GroupBox28);
    right->addStretch();

    // Input lamps: two rows of eight, each with its number and its
    // simulate button below.
    GroupBoxInputIndicator = Group(this, "GroupBoxInputIndicator", QStringLiteral(" Состояние входов "));
    auto *inputs = new QGridLayout(GroupBoxInputIndicator);
    inputs->setVerticalSpacing(2);
    // Simulate buttons by input number.
    static const int simulateButton[16] = {25, 27, 28, 29, 30, 31, 32, 26, 33, 35, 36, 37, 38, 39, 40, 34};
    // Each input takes two grid rows: the number and lamp, then the simulate button below them.
    for (int i = 0; i < 16; ++i) {
        // Inputs 1 to 8 use grid rows 0 and 1, inputs 9 to 16 use rows 3 and 4, and row 2 stays
        // empty between them; for example i = 9 gives row 3, column 1, and its button goes to row
        // 4.
        const int row = (i / 8) * 3;
        const int column = i % 8;
        PanelLed[i] = Lamp(GroupBoxInputIndicator, Numbered("PanelLed", i + 1).constData());
        // Only inputs 13 to 16 get a named number label, Label214 to Label217; for example i = 13
        // gives Label215.
        InputNumbers[i] = Label(GroupBoxInputIndicator,
                                i >= 12 ? Numbered("Label", 214 + (i - 12)).constData() : nullptr,
                                QString::number(i + 1));
        // The button number comes from the table, not from i: input 1 gets Button25, input 8 gets
        // Button26 and input 9 gets Button33.
        InputSimulate[i] = Button(GroupBoxInputIndicator, Numbered("Button", simulateButton[i]).constData(), QString());
        InputSimulate[i]->setToolTip(QStringLiteral("Имитировать активизацию входа"));
        // The zero-based input index is kept on the button as the Tag property, 0 for input 1.
        InputSimulate[i]->setProperty("Tag", i);
        // Fixed at 22 by 14 pixels, so the empty buttons do not stretch with the grid cell.
        InputSimulate[i]->setFixedSize(22, 14);
        auto *lampRow = new QHBoxLayout;
        lampRow->addWidget(InputNumbers[i]);
        lampRow->addWidget(PanelLed[i]);
        lampRow->addStretch();
        inputs->addLayout(lampRow, row, column);
        // Left-aligned so the small button sits under the number rather than centred in the
        // column.
        inputs->addWidget(InputSimulate[i], row + 1, column, Qt::AlignLeft);
        if (i >= 12) { // inputs 13..16 come with the status page
            PanelLed[i]->hide();
            InputNumbers[i]->hide();
            InputSimulate[i]->hide();
        }
    }
    // Button33 and InputSimulate[8] name the same button, the simulate button of input 9.
    Button33 = InputSimulate[8];
    page->addWidget(GroupBoxInputIndicator);

    GroupBoxOutIndicator = Group(this, "GroupBoxOutIndicator", QStringLiteral(" Состояние выходов "));
    auto *outputs = new QGridLayout(GroupBoxOutIndicator);
    outputs->setVerticalSpacing(2);
    const QStringList outputNames{QStringLiteral("Р1"), QStringLiteral("Р2"), QStringLiteral("Вых.1"),
                                  QStringLiteral("Вых.2"), QStringLiteral("Вых.3"), QStringLiteral("Вых.4"),
                                  QStringLiteral("Вых.5")};
    // Names are derived from o; for example o = 2 (Вых.1) gives PanelOut3, Label123, Button8 for
    // on and Button9 for off.
    for (int o = 0; o < 7; ++o) {
        PanelOut[o] = Lamp(GroupBoxOutIndicator, Numbered("PanelOut", o + 1).constData());
        OutputLabels[o] = Label(GroupBoxOutIndicator, Numbered("Label", 121 + o).constData(), outputNames[o]);
        OutputOn[o] = Button(GroupBoxOutIndicator, Numbered("Button", 4 + 2 * o).constData(), QStringLiteral("Вкл."));
        OutputOff[o] = Button(GroupBoxOutIndicator, Numbered("Button", 5 + 2 * o).constData(), QStringLiteral("Выкл."));
        OutputOn[o]->setToolTip(QStringLiteral("Включить исполнительное устройство"));
        OutputOff[o]->setToolTip(QStringLiteral("Выключить исполнительное устройство"));
        for (QPushButton *b : {OutputOn[o], OutputOff[o]})
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
        // Tag holds the zero-based output index, the same for the on and off buttons of one
        // output.
        OutputOn[o]->setProperty("Tag", o);
        OutputOff[o]->setProperty("Tag", o);
        auto *lampRow = new QHBoxLayout;
        lampRow->addWidget(OutputLabels[o]);
        lampRow->addWidget(PanelOut[o]);
        lampRow->addStretch();
        outputs->addLayout(lampRow, 0, o);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(1);
        buttons->addWidget(OutputOn[o]);
        buttons->addWidget(OutputOff[o]);
        // Row 0 of each column holds the name and lamp, row 1 the pair of buttons, one column per
        // output.
        outputs->addLayout(buttons, 1, o);
        if (o >= 4) { // outputs 3..5 come with the status page
            PanelOut[o]->hide();
            OutputLabels[o]->hide();
            OutputOn[o]->hide();
            OutputOff[o]->hide();
        }
    }
    page->addWidget(GroupBoxOutIndicator);

    CheckBoxClearSaveArea = Check(this, "CheckBoxClearSaveArea",
                                  QStringLiteral("При программировании очистить память режимов"));
    // Label112 stands beside the check box with no text of its own; a
    // language file hides it.
    auto *clear = new QHBoxLayout;
    clear->addWidget(CheckBoxClearSaveArea);
    clear->addWidget(Label(this, "Label112", QString()));
    // The stretch keeps the check box and Label112 at their natural widths on the left.
    clear->addStretch();
    page->addLayout(clear);
    // The bar runs from 0 to 100 and starts empty.
    ProgressBar1 = Make<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    page->addWidget(ProgressBar1);
    ActionName = Label(this, "ActionName", QString());
    QFont bold = ActionName->font();
    bold.setBold(true);
    ActionName->setFont(bold);
    ActionName->setWordWrap(true);
    // A minimum height of 33 pixels keeps room for the action text even while it is empty, so the
    // rows above do not move when text arrives.
    ActionName->setMinimumHeight(33);
    ActionName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->addWidget(ActionName);
    // The final stretch takes leftover height, keeping all groups packed at the top of the page.
    page->addStretch();
}

} // namespace zmv::configurator
