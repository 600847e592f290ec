#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/WrapControls.h"
#include "configurator/pages/PageParts.h"
#include "configurator/pages/Pages.h"

#include "configimage/NumberText.h"
#include "platform/ToolTips.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace zmv::configurator {

using namespace ui;

// Page 10 --------------------------------------------------------------------

namespace {

// The in-place editor of the scheduler grid: it takes the mask that the page
// gives for the cell, and a time leaves the cell as a time the row can hold.
class SchedulerCellEditor : public QStyledItemDelegate {
public:
    explicit SchedulerCellEditor(ClockPage *page) : QStyledItemDelegate(page), page_(page) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QString mask = page_->StringGrid3GetEditMask(index.column(), index.row());
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && !mask.isEmpty())
            SetEditMask(edit, QtInputMask(mask));
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        if (edit && index.column() == ClockPage::kTimeColumn) {
            // The shown text keeps the mask's blanks in their places.
            model->setData(index, config::CommittedSchedulerTime(edit->displayText()));
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    ClockPage *page_;
};

// The width a drop-down list needs to show its longest item.
int listWidth(const QStringList &items, const QFont &font)
{
    QComboBox probe;
    probe.setFont(font);
    probe.addItems(items);
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return probe.sizeHint().width();
}

// A header cell whose text the grid cuts short (a language file's day names
// in the 20-pixel day columns) shows its whole text as its tool tip.
void ShowCutHeaderWhole(QTableWidget *grid, QTableWidgetItem *item)
{
    // The view draws a cell's text inside a margin on either side, left of
    // the grid line.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int room = grid->columnWidth(item->column()) - 1 - 2 * margin;
    const QVariant font = item->data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
    const QString tip = metrics.horizontalAdvance(item->text()) > room ? PlainToolTip(item->text().trimmed()) : QString();
    if (item->toolTip() != tip)
        item->setToolTip(tip);
}

constexpr QAbstractItemView::EditTriggers kTimeEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
    QAbstractItemView::AnyKeyPressed;

} // namespace

