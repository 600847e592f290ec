// The main window as a user meets it: the keyboard right after start, the
// tree, hints, the status panels and a 1024 x 768 screen.

#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// findChildren searches the whole tool bar, so a button is counted wherever it sits, as long as
// its object name has the SpeedButton prefix.
QList<QToolButton *> speedButtons(TForm1 &form)
{
    QList<QToolButton *> buttons;
    for (QToolButton *button : form.ToolBar1->findChildren<QToolButton *>())
        if (button->objectName().startsWith(QStringLiteral("SpeedButton")))
            buttons << button;
    return buttons;
}

// A click on the branch mark (the arrow) left of a node.
void clickBranchMark(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The item must be scrolled into view; otherwise its visual rectangle is empty and the click
    // lands elsewhere.
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // The branch arrow is drawn in the indentation to the left of the item's text rectangle, so
    // half an indentation to the left hits it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
}

} // namespace

TEST_F(WindowFixture, KeysRightAfterStartMoveThroughTheTreeAndRunNoTool)
{
    TForm1 &f = Start();
    // A copy of the image lets the test prove afterwards that no key changed the configuration.
    const config::ZMVConfigImage before = f.ZMVConfigImage;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The tree must hold the focus right after start, so arrow keys move through the pages at
    // once.
    EXPECT_EQ(QApplication::focusWidget(), f.TreeView1);
    // The spy proves that Space, which would press a focused button, does not start a new
    // configuration.
    QSignalSpy newConfiguration(f.FileNew1, &QAction::triggered);
    // Keys go where the keyboard focus is, as a user's keys do.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Space);
    EXPECT_EQ(newConfiguration.count(), 0);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Down);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Down);
    // Two steps down from the root reach page 2, the first connection, and its panel must be the
    // only one shown.
    EXPECT_EQ(f.TreePage(), 2);
    EXPECT_EQ(shownPanel(f), f.Panel5);
    EXPECT_TRUE(std::ranges::equal(f.ZMVConfigImage.bytes(), before.bytes()));

    const QList<QToolButton *> buttons = speedButtons(f);
    EXPECT_EQ(buttons.size(), 8);
    for (QToolButton *button : buttons) {
        // Tool buttons that cannot take the focus leave it on the tree when clicked, so the
        // keyboard keeps working there.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), button) << button->objectName().toStdString();
    }
}

TEST_F(WindowFixture, CollapsingTheBranchOfTheShownPageSelectsItsNode)
{
    // For each case, shown is the page selected first, collapsed is the node whose arrow is
    // clicked, and selected is the page expected afterwards. Collapsing a branch that hides the
    // shown page moves the selection to the collapsed node, even from two levels down; collapsing
    // another branch leaves the selection alone.
    const struct {
        const char *what;
        int shown;
        int collapsed;
        int selected; // afterwards
    } cases[] = {
        {.what = "input 1 in the inputs", .shown = 17, .collapsed = 16, .selected = 16},
        {.what = "relay 2 in the outputs", .shown = 35, .collapsed = 33, .selected = 33},
        {.what = "connection 3, two levels down", .shown = 4, .collapsed = 0, .selected = 0},
        {.what = "a page outside the branch", .shown = 10, .collapsed = 16, .selected = 10},
    };
    TForm1 &f = Start();
    f.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The tree is expanded again in every round, because the previous case left a branch
        // collapsed.
        f.TreeView1->expandAll();
        f.SelectPage(c.shown);
        clickBranchMark(f.TreeView1, f.Node(c.collapsed));
        EXPECT_FALSE(f.Node(c.collapsed)->isExpanded());
        EXPECT_EQ(f.TreePage(), c.selected);
        EXPECT_TRUE(f.Node(c.selected)->isSelected());
        // PreviousPage must follow the new selection as well, not only the visible panel.
        EXPECT_EQ(f.PreviousPage, c.selected);
        EXPECT_EQ(shownPanel(f), f.PanelOf(c.selected));
    }
}

