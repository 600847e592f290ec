/*
 * Builds the clock page: the clock and time-zone group, the information-message content checks,
 * and the task-scheduler grid. The constructor creates the grid only as an empty kRows by kColumns
 * table. BuildSchedulerGrid must run afterwards with the action names to fill in the header row,
 * task rows, cell widgets and final size. SchedulerCellEditor gives the time column a masked
 * editor, and StringGrid3SelectCell allows in-place editing only while a time cell is current.
 * Choosing an action calls ComboBoxActionGrChange. That method lets config::ApplyActionGroupRule
 * decide the row's parameter list, its visibility and its index, then swaps the list's items
 * between reactions and perimeter choices.
 */
#include "configurator/pages/ClockPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"

#include "platform/ToolTips.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace zmv::configurator {

using namespace ui;

namespace {

// The in-place editor of the scheduler grid: it takes the mask that the page
// gives for the cell, and a time leaves the cell as a time the row can hold.
class SchedulerCellEditor : public QStyledItemDelegate {
public:
    // The page is the delegate's parent, so the page owns it; the delegate asks the page for each
    // cell's mask.
    explicit SchedulerCellEditor(ClockPage *page) : QStyledItemDelegate(page), page_(page) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QString mask = page_->StringGrid3GetEditMask(index.column(), index.row());
        // Only a line-edit editor with a non-empty mask gets one. In practice that means the time
        // column, since StringGrid3GetEditMask returns nothing for any other column.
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
        // Every other column, and a time cell whose editor is not a line edit, is stored the
        // standard way.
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
    // With AdjustToContents, the throwaway box's size hint covers its longest item plus the
    // style's frame and arrow.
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
    // The room is the column width less the 1-pixel grid line and a margin on each side. If the
    // style's margin were 3, the margin would be 4, and a 20-pixel day column would leave 20 - 1 -
    // 8 = 11 pixels.
    const int room = grid->columnWidth(item->column()) - 1 - 2 * margin;
    const QVariant font = item->data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
    // A text that fits gets an empty tip, which clears any tip left from a longer text.
    const QString tip = metrics.horizontalAdvance(item->text()) > room ? PlainToolTip(item->text().trimmed())
                                                                       : QString();
    // Setting the tip changes the item and emits itemChanged, which calls this function again.
    // Comparing first ends that second call without another change.
    if (item->toolTip() != tip)
        item->setToolTip(tip);
}

// These are the edit triggers for a time cell: double click, a click on the selected cell, the
// edit key, or any typed key.
constexpr QAbstractItemView::EditTriggers kTimeEditTriggers = QAbstractItemView::DoubleClicked |
                                                              QAbstractItemView::SelectedClicked |
                                                              QAbstractItemView::EditKeyPressed |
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
    // The time-zone list is at least 14 characters wide whatever its items are.
    ComboBoxTimeZone->setMinimumContentsLength(14);
    CheckBoxDSTEnable = Check(GroupBox8, "CheckBoxDSTEnable",
                              QStringLiteral("Автоматический переход на летнее время и обратно"));
    MaskEditContrCurTime = MaskEdit(GroupBox8, "MaskEditContrCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    MaskEditPCCurTime = MaskEdit(GroupBox8, "MaskEditPCCurTime", QStringLiteral("!99.99.99 99:99:99;1;-"));
    // Only the controller's time can be typed in; the computer's time is shown read-only.
    MaskEditPCCurTime->setReadOnly(true);
    for (QLineEdit *edit : {MaskEditContrCurTime, MaskEditPCCurTime})
        edit->setStyleSheet(QStringLiteral("color: blue"));
    Button3 = Button(GroupBox8, "Button3", QStringLiteral("Синхро."));
    // The object name, Button2, differs from the field name, ButtonSetClock.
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
    const QStringList outputs{QStringLiteral("Р1"),    QStringLiteral("Р2"),    QStringLiteral("Вых.1"),
                              QStringLiteral("Вых.2"), QStringLiteral("Вых.3"), QStringLiteral("Вых.4"),
                              QStringLiteral("Вых.5")};
    for (int o = 0; o < 7; ++o) {
        CheckBoxInfoR[o] = Check(GroupBoxInfoMsgContent, Numbered("CheckBoxInfoR", o + 1).constData(), outputs[o]);
        info->addWidget(CheckBoxInfoR[o], o, 2);
        if (o >= 4)
            CheckBoxInfoR[o]->hide(); // outputs 3-5 come with the page
    }
    // The stretch factor 1 gives the information group the row's spare width.
    top->addWidget(GroupBoxInfoMsgContent, 1);

    GroupBox3 = Group(this, "GroupBox3", QStringLiteral(" Планировщик задач "));
    auto *scheduler = new QVBoxLayout(GroupBox3);
    scheduler->setContentsMargins(4, 4, 4, 4); // the grid is as wide as the page allows
    StringGrid3 = Make<QTableWidget>(GroupBox3, "StringGrid3", kRows, kColumns);
    StringGrid3->horizontalHeader()->hide();
    StringGrid3->verticalHeader()->hide();
    // No scroll bars are needed, because BuildSchedulerGrid gives the grid a fixed size that shows
    // every row and column.
    StringGrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing can be edited in place until a time cell becomes current; StringGrid3SelectCell then
    // switches the triggers.
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setItemDelegate(new SchedulerCellEditor(this));
    connect(StringGrid3, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { StringGrid3SelectCell(column, row); });
    connect(StringGrid3, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Only row 0 holds header text, so only its items are rechecked for a cut-off text when an
        // item changes.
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
    // These are the designed widths of columns 0 to 13. Columns 12 and 13 may widen below to fit
    // their lists.
    const int widths[kColumns] = {25, 20, 46, 20, 20, 20, 20, 20, 20, 20, 40, 40, 180, 120};
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, widths[c]);
    for (int r = 0; r < kRows; ++r)
        grid->setRowHeight(r, 22);
    grid->horizontalHeader()->setMinimumSectionSize(18);
    grid->verticalHeader()->setMinimumSectionSize(18);
    const QStringList header{QStringLiteral(" №"),
                             QString(),
                             QStringLiteral("Время"),
                             QStringLiteral("Пн"),
                             QStringLiteral("Вт"),
                             QStringLiteral("Ср"),
                             QStringLiteral("Чт"),
                             QStringLiteral("Пт"),
                             QStringLiteral("Сб"),
                             QStringLiteral("Вс"),
                             QStringLiteral("Тест"),
                             QStringLiteral("Инфо"),
                             QStringLiteral("                Действие"),
                             QStringLiteral("  Доп. параметр")};
    // Header and row-number cells take the button background and only ItemIsEnabled, so they can
    // be neither selected nor edited.
    const QBrush fixed = grid->palette().button();
    auto fixedItem = [&fixed](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixed);
        return item;
    };
    for (int c = 0; c < kColumns; ++c)
        grid->setItem(0, c, fixedItem(header[c]));
    // Row 0 is the header; task rows start at 1 and are numbered from 1. Every time cell starts at
    // "00:00".
    for (int r = 1; r < kRows; ++r) {
        grid->setItem(r, 0, fixedItem(QStringLiteral(" ") + QString::number(r)));
        grid->setItem(r, kTimeColumn, new QTableWidgetItem(QStringLiteral("00:00")));
        // Column 1, the seven day columns 3 to 9, and columns 10 and 11 each get a check box. In
        // the 40-pixel columns 10 and 11 it sits 12 pixels in, against 3 pixels elsewhere. The
        // name joins row and column, for example "CheckBoxTask2_5" for row 2, column 5.
        for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            auto *holder = new QWidget;
            const QByteArray name = QByteArray("CheckBoxTask") + QByteArray::number(r) + '_' + QByteArray::number(c);
            auto *box = Check(holder, name.constData(), QString());
            auto *layout = new QHBoxLayout(holder);
            layout->setContentsMargins(c >= 10 ? 12 : 3, 0, 0, 0);
            layout->addWidget(box);
            grid->setCellWidget(r, c, holder);
        }
        // The action list is the cell widget itself, and its "Tag" property holds the row. Only
        // activated is connected, so a user's choice applies the rule but setting the index from
        // code does not.
        auto *action = DropDownList(nullptr, Numbered("ComboBoxActionGr", r).constData(), actionNames);
        action->setProperty("Tag", r);
        connect(action, &QComboBox::activated, this, [this, r] { ComboBoxActionGrChange(r); });
        grid->setCellWidget(r, 12, action);
        // The parameter list sits in a holder: the grid shows its cell
        // widgets, while the list itself stays hidden until its rule shows it.
        auto *holder = new QWidget;
        auto *holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        // The list starts with the reaction items and without the "PerimeterChoices" property,
        // which matches what ParameterList reports for it.
        auto *parameter = DropDownList(holder, Numbered("ComboBoxParamGr", r).constData(), ReactionItems());
        holderLayout->addWidget(parameter);
        parameter->hide();
        grid->setCellWidget(r, 13, holder);
    }
    // The lists' columns are as wide as designed, or as their longest item
    // needs in the window's font, so that no chosen action is cut.
    for (auto [column, items] : {std::pair{12, actionNames}, std::pair{13, ReactionItems() + PerimeterChoiceItems()}})
        grid->setColumnWidth(column, std::max(widths[column], listWidth(items, grid->font()) + 2));
    // The headers are hidden, but their lengths are still the sums of the column widths and row
    // heights, so the fixed size fits the whole table inside its frame.
    grid->setFixedSize(grid->horizontalHeader()->length() + 2 * grid->frameWidth(),
                       grid->verticalHeader()->length() + 2 * grid->frameWidth());
    // Header tips are worked out only after the final column widths are set, since the room
    // depends on them.
    for (int c = 0; c < kColumns; ++c)
        ShowCutHeaderWhole(grid, grid->item(0, c));
}

