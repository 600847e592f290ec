/*
 * Checks the rules of the power page: the two battery discharge borders, the two temperature
 * borders and the two temperature levels. Each case writes values into the window's configuration
 * image and then opens the page. It moves a control with the mouse or the keys and compares the
 * track bars, combo boxes and labels with the expected values. It then switches to page 0 and
 * checks the image, so the test relies on the page writing its values back when it is left. A last
 * test checks that the page fits without vertical scrolling.
 */
#include "WindowFixture.h"

#include "configimage/PowerPage.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
namespace power = zmv::config::power;

namespace {

// The power page of a shown window, loaded from the image as it is now.
PowerPage &showPowerPage(TForm1 &f)
{
    // The window is shown so that the widgets have real geometry for mouse and key events.
    f.show();
    // Page 11 is the tree's "power, temperature, indication, tamper" line; selecting it fills the
    // page from the current image.
    f.SelectPage(11);
    QApplication::processEvents();
    return *f.Panel3;
}

int percentOf(const QSlider *bar)
{
    // The bar's value runs opposite to the percentage it stands for, so the value is subtracted
    // from the maximum. With a maximum of 100, a value of 10 reads as 90 %.
    return bar->maximum() - bar->value();
}

// Drags a track bar's handle with the mouse to a point of the bar.
void dragHandle(QSlider *bar, QPoint to)
{
    // The style option as the bar paints itself.
    QStyleOptionSlider option;
    // QSlider fills its own style option in a protected method, so the same fields are copied here
    // by hand. The handle rectangle then matches the one the bar paints.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    // A horizontal bar is drawn upside down only when its appearance is inverted, and a vertical
    // one only when it is not. The same rule is applied here so the handle is found where it is
    // drawn.
    option.upsideDown = bar->orientation() == Qt::Horizontal ? bar->invertedAppearance() : !bar->invertedAppearance();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // Without this state flag the style lays out a horizontal bar as a vertical one and returns
    // the wrong handle rectangle.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    // The handle is pressed at its centre, so the press grabs it rather than paging the bar.
    const QRect handle = bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
    // An intermediate move lets the bar see a drag under way before the handle reaches its target.
    QTest::mouseMove(bar, (handle.center() + to) / 2);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

void keys(QWidget *w, Qt::Key key, int times = 1)
{
    // Each key is a separate press and release, so with times 4 the control takes four steps.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(w, key);
}

} // namespace

TEST_F(WindowFixture, BatteryBordersStayOrderedAsTheUserMovesThem)
{
    // For each case, warn and alarm are the stored percentages, move is what the user does, and
    // shownWarn and shownAlarm are what must follow. The cases show that the first border never
    // goes above 90 % and never below the second, and that moving either border pushes the other
    // to keep that order.
    const struct {
        const char *what;
        int warn, alarm; // per cent before
        std::function<void(PowerPage &)> move;
        int shownWarn, shownAlarm;
    } cases[] = {
        // clang-format off
        {.what = "first border dragged above 90 % stays at 90 %", .warn = 40, .alarm = 20,
         .move = [](PowerPage &p) { dragHandle(p.TrackBarDischargeWarn, {p.TrackBarDischargeWarn->width() / 2, 0}); },
         .shownWarn = 90, .shownAlarm = 20},
        {.what = "second border up to 60 % pulls the first along", .warn = 40, .alarm = 20,
         .move = [](PowerPage &p) { keys(p.TrackBarDischargeAlarm, Qt::Key_PageUp, 4); },
         .shownWarn = 60, .shownAlarm = 60},
        {.what = "first border down to 25 % brings the second down", .warn = 40, .alarm = 30,
         .move = [](PowerPage &p) {
             // One page step and five single steps take the first border from 40 to 25 %, which
             // pulls the second border down from 30 to 25 %.
             keys(p.TrackBarDischargeWarn, Qt::Key_PageDown);
             keys(p.TrackBarDischargeWarn, Qt::Key_Down, 5);
         },
         .shownWarn = 25, .shownAlarm = 25},
        {.what = "second border at 100 % leaves both at 90 %", .warn = 40, .alarm = 20,
         .move = [](PowerPage &p) { keys(p.TrackBarDischargeAlarm, Qt::Key_Home); },
         .shownWarn = 90, .shownAlarm = 90},
        {.what = "second border down to 0 %", .warn = 40, .alarm = 20,
         .move = [](PowerPage &p) { keys(p.TrackBarDischargeAlarm, Qt::Key_End); },
         .shownWarn = 40, .shownAlarm = 0},
        // clang-format on
    };
    TForm1 &f = Start();
    for (const auto &c : cases) {
        // The window leaves the power page first, so the image written next is loaded afresh when
        // the page is selected again.
        f.SelectPage(0);
        // Only the low bits carry the percentage; the high bit is kept set and must survive the
        // round trip through the page.
        f.ZMVConfigImage[power::DischargeWarn] = std::uint8_t(0x80 | c.warn); // with the event bits
        f.ZMVConfigImage[power::DischargeAlarm] = std::uint8_t(0x80 | c.alarm);
        PowerPage &p = showPowerPage(f);
        // An ASSERT stops the test here if the page did not load the stored value, because the
        // later checks would then be meaningless.
        ASSERT_EQ(p.Label4->text(), QString::number(c.warn) + QLatin1Char('%')) << c.what;
        ASSERT_EQ(p.Label14->text(), QString::number(c.alarm) + QLatin1Char('%')) << c.what;
        // Key_Home sets the bar to its minimum value, which percentOf reads as the top percentage;
        // Key_End reads as 0 %.
        c.move(p);
        EXPECT_EQ(percentOf(p.TrackBarDischargeWarn), c.shownWarn) << c.what;
        EXPECT_EQ(percentOf(p.TrackBarDischargeAlarm), c.shownAlarm) << c.what;
        EXPECT_EQ(p.Label4->text(), QString::number(c.shownWarn) + QLatin1Char('%')) << c.what;
        EXPECT_EQ(p.Label14->text(), QString::number(c.shownAlarm) + QLatin1Char('%')) << c.what;
        // Leaving the page writes its values back into the image, which the next two checks read.
        f.SelectPage(0);
        EXPECT_EQ(f.ZMVConfigImage[power::DischargeWarn], 0x80 | c.shownWarn) << c.what;
        EXPECT_EQ(f.ZMVConfigImage[power::DischargeAlarm], 0x80 | c.shownAlarm) << c.what;
    }
}

// The cases trace the temperature ranges and the gap the page keeps. The lower border stops at 80
// and the upper at -30 and 82, and the upper stays at least 2 above the lower. For example,
// pressing Left ten times takes the upper border from 30 to 20, which pushes a lower border at 19
// down to 18.
TEST_F(WindowFixture, TemperatureBordersKeepTheirRangesAndGap)
{
    const struct {
        const char *what;
        int low, high; // stored
        std::function<void(PowerPage &)> move;
        int shownLow, shownHigh;
    } cases[] = {
        // clang-format off
        {.what = "upper to 20 with the lower at 19", .low = 19, .high = 30,
         .move = [](PowerPage &p) { keys(p.TrackBarTemperatHiBorder, Qt::Key_Left, 10); },
         .shownLow = 18, .shownHigh = 20},
        {.what = "lower to 85 stops at 80 and pushes the upper", .low = 19, .high = 30,
         .move = [](PowerPage &p) { keys(p.TrackBarTemperatLowBorder, Qt::Key_End); },
         .shownLow = 80, .shownHigh = 82},
        {.what = "upper to the bottom stops at -30", .low = 0, .high = 60,
         .move = [](PowerPage &p) { keys(p.TrackBarTemperatHiBorder, Qt::Key_Home); },
         .shownLow = -32, .shownHigh = -30},
        {.what = "upper to the top stops at 82", .low = -25, .high = 60,
         .move = [](PowerPage &p) { keys(p.TrackBarTemperatHiBorder, Qt::Key_End); },
         .shownLow = -25, .shownHigh = 82},
        // clang-format on
    };
    TForm1 &f = Start();
    const auto degrees = [](int t) { return QString::number(t) + QStringLiteral("° C"); };
    for (const auto &c : cases) {
        f.SelectPage(0);
        // The borders are stored as signed bytes, so values below zero such as -25 pass through
        // unchanged.
        f.ZMVConfigImage.SetInt8(power::TemperatLowBorder, c.low);
        f.ZMVConfigImage.SetInt8(power::TemperatHiBorder, c.high);
        PowerPage &p = showPowerPage(f);
        // The stored borders are shown with their labels already.
        ASSERT_EQ(p.LabelLowBorder->text(), degrees(c.low)) << c.what;
        ASSERT_EQ(p.LabelHiBorder->text(), degrees(c.high)) << c.what;
        c.move(p);
        EXPECT_EQ(p.TrackBarTemperatLowBorder->value(), c.shownLow) << c.what;
        EXPECT_EQ(p.TrackBarTemperatHiBorder->value(), c.shownHigh) << c.what;
        EXPECT_EQ(p.LabelLowBorder->text(), degrees(c.shownLow)) << c.what;
        EXPECT_EQ(p.LabelHiBorder->text(), degrees(c.shownHigh)) << c.what;
        f.SelectPage(0);
        EXPECT_EQ(f.ZMVConfigImage.Int8(power::TemperatLowBorder), c.shownLow) << c.what;
        EXPECT_EQ(f.ZMVConfigImage.Int8(power::TemperatHiBorder), c.shownHigh) << c.what;
    }
}

TEST_F(WindowFixture, TemperatureLevelsFollowTheUsersChoiceOnly)
{
    TForm1 &f = Start();
    // The list items run downward from the top temperature, one degree each, so a temperature maps
    // to the top minus that temperature. Key_Down therefore means one degree colder.
    const auto level = [](int t) { return power::kLevelTop - t; }; // item of a temperature
    // Stored out of order: the page shows them as stored.
    f.ZMVConfigImage.SetInt8(power::HiBorderLevel, 11);
    f.ZMVConfigImage.SetInt8(power::LoBorderLevel, 15);
    PowerPage &p = showPowerPage(f);
    EXPECT_EQ(p.ComboBoxHiBorderLevel->currentIndex(), level(11));
    EXPECT_EQ(p.ComboBoxLoBorderLevel->currentIndex(), level(15));

    // An upper level of 10 °C brings the lower one down from 15 °C.
    QTest::keyClick(p.ComboBoxHiBorderLevel, Qt::Key_Down);
    // Moving the upper level down from 11 to 10 °C drops the lower level from 15 to 10, because
    // the lower level may not sit above the upper one.
    EXPECT_EQ(p.ComboBoxHiBorderLevel->currentText(), QStringLiteral("10° C"));
    EXPECT_EQ(p.ComboBoxLoBorderLevel->currentText(), QStringLiteral("10° C"));
    // A lower level above the upper one takes the upper one along.
    QTest::keyClick(p.ComboBoxLoBorderLevel, Qt::Key_Up);
    QTest::keyClick(p.ComboBoxLoBorderLevel, Qt::Key_Up);
    // Two steps up take the lower level from 10 to 12 °C, and the upper level follows from 10 to
    // 12.
    EXPECT_EQ(p.ComboBoxLoBorderLevel->currentText(), QStringLiteral("12° C"));
    EXPECT_EQ(p.ComboBoxHiBorderLevel->currentText(), QStringLiteral("12° C"));
    // Apart again: neither moves the other.
    QTest::keyClick(p.ComboBoxHiBorderLevel, Qt::Key_Up);
    QTest::keyClick(p.ComboBoxLoBorderLevel, Qt::Key_Down);
    EXPECT_EQ(p.ComboBoxHiBorderLevel->currentText(), QStringLiteral("13° C"));
    EXPECT_EQ(p.ComboBoxLoBorderLevel->currentText(), QStringLiteral("11° C"));
    f.SelectPage(0);
    EXPECT_EQ(f.ZMVConfigImage.Int8(power::HiBorderLevel), 13);
    EXPECT_EQ(f.ZMVConfigImage.Int8(power::LoBorderLevel), 11);
}

// This only checks the vertical scroll bar; the page is allowed to scroll sideways.
TEST_F(WindowFixture, PowerPageNeedsNoUpAndDownScrolling)
{
    // Its fixed captions make it wider than designed in this font, not taller.
    TForm1 &f = Start();
    showPowerPage(f);
    auto *scroll = f.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means the content fits the viewport's height.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}
