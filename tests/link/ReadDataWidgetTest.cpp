// A link transaction on the widgets of a window: its texts and colours on a
// real label, its progress on a real bar.

#include "platform/WidgetStatus.h"
#include "tests/link/LinkFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;
using Bytes = std::vector<std::uint8_t>;

// Runs a real programming of 5292 bytes and then a failing identification through a shown window's
// QLabel and QProgressBar, wrapped by QLabelStatus and QProgressBarProgress. Success leaves the
// final text in blue, (0, 0, 255), with the bar at its 5292 maximum. The silent controller then
// turns the label to the no-answer text in red, (255, 0, 0).
TEST_F(LinkTest, RealLabelAndBarShowTheTransactionsTextsAndProgress)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("-"), &window);
    auto *bar = new QProgressBar(&window);
    window.show();
    QLabelStatus labelStatus(label);
    QProgressBarProgress barProgress(bar);
    Bytes buffer(5292);
    EXPECT_EQ(RunTransaction({.Mode = rmProgramArea,
                              .Area = faMainConfig,
                              .Buffer = buffer.data(),
                              .Length = 5292,
                              .Port = &port,
                              .ProgressBar = &barProgress,
                              .StatusLabel = &labelStatus}),
              0);
    EXPECT_EQ(label->text(), QStringLiteral("Программирование завершено успешно"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(bar->maximum(), 5292);
    EXPECT_EQ(bar->value(), 5292);

    device.Inject({Fault::Silence});
    EXPECT_EQ(
        RunTransaction(
            {.Mode = rmReadIdent, .Buffer = buffer.data(), .Length = 88, .Port = &port, .StatusLabel = &labelStatus}),
        1);
    EXPECT_EQ(label->text(), QStringLiteral("Нет ответа от устройства"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