ClockPage::ClockPage(QWidget *parent) : PagePanel("Panel2", parent)
{
    Title = TitleLabel(this, "Label5");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    auto *top = new QHBoxLayout;
    page->addLayout(top);
    GroupBox8 = Group(this, "GroupBox8", QStringLiteral(" Часы "));
    auto *clock = new QGridLayout(GroupBox8);
    ComboBoxTimeZone = DropDownList(GroupBox8, "ComboBoxTimeZone");
    ComboBoxTimeZone->setMinimumContentsLength(14);
    CheckBoxDSTEnable = Check(GroupBox8, "CheckBoxDSTEnable",
                              QStringLiteral("Автоматический переход на летнее время и обратно"));
    MaskEditContrCurTime = MaskEdit(GroupBox8, "MaskEditContrCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    MaskEditPCCurTime = MaskEdit(GroupBox8, "MaskEditPCCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    MaskEditPCCurTime->setReadOnly(true);
    for (QLineEdit *edit : {MaskEditContrCurTime, MaskEditPCCurTime})
        edit->setStyleSheet(QStringLiteral("color: blue"));
    Button3 = Button(GroupBox8, "Button3", QStringLiteral("Синхро."));
    ButtonSetClock = Button(GroupBox8, "Button2", QStringLiteral("Установить"));
    clock->setVerticalSpacing(3);
    clock->addWidget(Label(GroupBox8, "Label130", QStringLiteral("Часовой пояс")), 0, 0, 1, 3);
    clock->addWidget(ComboBoxTimeZone, 1, 0, 1, 3);
    clock->addWidget(CheckBoxDSTEnable, 2, 0, 1, 3);
    clock->addWidget(Label(GroupBox8, "Label16", QStringLiteral("По часам контроллера")), 3, 0);
    clock->addWidget(MaskEditContrCurTime, 3, 1);
    clock->addWidget(ButtonSetClock, 3, 2);
    clock->addWidget(Label(GroupBox8, "Label28", QStringLiteral("По часам компьютера")), 4, 0);
    clock->addWidget(MaskEditPCCurTime, 4, 1);
    clock->addWidget(Button3, 4, 2);
    clock->setRowStretch(5, 1); // as tall as the information group: spare height below
    top->addWidget(GroupBox8);

    GroupBoxInfoMsgContent = Group(this, "GroupBoxInfoMsgContent", QStringLiteral(" Содержание инфо. сообщения "));
    auto *info = new QGridLayout(GroupBoxInfoMsgContent);
    info->setVerticalSpacing(0);
    for (int k = 0; k < 16; ++k) {
        CheckBoxInfoIn[k] = Check(GroupBoxInfoMsgContent, Numbered("CheckBoxInfoIn", k + 1).constData(),
                                  QStringLiteral("Вх. ") + QString::number(k + 1));
        // Inputs 1-8 and 9-16 (the expansion board's) in a column each.
        info->addWidget(CheckBoxInfoIn[k], k % 8, k / 8);
        if (k >= 4)
            CheckBoxInfoIn[k]->hide(); // inputs 5-16 come with the page
    }
    const QStringList outputs{QStringLiteral("Р1"), QStringLiteral("Р2"), QStringLiteral("Вых.1"),
                              QStringLiteral("Вых.2"), QStringLiteral("Вых.3"), QStringLiteral("Вых.4"),
                              QStringLiteral("Вых.5")};
    for (int o = 0; o < 7; ++o) {
        CheckBoxInfoR[o] = Check(GroupBoxInfoMsgContent, Numbered("CheckBoxInfoR", o + 1).constData(), outputs[o]);
        info->addWidget(CheckBoxInfoR[o], o, 2);
        if (o >= 4)
            CheckBoxInfoR[o]->hide(); // outputs 3-5 come with the page
    }
    top->addWidget(GroupBoxInfoMsgContent, 1);

    GroupBox3 = Group(this, "GroupBox3", QStringLiteral(" Планировщик задач "));
    auto *scheduler = new QVBoxLayout(GroupBox3);
    scheduler->setContentsMargins(4, 4, 4, 4); // the grid is as wide as the page allows
    StringGrid3 = Make<QTableWidget>(GroupBox3, "StringGrid3", kRows, kColumns);
    StringGrid3->horizontalHeader()->hide();
    StringGrid3->verticalHeader()->hide();
    StringGrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setItemDelegate(new SchedulerCellEditor(this));
    connect(StringGrid3, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { StringGrid3SelectCell(column, row); });
    connect(StringGrid3, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->row() == 0)
            ShowCutHeaderWhole(StringGrid3, item);
    });
    scheduler->addWidget(StringGrid3);
    page->addWidget(GroupBox3);
    page->addStretch();
}

