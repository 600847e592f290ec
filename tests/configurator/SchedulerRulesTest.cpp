#include "WindowFixture.h"

#include "configurator/Controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

constexpr int kTimeColumn = 2;

int rowAt(int gridRow)
{
    return config::SchedulerRowAt(gridRow - 1);
}

// The clock page shown in a shown window, so that cells have their places.
ClockPage &showClockPage(TForm1 &f)
{
    f.show();
    f.SelectPage(10);
    QApplication::processEvents();
    return *f.Panel2;
}

QPoint cellCentre(QTableWidget *grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// The grid's open in-place editor, if any.
QLineEdit *openEditor(QTableWidget *grid)
{
    for (QLineEdit *edit : grid->viewport()->findChildren<QLineEdit *>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

// A double click as the window system delivers it: press, release, press
// with the double-click flag, release.
void doubleClick(QWidget *w, QPoint pos)
{
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), pos));
}

// Picks a list item with the arrow keys, as a user does on a closed list.
void pickWithKeys(QComboBox *box, int item)
{
    while (box->currentIndex() < item)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > item)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace

TEST_F(WindowFixture, TimeCellIsTypedThroughItsMaskAndHeldWithinADay)
{
    const struct {
        const char *what, *keys, *cell;
        int hour, minute;
    } cases[] = {
        {.what = "a time", .keys = "0705", .cell = "07:05", .hour = 7, .minute = 5},
        {.what = "25:70", .keys = "2570", .cell = "23:59", .hour = 23, .minute = 59},
        {.what = "letters are not taken", .keys = "1a8b30", .cell = "18:30", .hour = 18, .minute = 30},
        {.what = "hour only", .keys = "12", .cell = "12:00", .hour = 12, .minute = 0},
    };
    TForm1 &f = Start();
    ClockPage &page = showClockPage(f);
    QTableWidget *grid = page.StringGrid3;
    int r = 0;
    for (const auto &c : cases) {
        // Each case in its own row: a click on a cell already selected opens
        // the editor only after the double-click interval.
        ++r;
        f.SelectPage(10);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, r, kTimeColumn));
        // The first key opens the editor over the whole text and goes into it.
        QTest::keyClick(grid, c.keys[0]);
        QLineEdit *editor = openEditor(grid);
        ASSERT_NE(editor, nullptr) << c.what;
        EXPECT_EQ(editor->inputMask(), ui::QtInputMask(QStringLiteral("!99:99;1;-"))) << c.what;
        QTest::keyClicks(editor, QString::fromLatin1(c.keys + 1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits after its own key handling
        EXPECT_EQ(openEditor(grid), nullptr) << c.what;
        EXPECT_EQ(grid->item(r, kTimeColumn)->text(), QString::fromLatin1(c.cell)) << c.what;
        f.SelectPage(0);
        EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 5], c.hour) << c.what;
        EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 6], c.minute) << c.what;
    }

    // Escape leaves the time as it was.
    f.SelectPage(10);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, kTimeColumn));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, r, kTimeColumn));
    QTest::keyClick(grid, Qt::Key_0);
    ASSERT_NE(openEditor(grid), nullptr);
    QTest::keyClicks(openEditor(grid), QStringLiteral("930"));
    QTest::keyClick(openEditor(grid), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(openEditor(grid), nullptr);
    EXPECT_EQ(grid->item(r, kTimeColumn)->text(), QStringLiteral("12:00"));
}

