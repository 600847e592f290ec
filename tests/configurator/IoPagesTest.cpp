// The editing rules of the perimeter, input, scenario and profile pages,
// driven through real input events; each case checks what the page shows
// and what reaches the configuration image.

#include "WindowFixture.h"

#include "configimage/InputPage.h"
#include "configimage/PerimeterPage.h"
#include "configimage/ProfilePage.h"
#include "configimage/ScenarioPage.h"
#include "configurator/CalibrationDialog.h"
#include "configurator/pages/ScenarioDiagram.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// Page indices passed to TForm1::SelectPage. The tests leave a page by selecting a neighbouring
// index (plus one, or minus one for the scenario page) so that the page's edits are stored into
// ZMVConfigImage before the image is read.
constexpr int kPerimeterPage = 12;
constexpr int kInputPage = 17; // input 1
constexpr int kScenarioPage = 41;
constexpr int kProfilePage = 43; // profile 1

// QString::toStdString yields UTF-8, so expectations can be plain UTF-8 literals, the Cyrillic
// ones included, compared byte for byte.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Expected float texts are built with the locale's separator. For example, "50" + point() + "02°
// C" is 50.02° C under a dot locale and 50,02° C under a comma locale, so the tests pass in
// either.
QString point()
{
    return QLocale().decimalPoint();
}

void showWindow(TForm1 &f)
{
    // Cases that need real geometry (visualRect, grab, scrolling, mouse positions) rely on the
    // window being exposed first.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
}