void ClockPage::BuildSchedulerGrid(const QStringList &actionNames)
{
    QTableWidget *grid = StringGrid3;
    const int widths[kColumns] = {25, 20, 46, 20, 20, 20, 20, 20, 20, 20, 40, 40, 180, 120};
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, widths[c]);
    for (int r = 0; r < kRows; ++r)
        grid->setRowHeight(r, 22);
    grid->horizontalHeader()->setMinimumSectionSize(18);
    grid->verticalHeader()->setMinimumSectionSize(18);
    const QStringList header{QStringLiteral(" №"), QString(), QStringLiteral("Время"), QStringLiteral("Пн"),
                             QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"), QStringLiteral("Пт"),
                             QStringLiteral("Сб"), QStringLiteral("Вс"), QStringLiteral("Тест"),
                             QStringLiteral("Инфо"), QStringLiteral("                Действие"),
                             QStringLiteral("  Доп. параметр")};
    const QBrush fixed = grid->palette().button();
    auto fixedItem = [&fixed](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixed);
        return item;
    };
    for (int c = 0; c < kColumns; ++c)
        grid->setItem(0, c, fixedItem(header[c]));
    for (int r = 1; r < kRows; ++r) {
        grid->setItem(r, 0, fixedItem(QStringLiteral(" ") + QString::number(r)));
        grid->setItem(r, kTimeColumn, new QTableWidgetItem(QStringLiteral("00:00")));
        for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            auto *holder = new QWidget;
            const QByteArray name = QByteArray("CheckBoxTask") + QByteArray::number(r) + '_' + QByteArray::number(c);
            auto *box = Check(holder, name.constData(), QString());
            auto *layout = new QHBoxLayout(holder);
            layout->setContentsMargins(c >= 10 ? 12 : 3, 0, 0, 0);
            layout->addWidget(box);
            grid->setCellWidget(r, c, holder);
        }
        auto *action = DropDownList(nullptr, Numbered("ComboBoxActionGr", r).constData(), actionNames);
        action->setProperty("Tag", r);
        connect(action, &QComboBox::activated, this, [this, r] { ComboBoxActionGrChange(r); });
        grid->setCellWidget(r, 12, action);
        // The parameter list sits in a holder: the grid shows its cell
        // widgets, while the list itself stays hidden until its rule shows it.
        auto *holder = new QWidget;
        auto *holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        auto *parameter = DropDownList(holder, Numbered("ComboBoxParamGr", r).constData(), ReactionItems());
        holderLayout->addWidget(parameter);
        parameter->hide();
        grid->setCellWidget(r, 13, holder);
    }
    // The lists' columns are as wide as designed, or as their longest item
    // needs in the window's font, so that no chosen action is cut.
    for (auto [column, items] : {std::pair{12, actionNames}, std::pair{13, ReactionItems() + PerimeterChoiceItems()}})
        grid->setColumnWidth(column, std::max(widths[column], listWidth(items, grid->font()) + 2));
    grid->setFixedSize(grid->horizontalHeader()->length() + 2 * grid->frameWidth(),
                       grid->verticalHeader()->length() + 2 * grid->frameWidth());
    for (int c = 0; c < kColumns; ++c)
        ShowCutHeaderWhole(grid, grid->item(0, c));
}

QString ClockPage::StringGrid3GetEditMask(int column, int) const
{
    return column == kTimeColumn ? QStringLiteral("!99:99;1;-") : QString();
}

void ClockPage::StringGrid3SelectCell(int column, int)
{
    StringGrid3->setEditTriggers(column == kTimeColumn ? kTimeEditTriggers : QAbstractItemView::NoEditTriggers);
}

void ClockPage::ComboBoxActionGrChange(int row)
{
    QComboBox *parameter = CellCombo(13, row);
    config::SchedulerGridRow values;
    values.Action = CellCombo(12, row)->currentIndex();
    values.ParamList = ParameterList(row);
    config::ApplyActionGroupRule(values);
    SetParameterList(row, values.ParamList);
    parameter->setVisible(values.ParamVisible);
    parameter->setCurrentIndex(values.Param);
}

config::SchedulerParamList ClockPage::ParameterList(int row) const
{
    return CellCombo(13, row)->property("PerimeterChoices").toBool() ? config::SchedulerParamList::Perimeters
                                                                      : config::SchedulerParamList::Reactions;
}

void ClockPage::SetParameterList(int row, config::SchedulerParamList list)
{
    if (list == ParameterList(row))
        return;
    QComboBox *parameter = CellCombo(13, row);
    const bool perimeters = list == config::SchedulerParamList::Perimeters;
    parameter->clear();
    parameter->addItems(perimeters ? PerimeterChoiceItems() : ReactionItems());
    parameter->setProperty("PerimeterChoices", perimeters);
}

