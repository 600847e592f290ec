// Status outputs on real widgets.

#include "platform/WidgetStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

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
// paints at most once a frame, shows the latest position once the frame is
// over, and shows the end at once.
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
    for (int position = 1; position < 100000; ++position) {
        progress.SetPosition(position);
        if (position % 500 == 0)
            QApplication::processEvents();
    }
    const qint64 elapsed = clock.elapsed();
    EXPECT_LE(counter.paints, elapsed / QProgressBarProgress::kFrameMs + 2) << elapsed << " ms";

    QTest::qWait(3 * QProgressBarProgress::kFrameMs);
    EXPECT_EQ(bar.value(), 99999);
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