// The view commits and closes an editor through posted events.
void settle()
{
    // processEvents delivers the queued commit and close. DeferredDelete events are not handled
    // there, so sendPostedEvents is what destroys the closed editor and lets openEditor return
    // nullptr afterwards.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLineEdit *openEditor(QTableWidget *grid)
{
    // The view creates its in-place editor as a line edit under the viewport, so a nullptr result
    // means no cell is being edited.
    return grid->viewport()->findChild<QLineEdit *>();
}

// Types into a cell as a user does: the first key opens the editor, the
// rest goes into it, Enter commits.
void typeIntoCell(QTableWidget *grid, int row, int column, const QString &text)
{
    // The current cell decides which cell the following key press edits.
    grid->setCurrentCell(row, column);
    QString rest = text;
    // Only a first character below 128 fits the char overload of keyClick. Empty text, or a first
    // character such as the И of "Иван 7", opens the editor with F2 instead, and the whole text is
    // then typed into it.
    if (!text.isEmpty() && text[0].unicode() < 128) {
        QTest::keyClick(grid, static_cast<char>(text[0].unicode()));
        rest = text.mid(1);
    } else {
        QTest::keyClick(grid, Qt::Key_F2);
    }
    QLineEdit *editor = openEditor(grid);
    // Every later key goes to the editor, not the grid, so without one there is nothing to type
    // into.
    ASSERT_NE(editor, nullptr) << "no editor opened";
    // Non-ASCII characters are sent as key events whose text carries the character, which a line
    // edit inserts like typed text.
    for (QChar c : rest) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Return commits. settle() then runs the posted close, so the cell text is final when the
    // caller reads it.
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

void doubleClickCell(QTableWidget *grid, int row, int column)
{
    // Scrolling first keeps the cell's visual rect inside the viewport; a row below the visible
    // area would give a point outside it.
    grid->scrollTo(grid->model()->index(row, column));
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    // The plain click makes the cell current, as a user's first click does, before the double
    // click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Writes key record k straight into the image, without the page. The 8-byte code is stored most
// significant byte first, so 0xABC becomes bytes 00 00 00 00 00 00 0A BC. The name goes into 17
// bytes untrimmed, followed by the rights byte and the profile byte.
void putKey(config::ZMVConfigImage &image, int k, std::uint64_t code, const char *name, std::uint8_t rights,
            std::uint8_t profile)
{
    const int r = config::PerimeterKeyRecordAt(k);
    for (int b = 0; b < 8; ++b)
        image[r + b] = static_cast<std::uint8_t>(code >> (8 * (7 - b)));
    image.SetText(r + config::perimeter::KeyUserName, 17, QString::fromUtf8(name), config::TextTrim::None);
    image[r + config::perimeter::KeyPerimRights] = rights;
    image[r + config::perimeter::KeyProfile] = profile;
}

QByteArray keyCodeBytes(const config::ZMVConfigImage &image, int k)
{
    // The 8 stored code bytes in image order, so toHex() reads as the code in lower-case hex with
    // its leading zeros.
    return QByteArray(reinterpret_cast<const char *>(image.data() + config::PerimeterKeyRecordAt(k)), 8);
}

// Answers the calibration dialog once it is open: the text and the key
// that ends it.
void answerCalibration(const QString &text, Qt::Key key)
{
    // The click that opens the dialog blocks in its modal loop, so the answer must be queued
    // before that click; a zero timer then fires inside the dialog's loop.
    QTimer::singleShot(0, [text, key] {
        auto *dialog = qobject_cast<TFormCalibration *>(QApplication::activeModalWidget());
        if (!dialog)
            return answerCalibration(text, key);
        // Selecting all makes the typed text replace the field's content rather than being
        // appended to it.
        dialog->MaskEditNeedVal->selectAll();
        QTest::keyClicks(dialog->MaskEditNeedVal, text);
        // Return accepts the dialog and Escape cancels it; the callers use both.
        QTest::keyClick(dialog->MaskEditNeedVal, key);
    });
}

} // namespace

// ---------------------------------------------------------------------------
// Perimeter key table

TEST_F(WindowFixture, KeyCodesTakeHexDigitsShownUpperCase)
{
    // Typing into the key table keeps hex digits only, shows them upper case and limits them to
    // 16. The name and profile columns have their own masks.
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    QTableWidget *grid = f.PanelPerimeters->StringGridPerimTouch;

    // a, b and c pass while G and X are dropped, giving ABC.
    typeIntoCell(grid, 0, 1, QStringLiteral("aGbXc")); // G and X are refused
    EXPECT_EQ(utf8(grid->item(0, 1)->text()), "ABC");
    // Eighteen digits are typed; the trailing ff is cut at 16.
    typeIntoCell(grid, 1, 1, QStringLiteral("2f0000071b3c9a01ff")); // no more than 16 digits
    EXPECT_EQ(utf8(grid->item(1, 1)->text()), "2F0000071B3C9A01");
    // The space is refused, so "Иван 7" becomes "Иван7".
    typeIntoCell(grid, 1, 2, QStringLiteral("Иван 7"));
    EXPECT_EQ(utf8(grid->item(1, 2)->text()), "Иван7") << "letters and digits only";
    // Column 5 is the profile column; the x is dropped.
    typeIntoCell(grid, 1, 5, QStringLiteral("3x"));
    EXPECT_EQ(utf8(grid->item(1, 5)->text()), "3");

    f.SelectPage(kPerimeterPage + 1); // stores perimeter 1
    // The typed ABC is stored zero-padded to 8 bytes, and the profile lands in the low nibble of
    // the KeyProfile byte.
    EXPECT_EQ(keyCodeBytes(f.ZMVConfigImage, 0).toHex(), "0000000000000abc");
    EXPECT_EQ(keyCodeBytes(f.ZMVConfigImage, 1).toHex(), "2f0000071b3c9a01");
    EXPECT_EQ(f.ZMVConfigImage[config::PerimeterKeyRecordAt(1) + config::perimeter::KeyProfile] & 0x0F, 3);
    // Coming back reloads the page from the image, so the cell now shows the padded
    // 0000000000000ABC where ABC was typed.
    f.SelectPage(kPerimeterPage);
    EXPECT_EQ(utf8(grid->item(0, 1)->text()), "0000000000000ABC");
    EXPECT_EQ(utf8(grid->item(1, 2)->text()), "Иван7");
}

TEST_F(WindowFixture, KeyTableTextsOpenedAndClosedUntypedStayAsShown)
{
    // The three ways a user can end an edit, each paired with one way of opening it.
    enum class Close { Return, Tab, ClickElsewhere };
    const struct {
        const char *what;
        const char *name; // as the image holds it
        bool byDoubleClick; // else F2
        Close close;
    } cases[] = {
        {.what = "latin name with a space", .name = "Ivan Petrov", .byDoubleClick = true, .close = Close::Return},
        {.what = "cyrillic name with a space", .name = "Иван Петров", .byDoubleClick = false, .close = Close::Tab},
        {.what = "punctuation the mask refuses",
         .name = "Анна-Мария К.",
         .byDoubleClick = true,
         .close = Close::ClickElsewhere},
        {.what = "leading and double spaces", .name = " A  B", .byDoubleClick = false, .close = Close::Return},
        {.what = "sixteen characters", .name = "Petrov Ivan Iv.1", .byDoubleClick = true, .close = Close::Tab},
    };
    TForm1 &f = Start();
    // Row k gets code 0x100 + k and profile 2. The names hold spaces and punctuation that the
    // typing mask would refuse.
    for (int k = 0; k < int(std::size(cases)); ++k)
        putKey(f.ZMVConfigImage, k, 0x100 + k, cases[k].name, 0, 2);
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    QTableWidget *grid = f.PanelPerimeters->StringGridPerimTouch;
    QWidget *view = grid->viewport();
    int row = 0;
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // ASSERT stops the whole test at the first wrongly loaded row, since the clicks below
        // depend on the row's content.
        ASSERT_EQ(grid->item(row, 2)->text(), name) << c.what;
        const QPoint at = grid->visualItemRect(grid->item(row, 2)).center();
        if (c.byDoubleClick) {
            QTest::mouseClick(view, Qt::LeftButton, {}, at);
            QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        } else {
            grid->setCurrentCell(row, 2);
            QTest::keyClick(grid, Qt::Key_F2);
        }
        QLineEdit *editor = openEditor(grid);
        ASSERT_NE(editor, nullptr) << c.what;
        switch (c.close) {
        case Close::Return: QTest::keyClick(editor, Qt::Key_Return); break;
        case Close::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        // Clicking the code cell of the same row moves the current cell and so ends the edit.
        case Close::ClickElsewhere:
            QTest::mouseClick(view, Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
            break;
        }
        settle();
        // qWaitFor polls until the editor is gone, so a close that takes a few event passes is not
        // misread.
        ASSERT_TRUE(QTest::qWaitFor([grid] { return openEditor(grid) == nullptr; })) << c.what;
        EXPECT_EQ(utf8(grid->item(row, 2)->text()), c.name) << c.what;
        // The profile column still shows 2, so closing the name editor leaves the neighbouring
        // cells alone.
        EXPECT_EQ(utf8(grid->item(row, 5)->text()), "2") << c.what;
        ++row;
    }

    // Storing must write the names back exactly, including the leading and double spaces of " A
    // B" and all sixteen characters of the longest name.
    f.SelectPage(kPerimeterPage + 1); // stores the table
    row = 0;
    for (const auto &c : cases) {
        const int r = config::PerimeterKeyRecordAt(row++);
        EXPECT_EQ(utf8(f.ZMVConfigImage.Text(r + config::perimeter::KeyUserName, 17)), c.name) << c.what;
    }
}

TEST_F(WindowFixture, OnlyCodeNameAndProfileCellsOpenAnEditor)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    QTableWidget *grid = f.PanelPerimeters->StringGridPerimTouch;
    // Column 0 holds row numbers and columns 3 and 4 hold check boxes, so a digit key must not
    // open an editor on any of them.
    for (int column : {0, 3, 4}) {
        grid->setCurrentCell(2, column);
        QTest::keyClick(grid, Qt::Key_5);
        EXPECT_EQ(openEditor(grid), nullptr) << "column " << column;
    }
    // Row 2's number still shows " 3" with its leading space, so the key press wrote nothing
    // there.
    EXPECT_EQ(utf8(grid->item(2, 0)->text()), " 3");

    // The boxes take the clicks.
    QCheckBox *arm = f.PanelPerimeters->KeyCheck(3, 3);
    // The click reaches the check box itself; the grid does not take it.
    QTest::mouseClick(arm, Qt::LeftButton);
    EXPECT_TRUE(arm->isChecked());
}

TEST_F(WindowFixture, DraggingARowNumberMovesTheKeyAndRenumbers)
{
    TForm1 &f = Start();
    // Keys 1 to 5 get codes 0x1000 to 0x1004 and names user1 to user5, all with profile 0.
    for (int k = 0; k < 5; ++k)
        putKey(f.ZMVConfigImage, k, 0x1000 + k, QByteArray("user").append(char('1' + k)).constData(), 0, 0);
    // Key 5 may arm perimeter 1 and put perimeter 2 into observation.
    putKey(f.ZMVConfigImage, 4, 0x55, "five", 0x01 | 0x08, 3);
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    PerimeterPage *page = f.PanelPerimeters;
    QTableWidget *grid = page->StringGridPerimTouch;
    // Bit 0x01 shows as key 5's box in column 3.
    ASSERT_TRUE(page->KeyCheck(3, 5)->isChecked());

    QWidget *view = grid->viewport();
    const QPoint from = grid->visualItemRect(grid->item(4, 0)).center();
    const QPoint to = grid->visualItemRect(grid->item(1, 0)).center();
    // Press, a move to the midpoint, then release make a drag of row 5's number onto row 2, not a
    // click.
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);

    // Key 5 (0x55) lands in row 2 and keys 2 to 4 shift down one row. Row 6 was empty and shows
    // its code as sixteen spaces.
    const char *codes[] = {"0000000000001000", "0000000000000055", "0000000000001001",
                           "0000000000001002", "0000000000001003", "                "};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(utf8(grid->item(r, 1)->text()), codes[r]) << "row " << r + 1;
        // Renumbered rows read 1 to 6 without the leading blank that the unedited table shows.
        EXPECT_EQ(utf8(grid->item(r, 0)->text()), std::to_string(r + 1)) << "numbers without the blank";
    }
    EXPECT_EQ(utf8(grid->item(1, 2)->text()), "five");
    EXPECT_EQ(utf8(grid->item(1, 5)->text()), "3");
    // Key 5's arm box moves with it to key 2 and is cleared at key 5.
    EXPECT_TRUE(page->KeyCheck(3, 2)->isChecked());
    EXPECT_FALSE(page->KeyCheck(3, 5)->isChecked());
    // Renumbering reaches the last row, index 31, numbered 32.
    EXPECT_EQ(utf8(grid->item(31, 0)->text()), "32");

    f.SelectPage(kPerimeterPage + 1);
    const int moved = config::PerimeterKeyRecordAt(1);
    EXPECT_EQ(keyCodeBytes(f.ZMVConfigImage, 1).toHex(), "0000000000000055");
    EXPECT_EQ(f.ZMVConfigImage.Text(moved + config::perimeter::KeyUserName, 17), QStringLiteral("five"));
    // Perimeter 1's bits follow the key; the other perimeters' bits stay
    // with the record.
    EXPECT_EQ(f.ZMVConfigImage[moved + config::perimeter::KeyPerimRights], 0x01);
    // Of the original 0x09, 0x01 moved with the key to record 1, while 0x08 stays at record 4.
    EXPECT_EQ(f.ZMVConfigImage[config::PerimeterKeyRecordAt(4) + config::perimeter::KeyPerimRights], 0x08);
}