QCheckBox *ClockPage::CellCheck(int column, int row) const
{
    QWidget *cell = StringGrid3->cellWidget(row, column);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

QComboBox *ClockPage::CellCombo(int column, int row) const
{
    QWidget *cell = StringGrid3->cellWidget(row, column);
    if (auto *box = qobject_cast<QComboBox *>(cell))
        return box;
    return cell ? cell->findChild<QComboBox *>() : nullptr;
}

// Page 11 --------------------------------------------------------------------

namespace {

// The page keeps to the page area beside the tree: two columns, the
// captions of the action rows and the long check boxes wrapped.
constexpr int kLeftColumnText = 305;     // widest text of the mains and battery groups
constexpr int kRightColumnText = 330;    // of the temperature, indication and tamper groups
constexpr int kActionCaption = 122;      // the caption before an output and a reaction list
constexpr int kLevelActionCaption = 80;  // before a level, an output and a reaction list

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
    out = DropDownList(parent, outName, OutputItems());
    scn = DropDownList(parent, scnName, ReactionItems());
    // Never so narrow that an item is cut.
    FitToItems(out);
    FitToItems(scn);
    grid->addWidget(WrapCaption(parent, captionName, caption, captionWidth), row, 0);
    grid->addWidget(out, row, 1);
    grid->addWidget(scn, row, 2);
}

QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = Label(parent, name, QString());
    label->setMinimumWidth(50);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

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
    CheckBoxAsFaultSendGPSPos->hide();
    auto *timing = new QHBoxLayout;
    timing->setSpacing(4);
    timing->addWidget(Label(GroupBox9, "Label2", QStringLiteral("Усреднение")));
    timing->addWidget(ComboBoxPowerSignAverTime);
    timing->addSpacing(8);
    timing->addWidget(Label(GroupBox9, "Label3", QStringLiteral("Не чаще")));
    timing->addWidget(ComboBoxRecoveryTime);
    timing->addStretch();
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
    CheckBoxBatteryDischargeWarnEventEn = WrapCheck(GroupBox1, "CheckBoxBatteryDischargeWarnEventEn",
        QStringLiteral("Формировать сообщение при разряде до первой границы"), kLeftColumnText - 20);
    CheckBoxBatteryDischargeAlarmEventEn = WrapCheck(GroupBox1, "CheckBoxBatteryDischargeAlarmEventEn",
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
    battery->setRowStretch(5, 1);
    left->addWidget(GroupBox1, 1);

    // Board temperature: the border bars span the output and reaction
    // columns of the action rows, their labels stand over the level lists.
    GroupBox29 = Group(this, "GroupBox29", QStringLiteral(" Температура системной платы "));
    auto *temp = groupGrid(GroupBox29);
    CheckBoxTemperatureEvent = WrapCheck(GroupBox29, "CheckBoxTemperatureEvent",
        QStringLiteral("Оповещать о выходе температуры за указанные пределы"), kRightColumnText - 20);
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
    temp->addWidget(ComboBoxHiBorderLevel, 3, 3);
    addOutputAction(temp, 4, GroupBox29, "Label135", QStringLiteral("При падении ниже"), kLevelActionCaption,
                    ComboBoxLoBorderOut, "ComboBoxLoBorderOut", ComboBoxLoBorderScn, "ComboBoxLoBorderScn");
    temp->addWidget(ComboBoxLoBorderLevel, 4, 3);
    // The live reading: a caption (or why there is none), a bar, the value.
    LabelTemperature = Label(GroupBox29, "LabelTemperature", QStringLiteral("Текущее значение"));
    LabelTempCurVal = valueLabel(GroupBox29, "LabelTempCurVal");
    ProgressBarModemTemperature = Make<QProgressBar>(GroupBox29, "ProgressBarModemTemperature");
    ProgressBarModemTemperature->setRange(-40, 90);
    ProgressBarModemTemperature->setValue(-40);
    ProgressBarModemTemperature->setTextVisible(false);
    ProgressBarModemTemperature->setMaximumHeight(14);
    auto *reading = new QHBoxLayout;
    reading->addWidget(LabelTemperature);
    reading->addWidget(ProgressBarModemTemperature, 1);
    reading->addWidget(LabelTempCurVal);
    temp->addLayout(reading, 5, 0, 1, 4);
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
        QStringLiteral("Показывать прошедшую активность входов вспышками"), kRightColumnText - 20);
    CheckBoxDisableLedsAtCoverClose = WrapCheck(GroupBox23, "CheckBoxDisableLedsAtCoverClose",
        QStringLiteral("Выключить индикаторы In1-In8 при закрытом корпусе"), kRightColumnText - 20);
    CheckBoxShowActiveInsToArmOut = WrapCheck(GroupBox23, "CheckBoxShowActiveInsToArmOut",
        QStringLiteral("Показывать активность входов на ArmOut в реж. ОХРАНА"), kRightColumnText - 20);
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
    addOutputAction(tamper, 1, GroupBox42, "Label157", QStringLiteral("При вскрытии устройства"),
                    kRightColumnText - 175, ComboBoxTamperActOutN, "ComboBoxTamperActOutN", ComboBoxTamperActScnN,
                    "ComboBoxTamperActScnN");
    tamper->setRowStretch(2, 1);
    tamper->setColumnStretch(0, 1);
    right->addWidget(GroupBox42, 1);

    connect(TrackBarDischargeWarn, &QSlider::valueChanged, this, &PowerPage::TrackBarDischargeWarnChange);
    connect(TrackBarDischargeAlarm, &QSlider::valueChanged, this, &PowerPage::TrackBarDischargeAlarmChange);
    connect(TrackBarTemperatHiBorder, &QSlider::valueChanged, this, &PowerPage::TrackBarTemperatHiBorderChange);
    connect(TrackBarTemperatLowBorder, &QSlider::valueChanged, this, &PowerPage::TrackBarTemperatLowBorderChange);
    connect(ComboBoxHiBorderLevel, &QComboBox::activated, this, &PowerPage::ComboBoxHiBorderLevelChange);
    connect(ComboBoxLoBorderLevel, &QComboBox::activated, this, &PowerPage::ComboBoxLoBorderLevelChange);
    showBorderLabels();
}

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

