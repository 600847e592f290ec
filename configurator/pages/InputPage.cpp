/*
 * Builds the page of one input as a grid. The grid holds a title, a row of name and state lists, a
 * settings form on the left, and the alarm-zone bars with the reading and alarm actions on the
 * right. The two reaction groups run across the bottom. The hi and lo sliders pass through
 * config's barrier rules, which may move the other slider, and either move then refreshes the
 * value labels and the reading's color. The sensor type chooses which unit caption, button and
 * scale panel show, and for analogue types the unit button opens calibration.
 * sensorColoringStarted_ and sensorColorRed_ carry the reading's color between calls of
 * UpdateSensorStateColor.
 */
#include "configurator/pages/InputPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"
#include "configurator/pages/PageParts.h"

#include "configimage/InputPage.h"
#include "configimage/NumberText.h"
#include "configimage/SensorScales.h"
#include "configurator/CalibrationDialog.h"
#include "platform/Dialogs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QAbstractItemView>
#include <QVBoxLayout>

#include <algorithm>

namespace zmv::configurator {

using namespace ui;

namespace {

// The alarm's control of the outputs: "тревожным событием, без учета" and
// "блокировки" on two lines.
constexpr int kAlarmOutputsWrapWidth = 200;

} // namespace

// Pages 17-32 ----------------------------------------------------------------

InputPage::InputPage(QWidget *parent) : PagePanel("Panel6", parent)
{
    Title = TitleLabel(this, "Label10");
    auto *page = new QGridLayout(this);
    page->setVerticalSpacing(3);
    page->setContentsMargins(6, 6, 6, 6);
    page->setHorizontalSpacing(6);
    // The title spans both columns of row 0. Rows 1 to 3 follow with the names, the settings and
    // the reactions.
    page->addWidget(Title, 0, 0, 1, 2);

    // One list feeds both the active and the passive state lists, each with its own default text.
    const QStringList states{QStringLiteral("ДВИЖЕНИЕ"), QStringLiteral("ДЫМ"),     QStringLiteral("АКТИВЕН"),
                             QStringLiteral("ОТКРЫТА"),  QStringLiteral("ЗАКРЫТА"), QStringLiteral("НОРМА"),
                             QStringLiteral("ON"),       QStringLiteral("OFF"),     QStringLiteral("OPEN"),
                             QStringLiteral("CLOSE"),    QStringLiteral("MOVE"),    QStringLiteral("SMOKE"),
                             QStringLiteral("CLEAR")};
    auto *names = new QGridLayout;
    names->setVerticalSpacing(2);
    ComboBoxSensName = DropDown(this, "ComboBoxSensName",
                                {QStringLiteral("КОМНАТА"), QStringLiteral("ГОСТИНАЯ"), QStringLiteral("ПРИХОЖАЯ"),
                                 QStringLiteral("ОКНО"), QStringLiteral("ДВЕРЬ"), QStringLiteral("DOOR"),
                                 QStringLiteral("WINDOW"), QStringLiteral("HALL")},
                                QStringLiteral("SENSOR1"), 16);
    ComboBoxSensActSt = DropDown(this, "ComboBoxSensActSt", states, QStringLiteral("ON"), 16);
    ComboBoxSensPassSt = DropDown(this, "ComboBoxSensPassSt", states, QStringLiteral("OFF"), 16);
    // Captions sit in row 0 above their lists in row 1, three columns side by side.
    names->addWidget(Label(this, "Label12", QStringLiteral("Имя входа")), 0, 0);
    names->addWidget(ComboBoxSensName, 1, 0);
    names->addWidget(Label(this, "Label19", QStringLiteral("Активное сост.")), 0, 1);
    names->addWidget(ComboBoxSensActSt, 1, 1);
    names->addWidget(Label(this, "Label26", QStringLiteral("Пассивное сост.")), 0, 2);
    names->addWidget(ComboBoxSensPassSt, 1, 2);
    page->addLayout(names, 1, 0, 1, 2);

    auto *params = new QFormLayout;
    params->setVerticalSpacing(2);
    // Set here: inside a grid of unequal spacings it would have none, and the
    // lists would cover the ends of their captions.
    params->setHorizontalSpacing(6);
    // Item order is the sensor type index. UpdateSensorValueLabels, ComboBoxSensTypeChange and
    // ButtonVoltPercClick compare currentIndex against config::sensor values, so reordering these
    // items breaks them.
    ComboBoxSensType = DropDownList(this, "ComboBoxSensType",
                                    {QStringLiteral("Запрещен"), QStringLiteral("Дискретный"),
                                     QStringLiteral("Аналоговый"), QStringLiteral("Термодатчик TPX-41"),
                                     QStringLiteral("Термодатчик TPX-42")});
    GroupBox2 = Group(this, "GroupBox2", QStringLiteral(" Активный уровень "));
    // The item index goes to config::SensorAlarmState as the active level, so this order must stay
    // in step with it.
    ComboBoxSensActLevel = DropDownList(
        GroupBox2, "ComboBoxSensActLevel",
        {QStringLiteral("Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)"),
         QStringLiteral("Низкий (Uвх. <= Нижн. гр.)"), QStringLiteral("Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)"),
         QStringLiteral("Высокий (Uвх. >= Верхн. гр.)"), QStringLiteral("Низкий гистерезисный (Uвх. <= Нижн. гр.)"),
         QStringLiteral("Высокий гистерезисный (Uвх. >= Верхн. гр.)")});
    FitToItems(ComboBoxSensActLevel);
    ComboBoxAverageTime = DropDownList(this, "ComboBoxAverageTime",
                                       {"60 mSec.", "120 mSec.", "240 mSec.", "360 mSec.", "480 mSec.", "660 mSec.",
                                        "840 mSec.", "1 Sec.", "2 Sec.", "3 Sec.", "4 Sec.", "6 Sec.", "8 Sec.",
                                        "10 Sec.", "12 Sec.", "15 Sec."});
    // Created without items, unlike the lists around it.
    ComboBoxDelayTime = DropDownList(this, "ComboBoxDelayTime");
    GroupBox14 = Group(this, "GroupBox14", QStringLiteral(" Действия при тревожном событии "));
    // The shown choice wraps: the column beside the input's settings stays
    // narrow enough for the page.
    ComboBoxReleToAlarm = WrapDropDownList(GroupBox14, "ComboBoxReleToAlarm", kAlarmOutputsWrapWidth);
    ComboBoxReleToAlarm->addItems({QStringLiteral("напрямую, сигналом на входе"),
                                   QStringLiteral("тревожным событием, с учетом блокировки"),
                                   QStringLiteral("тревожным событием, без учета блокировки")});
    // Starts on direct control of the outputs by the input signal.
    ComboBoxReleToAlarm->setCurrentIndex(0);
    ComboBoxSensorPwrSource = DropDownList(this, "ComboBoxSensorPwrSource",
                                           {QStringLiteral("Порт питания датчиков (10VS)"),
                                            QStringLiteral("По шлейфу, со сбросом питания"), QStringLiteral("Другое")});
    GroupBoxFiltr = Group(this, "GroupBoxFiltr", QStringLiteral(" Фильтр ложных срабатываний "));
    ComboBoxAlarmTry = DropDownList(GroupBoxFiltr, "ComboBoxAlarmTry",
                                    {QStringLiteral("без ограничения"), QStringLiteral("не более 1 раза"),
                                     QStringLiteral("не более 3 раз"), QStringLiteral("не более 7 раз")});
    ComboBoxActiveTriggerNum = DropDownList(GroupBoxFiltr, "ComboBoxActiveTriggerNum", {"1", "2", "3", "4"});
    // Sixteen items: n from 1 to 16 gives n·10 seconds, so the first reads "10 Сек." and the last
    // "160 Сек.".
    QStringList alarmDelay;
    for (int n = 1; n <= 16; ++n)
        alarmDelay << QString::number(n * 10) + QStringLiteral(" Сек.");
    ComboBoxAlarmDelayTime = DropDownList(GroupBoxFiltr, "ComboBoxAlarmDelayTime", alarmDelay);
    // Item 0 shows " -" and items 1 to 8 show connection numbers, so the index equals the number
    // shown.
    ComboBoxListenNum = DropDownList(this, "ComboBoxListenNum", {" -", "1", "2", "3", "4", "5", "6", "7", "8"});
    // Recovery runs from 0 to 63. The edit inside the up-down is fetched so that
    // EditRecoveryTimeChange can check typing, and two characters are enough for 63.
    UpDownRecoveryTime = UpDown(this, "UpDownRecoveryTime", "EditRecoveryTime", 0, 63);
    EditRecoveryTime = UpDownRecoveryTime->findChild<QLineEdit *>();
    EditRecoveryTime->setMaxLength(2);
    params->addRow(Label(this, "Label87", QStringLiteral("Тип входа")), ComboBoxSensType);
    // The active-level list fills its group alone, and the group then takes a full form row.
    auto *level = new QVBoxLayout(GroupBox2);
    level->setContentsMargins(4, 2, 4, 2);
    level->addWidget(ComboBoxSensActLevel);
    params->addRow(GroupBox2);
    params->addRow(Label(this, "Label94", QStringLiteral("Время усреднения")), ComboBoxAverageTime);
    params->addRow(Label(this, "Label95", QStringLiteral("Задержка тревоги")), ComboBoxDelayTime);
    params->addRow(Label(this, "Label80", QStringLiteral("Питание датчиков")), ComboBoxSensorPwrSource);
    auto *filterForm = new QFormLayout(GroupBoxFiltr);
    filterForm->setVerticalSpacing(2);
    // The trigger count, "за" and the delay share one form field: this many triggers within the
    // chosen time.
    auto *filter = new QHBoxLayout;
    filter->addWidget(ComboBoxActiveTriggerNum);
    filter->addWidget(Label(GroupBoxFiltr, "Label103", QStringLiteral("за")));
    filter->addWidget(ComboBoxAlarmDelayTime);
    filterForm->addRow(Label(GroupBoxFiltr, "Label100", QStringLiteral("Срабатываний для тревоги")), filter);
    filterForm->addRow(Label(GroupBoxFiltr, "Label76", QStringLiteral("Тревожных событий за охрану")),
                       ComboBoxAlarmTry);
    params->addRow(GroupBoxFiltr);
    // The alarm actions, listening and recovery go under the borders.
    auto *alarm = new QVBoxLayout(GroupBox14);
    alarm->setContentsMargins(4, 2, 4, 2);
    alarm->setSpacing(1);
    alarm->addWidget(Label(GroupBox14, "Label193", QStringLiteral("Управление выходами")));
    alarm->addWidget(ComboBoxReleToAlarm);
    // Built here but placed in the right column under the alarm group once the bars exist.
    auto *listen = new QFormLayout;
    listen->setVerticalSpacing(2);
    listen->addRow(Label(this, "StaticText2", QStringLiteral("Прослушивание, соединение")), ComboBoxListenNum);
    listen->addRow(Label(this, "Label35", QStringLiteral("Восстановление, мин.")), UpDownRecoveryTime);
    CheckBox24HZone = Check(this, "CheckBox24HZone",
                            QStringLiteral("Всегда контролировать этот вход (24 часа в сутки)"));
    CheckBoxNotArmingAsActive = Check(this, "CheckBoxNotArmingAsActive",
                                      QStringLiteral("Не переходить в режим Охрана при активном состоянии входа"));
    CheckBoxActiveToGPS = Check(this, "CheckBoxActiveToGPS", QStringLiteral("Отправить GPS информацию"));
    // Kept as a member but hidden and added to no layout.
    CheckBoxActiveToGPS->hide();
    params->addRow(CheckBox24HZone);
    params->addRow(CheckBoxNotArmingAsActive);
    page->addLayout(params, 2, 0);

    GroupBox10 = Group(this, "GroupBox10", QStringLiteral(" Границы тревожной зоны "));
    auto *bars = new QGridLayout(GroupBox10);
    bars->setVerticalSpacing(2);
    // Both sliders and the progress bar share 0..4095, so their raw values go side by side to
    // SensorAlarmState and SensorValueText.
    TrackBarHiBarrier = TrackBar(GroupBox10, "TrackBarHiBarrier", 0, 4095, Qt::Horizontal);
    TrackBarLoBarrier = TrackBar(GroupBox10, "TrackBarLoBarrier", 0, 4095, Qt::Horizontal);
    ProgressBarCurrentVal = Make<QProgressBar>(GroupBox10, "ProgressBarCurrentVal");
    ProgressBarCurrentVal->setRange(0, 4095);
    ProgressBarCurrentVal->setValue(0);
    // The bar shows no text of its own; LabelCurrentVal beside it carries the reading.
    ProgressBarCurrentVal->setTextVisible(false);
    LabelHiBarrier = valueLabelOf(GroupBox10, "LabelHiBarrier");
    LabelCurrentVal = valueLabelOf(GroupBox10, "LabelCurrentVal");
    LabelCurrentVal->setToolTip(QStringLiteral("Нажмите, что бы ввести калибровочное значение"));
    LabelLoBarrier = valueLabelOf(GroupBox10, "LabelLoBarrier");
    // Without auto-fill a QLabel paints no background, so the Window color set by
    // UpdateSensorStateColor would not show.
    LabelCurrentVal->setAutoFillBackground(true);
    // The caption starts as "В". UpdateSensorValueLabels and ButtonVoltPercClick switch it among
    // "В", "%" and "K".
    ButtonVoltPerc = Button(GroupBox10, "ButtonVoltPerc", QStringLiteral("В"));
    ButtonVoltPerc->setFixedWidth(32);
    bars->addWidget(TrackBarHiBarrier, 0, 0);
    bars->addWidget(LabelHiBarrier, 0, 1);
    bars->addWidget(ProgressBarCurrentVal, 1, 0);
    bars->addWidget(LabelCurrentVal, 1, 1);
    bars->addWidget(TrackBarLoBarrier, 2, 0);
    bars->addWidget(LabelLoBarrier, 2, 1);
    bars->addWidget(ButtonVoltPerc, 1, 2);
    // The scale panel sits in row 3 of the bars group across all three columns.
    // UpdateSensorValueLabels shows it only for the analogue and TPX-42 types.
    PanelAnalogue = Make<QFrame>(GroupBox10, "PanelAnalogue");
    auto *analogue = new QGridLayout(PanelAnalogue);
    analogue->setContentsMargins(0, 4, 0, 0);
    analogue->setVerticalSpacing(2);
    MaskEditMinVal = Edit(PanelAnalogue, "MaskEditMinVal", 10);
    MaskEditMaxVal = Edit(PanelAnalogue, "MaskEditMaxVal", 10);
    // Both edits are sized to fit "-0.0000000" plus 12 pixels, not by their current contents.
    for (QLineEdit *edit : {MaskEditMinVal, MaskEditMaxVal})
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.0000000")) + 12);
    analogue->addWidget(Label(PanelAnalogue, "Label152", QStringLiteral("Минимальное значение")), 0, 0);
    analogue->addWidget(MaskEditMinVal, 0, 1);
    analogue->addWidget(Label(PanelAnalogue, "Label151", QStringLiteral("Максимальное значение")), 1, 0);
    analogue->addWidget(MaskEditMaxVal, 1, 1);
    bars->addWidget(PanelAnalogue, 3, 0, 1, 3);
    auto *right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(GroupBox10);
    right->addWidget(GroupBox14);
    right->addLayout(listen);
    right->addStretch();
    page->addLayout(right, 2, 1);

    auto *actions = new QHBoxLayout;
    // Each call hands ReactionGroup its group's combo set, a name stem, a count and seven label
    // names.
    GroupBoxInActActions = ReactionGroup(
        this, "GroupBoxInActActions", QStringLiteral(" При переходе в акт. сост. "), "ComboBoxActRele", ComboBoxActRele,
        2, {"Label102", "Label101", "Label24", "Label27", "Label31", "Label33", "Label34"});
    GroupBoxInPasActions = ReactionGroup(this, "GroupBoxInPasActions", QStringLiteral(" При переходе в пасс. сост. "),
                                         "ComboBoxPassRele", ComboBoxPassRele, 2,
                                         {"Label98", "Label97", "Label36", "Label37", "Label38", "Label39", "Label40"});
    const QStringList modes{QStringLiteral("не менять"), QStringLiteral("ОХРАНА"), QStringLiteral("НАБЛЮДЕНИЕ"),
                            QStringLiteral("Противоположный")};
    ComboBoxActArmDisMode = DropDownList(GroupBoxInActActions, "ComboBoxActArmDisMode", modes);
    ComboBoxPassArmDisMode = DropDownList(GroupBoxInPasActions, "ComboBoxPassArmDisMode", modes);
    LabelActArmDisMode = Label(GroupBoxInActActions, "LabelActArmDisMode", QStringLiteral("Изменить режим на"));
    LabelPassArmDisMode = Label(GroupBoxInPasActions, "LabelPassArmDisMode", QStringLiteral("Изменить режим на"));
    // The arm/disarm mode list and its caption are made in both groups but hidden.
    for (QWidget *w : {static_cast<QWidget *>(ComboBoxActArmDisMode), static_cast<QWidget *>(ComboBoxPassArmDisMode),
                       static_cast<QWidget *>(LabelActArmDisMode), static_cast<QWidget *>(LabelPassArmDisMode)})
        w->hide();
    // Runs after both ReactionGroup calls, so every combo of both sets exists when it is fitted.
    for (auto *combos : {&ComboBoxActRele, &ComboBoxPassRele}) {
        for (QComboBox *box : *combos)
            FitToItems(box);
    }
    actions->addWidget(GroupBoxInActActions);
    actions->addWidget(GroupBoxInPasActions);
    page->addLayout(actions, 3, 0, 1, 2);
    // Row 4 holds nothing and takes all spare height, keeping rows 0 to 3 at the top.
    page->setRowStretch(4, 1);

    // Captions the page never shows; they exist so that every text of a
    // language file has its control.
    for (auto [group, name] : {std::pair<QWidget *, const char *>{this, "Label88"},
                               {GroupBoxFiltr, "Label99"},
                               {GroupBoxFiltr, "Label89"},
                               {GroupBoxFiltr, "Label91"},
                               {GroupBox10, "Label93"}})
        Label(group, name, QString())->hide();

    // valueChanged also fires on setValue from code, which is why applyBarrierRule silences the
    // slider it moves.
    connect(TrackBarHiBarrier, &QSlider::valueChanged, this, &InputPage::TrackBarHiBarrierChange);
    connect(TrackBarLoBarrier, &QSlider::valueChanged, this, &InputPage::TrackBarLoBarrierChange);
    // textEdited fires only for typing, not for setText, so EditRecoveryTimeChange's own setText
    // does not call it again.
    connect(EditRecoveryTime, &QLineEdit::textEdited, this, &InputPage::EditRecoveryTimeChange);
    // activated fires only on a user's choice. Setting the index from code does not run
    // ComboBoxSensTypeChange.
    connect(ComboBoxSensType, &QComboBox::activated, this, &InputPage::ComboBoxSensTypeChange);
    connect(ButtonVoltPerc, &QPushButton::clicked, this, &InputPage::ButtonVoltPercClick);
}

QLabel *InputPage::valueLabelOf(QWidget *parent, const char *name)
{
    // Empty at first, since UpdateSensorValueLabels writes the values. The 70-pixel minimum and
    // centering give the value column a steady width.
    auto *label = Label(parent, name, QString());
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

namespace {

// Runs a barrier's order rule and moves the other bar where the rule put it,
// without running that bar's own rule a second time.
void applyBarrierRule(QSlider *hi, QSlider *lo, void (*rule)(config::InputPageValues &))
{
    // Only the two barrier fields come from the sliders; the rule sees the rest of InputPageValues
    // as default-constructed.
    config::InputPageValues values;
    values.TrackBarHiBarrier = hi->value();
    values.TrackBarLoBarrier = lo->value();
    rule(values);
    // Only a slider whose value the rule changed is touched.
    for (auto [bar, position] : {std::pair{hi, values.TrackBarHiBarrier}, std::pair{lo, values.TrackBarLoBarrier}}) {
        if (bar->value() != position) {
            // Blocking keeps setValue from firing valueChanged, which would run that slider's
            // handler and so its rule a second time.
            const QSignalBlocker quiet(bar);
            bar->setValue(position);
        }
    }
}

} // namespace

void InputPage::TrackBarHiBarrierChange()
{
    applyBarrierRule(TrackBarHiBarrier, TrackBarLoBarrier, &config::HiBarrierRule);
    UpdateSensorValueLabels();
    // Passing false means the color is recomputed only if a valid reading has already started
    // coloring.
    UpdateSensorStateColor(false);
}

void InputPage::TrackBarLoBarrierChange()
{
    applyBarrierRule(TrackBarHiBarrier, TrackBarLoBarrier, &config::LoBarrierRule);
    UpdateSensorValueLabels();
    UpdateSensorStateColor(false);
}

void InputPage::EditRecoveryTimeChange()
{
    // A parsed 99 is clamped to 63 and a negative number to 0; the spin value and the edit text
    // then both follow the clamped number.
    const std::int64_t typed = config::ParseLeadingInteger(EditRecoveryTime->text());
    const int value = static_cast<int>(std::clamp<std::int64_t>(typed, UpDownRecoveryTime->minimum(),
                                                                UpDownRecoveryTime->maximum()));
    UpDownRecoveryTime->setValue(value);
    const QString shown = QString::number(value);
    // Writing only when the text differs leaves the cursor in place while the typed text is
    // already the clamped form.
    if (EditRecoveryTime->text() != shown)
        EditRecoveryTime->setText(shown);
}

void InputPage::ComboBoxSensTypeChange()
{
    // Only TPX-42 gets its fixed scale written into the min and max edits; other types keep what
    // the edits hold.
    if (ComboBoxSensType->currentIndex() == config::sensor::Tpx42) {
        MaskEditMinVal->setText(QString::number(config::sensor::kTpx42Min));
        MaskEditMaxVal->setText(QString::number(config::sensor::kTpx42Max));
    }
    // Runs for every type, since the type decides captions, panels and value texts.
    UpdateSensorValueLabels();
}

void InputPage::ButtonVoltPercClick()
{
    const int type = ComboBoxSensType->currentIndex();
    // The "K" caption that UpdateSensorValueLabels sets for these two types never reaches the
    // toggle below.
    if (type == config::sensor::Analog || type == config::sensor::Tpx42)
        calibrate();
    else
        ButtonVoltPerc->setText(ButtonVoltPerc->text() == QStringLiteral("В") ? QStringLiteral("%")
                                                                              : QStringLiteral("В"));
    UpdateSensorValueLabels();
}

void InputPage::calibrate()
{
    TFormCalibration dialog;
    // Cancelling returns at once and leaves both scale edits untouched.
    if (ShowModal(dialog) != QDialog::Accepted)
        return;
    const config::LinearScale scale{config::ScaleTextValue(MaskEditMinVal->text()),
                                    config::ScaleTextValue(MaskEditMaxVal->text())};
    // The current raw reading and the value entered in the dialog decide the shifted scale; an
    // empty result means it could not be built.
    const std::optional<config::LinearScale> shifted = config::CalibratedScale(scale, ProgressBarCurrentVal->value(),
                                                                               dialog.DesiredValue);
    if (!shifted) {
        // The image holds the scale as single-precision numbers.
        MessageBox(this,
                   QStringLiteral("Шкала входа с таким значением выходит за допустимый диапазон чисел. "
                                  "Калибровка не выполнена, прежняя шкала сохранена."),
                   dialog.windowTitle(), MB_OK | MB_ICONWARNING);
        return;
    }
    // Both ends are written back with the locale's decimal point.
    MaskEditMinVal->setText(config::FormatGeneral(shifted->Min, 7, 2, LocaleDecimalPoint()));
    MaskEditMaxVal->setText(config::FormatGeneral(shifted->Max, 7, 2, LocaleDecimalPoint()));
}

void InputPage::UpdateSensorValueLabels()
{
    using namespace config::sensor;
    const int type = ComboBoxSensType->currentIndex();
    // Percent is the unit unless the discrete branch below picks volts.
    config::DiscreteUnit unit = config::DiscreteUnit::Percent;
    switch (type) {
    case Disabled:
    case Discrete:
        ButtonVoltPerc->show();
        // A "K" left over from an analogue type goes back to "В" when the type becomes disabled or
        // discrete.
        if (ButtonVoltPerc->text() == QStringLiteral("K"))
            ButtonVoltPerc->setText(QStringLiteral("В"));
        PanelAnalogue->hide();
        // The caption names the unit to switch to.
        if (ButtonVoltPerc->text() == QStringLiteral("%"))
            unit = config::DiscreteUnit::Volts;
        break;
    case Analog:
    case Tpx42:
        ButtonVoltPerc->show();
        ButtonVoltPerc->setText(QStringLiteral("K"));
        PanelAnalogue->show();
        break;
    case Tpx41:
        ButtonVoltPerc->hide();
        PanelAnalogue->hide();
        break;
    // Any other index, such as -1 with no current item, leaves the labels and panels as they are.
    default: return;
    }
    const config::LinearScale scale{config::ScaleTextValue(MaskEditMinVal->text()),
                                    config::ScaleTextValue(MaskEditMaxVal->text())};
    const QChar point = LocaleDecimalPoint();
    for (auto [label, raw] :
         {std::pair{LabelHiBarrier, TrackBarHiBarrier->value()}, std::pair{LabelLoBarrier, TrackBarLoBarrier->value()},
          std::pair{LabelCurrentVal, ProgressBarCurrentVal->value()}}) {
        // A label changes only when SensorValueText returns text; otherwise it keeps its previous
        // value.
        if (const std::optional<QString> text = config::SensorValueText(type, raw, unit, scale, point))
            label->setText(*text);
    }
}

void InputPage::UpdateSensorStateColor(bool validReading)
{
    // A valid reading latches coloring on for the rest of the page's life. Slider moves before
    // that only repaint the color already held.
    if (validReading)
        sensorColoringStarted_ = true;
    if (sensorColoringStarted_) {
        const std::optional<bool> red = config::SensorAlarmState(ComboBoxSensActLevel->currentIndex(),
                                                                 ProgressBarCurrentVal->value(),
                                                                 TrackBarLoBarrier->value(),
                                                                 TrackBarHiBarrier->value());
        // An empty answer from SensorAlarmState keeps the previous color.
        if (red)
            sensorColorRed_ = *red;
    }
    QPalette palette = LabelCurrentVal->palette();
    // When the reading is not red, the label takes the palette's Button color as its background.
    palette.setColor(QPalette::Window, sensorColorRed_ ? QColor(255, 0, 0) : palette.color(QPalette::Button));
    LabelCurrentVal->setPalette(palette);
}

} // namespace zmv::configurator