// Hints go to tool tips, so the status bar's temporary message, which would hide the panels, stays
// empty.
TEST_F(WindowFixture, HintsNeverCoverTheStatusPanels)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The port panel's text is remembered, so the end of the test can show that no hint replaced
    // it.
    const QString port = f.StatusPanelText(1);
    // What a menu does when the mouse rests on one of its items.
    for (QAction *action : f.findChildren<QAction *>()) {
        // This is the call a menu makes when the mouse rests on an item, so it reaches the status
        // bar by the same path.
        action->showStatusText(&f);
        EXPECT_TRUE(f.statusBar()->currentMessage().isEmpty()) << action->objectName().toStdString();
    }
    for (QToolButton *button : speedButtons(f)) {
        QTest::mouseMove(button);
        QApplication::processEvents();
        EXPECT_TRUE(f.statusBar()->currentMessage().isEmpty()) << button->objectName().toStdString();
        // Every speed button must still explain itself through its tool tip.
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
    const auto *panel0 = f.findChild<QWidget *>(QStringLiteral("StatusPanel0"));
    EXPECT_TRUE(panel0->isVisible());
    EXPECT_EQ(f.StatusPanelText(1), port);
}

TEST_F(WindowFixture, StatusPanelsHoldTheirTextsWhole)
{
    TForm1 &f = Start();
    f.show();
    auto *version = f.findChild<QLabel *>(QStringLiteral("StatusPanel2"));
    ASSERT_NE(version, nullptr);
    // Each accepted version must fit inside the panel without being cut, measured in the panel's
    // own font.
    for (const QString &text : f.AcceptedVersions)
        EXPECT_LE(version->fontMetrics().horizontalAdvance(text), version->contentsRect().width())
            << text.toStdString();
}

// The designed client area (925 x 554 below the menu) fits a 1024 x 768
// screen with any usual frame; the tree keeps its designed width and every
// page is whole or scrolls, never cut.
TEST_F(WindowFixture, WindowFitsASmallScreenAndCutsNothing)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The window's height is the designed client height plus whatever the menu bar takes in the
    // current style.
    EXPECT_EQ(f.size(), QSize(925, 554 + f.menuBar()->height()));
    EXPECT_EQ(f.TreeView1->width(), 209);

    auto *scroll = f.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    // Every page is selected in turn; a panel must never be squeezed below its minimum size hint,
    // since the scroll area is there to give it room.
    for (int p = 0; p < kTreePageCount; ++p) {
        f.SelectPage(p);
        QApplication::processEvents();
        QWidget *panel = f.PanelOf(p);
        EXPECT_GE(panel->width(), panel->minimumSizeHint().width()) << p;
        EXPECT_GE(panel->height(), panel->minimumSizeHint().height()) << p;
        // A small page needs no scroll bar.
        if (panel->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() <= scroll->width() &&
            panel->minimumSizeHint().height() <= scroll->height())
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << p;
    }

    // A node text the tree's edge cuts is shown whole as a tool tip; a
    // node shown whole has none.
    const struct {
        const char *what;
        int node;
        bool cut;
    } nodes[] = {
        {.what = "power, temperature, indication, tamper", .node = 11, .cut = true},
        {.what = "general connection parameters", .node = 1, .cut = true},
        {.what = "connection 1", .node = 2, .cut = false},
        {.what = "input 16", .node = 32, .cut = false},
    };
    // The deep nodes are expanded so that they have a rectangle to aim the help event at.
    f.TreeView1->expandAll();
    for (const auto &c : nodes) {
        SCOPED_TRACE(c.what);
        f.TreeView1->scrollToItem(f.Node(c.node));
        // Scrolling the tree back to the left puts the text's start where a user first sees it.
        f.TreeView1->horizontalScrollBar()->setValue(0);
        const QPoint at = f.TreeView1->visualItemRect(f.Node(c.node)).center();
        // A synthetic tool tip event at the node's centre asks the tree for the hint it would show
        // there.
        QHelpEvent help(QEvent::ToolTip, at, f.TreeView1->viewport()->mapToGlobal(at));
        QApplication::sendEvent(f.TreeView1->viewport(), &help);
        // An empty string stands for "no tip", so a node shown whole never matches its own text.
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        if (c.cut)
            EXPECT_EQ(tip, f.Node(c.node)->text(0));
        else
            EXPECT_NE(tip, f.Node(c.node)->text(0));
    }
    // The tree keeps its fixed width and scrolls sideways instead of growing for long texts.
    EXPECT_GT(f.TreeView1->horizontalScrollBar()->maximum(), 0);
}