TEST_F(WindowFixture, KeyBoxesFollowTheRowsInView)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    PerimeterPage *page = f.PanelPerimeters;
    QTableWidget *grid = page->StringGridPerimTouch;
    // Collects the key numbers whose boxes are shown. The arm box in column 3 and the box in
    // column 4 must be shown or hidden together for every key.
    const auto shownRows = [&] {
        std::vector<int> rows;
        for (int k = 1; k <= 32; ++k) {
            const bool arm = !page->KeyCheck(3, k)->isHidden();
            EXPECT_EQ(arm, !page->KeyCheck(4, k)->isHidden()) << k;
            if (arm)
                rows.push_back(k);
        }
        return rows;
    };
    // Lets the pending layout pass place and show the boxes before they are read.
    QApplication::processEvents();
    const std::vector<int> before = shownRows();
    ASSERT_GE(before.size(), 5u);
    // rowAt at the viewport's last pixel gives the bottom row, possibly only partly visible.
    // before.back() is a 1-based key number, so it must reach that row index plus one.
    const int lastInView = grid->rowAt(grid->viewport()->height() - 1);
    EXPECT_GE(before.back(), lastInView + 1) << "the partly visible row below the full ones has its boxes";
    EXPECT_EQ(before.front(), 1);

    // The test expects scroll value 3 to bring key 4 to the top and keep the same number of rows
    // with boxes.
    grid->verticalScrollBar()->setValue(3);
    QApplication::processEvents();
    const std::vector<int> after = shownRows();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), 4);
    EXPECT_EQ(after.size(), before.size());
    for (int k : after) {
        // Each holder widget must sit exactly on its cell's visual rect, so the boxes move with
        // the scroll.
        QWidget *holder = grid->cellWidget(k - 1, 3);
        EXPECT_EQ(holder->geometry(), grid->visualRect(grid->model()->index(k - 1, 3))) << "row " << k;
    }
    grid->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    // Scrolling back restores the first set exactly.
    EXPECT_EQ(shownRows(), before);
}

