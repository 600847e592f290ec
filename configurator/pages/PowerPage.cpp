/*
 * Builds the power settings page as a two-column grid under the title: mains power and battery
 * groups on the left, and board temperature, indication and tamper groups on the right. Each group
 * is a small grid whose action rows come from addOutputAction. The battery and temperature border
 * controls are tied together: moving a border slider or choosing a level calls a change handler,
 * which passes one config rule to applyRule. applyRule reads the six border values, lets the rule
 * adjust them, writes them back and refreshes the text beside the bars. A flag keeps the writes it
 * makes from starting that cycle again.
 */
#include "configurator/pages/PowerPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"
#include "configurator/pages/PageParts.h"

#include "configimage/NumberText.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

namespace {

// The page keeps to the page area beside the tree: two columns, the
// captions of the action rows and the long check boxes wrapped.
constexpr int kLeftColumnText = 305;     // widest text of the mains and battery groups
constexpr int kRightColumnText = 330;    // of the temperature, indication and tamper groups
// This is the wrap width of the action captions in the mains and battery groups; the tamper row
// instead uses kRightColumnText - 175.
constexpr int kActionCaption = 122;      // the caption before an output and a reaction list
constexpr int kLevelActionCaption = 80;  // before a level, an output and a reaction list

// Gives a group box its grid with the tight margins and spacing shared by the mains, battery,
// temperature and tamper groups; the indication group uses a vertical layout with the same margins
// instead.
QGridLayout *groupGrid(QGroupBox *group)
{
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    return grid;
}

// One row of a group's grid: a caption, then an output list and a reaction
// list, read as a sentence ("При вскрытии устройства: Реле 1, включить").
void addOutputAction(QGridLayout *grid, int row, QWidget *parent, const char *captionName, const QString &caption,
                     int captionWidth, QComboBox *&out, const char *outName, QComboBox *&scn, const char *scnName)
{
    // Both lists are created here and stored through the reference parameters, so once the row is
    // built the caller's page members point at them.
    out = DropDownList(parent, outName, OutputItems());
    scn = DropDownList(parent, scnName, ReactionItems());
    // Never so narrow that an item is cut.
    FitToItems(out);
    FitToItems(scn);
    // Column 0 holds the wrapped caption and columns 1 and 2 the lists. In the mains, battery and
    // tamper groups only column 0 stretches, so the lists keep their fitted width and the caption
    // takes what is left.
    grid->addWidget(WrapCaption(parent, captionName, caption, captionWidth), row, 0);
    grid->addWidget(out, row, 1);
    grid->addWidget(scn, row, 2);
}

// An empty, centred label at least 50 px wide, so that a short or empty text does not let the bar
// beside it grow and shrink.
QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = Label(parent, name, QString());
    label->setMinimumWidth(50);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Lays out the title across both columns, then fills the left column (mains, battery) and the
// right column (temperature, indication, tamper). Last, it connects the border controls and shows
// their starting labels.
PowerPage::PowerPage(QWidget *parent) : PagePanel("Panel3", parent)
{
    Title = TitleLabel(this, "Label23");
    auto *page = new QGridLayout(this);
    page->setContentsMargins(4, 2, 4, 2);
    page->setVerticalSpacing(4);
    page->setHorizontalSpacing(6);
    page->addWidget(Title, 0, 0, 1, 2);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    page->addLayout(left, 1, 0);
    page->addLayout(right, 1, 1);
    // Row 1 takes all spare height, so the title row keeps its natural height.
    page->setRowStretch(1, 1);

    // Mains power.
    GroupBox9 = Group(this, "GroupBox9", QStringLiteral(" Основное питание "));
    auto *mains = groupGrid(GroupBox9);
    ComboBoxPowerSignAverTime = DropDownList(GroupBox9, "ComboBoxPowerSignAverTime");
    ComboBoxRecoveryTime = DropDownList(GroupBox9, "ComboBoxRecoveryTime");
    CheckBoxExtPowerFault = Check(GroupBox9, "CheckBoxExtPowerFault",
                                  QStringLiteral("Формировать сообщение при отключении"));
    CheckBoxExtPowerRec = Check(GroupBox9, "CheckBoxExtPowerRec",
                                QStringLiteral("Формировать сообщение при восстановлении"));
    CheckBoxAsFaultSendGPSPos = Check(GroupBox9, "CheckBoxAsFaultSendGPSPos",
                                      QStringLiteral("Отправить GPS информацию"));
    // Created and then hidden without being added to the layout, so the member can still be read
    // and set but takes no room on the page.
    CheckBoxAsFaultSendGPSPos->hide();
    auto *timing = new QHBoxLayout;
    timing->setSpacing(4);
    timing->addWidget(Label(GroupBox9, "Label2", QStringLiteral("Усреднение")));
    timing->addWidget(ComboBoxPowerSignAverTime);
    timing->addSpacing(8);
    timing->addWidget(Label(GroupBox9, "Label3", QStringLiteral("Не чаще")));
    timing->addWidget(ComboBoxRecoveryTime);
    timing->addStretch();
    // The timing row spans all three action columns, and the trailing stretch pushes both lists to
    // the left.
    mains->addLayout(timing, 0, 0, 1, 3);
    mains->addWidget(CheckBoxExtPowerFault, 1, 0, 1, 3);
    mains->addWidget(CheckBoxExtPowerRec, 2, 0, 1, 3);
    addOutputAction(mains, 3, GroupBox9, nullptr, QStringLiteral("При падении питания"), kActionCaption,
                    ComboBoxFltBrdArriveOut, "ComboBoxFltBrdArriveOut", ComboBoxFltBrdArriveScn,
                    "ComboBoxFltBrdArriveScn");
    addOutputAction(mains, 4, GroupBox9, nullptr, QStringLiteral("При восстановлении питания"), kActionCaption,
                    ComboBoxFltBrdRecoveryOut, "ComboBoxFltBrdRecoveryOut", ComboBoxFltBrdRecoveryScn,
                    "ComboBoxFltBrdRecoveryScn");
    GroupBox21 = Group(GroupBox9, "GroupBox21", QStringLiteral(" Текущее значение "));
    auto *current = GroupBox21;
    auto *cur = new QHBoxLayout(current);
    cur->setContentsMargins(6, 0, 6, 2);
    LabelMainPower = valueLabel(current, "LabelMainPower");
    ProgressBarMainPower = Make<QProgressBar>(current, "ProgressBarMainPower");
    ProgressBarMainPower->setRange(0, 165);
    ProgressBarMainPower->setValue(0);
    // The bar shows no text of its own; LabelMainPower beside it carries the value.
    ProgressBarMainPower->setTextVisible(false);
    ProgressBarMainPower->setMaximumHeight(14);
    cur->addWidget(ProgressBarMainPower, 1);
    cur->addWidget(LabelMainPower);
    mains->addWidget(current, 5, 0, 1, 3);
    mains->setColumnStretch(0, 1);
    left->addWidget(GroupBox9);

    // Battery: the two borders and the charge as three upright bars.
    GroupBox1 = Group(this, "GroupBox1", QStringLiteral(" Батарея "));
    auto *battery = groupGrid(GroupBox1);
    // Both battery borders range over 0..100. The label under each shows maximum minus value as a
    // percentage, as computed in showBorderLabels.
    TrackBarDischargeWarn = TrackBar(GroupBox1, "TrackBarDischargeWarn", 0, 100, Qt::Vertical);
    TrackBarDischargeWarn->setToolTip(QStringLiteral("Первая граница разряда"));
    TrackBarDischargeAlarm = TrackBar(GroupBox1, "TrackBarDischargeAlarm", 0, 100, Qt::Vertical);
    TrackBarDischargeAlarm->setToolTip(QStringLiteral("Вторая граница разряда"));
    for (QSlider *bar : {TrackBarDischargeWarn, TrackBarDischargeAlarm}) {
        // 0 at the top; the keys and the wheel move the thumb the way they point.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setMinimumHeight(70);
    }
    Label4 = valueLabel(GroupBox1, "Label4");
    Label14 = valueLabel(GroupBox1, "Label14");
    Label17 = valueLabel(GroupBox1, "Label17");
    ProgressBarBatCharge = Make<QProgressBar>(GroupBox1, "ProgressBarBatCharge");
    ProgressBarBatCharge->setOrientation(Qt::Vertical);
    ProgressBarBatCharge->setRange(0, 100);
    ProgressBarBatCharge->setValue(0);
    ProgressBarBatCharge->setTextVisible(false);
    ProgressBarBatCharge->setMinimumHeight(70);
    // Row 0 holds the two border sliders and the charge bar, and row 1 their value labels.
    // LabelBatMsg spans both rows in column 3, which alone stretches, so the bars stay narrow at
    // the left.
    auto *bars = new QGridLayout;
    bars->setVerticalSpacing(0);
    bars->addWidget(TrackBarDischargeWarn, 0, 0, Qt::AlignHCenter);
    bars->addWidget(TrackBarDischargeAlarm, 0, 1, Qt::AlignHCenter);
    bars->addWidget(ProgressBarBatCharge, 0, 2, Qt::AlignHCenter);
    bars->addWidget(Label4, 1, 0);
    bars->addWidget(Label14, 1, 1);
    bars->addWidget(Label17, 1, 2);
    LabelBatMsg = Label(GroupBox1, "LabelBatMsg", QString());
    LabelBatMsg->setWordWrap(true);
    LabelBatMsg->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    bars->addWidget(LabelBatMsg, 0, 3, 2, 1);
    bars->setColumnStretch(3, 1);
    battery->addLayout(bars, 0, 0, 1, 3);
    // The long captions wrap at 20 px less than the left column's text width.
    CheckBoxBatteryDischargeWarnEventEn = WrapCheck(
        GroupBox1, "CheckBoxBatteryDischargeWarnEventEn",
        QStringLiteral("Формировать сообщение при разряде до первой границы"), kLeftColumnText - 20);
    CheckBoxBatteryDischargeAlarmEventEn = WrapCheck(
        GroupBox1, "CheckBoxBatteryDischargeAlarmEventEn",
        QStringLiteral("Формировать сообщение при разряде до второй границы"), kLeftColumnText - 20);
    CheckBoxAsDischargeSendGPSPos = Check(GroupBox1, "CheckBoxAsDischargeSendGPSPos",
                                          QStringLiteral("Отправить GPS информацию"));
    CheckBoxAsDischargeSendGPSPos->hide();
    battery->addWidget(CheckBoxBatteryDischargeWarnEventEn, 1, 0, 1, 3);
    battery->addWidget(CheckBoxBatteryDischargeAlarmEventEn, 2, 0, 1, 3);
    addOutputAction(battery, 3, GroupBox1, nullptr, QStringLiteral("При разряде до 1-й границы"), kActionCaption,
                    ComboBoxDischWarnBrdArrOut, "ComboBoxDischWarnBrdArrOut", ComboBoxDischWarnBrdArrScn,
                    "ComboBoxDischWarnBrdArrScn");
    addOutputAction(battery, 4, GroupBox1, nullptr, QStringLiteral("При разряде до 2-й границы"), kActionCaption,
                    ComboBoxDischAlarmBrdArrOut, "ComboBoxDischAlarmBrdArrOut", ComboBoxDischAlarmBrdArrScn,
                    "ComboBoxDischAlarmBrdArrScn");
    battery->setColumnStretch(0, 1);
    // Row 5 is empty and takes the spare height, so the rows above stay packed at the top when the
    // battery group grows.
    battery->setRowStretch(5, 1);
    // Stretch 1 gives the battery group the spare height of the left column; the mains group keeps
    // its natural height.
    left->addWidget(GroupBox1, 1);

    // Board temperature: the border bars span the output and reaction
    // columns of the action rows, their labels stand over the level lists.
    GroupBox29 = Group(this, "GroupBox29", QStringLiteral(" Температура системной платы "));
    auto *temp = groupGrid(GroupBox29);
    CheckBoxTemperatureEvent = WrapCheck(GroupBox29, "CheckBoxTemperatureEvent",
                                         QStringLiteral("Оповещать о выходе температуры за указанные пределы"),
                                         kRightColumnText - 20);
    // Both temperature borders share the -40..90 range of ProgressBarModemTemperature, so a border
    // and the live reading sit at the same place along their bars.
    TrackBarTemperatLowBorder = TrackBar(GroupBox29, "TrackBarTemperatLowBorder", -40, 90, Qt::Horizontal);
    TrackBarTemperatHiBorder = TrackBar(GroupBox29, "TrackBarTemperatHiBorder", -40, 90, Qt::Horizontal);
    LabelLowBorder = valueLabel(GroupBox29, "LabelLowBorder");
    LabelHiBorder = valueLabel(GroupBox29, "LabelHiBorder");
    temp->addWidget(CheckBoxTemperatureEvent, 0, 0, 1, 4);
    temp->addWidget(Label(GroupBox29, "Label133", QStringLiteral("Нижняя")), 1, 0);
    temp->addWidget(TrackBarTemperatLowBorder, 1, 1, 1, 2);
    temp->addWidget(LabelLowBorder, 1, 3);
    temp->addWidget(Label(GroupBox29, "Label132", QStringLiteral("Верхняя")), 2, 0);
    temp->addWidget(TrackBarTemperatHiBorder, 2, 1, 1, 2);
    temp->addWidget(LabelHiBorder, 2, 3);
    ComboBoxHiBorderLevel = DropDownList(GroupBox29, "ComboBoxHiBorderLevel");
    ComboBoxLoBorderLevel = DropDownList(GroupBox29, "ComboBoxLoBorderLevel");
    for (QComboBox *level : {ComboBoxHiBorderLevel, ComboBoxLoBorderLevel})
        FitToItems(level, {QStringLiteral("-39° C"), QStringLiteral("89° C")});
    addOutputAction(temp, 3, GroupBox29, "Label134", QStringLiteral("При превышении"), kLevelActionCaption,
                    ComboBoxHiBorderOut, "ComboBoxHiBorderOut", ComboBoxHiBorderScn, "ComboBoxHiBorderScn");
    // The level list goes in column 3 of its action row, below the border value labels that share
    // that column.
    temp->addWidget(ComboBoxHiBorderLevel, 3, 3);
    addOutputAction(temp, 4, GroupBox29, "Label135", QStringLiteral("При падении ниже"), kLevelActionCaption,
                    ComboBoxLoBorderOut, "ComboBoxLoBorderOut", ComboBoxLoBorderScn, "ComboBoxLoBorderScn");
    temp->addWidget(ComboBoxLoBorderLevel, 4, 3);
    // The live reading: a caption (or why there is none), a bar, the value.
    LabelTemperature = Label(GroupBox29, "LabelTemperature", QStringLiteral("Текущее значение"));
    LabelTempCurVal = valueLabel(GroupBox29, "LabelTempCurVal");
    ProgressBarModemTemperature = Make<QProgressBar>(GroupBox29, "ProgressBarModemTemperature");
    ProgressBarModemTemperature->setRange(-40, 90);
    // Starts at the bottom of its range, so the bar looks empty until a reading is set.
    ProgressBarModemTemperature->setValue(-40);
    ProgressBarModemTemperature->setTextVisible(false);
    ProgressBarModemTemperature->setMaximumHeight(14);
    auto *reading = new QHBoxLayout;
    reading->addWidget(LabelTemperature);
    reading->addWidget(ProgressBarModemTemperature, 1);
    reading->addWidget(LabelTempCurVal);
    temp->addLayout(reading, 5, 0, 1, 4);
    // Columns 1 and 2 share the spare width, so the border sliders and the output and reaction
    // lists grow together while the captions and level lists keep their size.
    temp->setColumnStretch(1, 1);
    temp->setColumnStretch(2, 1);
    right->addWidget(GroupBox29);

    // Indication and tamper.
    GroupBox23 = Group(this, "GroupBox23", QStringLiteral(" Индикация "));
    auto *ind = new QVBoxLayout(GroupBox23);
    ind->setContentsMargins(6, 2, 6, 4);
    ind->setSpacing(2);
    ComboBoxIndFunction = WrapDropDownList(GroupBox23, "ComboBoxIndFunction", kRightColumnText - 30);
    CheckBoxAlarmBlinking = WrapCheck(GroupBox23, "CheckBoxAlarmBlinking",
                                      QStringLiteral("Показывать прошедшую активность входов вспышками"),
                                      kRightColumnText - 20);
    CheckBoxDisableLedsAtCoverClose = WrapCheck(GroupBox23, "CheckBoxDisableLedsAtCoverClose",
                                                QStringLiteral("Выключить индикаторы In1-In8 при закрытом корпусе"),
                                                kRightColumnText - 20);
    CheckBoxShowActiveInsToArmOut = WrapCheck(GroupBox23, "CheckBoxShowActiveInsToArmOut",
                                              QStringLiteral("Показывать активность входов на ArmOut в реж. ОХРАНА"),
                                              kRightColumnText - 20);
    ind->addWidget(ComboBoxIndFunction);
    ind->addWidget(CheckBoxAlarmBlinking);
    ind->addWidget(CheckBoxDisableLedsAtCoverClose);
    ind->addWidget(CheckBoxShowActiveInsToArmOut);
    right->addWidget(GroupBox23);

    GroupBox42 = Group(this, "GroupBox42", QStringLiteral(" Датчик вскрытия корпуса "));
    auto *tamper = groupGrid(GroupBox42);
    CheckBoxTamperEnable = Check(GroupBox42, "CheckBoxTamperEnable",
                                 QStringLiteral("Оповещать о вскрытии корпуса устройства"));
    CheckBoxTamperInversion = Check(GroupBox42, "CheckBoxTamperInversion", QStringLiteral("Инверсия"));
    CheckBoxTamperInversion->hide();
    tamper->addWidget(CheckBoxTamperEnable, 0, 0, 1, 3);
    // This caption wraps at 155 px (330 - 175), narrower than the other action captions, which
    // leaves the right column room for both lists.
    addOutputAction(tamper, 1, GroupBox42, "Label157", QStringLiteral("При вскрытии устройства"),
                    kRightColumnText - 175, ComboBoxTamperActOutN, "ComboBoxTamperActOutN", ComboBoxTamperActScnN,
                    "ComboBoxTamperActScnN");
    // The empty row 2 takes the spare height and keeps the tamper rows at the top.
    tamper->setRowStretch(2, 1);
    tamper->setColumnStretch(0, 1);
    // Stretch 1 gives the tamper group the spare height of the right column.
    right->addWidget(GroupBox42, 1);

    // Each border control has its own handler, and every handler ends in applyRule with a
    // different rule.
    connect(TrackBarDischargeWarn, &QSlider::valueChanged, this, &PowerPage::TrackBarDischargeWarnChange);
    connect(TrackBarDischargeAlarm, &QSlider::valueChanged, this, &PowerPage::TrackBarDischargeAlarmChange);
    connect(TrackBarTemperatHiBorder, &QSlider::valueChanged, this, &PowerPage::TrackBarTemperatHiBorderChange);
    connect(TrackBarTemperatLowBorder, &QSlider::valueChanged, this, &PowerPage::TrackBarTemperatLowBorderChange);
    // activated is emitted only for a choice made by the user, so the setCurrentIndex calls in
    // applyRule do not reach these handlers. A slider's valueChanged is emitted by setValue as
    // well, which is why applyRule needs its guard.
    connect(ComboBoxHiBorderLevel, &QComboBox::activated, this, &PowerPage::ComboBoxHiBorderLevelChange);
    connect(ComboBoxLoBorderLevel, &QComboBox::activated, this, &PowerPage::ComboBoxLoBorderLevelChange);
    // Fills the value labels from the sliders' starting positions before any handler has run.
    showBorderLabels();
}

// Takes a snapshot of the six values the border rules work on: four slider positions and the
// current indexes of the two level lists.
config::PowerPageValues PowerPage::borders() const
{
    config::PowerPageValues v;
    v.TrackBarDischargeWarn = TrackBarDischargeWarn->value();
    v.TrackBarDischargeAlarm = TrackBarDischargeAlarm->value();
    v.TrackBarTemperatLowBorder = TrackBarTemperatLowBorder->value();
    v.TrackBarTemperatHiBorder = TrackBarTemperatHiBorder->value();
    v.ComboBoxLoBorderLevel = ComboBoxLoBorderLevel->currentIndex();
    v.ComboBoxHiBorderLevel = ComboBoxHiBorderLevel->currentIndex();
    return v;
}

// Runs one border rule over a snapshot of the border controls and writes every result back. Each
// setValue that moves a slider emits valueChanged and so re-enters applyRule from inside. While
// applyingRule_ is set, such nested calls only refresh the labels, so one rule never runs inside
// another and the values being written are not recomputed halfway.
void PowerPage::applyRule(void (*rule)(config::PowerPageValues &))
{
    if (applyingRule_) {
        showBorderLabels();
        return;
    }
    applyingRule_ = true;
    config::PowerPageValues v = borders();
    rule(v);
    // All six values are written back even when the rule left them as they were. A setValue with
    // an unchanged value emits nothing, and a slider clamps any value outside its range.
    TrackBarDischargeWarn->setValue(v.TrackBarDischargeWarn);
    TrackBarDischargeAlarm->setValue(v.TrackBarDischargeAlarm);
    TrackBarTemperatLowBorder->setValue(v.TrackBarTemperatLowBorder);
    TrackBarTemperatHiBorder->setValue(v.TrackBarTemperatHiBorder);
    ComboBoxLoBorderLevel->setCurrentIndex(v.ComboBoxLoBorderLevel);
    ComboBoxHiBorderLevel->setCurrentIndex(v.ComboBoxHiBorderLevel);
    // Cleared before the last refresh, which then shows the labels once all six values are in
    // place; the next user change runs its rule normally.
    applyingRule_ = false;
    showBorderLabels();
}

void PowerPage::showBorderLabels()
{
    // The battery sliders are inverted, so the label shows maximum minus value. On the 0..100
    // range a thumb at 25 reads "75%", and one at the top (value 0) reads "100%".
    const auto percent = [](const QSlider *bar) {
        return QString::number(bar->maximum() - bar->value()) + QLatin1Char('%');
    };
    // The locale's decimal point is read once and passed to config::FormatGeneral; "° C" is
    // appended to the text it returns.
    const QChar point = LocaleDecimalPoint();
    const auto degrees = [point](const QSlider *bar) {
        return config::FormatGeneral(bar->value(), 3, 2, point) + QStringLiteral("° C");
    };
    // Only the four border labels are refreshed here; Label17 beside the charge bar is left as it
    // is.
    Label4->setText(percent(TrackBarDischargeWarn));
    Label14->setText(percent(TrackBarDischargeAlarm));
    LabelHiBorder->setText(degrees(TrackBarTemperatHiBorder));
    LabelLowBorder->setText(degrees(TrackBarTemperatLowBorder));
}

// Each handler only picks the rule for the control that moved, but applyRule writes back all six
// values, so that rule may change any of them.
void PowerPage::TrackBarDischargeWarnChange()
{
    applyRule(&config::FirstBatteryBorderRule);
}

void PowerPage::TrackBarDischargeAlarmChange()
{
    applyRule(&config::SecondBatteryBorderRule);
}

void PowerPage::TrackBarTemperatHiBorderChange()
{
    applyRule(&config::TemperatHiBorderRule);
}

void PowerPage::TrackBarTemperatLowBorderChange()
{
    applyRule(&config::TemperatLowBorderRule);
}

void PowerPage::ComboBoxHiBorderLevelChange()
{
    applyRule(&config::HiBorderLevelRule);
}

void PowerPage::ComboBoxLoBorderLevelChange()
{
    applyRule(&config::LoBorderLevelRule);
}

} // namespace zmv::configurator
