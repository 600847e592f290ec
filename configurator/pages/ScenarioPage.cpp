/*
 * Builds the scenario page: a table of kRows by kColumns cells, a horizontal header that draws the
 * pulse diagram of the current row, and a read-only help text. Row 0 and column 0 are hidden; a
 * corner label shows their title and the row header items show the row names, both kept in step by
 * showRowLabel. Edits go through ScenarioCellDelegate, which opens an editor only where the
 * configuration rules allow and hands the row to StringGrid2SetEditText once a cell is written.
 * Double clicks toggle cells through ScenarioCellToggled. Clicks, current-cell moves, scrolling
 * and edits repaint the header so the diagram follows. PrepareGrid must run before editing,
 * because the editability, toggle and diagram checks compare cells with the texts it stores.
 */
#include "configurator/pages/ScenarioPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"
#include "configurator/pages/ScenarioDiagram.h"

#include "configimage/NumberText.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace zmv::configurator {

using namespace ui;

namespace {

using namespace config::scenario;

// Same value as the default HeaderHeight of ScenarioDiagramFrame; the diagram's low level lies 6
// pixels above the header's bottom.
constexpr int kHeaderHeight = 28;
constexpr int kLabelWidth = 110;
constexpr int kColumnWidth = 46;
constexpr int kRowHeight = 18;

// At most five digits, clamped while typing to what the scenario words hold.
class ScenarioCellDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the page, so it is deleted with the page.
    explicit ScenarioCellDelegate(ScenarioPage *page) : QStyledItemDelegate(page), page_(page) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // A null editor means the view opens no editor for this cell.
        if (!page_->StringGrid2CellEditable(index.row(), index.column()))
            return nullptr;
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        SetEditMask(edit, QtInputMask(QStringLiteral("99999;0; ")));
        const int maximum = config::ScenarioCellMaximum(index.column());
        // textEdited fires only on user typing, not on setText, so the clamp never re-triggers
        // itself. For example, if a column's maximum were 600, typing 700 would turn into 600.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maximum] {
            if (config::ParseLeadingInteger(edit->text()) > maximum)
                edit->setText(QString::number(maximum));
        });
        return edit;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        // The cell text is trimmed so that padding spaces do not count against the five-digit
        // mask, and the cursor goes to the end so typing extends the number.
        edit->setText(index.data(Qt::EditRole).toString().trimmed());
        edit->setCursorPosition(edit->text().size());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QLineEdit *>(editor)->text().trimmed(), Qt::EditRole);
        // Writing one cell can change how the rest of the row reads, so the page reapplies the row
        // rules after every edit.
        page_->StringGrid2SetEditText(index.row());
    }

private:
    ScenarioPage *page_;
};

// The header row: no texts of its own, the pulse diagram on top.
class DiagramHeader : public QHeaderView {
public:
    // No parent is given here; setHorizontalHeader in the page's constructor hands the header to
    // the table.
    explicit DiagramHeader(ScenarioPage *page) : QHeaderView(Qt::Horizontal), page_(page) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The sections are painted first and the diagram on top of them.
        QHeaderView::paintEvent(event);
        const int row = page_->StringGrid2->currentRow();
        // Row 0 is the hidden title row, and -1 means there is no current cell; neither gets a
        // diagram.
        if (row < 1)
            return;
        ScenarioDiagramFrame frame;
        for (int c = 0; c < kColumns; ++c) {
            // Viewport positions follow horizontal scrolling, so the diagram lines up with the
            // columns actually shown.
            frame.Left[c] = sectionViewportPosition(c);
            frame.Right[c] = frame.Left[c] + sectionSize(c);
        }
        frame.LeftColumn = page_->LeftCol();
        frame.HeaderHeight = height();
        const ScenarioDiagram diagram = BuildScenarioDiagram(page_->Row(row), frame, page_->GridTexts());
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (!diagram.Wave.empty()) {
            painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawPolyline(diagram.Wave.data(), static_cast<int>(diagram.Wave.size()));
        }
        if (!diagram.Return.empty()) {
            painter.setPen(QPen(QColor(128, 0, 0), 1));
            painter.drawPolyline(diagram.Return.data(), static_cast<int>(diagram.Return.size()));
        }
    }

    // Every section has the same size whatever its contents.
    QSize sectionSizeFromContents(int) const override { return QSize(kColumnWidth, kHeaderHeight); }

