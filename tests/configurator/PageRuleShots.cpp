// Pictures of the page rules at work, for a person to look at: the key
// table scrolled, an input page with its barriers and labels, the scenario
// diagram and the profile rows. Run under a virtual display by
// scripts/page-rule-screenshots.sh; not a test.

#include "configimage/InputPage.h"
#include "configurator/Main.h"
#include "configurator/pages/Pages.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace zmv;
using namespace zmv::configurator;

namespace {

void save(TForm1 &form, const QString &folder, const char *name)
{
    QApplication::processEvents();
    form.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

void keyTable(TForm1 &form, const QString &folder)
{
    form.SelectPage(12);
    PerimeterPage *page = form.PanelPerimeters;
    for (int k = 1; k <= 12; ++k)
        form.AddTouchKey(QStringLiteral("2F0000%1B3C9A%2")
                             .arg(k, 3, 16, QLatin1Char('0'))
                             .arg(k, 2, 16, QLatin1Char('0'))
                             .toUpper());
    page->KeyCheck(4, 5)->setChecked(false);
    page->KeyCheck(3, 7)->setChecked(false);
    page->StringGridPerimTouch->item(5, 5)->setText(QStringLiteral("3"));
    form.AddTouchKey(QStringLiteral("2F0000003B3C9A03"));
    page->StringGridPerimTouch->verticalScrollBar()->setValue(3);
    save(form, folder, "perimeter-keys-scrolled");
    form.SelectPage(14);
    save(form, folder, "perimeter-3");
}

void inputPages(TForm1 &form, const QString &folder)
{
    form.SelectPage(17);
    InputPage *page = form.Panel6;
    page->ComboBoxSensType->setCurrentIndex(1);
    QTest::keyClick(page->ComboBoxSensType, Qt::Key_Down); // "Аналоговый"
    page->MaskEditMinVal->setText(QStringLiteral("0"));
    page->MaskEditMaxVal->setText(QStringLiteral("10,5"));
    page->TrackBarHiBarrier->setValue(3000);
    page->TrackBarLoBarrier->setValue(1000);
    page->ProgressBarCurrentVal->setValue(3500);
    page->ComboBoxSensActLevel->setCurrentIndex(3);
    form.UpdateSensorValueLabels();
    form.UpdateSensorStateColor(true);
    save(form, folder, "input-analog");

    form.SelectPage(18);
    page->ComboBoxSensType->setCurrentIndex(1);
    page->ProgressBarCurrentVal->setValue(2048);
    QTest::mouseClick(page->ButtonVoltPerc, Qt::LeftButton);
    save(form, folder, "input-discrete-volts");
}

void scenarios(TForm1 &form, const QString &folder)
{
    form.SelectPage(41);
    QTableWidget *grid = form.Panel12->StringGrid2;
    grid->setCurrentCell(3, 5);
    save(form, folder, "scenario-cyclic");
    grid->setCurrentCell(5, 6);
    save(form, folder, "scenario-plain");
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value() + 4);
    save(form, folder, "scenario-scrolled");
}

void profiles(TForm1 &form, const QString &folder)
{
    form.SelectPage(17);
    form.Panel6->ComboBoxSensType->setCurrentIndex(4);
    form.Panel6->MaskEditMinVal->setText(QStringLiteral("-50"));
    form.Panel6->MaskEditMaxVal->setText(QStringLiteral("150"));
    form.ZMVConfigImage.SetBits(config::InputRecordAt(1) + config::input::SensType, 1, 3, 3);
    form.ZMVConfigImage.SetBits(config::InputRecordAt(2) + config::input::SensType, 1, 3, 2);
    form.SelectPage(43);
    ProfilePage *page = form.PanelProfile;
    for (int i : {0, 1, 2, 5})
        page->ProfileInputUsed[i]->setChecked(true);
    page->ProfileInputHiBar[0]->setValue(2048);
    page->ProfileInputLoBar[0]->setValue(1024);
    page->ProfileInputLoBar[5]->setValue(4000);
    save(form, folder, "profile-rows");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(folder);
    QTemporaryDir start;
    QDir::setCurrent(start.path());
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    std::printf("window %dx%d\n", form.width(), form.height());
    form.SelectPage(0);
    QApplication::processEvents();
    if (auto *area = form.findChild<QScrollArea *>())
        std::printf("page area %dx%d\n", area->viewport()->width(), area->viewport()->height());
    keyTable(form, folder);
    inputPages(form, folder);
    scenarios(form, folder);
    profiles(form, folder);
    // What each page of these rules needs, against the page area above.
    for (int p : {12, 17, 41, 43}) {
        const QSize hint = form.PanelOf(p)->minimumSizeHint();
        std::printf("page %d needs %dx%d\n", p, hint.width(), hint.height());
    }
    return 0;
}
