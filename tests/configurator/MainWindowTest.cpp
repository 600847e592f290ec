/*
 * Tests the configurator's main window as the fixture's Start builds it in a directory with no
 * configuration file. They check the title, the status panels, the page tree, the menu, tool bar
 * and action shortcuts, and the lists and grids filled at start-up. Most tests switch pages
 * through SelectPage and check which panel is in front and which controls and actions each page
 * enables or shows. The last tests check that closing is refused while device actions are
 * disabled, and what the About box shows, both with built-in and with replaced texts.
 */
#include "WindowFixture.h"

#include "configurator/Abaut.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// Shown on the page: not hidden on its way up to its panel.
bool shownOnPage(QWidget *w, QWidget *panel)
{
    // isVisibleTo looks only at ancestors up to the panel, so the answer holds even when the
    // window itself was never shown, as in most tests here.
    return w->isVisibleTo(panel);
}

} // namespace

TEST_F(WindowFixture, FirstStartInAnEmptyDirectoryShowsTheStatusPage)
{
    TForm1 &f = Start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Конфигуратор GSM контроллера ZMV640"));
    EXPECT_EQ(f.StartDir, QDir::currentPath() + QLatin1Char('/'));
    // With no configuration file in the start directory, the first status panel names default.cnt.
    EXPECT_EQ(f.StatusPanelText(0), QStringLiteral("default.cnt"));
    const QString port = f.StatusPanelText(1);
    // The port panel may read either value, so the test accepts both and prints the one it got on
    // failure.
    EXPECT_TRUE(port == QStringLiteral("NC") || port == QStringLiteral("COM1")) << port.toStdString();
    EXPECT_EQ(f.TreePage(), 0);
    EXPECT_EQ(f.PreviousPage, 0);
    EXPECT_EQ(shownPanel(f), f.Panel10);
    EXPECT_EQ(f.Panel10->Title->text(), QStringLiteral("GSM контроллер ZMV640"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(f.Timer2->isActive());
    // The half-second timer is already running right after Start, with no page or port action
    // needed.
    EXPECT_EQ(f.Timer2->interval(), 500);
    EXPECT_TRUE(f.TMPLabel->isHidden());
    EXPECT_EQ(f.TMPLabel->text(), QStringLiteral("-"));
    EXPECT_EQ(f.AcceptedVersions[0], QStringLiteral("VT+K207.01.02"));
}

TEST_F(WindowFixture, TreeHasTheFiftyTwoPagesExpanded)
{
    TForm1 &f = Start();
    ASSERT_EQ(f.TreeView1->topLevelItemCount(), 1);
    // Pages are numbered 0 to kTreePageCount - 1. Every node with children must be expanded, and a
    // leaf passes through its zero child count.
    for (int p = 0; p < kTreePageCount; ++p) {
        ASSERT_NE(f.Node(p), nullptr) << p;
        EXPECT_TRUE(f.Node(p)->childCount() == 0 || f.Node(p)->isExpanded()) << p;
    }
    // No node 52 exists, so the tree holds exactly pages 0 to 51.
    EXPECT_EQ(f.Node(52), nullptr);
    EXPECT_EQ(f.Node(17)->text(0), QStringLiteral("Вход 1"));
    // The input nodes hang under node 16 and node 41 under node 33, so the tree is nested rather
    // than flat.
    EXPECT_EQ(f.Node(17)->parent(), f.Node(16));
    EXPECT_EQ(f.Node(41)->parent(), f.Node(33));
    // As wide as designed; longer node texts scroll or show as tool tips.
    EXPECT_EQ(f.TreeView1->width(), 209);
}

TEST_F(WindowFixture, MenuToolBarAndActions)
{
    TForm1 &f = Start();
    struct Case {
        QAction *action;
        const char *caption;
        QKeySequence key;
    } cases[] = {
        {f.Programm, "Программировать", Qt::Key_F5},
        {f.ReadConf, "Считать", Qt::Key_F6},
        {f.CompareConf, "Сравнить", Qt::Key_F7},
        {f.Reconfigurate, "Реконфигурировать", Qt::Key_F8},
        {f.Reset, "Перезапустить", Qt::Key_F9},
        {f.ReadIMEICode, "ReadIMEICode", Qt::Key_F10},
        {f.FactoryConfig, "Восстановить заводскую конфигурацию", {}},
        {f.ComPortConfig, "COM порт...", {}},
    };
    // The last two cases carry an empty key sequence, which checks that those actions have no
    // shortcut at all.
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.key) << c.caption;
    }
    EXPECT_EQ(f.FileOpen1->toolTip(), QStringLiteral("Открыть файл конфигурации"));
    EXPECT_EQ(f.ComPortConfig->toolTip(), QStringLiteral("Настройка COM порта"));

    // The controller menu: captions, separators after compare and IMEI.
    QMenu *controller = nullptr;
    // If no top-level entry carries this caption, controller stays null and the ASSERT ends the
    // test.
    for (QAction *top : f.menuBar()->actions())
        if (top->text() == QStringLiteral("Контроллер"))
            controller = top->menu();
    ASSERT_NE(controller, nullptr);
    QStringList items;
    for (QAction *item : controller->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text().section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(items, (QStringList{"Программировать", "Считать конфигурацию", "Сравнить конфигурацию", "-",
                                  "Считать IMEI контроллера в буфер обмена", "-", "Реконфигурировать",
                                  "Перезапустить (Системный сброс)", "Восстановить заводскую конфигурацию"}));
    // A menu entry follows its action's enabled state.
    f.DisableControls();
    // Only the entry whose caption starts with this text is checked. If none matched, the loop
    // would check nothing.
    for (QAction *item : controller->actions()) {
        if (item->text().startsWith(QStringLiteral("Считать конфигурацию"))) {
            EXPECT_FALSE(item->isEnabled());
        }
    }

    QStringList tools;
    // findChild searches the whole tool bar subtree, so each button only has to exist somewhere
    // under ToolBar1 under that object name.
    for (const char *name : {"SpeedButton7", "SpeedButton2", "SpeedButton3", "SpeedButton6", "SpeedButton8",
                             "SpeedButton1", "SpeedButton4", "SpeedButton9"})
        EXPECT_NE(f.ToolBar1->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
}

TEST_F(WindowFixture, StartUpListsAndGrids)
{
    TForm1 &f = Start();
    EXPECT_EQ(f.Panel5->ComboBoxIncomungCallAction->count(), 3);
    ASSERT_EQ(f.Panel5->ComboBoxLang->count(), 3);
    EXPECT_EQ(f.Panel5->ComboBoxLang->itemText(2), QStringLiteral("Korvex"));
    EXPECT_EQ(f.Panel5->ComboBoxOnLineTime->count(), 62);
    EXPECT_EQ(f.Panel6->ComboBoxDelayTime->count(), 64);
    EXPECT_EQ(f.Panel1->ComboBoxOutdatedMsgTime->count(), 16);
    EXPECT_EQ(f.Panel2->ComboBoxTimeZone->count(), 26);
    EXPECT_EQ(f.Panel5->CheckBoxMaskDArm[0]->text(), QStringLiteral("ОХРАНА 1"));
    EXPECT_EQ(f.Panel5->CheckBoxMaskSDisarm[0]->text(), QStringLiteral("НАБЛЮДЕНИЕ 1"));
    // On the status page the perimeters group is shown and the other perimeter group stays hidden.
    EXPECT_TRUE(shownOnPage(f.Panel10->GroupBoxPerimetersInfo, f.Panel10));
    EXPECT_FALSE(shownOnPage(f.Panel10->GroupBoxMaunPerimInfo, f.Panel10));
    EXPECT_EQ(f.Panel10->ComboBoxTestOut->count(), 7);
    EXPECT_EQ(f.Panel10->ComboBoxTestScen->count(), 14);
    EXPECT_EQ(f.Panel10->ComboBoxTestScen->itemText(13), QStringLiteral("сценарий 14"));

    // The scheduler grid: rows " 1".." 8", ten boxes, the action list and the
    // hidden parameter list.
    QTableWidget *grid = f.Panel2->StringGrid3;
    // Row 0 of the scheduler grid is its header row; the column 12 heading keeps its leading
    // spaces.
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Время"));
    EXPECT_EQ(grid->item(0, 12)->text(), QStringLiteral("                Действие"));
    EXPECT_EQ(grid->columnWidth(2), 46);
    // Rows 1 to 8 are the tasks. Columns 1 and 3 to 11 each hold a check box (column 2 is the
    // time). Column 12 holds the action list, whose Tag is its row number. Column 13 holds the
    // parameter list, which stays hidden at start.
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(grid->item(r, 0)->text(), QStringLiteral(" ") + QString::number(r));
        for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            EXPECT_NE(f.Panel2->CellCheck(c, r), nullptr) << r << "," << c;
        QComboBox *action = f.Panel2->CellCombo(12, r);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->count(), 18);
        EXPECT_EQ(action->property("Tag").toInt(), r);
        QComboBox *parameter = f.Panel2->CellCombo(13, r);
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->count(), 17);
        EXPECT_EQ(parameter->itemText(0), QStringLiteral("нет реакции"));
        EXPECT_TRUE(parameter->isHidden());
    }

    // Key table: the boxes of rows out of view are hidden.
    PerimeterPage *per = f.PanelPerimeters;
    // Row 31 is labelled " 32", so labels count from 1 while rows count from 0.
    EXPECT_EQ(per->StringGridPerimTouch->item(31, 0)->text(), QStringLiteral(" 32"));
    EXPECT_FALSE(per->KeyCheck(3, 1)->isHidden());
    // The check boxes of row 32 start hidden, while those of row 1 are shown.
    EXPECT_TRUE(per->KeyCheck(3, 32)->isHidden());
    EXPECT_TRUE(per->KeyCheck(4, 32)->isHidden());
}

