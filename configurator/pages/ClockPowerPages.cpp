/*
 * Builds the widgets and layouts of two settings pages. The clock page holds a time zone, two time
 * edits with their buttons, information-message content boxes and a scheduler grid. The power page
 * holds mains, battery, board-temperature, indication and tamper groups. Each constructor creates
 * named controls through the shared helpers, stores them in the page's member pointers and places
 * them in nested grid and box layouts, which tie the widgets' lifetime to the page through Qt
 * parenting. Several controls are created and then hidden, so their members still point at live
 * widgets while unseen, and two accessors read back the widgets that sit inside the scheduler
 * grid's cells.
 */
#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/Pages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

// Page 10 --------------------------------------------------------------------

ClockPage::ClockPage(QWidget *parent) : PagePanel("Panel2", parent)
{
    // The page stacks vertically: the title, a row holding the clock group and the info-message
    // group, the scheduler group, then a stretch that takes the spare height so the groups keep
    // their size at the top.
    Title = TitleLabel(this, "Label5");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    auto *top = new QHBoxLayout;
    page->addLayout(top);
    GroupBox8 = Group(this, "GroupBox8", QStringLiteral(" Часы "));
    auto *clock = new QGridLayout(GroupBox8);
    ComboBoxTimeZone = DropDownList(GroupBox8, "ComboBoxTimeZone");
    // The time-zone list asks for room for at least 14 characters whatever its items, so the clock
    // group keeps its width even while the list is empty or holds only short names.
    ComboBoxTimeZone->setMinimumContentsLength(14);
    CheckBoxDSTEnable = Check(GroupBox8, "CheckBoxDSTEnable",
                              QStringLiteral("Автоматический переход на летнее время и обратно"));
    // Both time edits use the same input mask, so the controller's time and the computer's time
    // show in one format, one above the other.
    MaskEditContrCurTime = MaskEdit(GroupBox8, "MaskEditContrCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    MaskEditPCCurTime = MaskEdit(GroupBox8, "MaskEditPCCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    // Only the controller's time can be typed; the computer's time is display-only, and the edit
    // that takes input shares its row with ButtonSetClock.
    MaskEditPCCurTime->setReadOnly(true);
    for (QLineEdit *edit : {MaskEditContrCurTime, MaskEditPCCurTime})
        edit->setStyleSheet(QStringLiteral("color: blue"));
    // The sync button is placed in row 4 beside the computer's time, while ButtonSetClock goes in
    // row 3 beside the controller's time.
    auto *button3 = Button(GroupBox8, "Button3", QStringLiteral("Синхро."));
    ButtonSetClock = Button(GroupBox8, "Button2", QStringLiteral("Установить"));
    clock->setVerticalSpacing(3);
    // Rows 0-2 span all three columns for the zone caption, the zone list and the DST box; rows 3
    // and 4 each pair a caption, a time edit and its button in columns 0, 1 and 2.
    clock->addWidget(Label(GroupBox8, "Label130", QStringLiteral("Часовой пояс")), 0, 0, 1, 3);
    clock->addWidget(ComboBoxTimeZone, 1, 0, 1, 3);
    clock->addWidget(CheckBoxDSTEnable, 2, 0, 1, 3);
    clock->addWidget(Label(GroupBox8, "Label16", QStringLiteral("По часам контроллера")), 3, 0);
    clock->addWidget(MaskEditContrCurTime, 3, 1);
    clock->addWidget(ButtonSetClock, 3, 2);
    clock->addWidget(Label(GroupBox8, "Label28", QStringLiteral("По часам компьютера")), 4, 0);
    clock->addWidget(MaskEditPCCurTime, 4, 1);
    clock->addWidget(button3, 4, 2);
    top->addWidget(GroupBox8);

    GroupBoxInfoMsgContent = Group(this, "GroupBoxInfoMsgContent", QStringLiteral(" Содержание инфо. сообщения "));
    auto *info = new QGridLayout(GroupBoxInfoMsgContent);
    // Zero vertical spacing keeps the four rows of boxes compact.
    info->setVerticalSpacing(0);
    for (int k = 0; k < 16; ++k) {
        CheckBoxInfoIn[k] = Check(GroupBoxInfoMsgContent, Numbered("CheckBoxInfoIn", k + 1).constData(),
                                  QStringLiteral("Вх. ") + QString::number(k + 1));
        // Inputs fill columns of four: k goes to row k % 4 and column k / 4, so input 7 (k = 6)
        // lands at row 2, column 1, and the 16 inputs take columns 0-3.
        info->addWidget(CheckBoxInfoIn[k], k % 4, k / 4);
        if (k >= 4)
            CheckBoxInfoIn[k]->hide(); // inputs 5-16 come with the page
    }
    const QStringList outputs{QStringLiteral("Р1"), QStringLiteral("Р2"), QStringLiteral("Вых.1"),
                              QStringLiteral("Вых.2"), QStringLiteral("Вых.3"), QStringLiteral("Вых.4"),
                              QStringLiteral("Вых.5")};
    for (int o = 0; o < 7; ++o) {
        CheckBoxInfoR[o] = Check(GroupBoxInfoMsgContent, Numbered("CheckBoxInfoR", o + 1).constData(), outputs[o]);
        // Outputs continue after the input columns: column 4 + o / 4 puts Р1, Р2, Вых.1 and Вых.2
        // (o = 0..3) in column 4 and Вых.3-Вых.5 (o = 4..6) in column 5, each at row o % 4.
        info->addWidget(CheckBoxInfoR[o], o % 4, 4 + o / 4);
        if (o >= 4)
            CheckBoxInfoR[o]->hide(); // outputs 3-5 come with the page
    }
    // Stretch factor 1 gives the info group the spare width of the top row, while the clock group
    // keeps its preferred width.
    top->addWidget(GroupBoxInfoMsgContent, 1);

    GroupBox3 = Group(this, "GroupBox3", QStringLiteral(" Планировщик задач "));
    auto *scheduler = new QVBoxLayout(GroupBox3);
    // The grid is sized to kRows by kColumns cells (9 by 14); the constructor puts nothing in the
    // cells, whose header, row numbers and task controls are built by BuildSchedulerGrid.
    StringGrid3 = Make<QTableWidget>(GroupBox3, "StringGrid3", kRows, kColumns);
    // The built-in headers are hidden because the grid draws its own header and row numbers in
    // cells, which is why task rows are numbered from 1.
    StringGrid3->horizontalHeader()->hide();
    StringGrid3->verticalHeader()->hide();
    // With both scroll bars off, any cells that do not fit the visible area are clipped rather
    // than reachable by scrolling.
    StringGrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only one cell can be selected at a time, matching StringGrid3SelectCell, which turns editing
    // on or off for the selected cell.
    StringGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    scheduler->addWidget(StringGrid3);
    page->addWidget(GroupBox3);
    page->addStretch();
}

// Callers pass (column, row), but QTableWidget::cellWidget takes (row, column). The result is null
// when the cell has no widget; otherwise it is the first QCheckBox among the cell widget's
// descendants, so a box placed inside a container widget is still found.
QCheckBox *ClockPage::CellCheck(int column, int row) const
{
    QWidget *cell = StringGrid3->cellWidget(row, column);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

// Same (column, row) order as CellCheck. The cell widget may itself be the combo box, which
// qobject_cast checks first; otherwise the first combo among its descendants is returned, or null
// for an empty cell or one that holds no combo.
QComboBox *ClockPage::CellCombo(int column, int row) const
{
    QWidget *cell = StringGrid3->cellWidget(row, column);
    if (auto *box = qobject_cast<QComboBox *>(cell))
        return box;
    return cell ? cell->findChild<QComboBox *>() : nullptr;
}

// Page 11 --------------------------------------------------------------------

namespace {

// An output list and a reaction list side by side under a caption.
QWidget *outputAction(QWidget *parent, const char *captionName, const QString &caption, QComboBox *&out,
                      const char *outName, QComboBox *&scn, const char *scnName)
{
    // The two new lists are handed back through the reference parameters out and scn, so building
    // the row also sets the caller's member pointers.
    auto *box = new QWidget(parent);
    auto *layout = new QGridLayout(box);
    // Zero margins let the row line up with the other rows of the enclosing group.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(1);
    // Row 0 holds the caption across both columns; row 1 holds the output list in column 0 and the
    // reaction list in column 1, leaving column 2 free for callers such as the temperature rows,
    // which add a third list there.
    layout->addWidget(Label(box, captionName, caption), 0, 0, 1, 2);
    out = DropDownList(box, outName, OutputItems());
    scn = DropDownList(box, scnName, ReactionItems());
    layout->addWidget(out, 1, 0);
    layout->addWidget(scn, 1, 1);
    return box;
}

QLabel *valueLabel(QWidget *parent, const char *name)
{
    // The label starts empty and is filled with a reading later; the minimum width of 50 keeps its
    // column at least that wide even while it shows nothing.
    auto *label = Label(parent, name, QString());
    label->setMinimumWidth(50);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The page is a two-column grid: column 0 holds mains power in row 1 and the battery in rows 2-3;
// column 1 holds board temperature, indication and tamper in rows 1, 2 and 3; the title spans both
// columns in row 0.
PowerPage::PowerPage(QWidget *parent) : PagePanel("Panel3", parent)
{
    Title = TitleLabel(this, "Label23");
    auto *page = new QGridLayout(this);
    page->setVerticalSpacing(4);
    page->addWidget(Title, 0, 0, 1, 2);

    // Mains power.
    GroupBox9 = Group(this, "GroupBox9", QStringLiteral(" Основное питание "));
    auto *mains = new QGridLayout(GroupBox9);
    mains->setVerticalSpacing(2);
    ComboBoxPowerSignAverTime = DropDownList(GroupBox9, "ComboBoxPowerSignAverTime");
    ComboBoxRecoveryTime = DropDownList(GroupBox9, "ComboBoxRecoveryTime");
    CheckBoxExtPowerFault = Check(GroupBox9, "CheckBoxExtPowerFault",
                                  QStringLiteral("Формировать сообщение при отключении"));
    CheckBoxExtPowerRec = Check(GroupBox9, "CheckBoxExtPowerRec",
                                QStringLiteral("Формировать сообщение при восстановлении"));
    CheckBoxAsFaultSendGPSPos = Check(GroupBox9, "CheckBoxAsFaultSendGPSPos",
                                      QStringLiteral("Отправить GPS информацию"));
    // The mains GPS option is created but hidden, as are the battery's GPS box and the tamper
    // inversion box further down.
    CheckBoxAsFaultSendGPSPos->hide();
    mains->addWidget(Label(GroupBox9, "Label2", QStringLiteral("Усреднение")), 0, 0);
    mains->addWidget(ComboBoxPowerSignAverTime, 0, 1);
    mains->addWidget(Label(GroupBox9, "Label3", QStringLiteral("Не чаще")), 1, 0);
    mains->addWidget(ComboBoxRecoveryTime, 1, 1);
    mains->addWidget(CheckBoxExtPowerFault, 2, 0, 1, 2);
    mains->addWidget(CheckBoxExtPowerRec, 3, 0, 1, 2);
    // The reaction rows for power loss and recovery take rows 4 and 5 across both columns, and
    // each call sets two member lists by reference.
    mains->addWidget(outputAction(GroupBox9, nullptr, QStringLiteral("При падении питания"), ComboBoxFltBrdArriveOut,
                                  "ComboBoxFltBrdArriveOut", ComboBoxFltBrdArriveScn, "ComboBoxFltBrdArriveScn"),
                     4, 0, 1, 2);
    mains->addWidget(outputAction(GroupBox9, nullptr, QStringLiteral("При восстановлении питания"),
                                  ComboBoxFltBrdRecoveryOut, "ComboBoxFltBrdRecoveryOut",
                                  ComboBoxFltBrdRecoveryScn, "ComboBoxFltBrdRecoveryScn"),
                     5, 0, 1, 2);
    // The current-value group is a child of the mains group and sits in its last row, 6, under the
    // two reaction rows.
    GroupBox21 = Group(GroupBox9, "GroupBox21", QStringLiteral(" Текущее значение "));
    auto *current = GroupBox21;
    auto *cur = new QHBoxLayout(current);
    LabelMainPower = valueLabel(current, "LabelMainPower");
    ProgressBarMainPower = Make<QProgressBar>(current, "ProgressBarMainPower");
    // With the bar's text hidden, the reading is shown by LabelMainPower to its right; the bar
    // gets the row's spare width through stretch factor 1.
    ProgressBarMainPower->setRange(0, 165);
    ProgressBarMainPower->setValue(0);
    ProgressBarMainPower->setTextVisible(false);
    cur->addWidget(ProgressBarMainPower, 1);
    cur->addWidget(LabelMainPower);
    mains->addWidget(current, 6, 0, 1, 2);
    page->addWidget(GroupBox9, 1, 0);

    // Battery.
    GroupBox1 = Group(this, "GroupBox1", QStringLiteral(" Батарея "));
    auto *battery = new QGridLayout(GroupBox1);
    battery->setVerticalSpacing(2);
    // Both discharge borders range over 0..100, the same range as the charge bar beside them, so
    // the three vertical bars share one scale.
    TrackBarDischargeWarn = TrackBar(GroupBox1, "TrackBarDischargeWarn", 0, 100, Qt::Vertical);
    TrackBarDischargeWarn->setToolTip(QStringLiteral("Первая граница разряда"));
    TrackBarDischargeAlarm = TrackBar(GroupBox1, "TrackBarDischargeAlarm", 0, 100, Qt::Vertical);
    TrackBarDischargeAlarm->setToolTip(QStringLiteral("Вторая граница разряда"));
    for (QSlider *bar : {TrackBarDischargeWarn, TrackBarDischargeAlarm}) {
        bar->setInvertedAppearance(true); // 0 at the top
        // A minimum height of 70 matches the charge bar's, so the three bars stand at the same
        // height.
        bar->setMinimumHeight(70);
    }
    LabelDischargeWarn = valueLabel(GroupBox1, "LabelDischargeWarn");
    LabelDischargeAlarm = valueLabel(GroupBox1, "LabelDischargeAlarm");
    Label17 = valueLabel(GroupBox1, "Label17");
    ProgressBarBatCharge = Make<QProgressBar>(GroupBox1, "ProgressBarBatCharge");
    ProgressBarBatCharge->setOrientation(Qt::Vertical);
    ProgressBarBatCharge->setRange(0, 100);
    ProgressBarBatCharge->setValue(0);
    ProgressBarBatCharge->setTextVisible(false);
    ProgressBarBatCharge->setMinimumHeight(70);
    // Row 0 holds the two sliders and the charge bar in columns 0-2 and row 1 their value labels;
    // LabelBatMsg spans both rows in column 3, which takes the spare width through its stretch
    // factor.
    battery->addWidget(TrackBarDischargeWarn, 0, 0, Qt::AlignHCenter);
    battery->addWidget(TrackBarDischargeAlarm, 0, 1, Qt::AlignHCenter);
    battery->addWidget(ProgressBarBatCharge, 0, 2, Qt::AlignHCenter);
    battery->addWidget(LabelDischargeWarn, 1, 0);
    battery->addWidget(LabelDischargeAlarm, 1, 1);
    battery->addWidget(Label17, 1, 2);
    LabelBatMsg = Label(GroupBox1, "LabelBatMsg", QString());
    LabelBatMsg->setWordWrap(true);
    LabelBatMsg->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    battery->addWidget(LabelBatMsg, 0, 3, 2, 1);
    CheckBoxBatteryDischargeWarnEventEn = Check(GroupBox1, "CheckBoxBatteryDischargeWarnEventEn",
        QStringLiteral("Формировать сообщение при разряде до первой границы"));
    CheckBoxBatteryDischargeAlarmEventEn = Check(GroupBox1, "CheckBoxBatteryDischargeAlarmEventEn",
        QStringLiteral("Формировать сообщение при разряде до второй границы"));
    CheckBoxAsDischargeSendGPSPos = Check(GroupBox1, "CheckBoxAsDischargeSendGPSPos",
                                          QStringLiteral("Отправить GPS информацию"));
    CheckBoxAsDischargeSendGPSPos->hide();
    // The event boxes and the two reaction rows span all four columns, under the bars and the
    // message.
    battery->addWidget(CheckBoxBatteryDischargeWarnEventEn, 2, 0, 1, 4);
    battery->addWidget(CheckBoxBatteryDischargeAlarmEventEn, 3, 0, 1, 4);
    battery->addWidget(outputAction(GroupBox1, nullptr, QStringLiteral("При разряде до 1-й границы"),
                                    ComboBoxDischWarnBrdArrOut, "ComboBoxDischWarnBrdArrOut",
                                    ComboBoxDischWarnBrdArrScn, "ComboBoxDischWarnBrdArrScn"),
                       4, 0, 1, 4);
    battery->addWidget(outputAction(GroupBox1, nullptr, QStringLiteral("При разряде до 2-й границы"),
                                    ComboBoxDischAlarmBrdArrOut, "ComboBoxDischAlarmBrdArrOut",
                                    ComboBoxDischAlarmBrdArrScn, "ComboBoxDischAlarmBrdArrScn"),
                       5, 0, 1, 4);
    battery->setColumnStretch(3, 1);
    // The battery group spans rows 2 and 3 of column 0, level with the indication and tamper
    // groups in column 1.
    page->addWidget(GroupBox1, 2, 0, 2, 1);

    // Board temperature.
    GroupBox29 = Group(this, "GroupBox29", QStringLiteral(" Температура системной платы "));
    auto *temp = new QGridLayout(GroupBox29);
    temp->setVerticalSpacing(2);
    CheckBoxTemperatureEvent = Check(GroupBox29, "CheckBoxTemperatureEvent",
                                     QStringLiteral("Оповещать о выходе температуры за указанные пределы"));
    // Both border sliders and the temperature bar share the range -40..90, so a border and the
    // reading sit on the same scale.
    TrackBarTemperatLowBorder = TrackBar(GroupBox29, "TrackBarTemperatLowBorder", -40, 90, Qt::Horizontal);
    TrackBarTemperatHiBorder = TrackBar(GroupBox29, "TrackBarTemperatHiBorder", -40, 90, Qt::Horizontal);
    LabelLowBorder = valueLabel(GroupBox29, "LabelLowBorder");
    LabelHiBorder = valueLabel(GroupBox29, "LabelHiBorder");
    temp->addWidget(CheckBoxTemperatureEvent, 0, 0, 1, 3);
    temp->addWidget(Label(GroupBox29, "Label133", QStringLiteral("Нижняя")), 1, 0);
    temp->addWidget(TrackBarTemperatLowBorder, 1, 1);
    temp->addWidget(LabelLowBorder, 1, 2);
    temp->addWidget(Label(GroupBox29, "Label132", QStringLiteral("Верхняя")), 2, 0);
    temp->addWidget(TrackBarTemperatHiBorder, 2, 1);
    temp->addWidget(LabelHiBorder, 2, 2);
    ComboBoxHiBorderLevel = DropDownList(GroupBox29, "ComboBoxHiBorderLevel");
    ComboBoxLoBorderLevel = DropDownList(GroupBox29, "ComboBoxLoBorderLevel");
    auto *hi = outputAction(GroupBox29, "Label134", QStringLiteral("При превышении"), ComboBoxHiBorderOut,
                            "ComboBoxHiBorderOut", ComboBoxHiBorderScn, "ComboBoxHiBorderScn");
    // The level list goes into column 2 of the reaction row's grid, after outputAction has filled
    // columns 0 and 1; the static_cast holds because outputAction installs a QGridLayout on the
    // box it returns.
    static_cast<QGridLayout *>(hi->layout())->addWidget(ComboBoxHiBorderLevel, 1, 2);
    auto *lo = outputAction(GroupBox29, "Label135", QStringLiteral("При падении ниже"), ComboBoxLoBorderOut,
                            "ComboBoxLoBorderOut", ComboBoxLoBorderScn, "ComboBoxLoBorderScn");
    static_cast<QGridLayout *>(lo->layout())->addWidget(ComboBoxLoBorderLevel, 1, 2);
    temp->addWidget(hi, 3, 0, 1, 3);
    temp->addWidget(lo, 4, 0, 1, 3);
    LabelTemperature = valueLabel(GroupBox29, "LabelTemperature");
    LabelTempCurVal = Label(GroupBox29, "LabelTempCurVal", QStringLiteral("Текущее значение:"));
    ProgressBarModemTemperature = Make<QProgressBar>(GroupBox29, "ProgressBarModemTemperature");
    ProgressBarModemTemperature->setRange(-40, 90);
    // Starting at -40, the bar's minimum, shows it empty until a reading is set.
    ProgressBarModemTemperature->setValue(-40);
    ProgressBarModemTemperature->setTextVisible(false);
    temp->addWidget(LabelTempCurVal, 5, 0);
    temp->addWidget(ProgressBarModemTemperature, 5, 1);
    temp->addWidget(LabelTemperature, 5, 2);
    page->addWidget(GroupBox29, 1, 1);

    // Indication and tamper.
    GroupBox23 = Group(this, "GroupBox23", QStringLiteral(" Индикация "));
    auto *ind = new QVBoxLayout(GroupBox23);
    ind->setSpacing(2);
    ComboBoxIndFunction = DropDownList(GroupBox23, "ComboBoxIndFunction");
    CheckBoxAlarmBlinking = Check(GroupBox23, "CheckBoxAlarmBlinking",
                                  QStringLiteral("Показывать прошедшую активность входов вспышками"));
    CheckBoxDisableLedsAtCoverClose = Check(GroupBox23, "CheckBoxDisableLedsAtCoverClose",
                                            QStringLiteral("Выключить индикаторы In1-In8 при закрытом корпусе"));
    CheckBoxShowActiveInsToArmOut = Check(GroupBox23, "CheckBoxShowActiveInsToArmOut",
                                          QStringLiteral("Показывать активность входов на ArmOut в реж. ОХРАНА"));
    ind->addWidget(ComboBoxIndFunction);
    ind->addWidget(CheckBoxAlarmBlinking);
    ind->addWidget(CheckBoxDisableLedsAtCoverClose);
    ind->addWidget(CheckBoxShowActiveInsToArmOut);
    page->addWidget(GroupBox23, 2, 1);

    GroupBox42 = Group(this, "GroupBox42", QStringLiteral(" Датчик вскрытия корпуса "));
    auto *tamper = new QVBoxLayout(GroupBox42);
    tamper->setSpacing(2);
    CheckBoxTamperEnable = Check(GroupBox42, "CheckBoxTamperEnable",
                                 QStringLiteral("Оповещать о вскрытии корпуса устройства"));
    CheckBoxTamperInversion = Check(GroupBox42, "CheckBoxTamperInversion", QStringLiteral("Инверсия"));
    CheckBoxTamperInversion->hide();
    tamper->addWidget(CheckBoxTamperEnable);
    tamper->addWidget(outputAction(GroupBox42, "Label157", QStringLiteral("При вскрытии устройства"), ComboBoxTamperActOutN,
                                   "ComboBoxTamperActOutN", ComboBoxTamperActScnN, "ComboBoxTamperActScnN"));
    page->addWidget(GroupBox42, 3, 1);
    // Row 4 holds no widget; its stretch takes the spare height, so the groups stay packed at the
    // top.
    page->setRowStretch(4, 1);
}

} // namespace zmv::configurator