TEST_F(WindowFixture, TouchedKeysFillTheFirstFreeRow)
{
    TForm1 &f = Start();
    // Row 0 already holds the code that is touched first below.
    putKey(f.ZMVConfigImage, 0, 0x2F0000071B3C9A01ull, "first", 0, 0);
    f.SelectPage(kPerimeterPage);
    PerimeterPage *page = f.PanelPerimeters;
    QTableWidget *grid = page->StringGridPerimTouch;
    // Row 2 has an item with empty text, unlike the untouched rows.
    grid->item(2, 1)->setText(QString()); // a cleared cell is free as well

    // A code already in the table adds nothing, and the action label names the code.
    f.AddTouchKey(QStringLiteral("2F0000071B3C9A01"));
    EXPECT_EQ(utf8(page->LabelPerimetersActionDiscription->text()),
              "Ключ с кодом: 2F0000071B3C9A01, уже внесен в таблицу");
    // The first free row is row 1 (key 2). It gets the default name KEY2 and both boxes checked,
    // and a successful add clears the label.
    f.AddTouchKey(QStringLiteral("00000000000000AA"));
    EXPECT_TRUE(page->LabelPerimetersActionDiscription->text().isEmpty());
    EXPECT_EQ(utf8(grid->item(1, 1)->text()), "00000000000000AA");
    EXPECT_EQ(utf8(grid->item(1, 2)->text()), "KEY2");
    EXPECT_TRUE(page->KeyCheck(3, 2)->isChecked());
    EXPECT_TRUE(page->KeyCheck(4, 2)->isChecked());
    // The next free row is row 2, so an emptied cell counts as free and gets KEY3.
    f.AddTouchKey(QStringLiteral("00000000000000BB"));
    EXPECT_EQ(utf8(grid->item(2, 2)->text()), "KEY3");

    // Fills rows 3 to 31 with 16-digit zero-padded numbers, for example row 3 gets
    // 0000000000000003, so no row is free.
    for (int r = 3; r < 32; ++r)
        grid->item(r, 1)->setText(QStringLiteral("%1").arg(r, 16, 10, QLatin1Char('0')));
    // With the table full the label reports that all memory is used.
    f.AddTouchKey(QStringLiteral("00000000000000CC"));
    EXPECT_EQ(utf8(page->LabelPerimetersActionDiscription->text()), "Вся память использована");

    f.SelectPage(kPerimeterPage + 1);
    EXPECT_EQ(keyCodeBytes(f.ZMVConfigImage, 1).toHex(), "00000000000000aa");
    // The two boxes checked for the new key appear as the low two bits of its rights byte.
    EXPECT_EQ(f.ZMVConfigImage[config::PerimeterKeyRecordAt(1) + config::perimeter::KeyPerimRights] & 3, 3);
}

TEST_F(WindowFixture, TypedDelayAndRecoveryTimeAreClampedAndWrittenBack)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    QLineEdit *delay = f.PanelPerimeters->EditPerimDelayARM;
    delay->selectAll();
    // An empty field shows 0.
    QTest::keyClick(delay, Qt::Key_Backspace);
    EXPECT_EQ(utf8(delay->text()), "0") << "no number reads as 0";
    delay->selectAll();
    // The keys arrive one by one: 3, then 30, then 300, which is clamped to 240. The up-down
    // control follows the clamped value.
    QTest::keyClicks(delay, QStringLiteral("300"));
    EXPECT_EQ(utf8(delay->text()), "240");
    EXPECT_EQ(f.PanelPerimeters->UpDownPerimDelayARM->value(), 240);
    f.SelectPage(kPerimeterPage + 1);
    // The clamped 240 is what perimeter 1's record stores.
    EXPECT_EQ(f.ZMVConfigImage[config::PerimeterRecordAt(0) + config::perimeter::PerimDelayARM], 240);

    f.SelectPage(kInputPage);
    QLineEdit *recovery = f.Panel6->EditRecoveryTime;
    recovery->selectAll();
    // 99 is clamped to 63, the largest value of the six low bits that hold it in the record.
    QTest::keyClicks(recovery, QStringLiteral("99"));
    EXPECT_EQ(utf8(recovery->text()), "63");
    f.SelectPage(kInputPage + 1);
    EXPECT_EQ(f.ZMVConfigImage[config::InputRecordAt(0) + config::input::RecoveryTime] & 0x3F, 63);
}

TEST_F(WindowFixture, ClickingAModesSecondLineChoosesTheMode)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kPerimeterPage);
    PerimeterPage &page = *f.PanelPerimeters;
    // The labels under the radio buttons are found by object name; clicking one must act as a
    // click on its mode.
    auto *underArm = page.findChild<QLabel *>(QStringLiteral("Label166"));
    auto *underPulse = page.findChild<QLabel *>(QStringLiteral("Label192"));
    ASSERT_TRUE(underArm && underPulse);
    QTest::mouseClick(underArm, Qt::LeftButton);
    EXPECT_TRUE(page.RadioButtonPerimPulsARM->isChecked());
    EXPECT_FALSE(page.RadioButtonPerimPulsAD->isChecked());
    f.SelectPage(kPerimeterPage + 1);
    // The mode chosen through its label is stored as 3 in ArmInMode.
    EXPECT_EQ(f.ZMVConfigImage[config::PerimeterRecordAt(0) + config::perimeter::ArmInMode], 3);

    f.SelectPage(kPerimeterPage);
    // The second label picks the pulse mode the same way.
    QTest::mouseClick(underPulse, Qt::LeftButton);
    EXPECT_TRUE(page.RadioButtonPerimPulsAD->isChecked());
}

// ---------------------------------------------------------------------------
// Input page

TEST_F(WindowFixture, BarrierBarsDragEachOtherAlong)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kInputPage);
    InputPage *page = f.Panel6;
    // The upper bar is set first so that 1000 for the lower bar stays below it.
    page->TrackBarHiBarrier->setValue(2000);
    page->TrackBarLoBarrier->setValue(1000);
    page->TrackBarLoBarrier->setFocus();
    // End moves the lower bar to 4095, its top, and the upper bar is pushed to the same value, so
    // both labels show the same text.
    QTest::keyClick(page->TrackBarLoBarrier, Qt::Key_End); // the lower bar to the top
    EXPECT_EQ(page->TrackBarLoBarrier->value(), 4095);
    EXPECT_EQ(page->TrackBarHiBarrier->value(), 4095);
    EXPECT_EQ(page->LabelHiBarrier->text(), page->LabelLoBarrier->text());
    // Home on the upper bar pulls the lower bar down to 0 with it.
    QTest::keyClick(page->TrackBarHiBarrier, Qt::Key_Home); // the upper bar to the bottom
    EXPECT_EQ(page->TrackBarHiBarrier->value(), 0);
    EXPECT_EQ(page->TrackBarLoBarrier->value(), 0);

    // PageUp raises the upper bar alone; the lower bar is not pushed, since it stays below.
    QTest::keyClick(page->TrackBarHiBarrier, Qt::Key_PageUp);
    const int hi = page->TrackBarHiBarrier->value();
    EXPECT_GT(hi, 0);
    EXPECT_EQ(page->TrackBarLoBarrier->value(), 0);
    f.SelectPage(kInputPage + 1);
    const int r = config::InputRecordAt(0);
    // Both barriers are stored as 16-bit words of input 1's record.
    EXPECT_EQ(f.ZMVConfigImage.U16(r + config::input::HiBarrier), hi);
    EXPECT_EQ(f.ZMVConfigImage.U16(r + config::input::LoBarrier), 0);
}

