/*
 * Builds the perimeter page as a two-column grid under the title. The left column holds the name
 * and arming delay, the arming-mode radio buttons, 16 linked-input boxes, a hidden redirect pair,
 * the touch-key table and a message label. The right column holds three reaction groups, each with
 * a profile list. The table's editable cells use KeyTableDelegate. Its permission check boxes are
 * cell widgets, shown only for rows in view. A row is moved by dragging its number, through the
 * viewport's event filter. AddTouchKey hands the current codes to config::AddTouchKey and writes
 * back the row it fills.
 */
#include "configurator/pages/PerimeterPage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"

#include "configimage/NumberText.h"
#include "configimage/PerimeterPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace zmv::configurator {

using namespace ui;

namespace {

// Column 0 holds the row number; it is never edited and serves as the drag handle for moving rows.
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kArmColumn = 3;
constexpr int kDisarmColumn = 4;
constexpr int kProfileColumn = 5;
constexpr int kColumnCount = 6;

// The editors of the key table's three editable columns. A key code takes
// hexadecimal digits only, shown upper case: any other character would make
// the code unreadable and the key would be lost at the next store.
class KeyTableDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The code mask is Qt input-mask syntax used as is: '>' upper-cases what follows, each of the
    // 16 'h' accepts an optional hex digit, and a space stands for a blank. The name and profile
    // masks are passed through QtInputMask first. Every other column gets an empty mask.
    static QString MaskOf(int column)
    {
        switch (column) {
        case kCodeColumn: return QStringLiteral(">hhhhhhhhhhhhhhhh; ");
        case kNameColumn: return QtInputMask(QStringLiteral("aaaaaaaaaaaaaaaa;0; "));
        case kProfileColumn: return QtInputMask(QStringLiteral("9;0; "));
        default: return QString();
        }
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QString mask = MaskOf(index.column());
        // An empty mask means no editor, so the number and permission columns never open one.
        if (mask.isEmpty())
            return nullptr;
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        SetEditMask(edit, mask);
        return edit;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        // Trimming opens a code cell, which starts as 16 spaces, empty. The cursor goes to the end
        // of the text so typing appends.
        edit->setText(index.data(Qt::EditRole).toString().trimmed());
        edit->setCursorPosition(edit->text().size());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        // A cell only opened and closed keeps its text: what was shown is
        // never run through the mask, which would drop the blanks and signs
        // of a user name. Typed input follows the mask.
        if (!edit->isModified())
            return;
        QString text = edit->text().trimmed();
        // Codes are stored upper case whatever was typed.
        if (index.column() == kCodeColumn)
            text = text.toUpper();
        // An emptied profile cell gets "-" back, the same text a fresh row starts with.
        if (index.column() == kProfileColumn && text.isEmpty())
            text = QStringLiteral("-");
        model->setData(index, text, Qt::EditRole);
    }
};

// A wrapped label two lines high whatever its text: a page whose height
// followed its labels' texts would not keep to the page area.
class TwoLineLabel : public QLabel {
public:
    TwoLineLabel(QWidget *parent, const char *name, const QString &text) : QLabel(parent)
    {
        setObjectName(QLatin1String(name));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setText(text);
        // The height is two line spacings plus 2 px, whatever the text, so a long text is clipped
        // rather than growing the page.
        setFixedHeight(2 * fontMetrics().lineSpacing() + 2);
    }
    // Returning false stops the layout from asking the wrapped text for height by width; the fixed
    // height set above holds.
    bool hasHeightForWidth() const override { return false; }
};

// The second line of a radio button's caption: a click on it chooses the
// button, as a click on the first line does.
class RadioSecondLine : public QLabel {
public:
    RadioSecondLine(QRadioButton *radio, const char *name, const QString &text)
        : QLabel(radio->parentWidget()), radio_(radio)
    {
        setObjectName(QLatin1String(name));
        setTextFormat(Qt::PlainText);
        setText(text);
        // The left margin is the radio indicator's width plus the gap between indicator and
        // caption, so this text starts in line with the button's caption text.
        setContentsMargins(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                               radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio),
                           0, 0, 0);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left-button release inside the label counts, and only while the radio is enabled.
        // click() then checks the button and emits its signals as a click on it would. The base
        // handler runs in every case.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && radio_->isEnabled())
            radio_->click();
        QLabel::mouseReleaseEvent(event);
    }