QString ClockPage::StringGrid3GetEditMask(int column, int) const
{
    // The row is ignored: every time cell takes the same mask, and every other column takes none.
    return column == kTimeColumn ? QStringLiteral("!99:99;1;-") : QString();
}

void ClockPage::StringGrid3SelectCell(int column, int)
{
    // Check boxes and lists are cell widgets with their own input, so in-place editing is switched
    // on only while a time cell is current.
    StringGrid3->setEditTriggers(column == kTimeColumn ? kTimeEditTriggers : QAbstractItemView::NoEditTriggers);
}

void ClockPage::ComboBoxActionGrChange(int row)
{
    QComboBox *parameter = CellCombo(13, row);
    config::SchedulerGridRow values;
    // Only the action and the current list kind are filled in; the rule sets ParamList,
    // ParamVisible and Param from them.
    values.Action = CellCombo(12, row)->currentIndex();
    values.ParamList = ParameterList(row);
    config::ApplyActionGroupRule(values);
    // The list is swapped before the index is set, because the rule's index refers to the items of
    // the new list.
    SetParameterList(row, values.ParamList);
    parameter->setVisible(values.ParamVisible);
    parameter->setCurrentIndex(values.Param);
}

config::SchedulerParamList ClockPage::ParameterList(int row) const
{
    // An unset property reads as false, so a list that has never been swapped counts as the
    // reaction list.
    return CellCombo(13, row)->property("PerimeterChoices").toBool() ? config::SchedulerParamList::Perimeters
                                                                     : config::SchedulerParamList::Reactions;
}

void ClockPage::SetParameterList(int row, config::SchedulerParamList list)
{
    // If the list kind is already right, the items and the current choice are kept; otherwise
    // clearing and refilling resets the choice.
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
    // A check sits inside a holder widget, so it is found as the cell widget's child. The result
    // is null where the cell has no widget, as in row 0.
    QWidget *cell = StringGrid3->cellWidget(row, column);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

QComboBox *ClockPage::CellCombo(int column, int row) const
{
    QWidget *cell = StringGrid3->cellWidget(row, column);
    // The action list in column 12 is itself the cell widget, while the parameter list in column
    // 13 sits in a holder; both cases are handled here.
    if (auto *box = qobject_cast<QComboBox *>(cell))
        return box;
    return cell ? cell->findChild<QComboBox *>() : nullptr;
}

} // namespace zmv::configurator
