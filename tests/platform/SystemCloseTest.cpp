// The system's requests to end a program reach its window as a close.

#include "platform/SystemClose.h"
#include "tests/support/Eventually.h"

#include <QApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

using namespace zmv;

namespace {

class RecordingWindow : public SystemClosable {
public:
    void CloseAtSystemRequest() override
    {
        ++closeRequests;
        std::fprintf(stderr, "asked to close\n");
    }
    void SaveWithoutWindow() override { ++saves; }

    int closeRequests = 0;
    int saves = 0;
};

bool caught(int signal)
{
    struct sigaction action{};
    sigaction(signal, nullptr, &action);
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

} // namespace

TEST(SystemClose, EachSignalAndTheSessionsEndAskTheWindowToCloseOnce)
{
    const struct {
        const char *what;
        std::function<void()> ask;
    } cases[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"the session's end", [] { QGuiApplicationPrivate::instance()->commitData(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingWindow window;
        {
            SystemCloseRequests requests(window);
            EXPECT_TRUE(caught(SIGTERM) && caught(SIGHUP) && caught(SIGINT));
            c.ask();
            ASSERT_EVENTUALLY(window.closeRequests == 1);
            // From now on the signals end the program.
            EXPECT_FALSE(caught(SIGTERM) || caught(SIGHUP) || caught(SIGINT));
            QGuiApplicationPrivate::instance()->commitData();
            QApplication::processEvents();
            EXPECT_EQ(window.closeRequests, 1);
        }
        EXPECT_FALSE(caught(SIGTERM) || caught(SIGHUP) || caught(SIGINT));
        EXPECT_EQ(window.saves, 0);
    }
}

TEST(SystemCloseDeathTest, ASecondSignalWhileTheCloseWaitsEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RecordingWindow window; // it does not close: an operation is under way
            SystemCloseRequests requests(window);
            std::raise(SIGTERM);
            test::Eventually([&] { return window.closeRequests == 1; });
            std::raise(SIGINT);
            test::Eventually([] { return false; });
            std::fprintf(stderr, "still running\n");
        },
        testing::KilledBySignal(SIGINT), "asked to close");
}