TEST_F(WindowFixture, UnitButtonSwitchesPercentAndVoltsOnADiscreteInput)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kInputPage);
    InputPage *page = f.Panel6;
    // Index 1 is a discrete sensor type, with no analogue panel.
    page->ComboBoxSensType->setCurrentIndex(1);
    // Reading 2048 shows as 50 %, or as 5 В after the button. The button always names the unit
    // that a click switches to.
    page->ProgressBarCurrentVal->setValue(2048);
    f.UpdateSensorValueLabels();
    EXPECT_EQ(utf8(page->ButtonVoltPerc->text()), "В");
    EXPECT_EQ(utf8(page->LabelCurrentVal->text()), "50 %");
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    EXPECT_EQ(utf8(page->ButtonVoltPerc->text()), "%");
    EXPECT_EQ(utf8(page->LabelCurrentVal->text()), "5 В");
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    EXPECT_EQ(utf8(page->LabelCurrentVal->text()), "50 %");
    // The analogue panel stays hidden for this type.
    EXPECT_TRUE(page->PanelAnalogue->isHidden());

    // The temperature sensor without a scale hides both.
    page->ComboBoxSensType->setCurrentIndex(3);
    f.UpdateSensorValueLabels();
    EXPECT_TRUE(page->ButtonVoltPerc->isHidden());
    // Without a scale the reading 2048 shows only in degrees, as 117° C.
    EXPECT_EQ(utf8(page->LabelCurrentVal->text()), "117° C");
}

TEST_F(WindowFixture, ChoosingTheTpx42PresetsItsScale)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kInputPage);
    InputPage *page = f.Panel6;
    page->ComboBoxSensType->setCurrentIndex(3);
    // The min and max are set to 1 and 2 so that the preset visibly replaces them.
    page->MaskEditMinVal->setText(QStringLiteral("1"));
    page->MaskEditMaxVal->setText(QStringLiteral("2"));
    // A key press is a user choice, unlike the setCurrentIndex above, and the preset follows only
    // that choice.
    QTest::keyClick(page->ComboBoxSensType, Qt::Key_Down); // the user picks item 4
    ASSERT_EQ(page->ComboBoxSensType->currentIndex(), 4);
    EXPECT_EQ(utf8(page->MaskEditMinVal->text()), "-50");
    EXPECT_EQ(utf8(page->MaskEditMaxVal->text()), "150");
    EXPECT_EQ(utf8(page->ButtonVoltPerc->text()), "K");
    EXPECT_FALSE(page->PanelAnalogue->isHidden());
    page->TrackBarHiBarrier->setValue(2048);
    // 2048 on the −50 to 150 scale gives −50 + 2048/4095·200 ≈ 50.02° C.
    EXPECT_EQ(utf8(page->LabelHiBarrier->text()), utf8(QStringLiteral("50") + point() + QStringLiteral("02° C")));

    // A load sets the type without the preset.
    f.SelectPage(kInputPage + 1);
    f.SelectPage(kInputPage);
    // The type and the stored max survive the round trip through the image.
    EXPECT_EQ(page->ComboBoxSensType->currentIndex(), 4);
    EXPECT_EQ(utf8(page->MaskEditMaxVal->text()), "150");
}

TEST_F(WindowFixture, CalibrationShiftsTheScaleRefusesTheUnholdableAndCancels)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kInputPage);
    InputPage *page = f.Panel6;
    // Type 2 with a 0 to 100 scale and reading 2048 makes the button show K, and a click on it
    // opens calibration.
    page->ComboBoxSensType->setCurrentIndex(2);
    page->MaskEditMinVal->setText(QStringLiteral("0"));
    page->MaskEditMaxVal->setText(QStringLiteral("100"));
    page->ProgressBarCurrentVal->setValue(2048);
    f.UpdateSensorValueLabels();
    ASSERT_EQ(utf8(page->ButtonVoltPerc->text()), "K");

    answerCalibration(QStringLiteral("60,0"), Qt::Key_Return);
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    // The reading sits at 2048/4095·100 ≈ 50.01221 on the old scale. Entering 60 shifts both ends
    // by 60 − 50.01221 = 9.98779, giving 9.98779 and 109.9878, with the width kept at 100.
    EXPECT_EQ(utf8(page->MaskEditMinVal->text()), utf8(QStringLiteral("9") + point() + QStringLiteral("98779")));
    EXPECT_EQ(utf8(page->MaskEditMaxVal->text()), utf8(QStringLiteral("109") + point() + QStringLiteral("9878")));
    EXPECT_EQ(utf8(page->LabelCurrentVal->text()), "60");
    // No message box was recorded for an accepted calibration.
    EXPECT_TRUE(boxes.empty());

    const QString minText = page->MaskEditMinVal->text();
    // 9e307 lies beyond what a 32-bit float can hold, so the shifted scale cannot be stored.
    answerCalibration(QStringLiteral("9e307"), Qt::Key_Return);
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    // Exactly one box carrying the refusal text appears, and the scale is left unchanged.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Text.indexOf(QStringLiteral("Калибровка не выполнена")), -1);
    EXPECT_EQ(page->MaskEditMinVal->text(), minText) << "the old scale stays";

    // Escape cancels, leaving the scale as it was.
    answerCalibration(QStringLiteral("1"), Qt::Key_Escape);
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    EXPECT_EQ(page->MaskEditMinVal->text(), minText);

    f.SelectPage(kInputPage + 1);
    const int r = config::InputRecordAt(0);
    // The image holds the shifted scale as 32-bit floats.
    EXPECT_FLOAT_EQ(f.ZMVConfigImage.Float32(r + config::input::MinVal), 9.98779f);
    EXPECT_FLOAT_EQ(f.ZMVConfigImage.Float32(r + config::input::MaxVal), 109.98779f);
}

