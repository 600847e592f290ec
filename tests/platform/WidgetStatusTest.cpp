// Status outputs on real widgets.

#include "platform/WidgetStatus.h"
#include "tests/support/Eventually.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace zmv;

namespace {

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace

// A transfer reports far more positions than a screen shows frames: the bar
// shows a new position at most once a frame, and paints only for those;
// it shows the latest position once the frame is over, and the end at once.
// A busy machine only makes the shown positions fewer.
TEST(QProgressBarProgress, PaintsAtMostOnceAFrameAndEndsExact)
{
    QProgressBar bar;
    bar.resize(400, 20);
    bar.show();
    QProgressBarProgress progress(&bar);
    progress.SetPosition(0);
    progress.SetMax(100000);
    QApplication::processEvents();
    PaintCounter counter;
    bar.installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> shownAt; // ns
    QObject::connect(&bar, &QProgressBar::valueChanged, [&] { shownAt.push_back(clock.nsecsElapsed()); });

    for (int position = 1; position < 100000; ++position) {
        progress.SetPosition(position);
        if (position % 500 == 0)
            QApplication::processEvents();
    }
    ASSERT_EVENTUALLY_EQ(bar.value(), 99999);
    ASSERT_GE(shownAt.size(), 2u);
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], (QProgressBarProgress::kFrameMs - 1) * 1'000'000LL) << i;
    QApplication::processEvents();
    // A paint for each position shown; the window's own first paints aside.
    EXPECT_LE(counter.paints, int(shownAt.size()) + 2);

    progress.SetPosition(100000);
    EXPECT_EQ(bar.value(), 100000);
}

// A slow transfer (a block a frame or slower) shows each step, however small
// against the bar's chunks.
TEST(QProgressBarProgress, ShowsEachSlowStepEvenBelowAChunk)
{
    QProgressBar bar;
    bar.resize(400, 20);
    bar.show();
    QProgressBarProgress progress(&bar);
    progress.SetPosition(0);
    progress.SetMax(100000);
    QTest::qWait(2 * QProgressBarProgress::kFrameMs);
    PaintCounter counter;
    bar.installEventFilter(&counter);
    for (int step = 1; step <= 10; ++step) {
        progress.SetPosition(step * 500); // half a percent: 2 pixels
        QTest::qWait(QProgressBarProgress::kFrameMs + 4);
        EXPECT_GE(counter.paints, step) << step;
    }
}