private:
    ScenarioPage *page_;
};

} // namespace

// Page 41 --------------------------------------------------------------------

ScenarioPage::ScenarioPage(QWidget *parent) : PagePanel("Panel12", parent)
{
    Title = TitleLabel(this, "Label79");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    StringGrid2 = Make<QTableWidget>(this, "StringGrid2", config::scenario::kRows, config::scenario::kColumns);
    QTableWidget *grid = StringGrid2;
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    grid->setHorizontalHeader(new DiagramHeader(this));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->verticalHeader()->setFixedWidth(kLabelWidth);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->verticalHeader()->setSectionsClickable(false);
    // The grid's height is fixed to show every visible row, so it never needs vertical scrolling.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolling by whole columns keeps one column flush with the left edge, which is what LeftCol
    // reports.
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setCornerButtonEnabled(false);
    // Any key press on a cell starts editing, so typing a digit replaces the value straight away.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setItemDelegate(new ScenarioCellDelegate(this));
    // Row 0 and column 0 are shown by the headers.
    grid->setRowHidden(0, true);
    grid->setColumnHidden(0, true);
    // Header items are created up front so that showRowLabel has an item to write each row's name
    // into.
    for (int r = 1; r < kRows; ++r)
        grid->setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int c = 0; c < kColumns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // The label covers the grid's top-left corner, above the row names and beside the header, and
    // shows the title from cell (0, 0).
    corner_ = Label(grid, nullptr, QString());
    corner_->setFont(bold);
    corner_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    corner_->setContentsMargins(4, 0, 0, 0);
    corner_->setGeometry(grid->frameWidth(), grid->frameWidth(), kLabelWidth, kHeaderHeight);

    // Every change to a column 0 cell is mirrored into the corner label or the row's header.
    connect(grid, &QTableWidget::itemChanged, this, &ScenarioPage::showRowLabel);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { StringGrid2DblClick(); });
    connect(grid, &QTableWidget::cellClicked, this, [this] { StringGrid2DrawDiagram(); });
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { StringGrid2DrawDiagram(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ScenarioPage::StringGrid2TopLeftChanged);
    // Header 28 pixels, 18 pixels for each row except the hidden row 0, the scroll bar's height
    // and the frame on both sides.
    const int height = kHeaderHeight + (kRows - 1) * kRowHeight + grid->horizontalScrollBar()->sizeHint().height() +
                       2 * grid->frameWidth();
    grid->setFixedHeight(height);
    page->addWidget(grid);

    Memo2 = Make<QPlainTextEdit>(this, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setPlainText(
        QStringLiteral("\"ЦИКЛ\" - сценарий повторяется, в следующей колонке указывается количество повторов "
                       "(0 - бесконечно, 1 - то же, что и без цикла).\n"
                       "\"ВЫС\"/\"НИЗ\" - начальный уровень сигнала: высокий или низкий.\n"
                       "Далее следуют длительности импульсов; пустая или нулевая ячейка завершает сценарий.\n"
                       "Время импульса указывается с шагом 100 мС. (10 = 1 сек., 600 = 1 мин., 18000 = 30 мин.)"));
    // Same six-line height as the profiles overview text.
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() * 6 + 2 * Memo2->frameWidth());
    page->addWidget(Memo2);
    page->addStretch();
}