TEST_F(WindowFixture, AlarmColourStartsWithTheFirstValidReading)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kInputPage);
    InputPage *page = f.Panel6;
    const QColor red(255, 0, 0);
    const auto colour = [page] { return page->LabelCurrentVal->palette().color(QPalette::Window); };
    page->ComboBoxSensActLevel->setCurrentIndex(4); // low with hysteresis
    page->TrackBarHiBarrier->setValue(3000);
    page->TrackBarLoBarrier->setValue(1000);
    // The reading falls below the barrier and the barrier moves, yet no red appears before the
    // first UpdateSensorStateColor call.
    page->ProgressBarCurrentVal->setValue(500);
    page->TrackBarLoBarrier->setValue(1100);
    EXPECT_NE(colour(), red) << "no reading yet";

    const struct {
        int p;
        bool red;
    } readings[] = {{500, true}, {2000, true}, {3500, false}, {2000, false}};
    for (const auto &reading : readings) {
        page->ProgressBarCurrentVal->setValue(reading.p);
        f.UpdateSensorStateColor(true);
        EXPECT_EQ(colour() == red, reading.red) << reading.p;
    }
    page->ProgressBarCurrentVal->setValue(500);
    // 500 lies below the new 1200 barrier, so the colour turns red without another
    // UpdateSensorStateColor call.
    page->TrackBarLoBarrier->setValue(1200); // a barrier move recolours now
    EXPECT_EQ(colour(), red);
}

// ---------------------------------------------------------------------------
// Scenario page

TEST_F(WindowFixture, ScenarioCycleMarkCountAndLevel)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kScenarioPage);
    QTableWidget *grid = f.Panel12->StringGrid2;
    const int row = 4; // scenario 4
    // A cell may have no item yet, and a missing item reads as empty text.
    const auto cell = [grid, row](int c) { return grid->item(row, c) ? grid->item(row, c)->text() : QString(); };
    const auto doubleClick = [grid, row](int c) { doubleClickCell(grid, row, c); };
    ASSERT_TRUE(cell(1).isEmpty());

    // Column 2 of a plain row takes no typing.
    grid->setCurrentCell(row, 2);
    // A plain row takes no typing in its count column.
    QTest::keyClick(grid, Qt::Key_5);
    EXPECT_EQ(openEditor(grid), nullptr);

    // A double click on column 1 marks the row as a cycle and sets its count to 0.
    doubleClick(1);
    EXPECT_EQ(utf8(cell(1)), "ЦИКЛ");
    EXPECT_EQ(utf8(cell(2)), "0");
    doubleClick(2); // a double click on the count toggles nothing
    EXPECT_EQ(utf8(cell(1)), "ЦИКЛ");
    // If the double click opened a count editor, Escape discards it so the typing below starts
    // fresh.
    if (QLineEdit *editor = openEditor(grid)) {
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
    }
    typeIntoCell(grid, row, 2, QStringLiteral("3"));
    EXPECT_EQ(utf8(cell(2)), "3");
    f.SelectPage(kScenarioPage - 1);
    // Grid row 4 is record 3, and the count is stored in the record's first word.
    const int r = config::ScenarioRecordAt(row - 1);
    EXPECT_EQ(f.ZMVConfigImage.U16(r), 3);

    f.SelectPage(kScenarioPage);
    // Typing 1 removes the cycle mark and empties the count cell.
    typeIntoCell(grid, row, 2, QStringLiteral("1")); // a count of 1 is no cycle
    EXPECT_TRUE(cell(1).isEmpty());
    EXPECT_TRUE(cell(2).isEmpty());

    const QString level = cell(3);
    // A double click on the level swaps it between its two texts.
    doubleClick(3);
    EXPECT_EQ(utf8(cell(3)), level == QStringLiteral("ВЫС") ? "НИЗ" : "ВЫС");
    f.SelectPage(kScenarioPage - 1);
    EXPECT_EQ(f.ZMVConfigImage.U16(r), 1);
    // The count word holds 1. Bit 15 of the second word is set exactly when the toggled cell shows
    // ВЫС.
    EXPECT_EQ((f.ZMVConfigImage.U16(r + 2) & 0x8000) != 0, level != QStringLiteral("ВЫС"));
}

TEST_F(WindowFixture, ScenarioNumbersAreClampedToWhatTheWordsHold)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kScenarioPage);
    QTableWidget *grid = f.Panel12->StringGrid2;
    // Column 4 is clamped to 32767, since its word keeps bit 15 apart.
    typeIntoCell(grid, 7, 4, QStringLiteral("40000"));
    EXPECT_EQ(utf8(grid->item(7, 4)->text()), "32767");
    // The letter is dropped from 12a3, leaving 123.
    typeIntoCell(grid, 7, 5, QStringLiteral("12a3"));
    EXPECT_EQ(utf8(grid->item(7, 5)->text()), "123") << "digits only";
    // The row is marked as a cycle first so its count takes typing; 99999 is then clamped to
    // 65535, the whole word.
    doubleClickCell(grid, 7, 1);
    typeIntoCell(grid, 7, 2, QStringLiteral("99999"));
    EXPECT_EQ(utf8(grid->item(7, 2)->text()), "65535");

    f.SelectPage(kScenarioPage - 1);
    const int r = config::ScenarioRecordAt(6);
    EXPECT_EQ(f.ZMVConfigImage.U16(r), 0xFFFF);
    // The step words are read through 0x7FFF because their bit 15 is not part of the number.
    EXPECT_EQ(f.ZMVConfigImage.U16(r + 2) & 0x7FFF, 32767);
    EXPECT_EQ(f.ZMVConfigImage.U16(r + 4) & 0x7FFF, 123);
}

