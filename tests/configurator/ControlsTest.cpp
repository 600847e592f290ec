/*
 * Tests the widgets built by the ui helpers and the main window that holds them. A list fitted
 * with FitToItems must stay wide enough for its longest item after later changes. Up-downs clamp
 * typed numbers while typing, and again on Return or on leaving the field. Masked edits place the
 * caret on a click. The window tests start the form through WindowFixture, select a page, act on
 * its widgets and then select page 0; that switch stores the page into ZMVConfigImage, so the
 * stored bytes can be checked.
 */
#include "WindowFixture.h"

#include "configurator/Controls.h"
#include "configurator/pages/PageParts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyleOptionComboBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// Replaces the up-down's text by typed keys, as a user does after selecting it.
void typeInto(QSpinBox *box, const char *keys)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}

void leave(QWidget *w)
{
    // Sending the event directly runs the widget's focus-out handling without the window having to
    // be shown or focused.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// The width of the field in which a closed list shows its item.
int shownFieldWidth(const QComboBox &list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.frame = list.hasFrame();
    // Asks the current style for the rectangle in which a closed list draws its item, so the check
    // follows whatever style is in use.
    return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
}

} // namespace

// A list fitted to its items shows its longest item whole, also when its
// items come later or a language file renames them, and is no wider.
TEST(FitToItems, ListShowsItsLongestItemWholeWhateverItsItemsBecome)
{
    const QString longer = QStringLiteral("тревожным событием, без учета блокировки");
    // holds are the items present when FitToItems runs. A non-empty given list is passed to
    // FitToItems instead. change alters the list afterwards, and the fitted width must follow that
    // change.
    const struct {
        const char *what;
        QStringList holds = {}; // when fitted
        QStringList given = {}; // the items it is told of for later
        std::function<void(QComboBox &)> change = {};
        QString longest;
    } cases[] = {
        {.what = "its own items", .holds = {"1", "сценарий 14"}, .longest = "сценарий 14"},
        {.what = "items told of for later, none yet", .given = {"-39° C", "89° C"}, .longest = "-39° C"},
        {.what = "filled later beyond what it was told",
         .given = {"10"},
         .change = [&](QComboBox &list) { list.addItems({"10", longer}); },
         .longest = longer},
        {.what = "an item renamed by a language file",
         .holds = {"уровень", "сценарий 14"},
         .change = [&](QComboBox &list) { list.setItemText(0, longer); },
         .longest = longer},
        {.what = "emptied and filled anew",
         .holds = {"2 Sec.", "4 Sec."},
         .change =
             [&](QComboBox &list) {
                 list.clear();
                 list.addItems({"2 Sec.", longer});
             },
         .longest = longer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        QComboBox *list = ui::DropDownList(&window, "List", c.holds);
        // An empty given list selects the overload that fits to the items the list already holds.
        if (c.given.isEmpty())
            FitToItems(list);
        else
            FitToItems(list, c.given);
        if (c.change)
            c.change(*list);
        // The field must show the longest text whole, and the list may be at most 30 pixels wider
        // than that text needs.
        const int need = list->fontMetrics().horizontalAdvance(c.longest);
        EXPECT_GE(shownFieldWidth(*list), need);
        EXPECT_LE(list->width(), need + 30) << "wider than its longest item needs";
    }
}

TEST(UpDown, TypedNumbersAreClampedNotRefused)
{
    // whileTyping is the text after the keys and before Return. Clamping to the maximum happens as
    // keys arrive, while a value below a positive minimum is kept until Return, since it may be
    // the start of a longer number such as 30.
    const struct {
        const char *what;
        int min, max, start;
        const char *keys;
        const char *whileTyping; // the text before Return
        int value;               // after Return
    } cases[] = {
        // clang-format off
        {.what = "above the maximum", .min = 0, .max = 240, .start = 10, .keys = "300", .whileTyping = "240", .value = 240},
        {.what = "far above", .min = 0, .max = 63, .start = 10, .keys = "99", .whileTyping = "63", .value = 63},
        {.what = "in range", .min = 0, .max = 240, .start = 10, .keys = "25", .whileTyping = "25", .value = 25},
        {.what = "letters are not taken", .min = 0, .max = 240, .start = 10, .keys = "1x2", .whileTyping = "12", .value = 12},
        {.what = "below a minimum above 0, raised on Return", .min = 5, .max = 240, .start = 10, .keys = "3",
         .whileTyping = "3", .value = 5},
        {.what = "first digits of a number above the minimum", .min = 5, .max = 240, .start = 10, .keys = "30",
         .whileTyping = "30", .value = 30},
        {.what = "negative under a minimum of 0", .min = 0, .max = 240, .start = 10, .keys = "-7", .whileTyping = "0",
         .value = 0},
        {.what = "below a negative minimum", .min = -40, .max = 90, .start = 10, .keys = "-50", .whileTyping = "-40",
         .value = -40},
        {.what = "emptied", .min = 0, .max = 240, .start = 10, .keys = "\b", .whileTyping = "", .value = 0},
        // clang-format on
    };
    // Each case builds a fresh up-down, so no text or value carries over from the case before.
    for (const auto &c : cases) {
        QWidget parent;
        QSpinBox *box = ui::UpDown(&parent, "UpDownTest", "EditTest", c.min, c.max);
        box->setValue(c.start);
        // The box starts at 10, and the typed keys replace that text entirely.
        typeInto(box, c.keys);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.whileTyping)) << c.what;
        QTest::keyClick(box, Qt::Key_Return);
        // Return commits the clamped value and rewrites the text to match: "3" under a minimum of
        // 5 becomes 5, and an emptied field becomes 0.
        EXPECT_EQ(box->value(), c.value) << c.what;
        EXPECT_EQ(box->text(), QString::number(c.value)) << c.what;
    }
}