TEST_F(WindowFixture, OnlyTheTimeCellOpensAnEditor)
{
    TForm1 &f = Start();
    ClockPage &page = showClockPage(f);
    QTableWidget *grid = page.StringGrid3;

    // A double click on the time cell opens its editor.
    doubleClick(grid->viewport(), cellCentre(grid, 2, kTimeColumn));
    ASSERT_NE(openEditor(grid), nullptr);
    QTest::keyClick(openEditor(grid), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(openEditor(grid), nullptr);

    // A click on a day box checks it and opens nothing.
    QCheckBox *monday = page.CellCheck(3, 2);
    QTest::mouseClick(monday, Qt::LeftButton, {}, monday->rect().center());
    EXPECT_TRUE(monday->isChecked());
    EXPECT_EQ(openEditor(grid), nullptr);

    // From the time cell to the day cell with the keyboard: typing there, F2
    // or a double click on the cell's background opens no editor and leaves
    // no text in the cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, kTimeColumn));
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentColumn(), 3);
    QTest::keyClick(grid, Qt::Key_5);
    QTest::keyClick(grid, Qt::Key_F2);
    doubleClick(grid->viewport(), cellCentre(grid, 2, 3));
    EXPECT_EQ(openEditor(grid), nullptr);
    EXPECT_EQ(grid->item(2, 3), nullptr);
    // The numbers, the header and the action column stay as they are.
    for (auto [row, column] : {std::pair{2, 0}, std::pair{0, kTimeColumn}, std::pair{2, 12}}) {
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        EXPECT_EQ(openEditor(grid), nullptr) << row << "," << column;
    }

    // Back in the time column, F2 opens the editor again.
    QTest::keyClick(grid, Qt::Key_Escape);
    grid->setCurrentCell(2, 3);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_NE(openEditor(grid), nullptr);
}

TEST_F(WindowFixture, ActionGroupRuleOfOneRow)
{
    TForm1 &f = Start();
    const int r = 2;
    f.ZMVConfigImage[rowAt(r) + 14] = 0x5A;
    ClockPage &page = showClockPage(f);
    QComboBox *action = page.CellCombo(12, r);
    QComboBox *parameter = page.CellCombo(13, r);
    QComboBox *otherParameter = page.CellCombo(13, r + 1);
    ASSERT_TRUE(parameter->isHidden());
    // The next row drives relay 2 with "сценарий 3".
    pickWithKeys(page.CellCombo(12, r + 1), 4);
    pickWithKeys(otherParameter, 5);

    pickWithKeys(action, 3); // "Управление Реле 1"
    EXPECT_FALSE(parameter->isHidden());
    ASSERT_EQ(parameter->count(), 17);
    pickWithKeys(parameter, 5); // "сценарий 3"
    pickWithKeys(action, 7);    // "Управление Выходом 3"
    EXPECT_EQ(parameter->currentText(), QStringLiteral("нет реакции"));
    EXPECT_EQ(parameter->count(), 17);

    pickWithKeys(action, 1); // "Перейти в реж. Охрана"
    ASSERT_EQ(parameter->count(), 7);
    EXPECT_EQ(parameter->currentText(), QStringLiteral("Периметр 1"));
    pickWithKeys(parameter, 5);

    // The other rows keep their lists and choices.
    EXPECT_FALSE(otherParameter->isHidden());
    EXPECT_EQ(otherParameter->count(), 17);
    EXPECT_EQ(otherParameter->currentText(), QStringLiteral("сценарий 3"));
    EXPECT_TRUE(page.CellCombo(13, r - 1)->isHidden());
    EXPECT_EQ(page.CellCombo(13, r - 1)->count(), 17);

    f.SelectPage(0);
    EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 12] >> 2, 1);
    EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 13], 5);
    f.SelectPage(10);
    EXPECT_EQ(parameter->currentText(), QStringLiteral("Периметр 3 и 4"));

    pickWithKeys(action, 11); // "Применить профиль 2"
    EXPECT_TRUE(parameter->isHidden());
    f.SelectPage(0);
    EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 12] >> 2, 4);
    EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 13], 1);
    EXPECT_EQ(f.ZMVConfigImage[rowAt(r) + 14], 0x5A);
}

TEST_F(WindowFixture, ListsOfTheTaskRowsShowTheirLongestItemsWhole)
{
    TForm1 &f = Start();
    ClockPage &page = showClockPage(f);
    for (int column : {12, 13}) {
        QComboBox *box = page.CellCombo(column, 1);
        QStringList items = column == 12 ? f.Texts.ActionNames : QStringList{};
        if (column == 13) {
            box->setVisible(true);
            QApplication::processEvents();
            for (int list : {1, 3}) { // perimeter choices, then reactions
                pickWithKeys(page.CellCombo(12, 1), list);
                for (int i = 0; i < box->count(); ++i)
                    items << box->itemText(i);
            }
        }
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.frame = true;
        const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        box);
        for (const QString &item : items)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(item), text.width()) << item.toStdString();
    }
}

TEST_F(WindowFixture, ClockPageNeedsNoScrollingInTheWindowAsDesigned)
{
    TForm1 &f = Start();
    showClockPage(f);
    auto *scroll = f.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}