TEST_F(WindowFixture, RepeatCountsShowAndStoreAsTypedOverTheWholeWord)
{
    const struct {
        const char *what;
        int row;
        std::uint16_t stored; // 0: typed instead
        const char *count;
    } cases[] = {
        {.what = "loaded 65535", .row = 1, .stored = 65535, .count = "65535"},
        {.what = "loaded 40000", .row = 2, .stored = 40000, .count = "40000"},
        {.what = "loaded 32768", .row = 3, .stored = 32768, .count = "32768"},
        {.what = "typed 40000", .row = 4, .stored = 0, .count = "40000"},
        {.what = "typed 65535", .row = 5, .stored = 0, .count = "65535"},
        {.what = "typed 32767", .row = 6, .stored = 0, .count = "32767"},
    };
    TForm1 &f = Start();
    for (const auto &c : cases) {
        // Loaded cases write only the count word. They still expect the cycle mark below, from the
        // stored count alone.
        if (c.stored)
            f.ZMVConfigImage.SetU16(config::ScenarioRecordAt(c.row - 1), c.stored);
    }
    showWindow(f);
    f.SelectPage(kScenarioPage);
    QTableWidget *grid = f.Panel12->StringGrid2;
    const auto cell = [grid](int row, int column) {
        QTableWidgetItem *item = grid->item(row, column);
        return item ? utf8(item->text()) : std::string();
    };
    for (const auto &c : cases) {
        if (c.stored)
            continue;
        // The double click toggles the mark, so it is done only when the mark is missing.
        if (cell(c.row, 1) != "ЦИКЛ")
            doubleClickCell(grid, c.row, 1);
        typeIntoCell(grid, c.row, 2, QString::fromLatin1(c.count));
    }
    // The second pass stores and reloads what the first pass committed, so any drift would show
    // there.
    for (int pass = 0; pass < 2; ++pass) {
        // Shown after a load, then opened and closed without typing.
        f.SelectPage(kScenarioPage - 1);
        f.SelectPage(kScenarioPage);
        for (const auto &c : cases) {
            EXPECT_EQ(cell(c.row, 1), "ЦИКЛ") << c.what << ", pass " << pass;
            EXPECT_EQ(cell(c.row, 2), c.count) << c.what << ", pass " << pass;
            // F2 then Return without typing commits the shown text again; the count must keep all
            // 16 bits, for example 40000 must stay 40000.
            grid->setCurrentCell(c.row, 2);
            QTest::keyClick(grid, Qt::Key_F2);
            QLineEdit *editor = openEditor(grid);
            ASSERT_NE(editor, nullptr) << c.what;
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
            EXPECT_EQ(cell(c.row, 1), "ЦИКЛ") << c.what << ", pass " << pass;
            EXPECT_EQ(cell(c.row, 2), c.count) << c.what << ", pass " << pass;
        }
        f.SelectPage(kScenarioPage - 1);
        for (const auto &c : cases)
            EXPECT_EQ(f.ZMVConfigImage.U16(config::ScenarioRecordAt(c.row - 1)), std::stoi(c.count))
                << c.what << ", pass " << pass;
    }
}

TEST_F(WindowFixture, PulseDiagramIsDrawnOverTheHeaderRow)
{
    TForm1 &f = Start();
    showWindow(f);
    f.SelectPage(kScenarioPage);
    QTableWidget *grid = f.Panel12->StringGrid2;
    // The help memo must carry its pulse-time line.
    ASSERT_FALSE(f.Panel12->Memo2->toPlainText().isEmpty());
    EXPECT_NE(f.Panel12->Memo2->toPlainText().indexOf(QStringLiteral(
                  "Время импульса указывается с шагом 100 мС. (10 = 1 сек., 600 = 1 мин., 18000 = 30 мин.)")),
              -1);
    // Row 2 gets steps of 10 in columns 4 and 5, creating items where none exist.
    for (int c = 4; c <= 5; ++c)
        grid->item(2, c) ? grid->item(2, c)->setText(QStringLiteral("10"))
                         : grid->setItem(2, c, new QTableWidgetItem("10"));
    // The header is drawn for the current row, so row 2 is made current.
    grid->setCurrentCell(2, 4);
    QHeaderView *header = grid->horizontalHeader();
    const QImage picture = header->grab().toImage();
    // x is the middle of section 4 in header coordinates, which match the grabbed image.
    const int x = header->sectionViewportPosition(4) + header->sectionSize(4) / 2;
    bool blue = false;
    for (int y = 0; y < picture.height(); ++y)
        blue = blue || picture.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue) << "the first step is drawn over column 4";
    // Section 8 has no step in row 2, so no pixel there may be pure blue.
    const int empty = header->sectionViewportPosition(8) + header->sectionSize(8) / 2;
    for (int y = 0; y < picture.height(); ++y)
        EXPECT_NE(picture.pixelColor(empty, y), QColor(0, 0, 255)) << "nothing over a column without a step";
}

TEST(ScenarioDiagram, GeometryOfTheTrain)
{
    ScenarioDiagramFrame frame;
    for (int c = 0; c < config::scenario::kColumns; ++c) {
        // Columns start 47 px apart, each 46 wide, with column 1 at 110. This gives Left[4] = 251,
        // Right[4] = 297 and Right[5] = 344.
        frame.Left[c] = 110 + 47 * (c - 1);
        frame.Right[c] = frame.Left[c] + 46;
    }
    const config::ScenarioTexts texts;
    // Builds a row with the cycle mark in cell 1, the level in cell 3 and the steps from cell 4
    // on.
    const auto row = [&](const char *cycle, const char *level, std::initializer_list<const char *> steps) {
        config::ScenarioRow cells{};
        cells[1] = QString::fromUtf8(cycle);
        cells[3] = QString::fromUtf8(level);
        int c = 4;
        for (const char *step : steps)
            cells[c++] = QString::fromUtf8(step);
        return cells;
    };
    const int l4 = frame.Left[4], r4 = frame.Right[4], r5 = frame.Right[5];
    using Points = std::vector<QPoint>;
    // In the expected points y 6 is high, 22 is low and 14 carries the return line, and each step
    // boundary flips the level. For a high start, step 1 runs high from l4 to r4 and then drops,
    // and step 2 runs low to r5. A closing edge is drawn only without the cycle mark. A cycle's
    // return line ends in an arrowhead 12 px right of l4 at y 11 and 17, but only while column 4
    // is in view. A "0" step ends the train, so a view starting at column 6 shows nothing.
    const struct {
        const char *what;
        config::ScenarioRow cells;
        int leftColumn;
        Points wave;
        Points back;
    } cases[] = {
        // clang-format off
        {"high, two steps, closing edge", row("", "ВЫС", {"10", "20"}), 1,
         {{l4, 6}, {r4, 6}, {r4, 22}, {r5, 22}, {r5, 6}}, {}},
        {"cyclic: no closing edge, return line with arrow", row("ЦИКЛ", "ВЫС", {"10", "20"}), 1,
         {{l4, 6}, {r4, 6}, {r4, 22}, {r5, 22}},
         {{r5, 14}, {l4, 14}, {l4 + 12, 17}, {l4 + 12, 11}, {l4, 14}}},
        {"scrolled to column 5: the level of step 2, no arrow", row("ЦИКЛ", "ВЫС", {"10", "20"}), 5,
         {{frame.Left[5], 22}, {r5, 22}}, {{r5, 14}, {frame.Left[5], 14}}},
        {"no first step: nothing", row("", "ВЫС", {"", "20"}), 1, {}, {}},
        {"no level starts low", row("", "", {"10"}), 1, {{l4, 22}, {r4, 22}, {r4, 6}}, {}},
        {"train ended left of the view", row("", "ВЫС", {"10", "0", "30"}), 6, {}, {}},
        // clang-format on
    };
    for (const auto &c : cases) {
        // LeftColumn is the first column in view; points start at the first visible step's level.
        frame.LeftColumn = c.leftColumn;
        const ScenarioDiagram diagram = BuildScenarioDiagram(c.cells, frame, texts);
        EXPECT_EQ(diagram.Wave, c.wave) << c.what;
        EXPECT_EQ(diagram.Return, c.back) << c.what;
    }

    // Sixteen steps: the last step has no visible closing edge.
    config::ScenarioRow full = row("", "ВЫС", {});
    // Columns 4 to 19 all hold 5, so the row has sixteen steps.
    for (int c = 4; c < 20; ++c)
        full[c] = QStringLiteral("5");
    frame.LeftColumn = 1;
    const ScenarioDiagram diagram = BuildScenarioDiagram(full, frame, texts);
    ASSERT_GE(diagram.Wave.size(), 2u);
    // The last point repeats the one before it instead of drawing an edge, at Right[19] = 1002.
    EXPECT_EQ(diagram.Wave.back(), diagram.Wave[diagram.Wave.size() - 2]);
    EXPECT_EQ(diagram.Wave.back().x(), frame.Right[19]);
}

