#include "configurator/pages/StatusPage.h"

#include "configurator/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The status page fits the page area beside the tree without scrolling:
// group boxes keep tight margins, the lamps stand in single rows and the
// texts that the live display fills have their room reserved, so that a
// reading never makes the page grow.
namespace zmv::configurator {

using namespace ui;

namespace {

// Layout margins of the page's group boxes: the caption is the top margin.
void TightMargins(QLayout *layout)
{
    layout->setContentsMargins(6, 2, 6, 4);
}

// A bold, navy, word-wrapping label of the live display with room for
// `lines` lines whatever it shows now, so that the page keeps its height
// when a reading arrives.
void LiveText(QLabel *label, int lines)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: navy"));
    label->setMinimumHeight(QFontMetrics(font).lineSpacing() * lines);
}

QGroupBox *IdentificationGroup(StatusPage &s)
{
    s.GroupBox15 = Group(&s, "GroupBox15", QStringLiteral(" Идентификатор устройства "));
    auto *ident = new QGridLayout(s.GroupBox15);
    TightMargins(ident);
    ident->setVerticalSpacing(1);
    const QString dashes8 = QStringLiteral("- - - - - - - -");
    const QString version = QStringLiteral("- - . - -");
    const QString sn = QStringLiteral("- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -  ");
    struct Row {
        const char *captionName; // the caption label; the IMEI's has none
        const char *caption;
        QLabel *StatusPage::*label;
        const char *name;
        QString text;
    } rows[] = {
        {"Label48", "Устройство:", &StatusPage::iDeviceNameLabel, "iDeviceNameLabel", dashes8},
        {"Label51", "Модификация:", &StatusPage::iModificationLabel, "iModificationLabel", dashes8},
        {"Label52", "Аппаратная вер.:", &StatusPage::iHardVerLabel, "iHardVerLabel", version},
        {"Label54", "Микропрограмма:", &StatusPage::iSoftVerLabel, "iSoftVerLabel", version},
        {"Label22", "Дата:", &StatusPage::iDateLabel, "iDateLabel", QStringLiteral("- -  - -  - - - -")},
        {"Label55", "Код страны:", &StatusPage::iLabelCountryCode, "iLabelCountryCode", QStringLiteral("- - -")},
        {"Label105", "Уникальный идентификатор:", &StatusPage::iLabelDevSN, "iLabelDevSN", sn},
        {"Label56", "Привязка к идентификатору:", &StatusPage::iLabelDevSNLocked, "iLabelDevSNLocked", sn},
        {nullptr, "GSM IMEI:", &StatusPage::iGSMIMEILabel, "iGSMIMEILabel",
         QStringLiteral("- - - - - - - - - - - - - - -")},
        {"Label68", "Версия загрузчика:", &StatusPage::iBLLabel, "iBLLabel", version},
    };
    int r = 0;
    for (const Row &row : rows) {
        ident->addWidget(Label(s.GroupBox15, row.captionName, QString::fromUtf8(row.caption)), r, 0, Qt::AlignTop);
        QLabel *value = Label(s.GroupBox15, row.name, row.text);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ident->addWidget(value, r, 1);
        s.*row.label = value;
        ++r;
    }
    // The serial numbers take two lines each.
    for (QLabel *serial : {s.iLabelDevSN, s.iLabelDevSNLocked}) {
        serial->setWordWrap(true);
        serial->setFixedWidth(150);
    }
    return s.GroupBox15;
}

QGroupBox *GsmGroup(StatusPage &s)
{
    s.GroupBoxGsm = Group(&s, "GroupBoxGsm", QStringLiteral(" GSM "));
    auto *gsm = new QGridLayout(s.GroupBoxGsm);
    TightMargins(gsm);
    gsm->setVerticalSpacing(3);
    s.Label111 = Label(s.GroupBoxGsm, "Label111", QStringLiteral("Уровень сигнала"));
    s.ProgressBarSignalQuality = Make<QProgressBar>(s.GroupBoxGsm, "ProgressBarSignalQuality");
    s.ProgressBarSignalQuality->setRange(0, 31);
    s.ProgressBarSignalQuality->setValue(0);
    s.ProgressBarSignalQuality->setTextVisible(false);
    s.LabelGSMState = Label(s.GroupBoxGsm, "LabelGSMState", QString());
    s.LabelBalans = Label(s.GroupBoxGsm, "LabelBalans", QString());
    // The longest module states take two lines at the column's width.
    LiveText(s.LabelGSMState, 2);
    LiveText(s.LabelBalans, 1);
    gsm->addWidget(s.Label111, 0, 0);
    gsm->addWidget(s.ProgressBarSignalQuality, 0, 1);
    gsm->addWidget(s.LabelGSMState, 1, 0, 1, 2);
    gsm->addWidget(s.LabelBalans, 2, 0, 1, 2);
    gsm->setColumnStretch(1, 1);
    return s.GroupBoxGsm;
}

QGroupBox *PerimeterModesGroup(StatusPage &s)
{
    s.GroupBoxPerimetersInfo = Group(&s, "GroupBoxPerimetersInfo", QStringLiteral(" Режим периметров "));
    auto *perims = new QGridLayout(s.GroupBoxPerimetersInfo);
    TightMargins(perims);
    perims->setVerticalSpacing(3);
    for (int p = 0; p < 4; ++p) {
        auto *panel = Label(s.GroupBoxPerimetersInfo, Numbered("PanelP", p + 1, "ArmDisarmStatus").constData(),
                            QString());
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        panel->setText(QString::number(p + 1));
        QFont font = panel->font();
        font.setBold(true);
        panel->setFont(font);
        panel->setMinimumHeight(20);
        s.PanelArmDisarmStatus[p] = panel;
        // Two by two: a mode's caption is as wide as the word, and four in a
        // row would push the page beyond its width.
        perims->addWidget(panel, p / 2, p % 2);
    }
    s.ComboBoxSelectedPerim = DropDownList(s.GroupBoxPerimetersInfo, "ComboBoxSelectedPerim",
                                           {QStringLiteral("Периметр 1"), QStringLiteral("Периметр 2"),
                                            QStringLiteral("Периметр 3"), QStringLiteral("Периметр 4")});
    s.Button23 = Button(s.GroupBoxPerimetersInfo, "Button23", QStringLiteral("Охрана"));
    s.Button24 = Button(s.GroupBoxPerimetersInfo, "Button24", QStringLiteral("Наблюдение"));
    auto *choice = new QHBoxLayout;
    // A layout inside a grid of unequal spacings has none of its own.
    choice->setSpacing(6);
    choice->addWidget(s.ComboBoxSelectedPerim, 1);
    choice->addWidget(s.Button23);
    choice->addWidget(s.Button24);
    perims->addLayout(choice, 2, 0, 1, 2);
    s.GroupBoxPerimetersInfo->hide(); // shown by the window's create handler
    return s.GroupBoxPerimetersInfo;
}

QGroupBox *ModeGroup(StatusPage &s)
{
    s.GroupBoxMaunPerimInfo = Group(&s, "GroupBoxMaunPerimInfo", QStringLiteral(" Режим "));
    auto *modes = new QHBoxLayout(s.GroupBoxMaunPerimInfo);
    TightMargins(modes);
    s.Button18 = Button(s.GroupBoxMaunPerimInfo, "Button18", QStringLiteral("Охрана"));
    s.Button19 = Button(s.GroupBoxMaunPerimInfo, "Button19", QStringLiteral("Наблюдение"));
    s.Button22 = Button(s.GroupBoxMaunPerimInfo, "Button22", QStringLiteral("Защита"));
    modes->addWidget(s.Button18);
    modes->addWidget(s.Button19);
    modes->addWidget(s.Button22);
    s.GroupBoxMaunPerimInfo->hide(); // never shown
    return s.GroupBoxMaunPerimInfo;
}

QGroupBox *ScenarioTestGroup(StatusPage &s)
{
    s.GroupBox28 = Group(&s, "GroupBox28", QStringLiteral(" Выполнить сценарий на выходе "));
    auto *test = new QHBoxLayout(s.GroupBox28);
    TightMargins(test);
    s.ComboBoxTestOut = DropDownList(s.GroupBox28, "ComboBoxTestOut");
    s.ComboBoxTestScen = DropDownList(s.GroupBox28, "ComboBoxTestScen");
    for (int scenario = 1; scenario <= 14; ++scenario)
        s.ComboBoxTestScen->addItem(QStringLiteral("сценарий ") + QString::number(scenario));
    s.ComboBoxTestScen->setCurrentIndex(0);
    s.Button20 = Button(s.GroupBox28, "Button20", QStringLiteral("Выполнить"));
    test->addWidget(s.ComboBoxTestOut, 1);
    test->addWidget(s.ComboBoxTestScen, 1);
    test->addWidget(s.Button20);
    return s.GroupBox28;
}

// The sixteen inputs in one row, each its number and lamp with its simulate
// button below; a wider gap parts the board's inputs 1-8 from those of the
// expansion board.
QGroupBox *InputLampsGroup(StatusPage &s)
{
    s.GroupBoxInputIndicator = Group(&s, "GroupBoxInputIndicator", QStringLiteral(" Состояние входов "));
    QGroupBox *group = s.GroupBoxInputIndicator;
    auto *inputs = new QGridLayout(group);
    TightMargins(inputs);
    inputs->setHorizontalSpacing(6);
    inputs->setVerticalSpacing(2);
    constexpr int kBoardGapColumn = 8;
    inputs->setColumnMinimumWidth(kBoardGapColumn, 4);
    // Simulate buttons by input number.
    static const int simulateButton[16] = {25, 27, 28, 29, 30, 31, 32, 26, 33, 35, 36, 37, 38, 39, 40, 34};
    for (int i = 0; i < 16; ++i) {
        const int column = i < 8 ? i : i + 1;
        s.PanelLed[i] = Lamp(group, Numbered("PanelLed", i + 1).constData());
        s.InputNumbers[i] = Label(group, i >= 12 ? Numbered("Label", 214 + (i - 12)).constData() : nullptr,
                                  QString::number(i + 1));
        s.InputNumbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPushButton *simulate = Button(group, Numbered("Button", simulateButton[i]).constData(), QString());
        simulate->setToolTip(QStringLiteral("Имитировать активизацию входа"));
        simulate->setProperty("Tag", i);
        s.InputSimulate[i] = simulate;
        auto *lampRow = new QHBoxLayout;
        lampRow->setSpacing(2);
        lampRow->addWidget(s.InputNumbers[i], 1);
        lampRow->addWidget(s.PanelLed[i]);
        inputs->addLayout(lampRow, 0, column);
        inputs->addWidget(simulate, 1, column);
        if (i >= 12) { // inputs 13..16 come with the status page
            s.PanelLed[i]->hide();
            s.InputNumbers[i]->hide();
            simulate->hide();
        }
    }
    // Each button as wide as its cell and as high as a lamp: easy to hit,
    // and the row stays within the page.
    const int cellWidth = s.InputNumbers[15]->sizeHint().width() + 2 + s.PanelLed[15]->width();
    for (QPushButton *simulate : s.InputSimulate)
        simulate->setFixedSize(cellWidth, s.PanelLed[0]->height());
    s.Button33 = s.InputSimulate[8];
    return group;
}

// Relay 1, relay 2 and outputs 1-5: name and lamp above their on and off
// buttons.
QGroupBox *OutputLampsGroup(StatusPage &s)
{
    s.GroupBoxOutIndicator = Group(&s, "GroupBoxOutIndicator", QStringLiteral(" Состояние выходов "));
    QGroupBox *group = s.GroupBoxOutIndicator;
    auto *outputs = new QGridLayout(group);
    TightMargins(outputs);
    outputs->setVerticalSpacing(2);
    const QStringList outputNames{QStringLiteral("Р1"),    QStringLiteral("Р2"),    QStringLiteral("Вых.1"),
                                  QStringLiteral("Вых.2"), QStringLiteral("Вых.3"), QStringLiteral("Вых.4"),
                                  QStringLiteral("Вых.5")};
    for (int o = 0; o < 7; ++o) {
        s.PanelOut[o] = Lamp(group, Numbered("PanelOut", o + 1).constData());
        s.OutputLabels[o] = Label(group, Numbered("Label", 121 + o).constData(), outputNames[o]);
        s.OutputOn[o] = Button(group, Numbered("Button", 4 + 2 * o).constData(), QStringLiteral("Вкл."));
        s.OutputOff[o] = Button(group, Numbered("Button", 5 + 2 * o).constData(), QStringLiteral("Выкл."));
        s.OutputOn[o]->setToolTip(QStringLiteral("Включить исполнительное устройство"));
        s.OutputOff[o]->setToolTip(QStringLiteral("Выключить исполнительное устройство"));
        for (QPushButton *b : {s.OutputOn[o], s.OutputOff[o]}) {
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
            b->setProperty("Tag", o);
        }
        auto *lampRow = new QHBoxLayout;
        lampRow->setSpacing(2);
        lampRow->addWidget(s.OutputLabels[o]);
        lampRow->addWidget(s.PanelOut[o]);
        lampRow->addStretch();
        outputs->addLayout(lampRow, 0, o);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(1);
        buttons->addWidget(s.OutputOn[o]);
        buttons->addWidget(s.OutputOff[o]);
        outputs->addLayout(buttons, 1, o);
        if (o >= 4) { // outputs 3..5 come with the status page
            s.PanelOut[o]->hide();
            s.OutputLabels[o]->hide();
            s.OutputOn[o]->hide();
            s.OutputOff[o]->hide();
        }
    }
    return group;
}

// The option of the programming operation beside its progress bar.
QHBoxLayout *ProgrammingRow(StatusPage &s)
{
    s.CheckBoxClearSaveArea = Check(&s, "CheckBoxClearSaveArea",
                                    QStringLiteral("При программировании очистить память режимов"));
    // Label112 stands beside the check box with no text of its own; a
    // language file hides it.
    auto *row = new QHBoxLayout;
    row->addWidget(s.CheckBoxClearSaveArea);
    row->addWidget(Label(&s, "Label112", QString()));
    s.ProgressBar1 = Make<QProgressBar>(&s, "ProgressBar1");
    s.ProgressBar1->setRange(0, 100);
    s.ProgressBar1->setValue(0);
    row->addWidget(s.ProgressBar1, 1);
    return row;
}

} // namespace