private:
    QRadioButton *radio_;
};

} // namespace

// Pages 12-15 ----------------------------------------------------------------

PerimeterPage::PerimeterPage(QWidget *parent) : PagePanel("PanelPerimeters", parent)
{
    Title = TitleLabel(this, "Label163");
    // Row 0 holds the title across both columns; row 1 holds the left column at column 0 and the
    // right column at column 1.
    auto *page = new QGridLayout(this);
    page->setVerticalSpacing(3);
    page->setContentsMargins(4, 4, 4, 4);
    page->setHorizontalSpacing(2);
    page->addWidget(Title, 0, 0, 1, 2);

    auto *left = new QVBoxLayout;
    left->setSpacing(3);
    page->addLayout(left, 1, 0);
    auto *name = new QGridLayout;
    ComboBoxPerimetrName = DropDown(this, "ComboBoxPerimetrName",
                                    {QStringLiteral("ПЕРИМЕТР1"), QStringLiteral("ПЕРИМЕТР2"),
                                     QStringLiteral("ПЕРИМЕТР3"), QStringLiteral("ПЕРИМЕТР4")},
                                    QStringLiteral("P1"), 16);
    // The delay ranges from 0 to 240.
    UpDownPerimDelayARM = UpDown(this, "UpDownPerimDelayARM", "EditPerimDelayARM", 0, 240);
    // The edit is taken as the first QLineEdit found among the up-down control's children.
    EditPerimDelayARM = UpDownPerimDelayARM->findChild<QLineEdit *>();
    // textEdited fires only on typing, not on setText, so the handler can rewrite the text without
    // calling itself again.
    connect(EditPerimDelayARM, &QLineEdit::textEdited, this, &PerimeterPage::EditPerimDelayARMChange);
    name->addWidget(Label(this, "Label164", QStringLiteral("Имя")), 0, 0);
    name->addWidget(ComboBoxPerimetrName, 0, 1);
    name->addWidget(Label(this, "Label165", QStringLiteral("Задержка постановки, сек.")), 1, 0);
    name->addWidget(UpDownPerimDelayARM, 1, 1);
    left->addLayout(name);

    GroupBox46 = Group(this, "GroupBox46", QStringLiteral(" Режим входа [Arm In] "));
    auto *arm = new QVBoxLayout(GroupBox46);
    arm->setSpacing(1);
    arm->setContentsMargins(6, 2, 6, 4);
    // A radio button's caption keeps to one line; the second half of a mode
    // stands under it as a label of its own, in line with the caption.
    RadioButtonPerimPulsAD = Make<QRadioButton>(GroupBox46, "RadioButtonPerimPulsAD",
                                                QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек."));
    RadioButtonPerimPulsARM = Make<QRadioButton>(GroupBox46, "RadioButtonPerimPulsARM",
                                                 QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек."));
    RadioButtonPerimTouchAD = Make<QRadioButton>(GroupBox46, "RadioButtonPerimTouchAD",
                                                 QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    // Only this first mode starts checked.
    RadioButtonPerimPulsAD->setChecked(true);
    arm->addWidget(RadioButtonPerimPulsAD);
    arm->addWidget(new RadioSecondLine(RadioButtonPerimPulsAD, "Label192",
                                       QStringLiteral("Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек.")));
    arm->addWidget(RadioButtonPerimPulsARM);
    arm->addWidget(new RadioSecondLine(RadioButtonPerimPulsARM, "Label166",
                                       QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")));
    arm->addWidget(RadioButtonPerimTouchAD);
    left->addWidget(GroupBox46);

    GroupBoxLinkedInsToPers = Group(this, "GroupBoxLinkedInsToPers", QStringLiteral(" Связанные с периметром входы "));
    auto *links = new QGridLayout(GroupBoxLinkedInsToPers);
    links->setVerticalSpacing(0);
    links->setContentsMargins(6, 2, 6, 4);
    // The boxes fill a 4 x 4 grid column by column: input k + 1 goes to row k % 4, column k / 4.
    // For example, k = 5 (input 6) lands in row 1, column 1. The "Tag" property holds the 0-based
    // k.
    for (int k = 0; k < 16; ++k) {
        CheckBoxInputLinkType[k] = Check(GroupBoxLinkedInsToPers,
                                         Numbered("CheckBoxInput", k + 1, "LinkType").constData(),
                                         QStringLiteral("Вх. ") + QString::number(k + 1), true);
        CheckBoxInputLinkType[k]->setProperty("Tag", k);
        links->addWidget(CheckBoxInputLinkType[k], k % 4, k / 4);
        if (k >= 8)
            CheckBoxInputLinkType[k]->hide(); // inputs 9-16 come with the page
    }
    left->addWidget(GroupBoxLinkedInsToPers);

    LabelRedirectToOut = new TwoLineLabel(this, "LabelRedirectToOut",
                                          QStringLiteral("Режим (ОХРАНА/НАБЛЮДЕНИЕ) отображается на выходе ARMOut"));
    CheckBoxRedirectToOut = Check(this, "CheckBoxRedirectToOut", QString());
    // The redirect label and its box start hidden; they still take part in the left column's
    // layout once shown.
    LabelRedirectToOut->hide();
    CheckBoxRedirectToOut->hide();
    left->addWidget(LabelRedirectToOut);
    left->addWidget(CheckBoxRedirectToOut);

    // The key table fills the rest of the left column.
    buildKeyTable();
    // The table gets stretch 1, so it takes the height left over in the left column.
    left->addWidget(StringGridPerimTouch, 1);

    // The three reaction groups one below the other on the right, two
    // outputs to a row and the profile below them.
    auto *right = new QVBoxLayout;
    right->setSpacing(3);
    page->addLayout(right, 1, 1);
    // Passing columns = 2 fills rows 0-3 of each group's grid, which leaves row 4 free for the
    // profile list added below.
    GroupBox49 = ReactionGroup(this, "GroupBox49", QStringLiteral("Переход в режим ОХРАНА "), "ComboBoxPArmToRele",
                               ComboBoxPArmToRele, 2,
                               {"Label182", "Label181", "Label183", "Label184", "Label185", "Label186", "Label187"});
    GroupBox47 = ReactionGroup(this, "GroupBox47", QStringLiteral(" Переход в НАБЛЮДЕНИЕ "), "ComboBoxPDisarmToRele",
                               ComboBoxPDisarmToRele, 2,
                               {"Label168", "Label167", "Label169", "Label170", "Label171", "Label172", "Label173"});
    GroupBox48 = ReactionGroup(this, "GroupBox48", QStringLiteral(" Начат обратный отсчет "), "ComboBoxPCDtoRele",
                               ComboBoxPCDtoRele, 2,
                               {"Label175", "Label174", "Label176", "Label177", "Label178", "Label179", "Label180"});
    ComboBoxPArmToProfile = DropDownList(GroupBox49, "ComboBoxPArmToProfile", ProfileChoiceItems());
    ComboBoxPDisarmToProfile = DropDownList(GroupBox47, "ComboBoxPDisarmToProfile", ProfileChoiceItems());
    ComboBoxPCDtoProfile = DropDownList(GroupBox48, "ComboBoxPCDtoProfile", ProfileChoiceItems());
    for (auto [group, profile] :
         {std::pair{GroupBox49, ComboBoxPArmToProfile}, std::pair{GroupBox47, ComboBoxPDisarmToProfile},
          std::pair{GroupBox48, ComboBoxPCDtoProfile}}) {
        FitToItems(profile);
        // The cast relies on ReactionGroup giving each group a QGridLayout. The profile spans the
        // four grid columns of two label-and-list pairs and stays left-aligned.
        static_cast<QGridLayout *>(group->layout())->addWidget(profile, 4, 0, 1, 4, Qt::AlignLeft);
        right->addWidget(group);
    }
    // All 21 reaction lists are fitted, which replaces the 11-character minimum that ReactionGroup
    // gave them.
    for (auto *combos : {&ComboBoxPArmToRele, &ComboBoxPDisarmToRele, &ComboBoxPCDtoRele}) {
        for (QComboBox *box : *combos)
            FitToItems(box);
    }
    // The message label comes last in the left column, below the key table; AddTouchKey writes its
    // messages here and clears them.
    LabelPerimetersActionDiscription = new TwoLineLabel(this, "LabelPerimetersActionDiscription", QString());
    LabelPerimetersActionDiscription->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    left->addWidget(LabelPerimetersActionDiscription);
    right->addStretch();
}

void PerimeterPage::buildKeyTable()
{
    // The table has kKeyRows rows and six columns.
    StringGridPerimTouch = Make<QTableWidget>(this, "StringGridPerimTouch", kKeyRows, kColumnCount);
    QTableWidget *grid = StringGridPerimTouch;
    grid->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Код ключа TOUCH"),
                                     QStringLiteral("Имя пользователя"), QStringLiteral(" О"), QStringLiteral(" Н"),
                                     QStringLiteral("Проф.")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(18);
    // Sections are fixed: the widths computed below are the only ones the columns get, and they
    // cannot be dragged.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setFixedHeight(20);
    grid->verticalHeader()->setMinimumSectionSize(18);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With AnyKeyPressed, typing on a selected editable cell opens its editor straight away.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // The delegate is parented to the table, which owns it.
    grid->setItemDelegate(new KeyTableDelegate(grid));
    QFont mono = grid->font();
    // The monospace font is applied only to the code cells, so all 16 digits of a code take the
    // same width.
    mono.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // Only the code, the name and the profile take typing; the numbers are
    // dragged and the permission boxes take the clicks.
    const auto fixedItem = [](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        // Enabled alone leaves the cell neither selectable nor editable.
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    for (int r = 0; r < kKeyRows; ++r) {
        // Numbers start at 1 and carry a leading blank, for example " 1".
        grid->setItem(r, 0, fixedItem(QStringLiteral(" ") + QString::number(r + 1)));
        // A code cell starts as 16 blanks; the delegate trims them when the cell opens.
        auto *code = new QTableWidgetItem(QString(16, QLatin1Char(' ')));
        code->setFont(mono);
        grid->setItem(r, kCodeColumn, code);
        grid->setItem(r, kNameColumn, new QTableWidgetItem);
        // "-" marks a row with no profile; the delegate writes it back when the cell is emptied.
        grid->setItem(r, kProfileColumn, new QTableWidgetItem(QStringLiteral("-")));
        // Each permission cell keeps a plain item under a holder widget. The holder carries the
        // check box with a 3 px left margin. Boxes are named by kind and 1-based row, for example
        // CheckBoxKeyArm1 for row 0.
        for (int c : {kArmColumn, kDisarmColumn}) {
            grid->setItem(r, c, fixedItem(QString()));
            // The holder is created without a parent; setCellWidget below hands it to the table.
            auto *holder = new QWidget;
            auto *box = Check(holder,
                              Numbered(c == kArmColumn ? "CheckBoxKeyArm" : "CheckBoxKeyDisarm", r + 1).constData(),
                              QString());
            auto *layout = new QHBoxLayout(holder);
            layout->setContentsMargins(3, 0, 0, 0);
            layout->addWidget(box);
            grid->setCellWidget(r, c, holder);
        }
    }
    // Number, code, user name, the two permissions and the profile; the code
    // column fits its 16 digits.
    const QFontMetrics codeMetrics(mono);
    const QFontMetrics metrics(font());
    // The view pads a cell's text by a few pixels on each side.
    const int widths[kColumnCount] = {metrics.horizontalAdvance(QStringLiteral("32")) + 14,
                                      codeMetrics.horizontalAdvance(QString(16, QLatin1Char('D'))) + 10,
                                      metrics.horizontalAdvance(QStringLiteral("Имя пользователя")) + 10,
                                      22,
                                      22,
                                      metrics.horizontalAdvance(QStringLiteral("Проф.")) + 8};
    int total = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        grid->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    // The table is exactly as wide as its columns, the vertical scroll bar and both frame edges.
    // There is no horizontal scroll bar to account for, since it is turned off.
    grid->setFixedWidth(total + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    grid->setMinimumHeight(120);
    // The table takes the height its column leaves, nothing more: its own
    // preference would make the page taller than the page area.
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // Scrolling changes which rows are in view, so the check boxes are placed again on every
    // scroll step.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &PerimeterPage::PlaceKeyCheckBoxes);
    // The filter on the viewport picks up resizes and the mouse drag on the number column.
    grid->viewport()->installEventFilter(this);
}

QCheckBox *PerimeterPage::KeyCheck(int column, int keyRow) const
{
    // keyRow is 1-based; the result is null when the cell has no widget.
    QWidget *holder = StringGridPerimTouch->cellWidget(keyRow - 1, column);
    return holder ? holder->findChild<QCheckBox *>() : nullptr;
}

void PerimeterPage::PlaceKeyCheckBoxes()
{
    QTableWidget *grid = StringGridPerimTouch;
    // rowAt(0) is the row at the top of the viewport, or -1 when no row is there.
    const int top = grid->rowAt(0);
    const int viewport = grid->viewport()->height();
    int fullyVisible = 0;
    // This counts the rows that end inside the viewport, starting at the top row, and stops at the
    // first row that sticks out.
    for (int r = qMax(0, top); r < kKeyRows; ++r) {
        if (grid->rowViewportPosition(r) + grid->rowHeight(r) > viewport)
            break;
        ++fullyVisible;
    }
    // The rows in view and the partly visible one below them.
    for (int c : {kArmColumn, kDisarmColumn}) {
        // Boxes show for rows top to top + fullyVisible. For example, top = 3 with 5 rows fitting
        // shows rows 3 to 8, and every other box is hidden. With top = -1 all boxes are hidden.
        for (int r = 0; r < kKeyRows; ++r)
            KeyCheck(c, r + 1)->setVisible(top >= 0 && r >= top && r <= top + fullyVisible);
    }
}

void PerimeterPage::StringGridPerimTouchRowMoved(int from, int to)
{
    QTableWidget *grid = StringGridPerimTouch;
    // from and to are 1-based row numbers; equal or out-of-range numbers leave the table as it is.
    if (from == to || from < 1 || to < 1 || from > kKeyRows || to > kKeyRows)
        return;
    struct Row {
        std::array<QTableWidgetItem *, kColumnCount> Items{};
        bool Arm = false;
        bool Disarm = false;
    };
    std::vector<Row> rows(kKeyRows);
    for (int r = 0; r < kKeyRows; ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            rows[r].Items[c] = grid->takeItem(r, c);
        // The check boxes stay in their cells, so only their states travel with the row.
        rows[r].Arm = KeyCheck(kArmColumn, r + 1)->isChecked();
        rows[r].Disarm = KeyCheck(kDisarmColumn, r + 1)->isChecked();
    }
    // Taking the row out and inserting it at to - 1 shifts the rows in between. For example,
    // moving row 2 to 5 turns A B C D E F into A C D E B F.
    Row moved = rows[from - 1];
    rows.erase(rows.begin() + (from - 1));
    rows.insert(rows.begin() + (to - 1), moved);
    for (int r = 0; r < kKeyRows; ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            grid->setItem(r, c, rows[r].Items[c]);
        KeyCheck(kArmColumn, r + 1)->setChecked(rows[r].Arm);
        KeyCheck(kDisarmColumn, r + 1)->setChecked(rows[r].Disarm);
        // Column 0 is renumbered 1 to kKeyRows after every move, so the numbers never follow the
        // moved items.
        grid->item(r, 0)->setText(QString::number(r + 1));
    }
    // The current cell follows the moved row, in the current column, or in the code column when
    // there is none.
    grid->setCurrentCell(to - 1, grid->currentColumn() < 0 ? kCodeColumn : grid->currentColumn());
    // Boxes are placed again for the rows in view now that the table has been rebuilt.
    PlaceKeyCheckBoxes();
}

bool PerimeterPage::eventFilter(QObject *watched, QEvent *event)
{
    QTableWidget *grid = StringGridPerimTouch;
    if (watched != grid->viewport())
        return PagePanel::eventFilter(watched, event);
    // A row is moved by dragging its number in column 0; a table that
    // changes its height shows more or fewer rows.
    switch (event->type()) {
    case QEvent::Resize: PlaceKeyCheckBoxes(); break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // A left press on a row's number starts a drag and stores that row 1-based. The event is
        // consumed, so the view does not select the cell.
        if (mouse->button() == Qt::LeftButton && grid->columnAt(at.x()) == 0 && grid->rowAt(at.y()) >= 0) {
            dragFrom_ = grid->rowAt(at.y()) + 1;
            grid->viewport()->setCursor(Qt::SizeVerCursor);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        // dragFrom_ above zero means a drag is under way.
        if (dragFrom_ > 0) {
            // The row the key would land in is shown as the current one.
            const int row = grid->rowAt(static_cast<QMouseEvent *>(event)->position().toPoint().y());
            if (row >= 0)
                grid->setCurrentCell(row, kCodeColumn);
            // While a drag is under way, moves are consumed whether or not the pointer is over a
            // row.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Release ends the drag and restores the cursor. Releasing below the last row moves
        // nothing.
        if (dragFrom_ > 0) {
            const int from = dragFrom_;
            dragFrom_ = -1;
            grid->viewport()->unsetCursor();
            const int row = grid->rowAt(static_cast<QMouseEvent *>(event)->position().toPoint().y());
            if (row >= 0)
                StringGridPerimTouchRowMoved(from, row + 1);
            return true;
        }
        break;
    default: break;
    }
    return PagePanel::eventFilter(watched, event);
}

void PerimeterPage::EditPerimDelayARMChange()
{
    const std::int64_t typed = config::ParseLeadingInteger(EditPerimDelayARM->text());
    // The typed number is clamped to the up-down's range. For example, typing 300 gives 240, and
    // the field then shows "240".
    const int value = static_cast<int>(std::clamp<std::int64_t>(typed, UpDownPerimDelayARM->minimum(),
                                                                UpDownPerimDelayARM->maximum()));
    UpDownPerimDelayARM->setValue(value);
    const QString shown = QString::number(value);
    // The text is rewritten only when it differs, so an exact valid entry keeps its cursor and
    // undo history.
    if (EditPerimDelayARM->text() != shown)
        EditPerimDelayARM->setText(shown);
}

void PerimeterPage::AddTouchKey(const QString &key, const FormTexts &texts)
{
    // Only the codes are copied from the table; a missing item counts as an empty code.
    std::array<config::PerimeterKeyRow, kKeyRows> rows;
    for (int r = 0; r < kKeyRows; ++r) {
        const QTableWidgetItem *code = StringGridPerimTouch->item(r, kCodeColumn);
        rows[r].Code = code ? code->text() : QString();
    }
    // config::AddTouchKey decides whether the key goes in and which row it takes, and fills that
    // row in rows.
    const config::TouchKeyOutcome outcome = config::AddTouchKey(rows, key);
    switch (outcome.Result) {
    case config::TouchKeyResult::AlreadyListed:
        // When the key is already listed or the table is full, only the message changes; the table
        // is left as it was.
        LabelPerimetersActionDiscription->setText(texts.KeyExistsPrefix + key + texts.KeyExistsSuffix);
        return;
    case config::TouchKeyResult::TableFull: LabelPerimetersActionDiscription->setText(texts.KeyTableFullText); return;
    case config::TouchKeyResult::Added: break;
    }
    // outcome.Row is 1-based; r is the matching 0-based table row.
    const int r = outcome.Row - 1;
    const config::PerimeterKeyRow &row = rows[r];
    StringGridPerimTouch->item(r, kCodeColumn)->setText(row.Code);
    StringGridPerimTouch->item(r, kNameColumn)->setText(row.UserName);
    KeyCheck(kArmColumn, outcome.Row)->setChecked(row.Arm);
    KeyCheck(kDisarmColumn, outcome.Row)->setChecked(row.Disarm);
    StringGridPerimTouch->item(r, kProfileColumn)->setText(row.Profile);
    // A successful add clears any earlier message.
    LabelPerimetersActionDiscription->clear();
}


} // namespace zmv::configurator
