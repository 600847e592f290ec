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

TEST_F(LinkTest, RealLabelAndBarShowTheTransactionsTextsAndProgress)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("-"), &window);
    auto *bar = new QProgressBar(&window);
    window.show();
    QLabelStatus labelStatus(label);
    QProgressBarProgress barProgress(bar);
    Bytes buffer(5292);
    TReadData t(true, rmProgramArea, faMainConfig, buffer.data(), 5292, 0, &port, &barProgress, &labelStatus);
    EXPECT_EQ(run(t), 0);
    EXPECT_EQ(label->text(), QStringLiteral("Программирование завершено успешно"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(bar->maximum(), 5292);
    EXPECT_EQ(bar->value(), 5292);

    device.Inject({Fault::Silence});
    TReadData failing(true, rmReadIdent, buffer.data(), 88, &port, &labelStatus);
    EXPECT_EQ(run(failing), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Нет ответа от устройства"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