StatusPage::StatusPage(QWidget *parent) : PagePanel("Panel10", parent)
{
    Title = TitleLabel(this, "Label30");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    auto *left = new QVBoxLayout;
    left->addWidget(IdentificationGroup(*this));
    Button21 = Button(this, "Button21", QStringLiteral("Написать в техническую поддержку"));
    Button21->setMinimumSize(225, 25);
    left->addWidget(Button21, 0, Qt::AlignHCenter);
    left->addStretch();

    auto *right = new QVBoxLayout;
    right->addWidget(GsmGroup(*this));
    right->addWidget(PerimeterModesGroup(*this));
    right->addWidget(ModeGroup(*this));
    right->addWidget(ScenarioTestGroup(*this));
    right->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    page->addLayout(top);
    page->addWidget(InputLampsGroup(*this));
    page->addWidget(OutputLampsGroup(*this));
    page->addLayout(ProgrammingRow(*this));

    ActionName = Label(this, "ActionName", QString());
    QFont bold = ActionName->font();
    bold.setBold(true);
    ActionName->setFont(bold);
    ActionName->setWordWrap(true);
    // Room for two lines: the longest link texts wrap once.
    ActionName->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    ActionName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->addWidget(ActionName);
    page->addStretch();
}

} // namespace zmv::configurator