TEST_F(WindowFixture, ProfileRowsAreBuiltByTheConstructor)
{
    TForm1 &f = Start();
    // Sixteen profile rows are built, each parented to the inputs group and tagged with its
    // zero-based index j.
    for (int j = 0; j < 16; ++j) {
        ASSERT_NE(f.ProfileInputUsed[j], nullptr);
        EXPECT_EQ(f.ProfileInputUsed[j]->parentWidget(), f.PanelProfile->ProfInputsGroupBox);
        EXPECT_EQ(f.ProfileInputHiBar[j]->property("Tag").toInt(), j);
        EXPECT_EQ(f.ProfileInputLoBar[j]->maximum(), 4095);
    }
}

TEST_F(WindowFixture, SystemPageTakesTheSixActionsAway)
{
    TForm1 &f = Start();
    // Page 51 is the system page. Entering it disables these six device actions but leaves the
    // port settings and file opening enabled.
    QAction *six[] = {f.Programm, f.ReadConf, f.CompareConf, f.Reconfigurate, f.Reset, f.FactoryConfig};
    f.SelectPage(51);
    for (QAction *a : six)
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(f.ComPortConfig->isEnabled());
    EXPECT_TRUE(f.FileOpen1->isEnabled());
    // Moving to any other page, here 1, enables all six again.
    f.SelectPage(1);
    for (QAction *a : six)
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(WindowFixture, SystemPageCoverGoesAwayForTheRun)
{
    TForm1 &f = Start();
    f.SelectPage(51);
    EXPECT_TRUE(shownOnPage(f.Panel11->Panel13, f.Panel11));
    // The button hides the cover and disables itself. Leaving for page 0 and coming back does not
    // restore the cover.
    f.Panel11->Button1->click();
    EXPECT_FALSE(shownOnPage(f.Panel11->Panel13, f.Panel11));
    EXPECT_FALSE(f.Panel11->Button1->isEnabled());
    f.SelectPage(0);
    f.SelectPage(51);
    EXPECT_FALSE(shownOnPage(f.Panel11->Panel13, f.Panel11));
}

TEST_F(WindowFixture, SystemPageCoverShowsItsThreeNoticesInOrderCentred)
{
    const struct {
        const char *name;
        const char *text;
    } notices[] = {
        {"Label108", "Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и "
                     "устанавливаются при производстве. Если необходимо изменить любой из этих параметров, "
                     "считайте предустановленные значения, после изменения запрограммируйте."},
        {"Label110", "Эти значения не сохраняются в файле конфигурации и ни как не связанны с конфигурационными "
                     "параметрами. Программирование доступно только из этого режима и ни как не влияет на "
                     "конфигурацию прибора, так же как и конфигурирование не изменяет эти значения."},
        {"Label109", "Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для "
                     "этого отключите и включите питание устройства или нажмите кнопку [Перезапустить]."},
    };
    TForm1 &f = Start();
    // Geometry is only real once the window is shown and exposed, so label positions are read
    // after that.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.SelectPage(51);
    QWidget *cover = f.Panel11->Panel13;
    // Laid out: the button stands below the notices.
    QWidget *button = f.Panel11->Button1;
    // Waits until layout has run, which the button's move below y 100 shows, before comparing
    // label positions.
    ASSERT_TRUE(QTest::qWaitFor([cover, button] { return cover->isVisible() && button->y() > 100; }));
    // Starting at -1 lets the first label pass at any y. Each later label must start below the
    // bottom edge of the one before.
    int below = -1;
    for (const auto &n : notices) {
        auto *label = cover->findChild<QLabel *>(QLatin1String(n.name));
        ASSERT_NE(label, nullptr) << n.name;
        // Compared as std::string, so the UTF-8 literal in the table is checked against the label
        // text byte for byte.
        EXPECT_EQ(label->text().toStdString(), n.text) << n.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << n.name;
        EXPECT_TRUE(label->isVisible()) << n.name;
        EXPECT_GT(label->y(), below) << n.name << " stands below the notice before it";
        below = label->geometry().bottom();
    }
}

TEST_F(WindowFixture, PagePreparations)
{
    TForm1 &f = Start();
    // Connections show their hidden controls.
    EXPECT_FALSE(shownOnPage(f.Panel5->ComboBoxTransportPriority, f.Panel5));
    // Page 2 is connection 1 on Panel5; entering it shows the transport priority list, which was
    // hidden before.
    f.SelectPage(2);
    EXPECT_EQ(shownPanel(f), f.Panel5);
    EXPECT_EQ(f.Panel5->Title->text(), QStringLiteral("Соединение 1"));
    EXPECT_TRUE(shownOnPage(f.Panel5->ComboBoxTransportPriority, f.Panel5));
    EXPECT_TRUE(shownOnPage(f.Panel5->CheckBoxMaskSInput[15], f.Panel5));
    EXPECT_TRUE(shownOnPage(f.Panel5->CheckBoxMaskDArm[3], f.Panel5));
    // The GPS mask box stays hidden on this page, and so does the joint-use box.
    EXPECT_FALSE(shownOnPage(f.Panel5->CheckBoxMaskDGPS, f.Panel5)); // never shown
    EXPECT_FALSE(shownOnPage(f.Panel5->CheckBoxJointUse, f.Panel5));

    // Perimeters: the fixed label on perimeter 1, the numbered caption else.
    f.SelectPage(12);
    EXPECT_TRUE(shownOnPage(f.PanelPerimeters->LabelRedirectToOut, f.PanelPerimeters));
    EXPECT_FALSE(shownOnPage(f.PanelPerimeters->CheckBoxRedirectToOut, f.PanelPerimeters));
    f.SelectPage(13);
    // The caption number is the page minus 12: page 13 gives " 1" and page 15 gives " 3".
    EXPECT_EQ(f.PanelPerimeters->CheckBoxRedirectToOut->text(), f.Texts.RedirectCaptionPrefix + QStringLiteral(" 1"));
    f.SelectPage(15);
    EXPECT_EQ(f.PanelPerimeters->CheckBoxRedirectToOut->text(), f.Texts.RedirectCaptionPrefix + QStringLiteral(" 3"));
    EXPECT_FALSE(shownOnPage(f.PanelPerimeters->LabelRedirectToOut, f.PanelPerimeters));
    EXPECT_TRUE(shownOnPage(f.PanelPerimeters->CheckBoxInputLinkType[15], f.PanelPerimeters));

    // Inputs 9-16 take the power source list away, inputs 1-8 give it back.
    f.SelectPage(25);
    EXPECT_EQ(f.Panel6->Title->text(), QStringLiteral("Вход 9"));
    EXPECT_FALSE(f.Panel6->ComboBoxSensorPwrSource->isEnabled());
    f.SelectPage(17);
    EXPECT_TRUE(f.Panel6->ComboBoxSensorPwrSource->isEnabled());

    // Power page lists.
    f.SelectPage(11);
    EXPECT_EQ(f.Panel3->ComboBoxHiBorderLevel->count(), 129);
    ASSERT_EQ(f.Panel3->ComboBoxIndFunction->count(), 4);
    // The fourth LED function entry comes from index 7 of the function name table, not index 3.
    EXPECT_EQ(f.Panel3->ComboBoxIndFunction->itemText(3), f.Texts.LedFunctionNames[7]);

    // Scenario grid.
    f.SelectPage(41);
    EXPECT_EQ(f.Panel12->StringGrid2->item(0, 0)->text(), QStringLiteral("Форма сигнала"));
    EXPECT_EQ(f.Panel12->StringGrid2->columnCount(), 20);
    // Entering the scenario page puts the current row on 1, the first row below the heading.
    EXPECT_EQ(f.Panel12->StringGrid2->currentRow(), 1);

    // Pictures of the overview pages.
    f.SelectPage(33);
    EXPECT_TRUE(shownOnPage(f.Panel8->ImageZMV640OutsKD207, f.Panel8));
    f.SelectPage(16);
    EXPECT_TRUE(shownOnPage(f.Panel7->ImageZMV640InsKD207, f.Panel7));

    // A node's new text is the title the next time the page is entered.
    f.Node(34)->setText(0, QStringLiteral("Relay one"));
    f.SelectPage(34);
    EXPECT_EQ(f.Panel9->Title->text(), QStringLiteral("Relay one"));

    // The six hidden panels never come to the front.
    for (int p = 0; p < kTreePageCount; ++p) {
        f.SelectPage(p);
        EXPECT_EQ(f.TreePage(), p);
        EXPECT_EQ(f.PreviousPage, p);
        EXPECT_EQ(shownPanel(f), f.PanelOf(p)) << p;
    }
    // Whatever page was selected, each hidden panel stays hidden.
    for (HiddenPanel *panel : f.HiddenPanels)
        EXPECT_TRUE(panel->isHidden());
}

TEST_F(WindowFixture, CloseIsRefusedWhileTheDeviceActionsAreDisabled)
{
    TForm1 &f = Start();
    f.show();
    // While device controls are disabled, FormCloseQuery returns false, so close() is refused and
    // the window stays visible.
    f.DisableControls();
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    // Once controls are enabled again, the same query allows closing.
    f.EnableControls();
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WindowFixture, AboutBoxShowsTheCaptionVersionAndAcceptedVersions)
{
    TForm1 &f = Start();
    QString label1, label2, label3, caption, memo, memoAgain;
    bool memoEnabled = true;
    // The zero-delay shot runs inside the modal loop that trigger starts, reads the box's fields,
    // then clicks OK to end it. A failing ASSERT here only leaves the lambda.
    QTimer::singleShot(0, &f, [&] {
        ASSERT_NE(AboutBox, nullptr);
        caption = AboutBox->windowTitle();
        label1 = AboutBox->Label1->text();
        label2 = AboutBox->Label2->text();
        label3 = AboutBox->Label3->text();
        memo = AboutBox->MemoVersionList->toPlainText();
        memoEnabled = AboutBox->MemoVersionList->isEnabled();
        // Activating the box a second time must not add the version list again; memoAgain must
        // equal memo.
        AboutBox->FormActivate(); // activated a second time
        memoAgain = AboutBox->MemoVersionList->toPlainText();
        AboutBox->OKButton->click();
    });
    f.Abaut->trigger();
    // Once the box closes, the global AboutBox pointer is back to null.
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(caption, QStringLiteral("О программе"));
    EXPECT_EQ(label1, f.windowTitle());
    EXPECT_EQ(label2, QStringLiteral("для версий устройства"));
    EXPECT_EQ(label3, QStringLiteral("Ver. 1.3.21"));
    // The memo lists the four accepted versions, one per line, and is disabled.
    EXPECT_EQ(memo, QStringLiteral("VT+K207.01.02\nVT+K207D.01.02\nVT+K207D.01.03\nVT+K207.01.04"));
    EXPECT_EQ(memoAgain, memo);
    EXPECT_FALSE(memoEnabled);
}

TEST_F(WindowFixture, AboutBoxTakesReplacedTexts)
{
    TForm1 &f = Start();
    // The box reads the captions from Texts and the window title when it opens, so changes made
    // before opening show up in it.
    f.Texts.AboutCaption = QStringLiteral("About");
    f.Texts.AboutVersionsCaption = QStringLiteral("for device versions");
    f.setWindowTitle(QStringLiteral("Configurator"));
    QString caption, label1, label2;
    QTimer::singleShot(0, &f, [&] {
        caption = AboutBox->windowTitle();
        label1 = AboutBox->Label1->text();
        label2 = AboutBox->Label2->text();
        AboutBox->accept();
    });
    // AbautExecute is called directly instead of through the action, and accept() ends the modal
    // box.
    f.AbautExecute();
    EXPECT_EQ(caption, QStringLiteral("About"));
    EXPECT_EQ(label1, QStringLiteral("Configurator"));
    EXPECT_EQ(label2, QStringLiteral("for device versions"));
}