// ---------------------------------------------------------------------------
// Profile rows

TEST_F(WindowFixture, ProfileRowsAreLaidOutInTwoColumnsOfEight)
{
    // The layout is fixed at construction, so no window needs to be shown.
    TForm1 &f = Start();
    ProfilePage *page = f.PanelProfile;
    const struct {
        int row;
        QPoint hiBar;
        QPoint loBar;
        QPoint hiLabel;
    } cases[] = {
        {0, {52, 24}, {52, 45}, {208, 25}},
        {1, {308, 24}, {308, 45}, {464, 25}},
        {15, {308, 416}, {308, 437}, {464, 417}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(page->ProfileInputHiBar[c.row]->pos(), c.hiBar) << c.row;
        EXPECT_EQ(page->ProfileInputLoBar[c.row]->pos(), c.loBar) << c.row;
        EXPECT_EQ(page->ProfileInputHiBar[c.row]->size(), QSize(153, 17)) << c.row;
        EXPECT_EQ(page->ProfileInputHiLabel[c.row]->pos(), c.hiLabel) << c.row;
        // Each row's used-label shows its 1-based number.
        EXPECT_EQ(utf8(page->ProfileInputUsed[c.row]->text()), std::to_string(c.row + 1));
    }
    // The form and the page refer to the same widget.
    EXPECT_EQ(f.ProfileInputHiBar[15], page->ProfileInputHiBar[15]);
}

TEST_F(WindowFixture, ProfileRowsShowTheInputsStoredScale)
{
    TForm1 &f = Start();
    showWindow(f);
    // Input 1 a TPX-42 from -50 to 150 degrees, input 2 a TPX-41, never
    // shown on its page in this run.
    f.SelectPage(kInputPage);
    f.Panel6->ComboBoxSensType->setCurrentIndex(4);
    f.Panel6->MaskEditMinVal->setText(QStringLiteral("-50"));
    f.Panel6->MaskEditMaxVal->setText(QStringLiteral("150"));
    // Input 2's type is written straight into the image, so only the stored record can supply its
    // scale.
    f.ZMVConfigImage.SetBits(config::InputRecordAt(1) + config::input::SensType, 1, 3, 3);
    f.SelectPage(kProfilePage);
    ProfilePage *page = f.PanelProfile;

    page->ProfileInputHiBar[0]->setValue(2048);
    // Row 0 uses input 1's −50 to 150 scale, so 2048 gives 50.02° C as on the input page.
    EXPECT_EQ(utf8(page->ProfileInputHiLabel[0]->text()),
              utf8(QStringLiteral("50") + point() + QStringLiteral("02° C")));
    page->ProfileInputHiBar[1]->setValue(2048);
    // Row 1 shows 117° C, the text the input page gives this type without a scale.
    EXPECT_EQ(utf8(page->ProfileInputHiLabel[1]->text()), "117° C");

    // The lower bar pulled above the upper one drags it along.
    page->ProfileInputHiBar[2]->setValue(1000);
    page->ProfileInputLoBar[2]->setValue(500);
    page->ProfileInputLoBar[2]->setFocus();
    // End takes the lower bar to 4095 and drags the upper bar with it.
    QTest::keyClick(page->ProfileInputLoBar[2], Qt::Key_End);
    EXPECT_EQ(page->ProfileInputHiBar[2]->value(), 4095);
    EXPECT_EQ(utf8(page->ProfileInputHiLabel[2]->text()), utf8(page->ProfileInputLoLabel[2]->text()));
    QTest::keyClick(page->ProfileInputHiBar[2], Qt::Key_Home);
    EXPECT_EQ(page->ProfileInputLoBar[2]->value(), 0);

    QTest::keyClick(page->ProfileInputHiBar[2], Qt::Key_PageUp);
    const int hi = page->ProfileInputHiBar[2]->value();
    f.SelectPage(kProfilePage + 1);
    // Row 2 of profile 1 begins kRowSize·2 bytes into the profile's rows.
    const int r = config::ProfileRecordAt(0) + config::profile::Rows + config::profile::kRowSize * 2;
    EXPECT_EQ(f.ZMVConfigImage.U16(r + config::profile::RowHiBarrier), hi);
    EXPECT_EQ(f.ZMVConfigImage.U16(r + config::profile::RowLoBarrier), 0);
}