// The status page keeps its layout and shows every text whole when the
// longest readings arrive: the identification of a device that fills every
// field, each module state, four perimeters changing mode, the largest
// balance and the longest link text.
TEST_F(WindowFixture, StatusPageShowsTheLongestReadingsWholeWithoutScrolling)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.SelectPage(0);
    auto *scroll = f.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    StatusPage *s = f.Panel10;
    // Two rounds let the layout settle after the page change, before the baseline below is read.
    for (int round = 0; round < 2; ++round)
        QApplication::processEvents();
    // The lamp group's top is the reference point; if any text above it grew, this group would
    // move down.
    const int lampsTop = s->GroupBoxInputIndicator->y();

    // Every text field is filled to its full length with a wide letter or digit, and every number
    // is at its type's largest value, so each shown reading is as wide as it can get.
    DeviceIdent widest{};
    for (auto *field : {+widest.DeviceName, +widest.Modification})
        std::memset(field, 'W', 8);
    std::memset(widest.BuildDate, 'W', 11);
    std::memset(widest.CountryCode, 'W', 3);
    std::memset(widest.Imei, '8', 15);
    widest.HardwareVersion = widest.FirmwareVersion = widest.BootVersion = 0xFFFF;
    for (int w = 0; w < 4; ++w)
        widest.SerialNumber[w] = widest.LockedSerial[w] = 4294967295u;
    f.ShowDeviceInfo(widest);
    f.Live().ShowPerimeterModes(0x55);
    f.Live().ShowBalance(true, -9999999.0f);
    const QStringList links = f.Texts.LinkMessages;
    // The link message chosen is the one that is widest in the label's own font, not the one with
    // the most characters.
    s->ActionName->setText(*std::ranges::max_element(links, {}, [s](const QString &text) {
        return s->ActionName->fontMetrics().horizontalAdvance(text);
    }));

    QList<QLabel *> labels = s->GroupBox15->findChildren<QLabel *>();
    labels << s->LabelGSMState << s->LabelBalans << s->ActionName;
    for (QLabel *panel : s->PanelArmDisarmStatus)
        labels << panel;
    // Each GSM state text is shown in turn, and every label is checked again after each one.
    for (const QString &state : f.Texts.GsmStateMessages) {
        SCOPED_TRACE(state.toStdString());
        f.Live().ShowGsmStateText(state);
        for (int round = 0; round < 2; ++round)
            QApplication::processEvents();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(s->GroupBoxInputIndicator->y(), lampsTop); // nothing below jumps
        for (QLabel *label : labels) {
            // A wrapping label is measured wrapped within its own width; any other label is
            // measured on one line.
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect need = label->fontMetrics().boundingRect(label->contentsRect(), wrap | label->alignment(),
                                                                 label->text());
            // Both the width and the height must fit, so a wrapped text that runs past the label's
            // bottom also fails.
            EXPECT_LE(need.width(), label->contentsRect().width()) << label->objectName().toStdString();
            EXPECT_LE(need.height(), label->contentsRect().height()) << label->objectName().toStdString();
        }
    }
}

// A caption wrapped to keep its page narrow is shown whole, a click on its
// last line toggles the box, and a text from the language file is laid out
// anew under the same name.
TEST_F(WindowFixture, WrappedCheckBoxCaptionsAreWholeAndToggleOnAClick)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.SelectPage(2);
    QApplication::processEvents();
    for (const char *name : {"CheckBoxNotACK", "CheckBoxDebugMode", "CheckBoxMaskDTest", "CheckBoxMaskSTest"}) {
        SCOPED_TRACE(name);
        auto *box = f.Panel5->findChild<QCheckBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        // The size hint's width minus the text's width is the space taken by the indicator and its
        // gap; it is clamped at 0 in case the style reports less.
        const int indent = box->sizeHint().width() - box->fontMetrics().boundingRect(box->text()).width();
        // The text is wrapped into the width that is left; the tall rectangle leaves its height
        // free to grow.
        const QRect text = box->fontMetrics().boundingRect(QRect(0, 0, box->width() - std::max(indent, 0), 1000),
                                                           Qt::TextWordWrap, box->text());
        EXPECT_LE(text.height(), box->height());

        const bool before = box->isChecked();
        // The click lands near the bottom-right corner, on the caption's last wrapped line, which
        // must still toggle the box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 3));
        EXPECT_NE(box->isChecked(), before);

        const int oneLineHeight = box->sizeHint().height();
        box->setText(QStringLiteral("X"));
        // A shorter size hint after replacing the text with "X" shows that the caption is laid out
        // again for the new text rather than keeping the wrapped height.
        EXPECT_LT(box->sizeHint().height(), oneLineHeight);
    }
}