TEST(UpDown, LeavingTheEditClampsAsReturnDoes)
{
    QWidget parent;
    QSpinBox *box = ui::UpDown(&parent, "UpDownTest", "EditTest", 5, 240);
    typeInto(box, "2");
    leave(box);
    // Leaving the field applies the same raise as Return: "2" under a minimum of 5 becomes 5.
    EXPECT_EQ(box->value(), 5);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

TEST_F(WindowFixture, PerimeterDelayTypedBeyondItsRangeStoresTheMaximum)
{
    TForm1 &f = Start();
    // On page 12, 300 typed into the arming delay shows at once as its maximum, 240, in the edit.
    f.SelectPage(12);
    typeInto(f.PanelPerimeters->UpDownPerimDelayARM, "300");
    EXPECT_EQ(f.PanelPerimeters->EditPerimDelayARM->text(), QStringLiteral("240"));
    // Switching to another page stores the shown one, so the clamped 240 lands at byte 17 of the
    // perimeter records.
    f.SelectPage(0);
    EXPECT_EQ(f.ZMVConfigImage[config::kPerimeterRecords + 17], 240);
}

TEST_F(WindowFixture, LeavingTheModBusAddressClampsItAndTheStoreKeepsIt)
{
    TForm1 &f = Start();
    f.SelectPage(1);
    QLineEdit *edit = f.Panel1->EditModBusAddress;
    // 300 is above the largest address, 247, so leaving the field clamps it. A leading space is
    // trimmed, and stored byte 14 then holds 35.
    edit->setText(QStringLiteral("300"));
    leave(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("247"));
    edit->setText(QStringLiteral(" 35"));
    leave(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("35"));
    f.SelectPage(0);
    EXPECT_EQ(f.ZMVConfigImage[14], 35);
}

TEST_F(WindowFixture, IncomingCallHintFollowsItsThreeLists)
{
    TForm1 &f = Start();
    f.SelectPage(2);
    ConnectionPage *c = f.Panel5;
    // The stale tooltip shows that the change in another list rewrote the hint, not a leftover
    // value.
    c->ComboBoxIncomungCallAction->setToolTip(QStringLiteral("stale"));
    QTest::keyClick(c->ComboBoxTransportPriority, Qt::Key_Down);
    EXPECT_EQ(c->ComboBoxIncomungCallAction->toolTip(), c->ComboBoxIncomungCallAction->currentText());
    // Only the incoming-call list gets the hint; the list whose change caused the refresh keeps no
    // tooltip.
    EXPECT_TRUE(c->ComboBoxTransportPriority->toolTip().isEmpty());
    QTest::keyClick(c->ComboBoxIncomungCallAction, Qt::Key_Down);
    EXPECT_EQ(c->ComboBoxIncomungCallAction->toolTip(), c->ComboBoxIncomungCallAction->currentText());
    // The sensor supply list of the inputs page refreshes it as well.
    f.SelectPage(16);
    c->ComboBoxIncomungCallAction->setToolTip(QStringLiteral("stale"));
    QComboBox *supply = f.Panel7->ComboBoxPortPwrSensAllOn;
    // Up is used when an earlier item exists and Down otherwise, so the key always changes the
    // selection.
    QTest::keyClick(supply, supply->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(c->ComboBoxIncomungCallAction->toolTip(), c->ComboBoxIncomungCallAction->currentText());
}

TEST_F(WindowFixture, EveryLabelShowsPlainText)
{
    TForm1 &f = Start();
    // Labels whose texts code sets are found by their names; the unnamed ones
    // are fixed captions of the layouts.
    for (QLabel *label : f.findChildren<QLabel *>()) {
        // Labels showing a pixmap have no text to format, so they are skipped along with the
        // unnamed ones.
        if (label->objectName().isEmpty() || !label->pixmap().isNull())
            continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    // A file name with markup is shown as it is.
    f.SetStatusPanelText(0, QStringLiteral("<b>x</b>.cnt"));
    auto *panel = f.findChild<QLabel *>(QStringLiteral("StatusPanel0"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
}

TEST(MaskEdit, AClickPastTheTypedTextPutsTheCaretAtTheFirstFreePosition)
{
    // Where the click lands: the middle or right end of the empty field, its left edge, or on the
    // typed text itself.
    enum class At { Middle, RightEnd, LeftEdge, InsideText };
    const struct {
        const char *what;
        const char *designMask;
        const char *start; // the text before the click
        At at;
        const char *keys;
        const char *shown; // displayText() afterwards
    } cases[] = {
        // clang-format off
        {.what = "phone number, empty, middle", .designMask = "#99999999999999;1; ", .start = "", .at = At::Middle,
         .keys = "12345", .shown = "12345          "},
        {.what = "phone number, empty, right end", .designMask = "#99999999999999;1; ", .start = "",
         .at = At::RightEnd, .keys = "+7", .shown = "+7             "},
        {.what = "password, empty, middle", .designMask = "aaaaaaaa;1; ", .start = "", .at = At::Middle,
         .keys = "ab12", .shown = "ab12    "},
        {.what = "PIN, empty, right end", .designMask = "99999999;1; ", .start = "", .at = At::RightEnd,
         .keys = "1234", .shown = "1234    "},
        {.what = "clock with literals, empty, middle", .designMask = "!99.99.99 99:99:99;1;-", .start = "",
         .at = At::Middle, .keys = "311224", .shown = "31.12.24 --:--:--"},
        {.what = "time of day, empty, right end", .designMask = "!99:99;1;-", .start = "", .at = At::RightEnd,
         .keys = "0730", .shown = "07:30"},
        {.what = "phone number, partly typed, middle", .designMask = "#99999999999999;1; ", .start = "12",
         .at = At::Middle, .keys = "34", .shown = "1234           "},
        {.what = "empty, left edge as before", .designMask = "#99999999999999;1; ", .start = "",
         .at = At::LeftEdge, .keys = "9", .shown = "9              "},
        {.what = "a click inside the typed text stays there", .designMask = "#99999999999999;1; ",
         .start = "123456789", .at = At::InsideText, .keys = "0", .shown = "120456789      "},
        // clang-format on
    };
    // One edit is reused for all cases, with its mask replaced each time. The window is shown and
    // exposed so the mouse clicks reach a laid-out field of known width.
    QWidget window;
    window.resize(400, 60);
    QLineEdit *edit = ui::MaskEdit(&window, "MaskEditTest", QStringLiteral("99;1; "));
    edit->setGeometry(10, 10, 300, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto &c : cases) {
        // The masks are written in the design-time notation and turned into Qt input masks by
        // ui::QtInputMask.
        ui::SetEditMask(edit, ui::QtInputMask(QString::fromLatin1(c.designMask)));
        edit->setText(QString::fromLatin1(c.start));
        QPoint at;
        switch (c.at) {
        case At::Middle: at = edit->rect().center(); break;
        case At::RightEnd: at = QPoint(edit->width() - 4, edit->height() / 2); break;
        case At::LeftEdge: at = QPoint(2, edit->height() / 2); break;
        // The point of character position 2 is taken from the cursor rectangle, then the caret
        // goes back to 0 so only the click can move it there. The typed 0 then replaces the 3,
        // since a masked Qt edit overwrites.
        case At::InsideText:
            edit->setCursorPosition(2);
            at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            edit->setCursorPosition(0);
            break;
        }
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        // displayText includes the blanks of unfilled positions, so the expected texts keep their
        // padding and literals such as dots and colons.
        EXPECT_EQ(edit->displayText().toStdString(), c.shown) << c.what;
    }
}

TEST_F(WindowFixture, TypingAfterAClickIntoAnEmptyMaskedFieldIsKept)
{
    const struct {
        const char *what;
        int page;
        const char *field;
        const char *keys;
    } cases[] = {
        {.what = "number of connection 2", .page = 3, .field = "MaskEditPhone", .keys = "+79001234567"},
        {.what = "SMS password", .page = 1, .field = "MaskEditPassword", .keys = "pass12"},
        {.what = "SMS centre", .page = 1, .field = "MaskEditSMSCA", .keys = "+79000000000"},
    };
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (const auto &c : cases) {
        f.SelectPage(c.page);
        auto *edit = shownPanel(f)->findChild<QLineEdit *>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr) << c.what;
        // Clearing leaves only the mask's blanks, so a click in the middle lands past any typed
        // text.
        edit->clear();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit->text().toStdString(), c.keys) << c.what;
        f.SelectPage(0); // stores the page
        f.SelectPage(c.page);
        // The same edit must still hold every typed key after its page has been stored and loaded
        // again.
        EXPECT_EQ(edit->text().toStdString(), c.keys) << c.what << ", after a store and a load";
    }
}