void PowerPage::applyRule(void (*rule)(config::PowerPageValues &))
{
    if (applyingRule_) {
        showBorderLabels();
        return;
    }
    applyingRule_ = true;
    config::PowerPageValues v = borders();
    rule(v);
    TrackBarDischargeWarn->setValue(v.TrackBarDischargeWarn);
    TrackBarDischargeAlarm->setValue(v.TrackBarDischargeAlarm);
    TrackBarTemperatLowBorder->setValue(v.TrackBarTemperatLowBorder);
    TrackBarTemperatHiBorder->setValue(v.TrackBarTemperatHiBorder);
    ComboBoxLoBorderLevel->setCurrentIndex(v.ComboBoxLoBorderLevel);
    ComboBoxHiBorderLevel->setCurrentIndex(v.ComboBoxHiBorderLevel);
    applyingRule_ = false;
    showBorderLabels();
}

void PowerPage::showBorderLabels()
{
    const auto percent = [](const QSlider *bar) {
        return QString::number(bar->maximum() - bar->value()) + QLatin1Char('%');
    };
    const QChar point = LocaleDecimalPoint();
    const auto degrees = [point](const QSlider *bar) {
        return config::FormatGeneral(bar->value(), 3, 2, point) + QStringLiteral("° C");
    };
    Label4->setText(percent(TrackBarDischargeWarn));
    Label14->setText(percent(TrackBarDischargeAlarm));
    LabelHiBorder->setText(degrees(TrackBarTemperatHiBorder));
    LabelLowBorder->setText(degrees(TrackBarTemperatLowBorder));
}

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