void ScenarioPage::PrepareGrid(const FormTexts &texts)
{
    // These texts are what the editability, toggle and edit rules and the diagram compare cells
    // with.
    texts_.RowPrefix = texts.ScenarioRowPrefix;
    texts_.Cycle = texts.CycleText;
    texts_.High = texts.HighText;
    texts_.Low = texts.LowText;
    QTableWidget *grid = StringGrid2;
    grid->setColumnCount(kColumns);
    grid->setRowCount(kRows);
    auto *title = grid->item(0, 0);
    if (!title) {
        title = new QTableWidgetItem;
        grid->setItem(0, 0, title);
    }
    title->setText(texts.ScenarioGridTitle);
    // With only ItemIsEnabled, the title cell can be neither selected nor edited.
    title->setFlags(Qt::ItemIsEnabled);
    // Starts on the first editable cell, so the header shows row 1's diagram.
    grid->setCurrentCell(1, 1);
}

config::ScenarioRow ScenarioPage::Row(int row) const
{
    config::ScenarioRow cells;
    for (int c = 0; c < kColumns; ++c) {
        const QTableWidgetItem *item = StringGrid2->item(row, c);
        // Cells that have no item read as empty strings, which the scenario rules treat as blank.
        cells[c] = item ? item->text() : QString();
    }
    return cells;
}

void ScenarioPage::setRow(int row, const config::ScenarioRow &cells)
{
    // Column 0 holds the row's name and is never rewritten from row values.
    for (int c = 1; c < kColumns; ++c) {
        QTableWidgetItem *item = StringGrid2->item(row, c);
        if (!item) {
            // No item is created for an empty value, so untouched cells stay without items.
            if (cells[c].isEmpty())
                continue;
            item = new QTableWidgetItem;
            StringGrid2->setItem(row, c, item);
        }
        // Unchanged cells are not rewritten, so itemChanged fires only for cells that really
        // changed.
        if (item->text() != cells[c])
            item->setText(cells[c]);
    }
}

void ScenarioPage::showRowLabel(QTableWidgetItem *item)
{
    if (item->column() != 0)
        return;
    // The title row's text goes to the corner label and every other row's to its header item.
    if (item->row() == 0)
        corner_->setText(item->text());
    else if (QTableWidgetItem *label = StringGrid2->verticalHeaderItem(item->row()))
        label->setText(item->text());
}

bool ScenarioPage::StringGrid2CellEditable(int row, int column) const
{
    // The hidden title row is never editable, whatever its texts.
    return row >= 1 && config::ScenarioCellEditable(Row(row), column, texts_);
}

void ScenarioPage::StringGrid2SetEditText(int row)
{
    config::ScenarioRow cells = Row(row);
    // The row is written back only when the rule reports that it changed it.
    if (config::ScenarioRowEdited(cells, texts_))
        setRow(row, cells);
    // The viewport is repainted for the cells, and the header is repainted for the diagram.
    StringGrid2->viewport()->update();
    StringGrid2DrawDiagram();
}

void ScenarioPage::StringGrid2DblClick()
{
    const int row = StringGrid2->currentRow();
    const int column = StringGrid2->currentColumn();
    if (row < 1)
        return;
    config::ScenarioRow cells = Row(row);
    if (config::ScenarioCellToggled(cells, column, texts_))
        setRow(row, cells);
    StringGrid2->viewport()->update();
    StringGrid2DrawDiagram();
}

int ScenarioPage::LeftCol() const
{
    // columnAt(0) is the column at the viewport's left edge; -1 for an empty view or the hidden
    // column 0 both become 1.
    const int column = StringGrid2->columnAt(0);
    return column < 1 ? 1 : column;
}

void ScenarioPage::StringGrid2TopLeftChanged()
{
    const int left = LeftCol();
    // Keeps the current cell in view: with column 3 current and the view scrolled so that column 5
    // is leftmost, the current cell moves to column 5 of the same row.
    if (StringGrid2->currentColumn() < left && StringGrid2->currentRow() >= 1)
        StringGrid2->setCurrentCell(StringGrid2->currentRow(), left);
    StringGrid2DrawDiagram();
}

void ScenarioPage::StringGrid2DrawDiagram()
{
    // Only a repaint is requested; DiagramHeader rebuilds the diagram from the current row on
    // every paint.
    StringGrid2->horizontalHeader()->viewport()->update();
}

} // namespace zmv::configurator
