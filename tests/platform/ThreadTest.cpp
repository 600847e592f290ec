/*
 * Exercises TThread, HandOver and UiOperation together through a Worker that runs a lambda as its
 * body, starts on Resume and is joined with WaitFor, which returns ReturnValue. The tests check
 * several things. Synchronize calls must run in order on the user-interface thread, whether that
 * thread is blocked in WaitFor or serving its event loop. Posted calls must merge and never block.
 * Termination, deletion, priority and escaping exceptions are covered too. UiOperation scopes must
 * defer WhenIdle work and drop user input, while window upkeep events still get through.
 */
#include "platform/Thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

using namespace zmv;

namespace {

// Test worker whose body is supplied per test. It exposes the protected Synchronize and Terminated
// so the body can reach them through the reference it is given.
class Worker : public TThread {
public:
    // Passing true creates the thread suspended: the body runs only after Resume, as the
    // suspended-thread test shows.
    explicit Worker(std::function<void(Worker &)> body) : TThread(true), body_(std::move(body)) {}
    // Waiting here keeps a worker that leaves scope from running its body over the locals it
    // captured; for a worker never resumed, WaitFor returns at once.
    ~Worker() override { WaitFor(); }
    using TThread::Synchronize;
    using TThread::Terminated;

protected:
    // Runs on the worker thread and hands the worker itself to the body.
    void Execute() override { body_(*this); }

private:
    std::function<void(Worker &)> body_;
};

} // namespace

// Here the user-interface thread is blocked in WaitFor for all 5000 synchronous calls, so WaitFor
// itself must serve them, in the order they were made.
TEST(TThread, ThousandsOfHandOversRunInOrderOnTheUiThreadWhileItWaits)
{
    constexpr int kCalls = 5000;
    std::vector<int> seen;
    bool allOnUi = true;
    Worker worker([&](Worker &self) {
        for (int i = 0; i < kCalls; ++i)
            self.Synchronize([&, i] {
                allOnUi = allOnUi && HandOver::IsUiThread();
                seen.push_back(i);
            });
        // WaitFor's result is this value, 7.
        self.ReturnValue = 7;
    });
    // Before Resume nothing has run, so the worker is not finished.
    EXPECT_FALSE(worker.Finished());
    worker.Resume();
    EXPECT_EQ(worker.WaitFor(), 7);
    ASSERT_EQ(seen.size(), size_t(kCalls));
    for (int i = 0; i < kCalls; ++i)
        ASSERT_EQ(seen[size_t(i)], i);
    EXPECT_TRUE(allOnUi);
}

// Nobody calls WaitFor here: a nested event loop polls Finished every millisecond, so all 100
// hand-overs must be served by the event loop alone.
TEST(TThread, HandOversAreServedByTheEventLoopWhenNobodyWaits)
{
    std::atomic<int> served{0};
    Worker worker([&](Worker &self) {
        for (int i = 0; i < 100; ++i)
            self.Synchronize([&] { ++served; });
    });
    worker.Resume();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (worker.Finished())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    EXPECT_EQ(served.load(), 100);
}

// A posted call does not hold its worker up: the worker posts a thousand
// times and finishes while the user-interface thread serves nothing; the
// call then runs once and sees the latest value, and a call handed over
// after it (with waiting) runs after it.
TEST(TThread, PostedHandOversNeverWaitAndRunOnceBeforeLaterOnes)
{
    std::atomic<int> latest{0};
    std::vector<std::pair<char, int>> ran;
    // A Call is a plain function pointer plus a context pointer. Invoke casts the context back to
    // the pair of pointers, reads the latest value and records it in `ran`.
    HandOver::Call posted;
    posted.invoke = [](void *context) {
        auto *self = static_cast<std::pair<std::atomic<int> *, std::vector<std::pair<char, int>> *> *>(context);
        self->second->push_back({'p', self->first->load()});
    };
    std::pair<std::atomic<int> *, std::vector<std::pair<char, int>> *> context{&latest, &ran};
    posted.context = &context;

    std::atomic<bool> postingDone{false};
    // A plain std::thread, not a TThread, calls Post and Run directly.
    std::thread poster([&] {
        for (int i = 1; i <= 1000; ++i) {
            latest.store(i);
            // The same Call is posted 1000 times while nothing serves the user-interface thread;
            // the expected result shows it runs once, so a post still pending is not queued a
            // second time.
            HandOver::Post(posted);
        }
        postingDone.store(true);
        // Run waits for the user-interface thread, so it comes only after postingDone is set; the
        // loop below serves nothing until then.
        HandOver::Run([&] { ran.push_back({'r', latest.load()}); });
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // This thread sleeps without serving, so a Post that waited for it would keep postingDone
    // false until the 10-second deadline.
    while (!postingDone.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(postingDone.load()) << "a post waited for the user-interface thread";
    while (ran.size() < 2 && std::chrono::steady_clock::now() < deadline)
        HandOver::Serve();
    poster.join();
    // The posted call ran once, saw 1000 (the last value stored) and ran before the later Run
    // call.
    const std::vector<std::pair<char, int>> expected{{'p', 1000}, {'r', 1000}};
    EXPECT_EQ(ran, expected);
}

// The worker is never resumed: WaitFor returns at once with the 3 set from outside, and the body
// never runs.
TEST(TThread, SuspendedThreadDoesNotRunAndDeleteWithoutStartIsImmediate)
{
    std::atomic<bool> ran{false};
    {
        Worker worker([&](Worker &) { ran = true; });
        worker.ReturnValue = 3;
        EXPECT_EQ(worker.WaitFor(), 3);
    }
    EXPECT_FALSE(ran.load());
}

// The worker is deleted while its body still sleeps for 50 ms before a hand-over; the delete must
// both wait for the body and serve that Synchronize call, since handedOver is 1 afterwards.
TEST(TThread, DeletingAStartedThreadWaitsForItsEnd)
{
    std::atomic<bool> ended{false};
    int handedOver = 0;
    {
        auto *worker = new Worker([&](Worker &self) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            self.Synchronize([&] { ++handedOver; });
            ended = true;
        });
        worker->Resume();
        delete worker;
    }
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(handedOver, 1);
}

// The body loops on Terminated, and each hand-over sleeps 200 microseconds, so Terminate arrives
// between or during hand-overs.
TEST(TThread, TerminateStopsALoopingWorkerInTheMiddleOfItsHandOvers)
{
    std::atomic<int> cycles{0};
    Worker poller([&](Worker &self) {
        while (!self.Terminated()) {
            self.Synchronize([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++cycles;
            });
        }
    });
    poller.Resume();
    // Events are served in slices of at most 5 ms until 50 cycles have run on this thread.
    while (cycles.load() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    poller.Terminate();
    poller.WaitFor();
    EXPECT_TRUE(poller.Finished());
    const int atStop = cycles.load();
    // After WaitFor no hand-over is left queued: serving events again adds no cycle.
    QCoreApplication::processEvents();
    EXPECT_EQ(cycles.load(), atStop);
}

// The user-interface thread is blocked in outer.WaitFor while the outer worker is blocked in
// inner.WaitFor; the inner hand-over must still reach the user-interface thread for the order 1,
// 2, 3.
TEST(TThread, WorkersWaitingForNestedWorkersStillReachTheUiThread)
{
    // A poller-like worker runs a transaction-like worker and waits for it.
    std::vector<int> order;
    Worker outer([&](Worker &self) {
        self.Synchronize([&] { order.push_back(1); });
        Worker inner([&](Worker &in) { in.Synchronize([&] { order.push_back(2); }); });
        inner.Resume();
        inner.WaitFor();
        self.Synchronize([&] { order.push_back(3); });
    });
    outer.Resume();
    outer.WaitFor();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The timer fires every 2 ms, and its slot asks WhenIdle to run under the key &timer. During the
// wait for about 30 hand-overs many ticks fall inside the operation. They are deferred and merged
// under that one key into a single run after the wait.
TEST(UiOperation, TimersTickingDuringAWaitRunOnceAfterTheOperation)
{
    int ticks = 0;
    bool ranDuringWait = false;
    std::atomic<bool> waiting{false};
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        UiOperation::WhenIdle(&timer, [&] {
            ++ticks;
            ranDuringWait = ranDuringWait || waiting.load();
        });
    });
    timer.start();
    {
        Worker worker([&](Worker &self) {
            for (int i = 0; i < 30; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                self.Synchronize([] {});
            }
        });
        worker.Resume();
        waiting = true;
        // No operation is marked as running just before WaitFor or after it; the deferral comes
        // from WaitFor itself.
        EXPECT_FALSE(UiOperation::Running());
        worker.WaitFor();
        waiting = false;
    }
    EXPECT_FALSE(UiOperation::Running());
    timer.stop();
    // The timer is stopped before any events are served, so zero here means nothing ran during the
    // wait and the single deferred run is still pending.
    EXPECT_EQ(ticks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1); // many ticks during the wait, one deferred run
    EXPECT_FALSE(ranDuringWait);
}

// Outside any scope WhenIdle runs at once (runs becomes 1). Inside nested scopes it waits: ending
// the inner scope leaves the operation running, and the run comes only at the first event
// processing after the outer scope ends (runs becomes 2).
TEST(UiOperation, ScopesNestAndWhenIdleRunsAtOnceOutsideThem)
{
    int runs = 0;
    UiOperation::WhenIdle(&runs, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    {
        UiOperation::Scope outer;
        {
            UiOperation::Scope inner;
            UiOperation::WhenIdle(&runs, [&] { ++runs; });
        }
        EXPECT_TRUE(UiOperation::Running());
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

// A Priority set before Resume applies when the thread starts. SetPriority changes the calling
// thread's policy, which sched_getscheduler(0) reads back: tpIdle gives SCHED_IDLE and tpNormal
// gives SCHED_OTHER.
TEST(TThread, PriorityIsTheSchedulingClassOfTheRunningThread)
{
    // A worker that starts idle, reports its class, then returns to normal
    // and reports again.
    std::vector<int> policies;
    Worker worker([&](Worker &self) {
        policies.push_back(sched_getscheduler(0));
        self.SetPriority(TThread::tpNormal);
        policies.push_back(sched_getscheduler(0));
        self.SetPriority(TThread::tpIdle);
        policies.push_back(sched_getscheduler(0));
    });
    worker.Priority = TThread::tpIdle;
    worker.Resume();
    worker.WaitFor();
    EXPECT_EQ(policies, (std::vector<int>{SCHED_IDLE, SCHED_OTHER, SCHED_IDLE}));
}

namespace {

// Counts the events an object receives, by type.
class EventCounter : public QObject {
public:
    // Events received so far, counted by their type.
    std::map<QEvent::Type, int> seen;

protected:
    // Accepts every event, so each delivery that is not dropped before reaching the object counts
    // exactly once.
    bool event(QEvent *e) override
    {
        ++seen[e->type()];
        return true;
    }
};

// Input types that must be dropped during an operation.
constexpr QEvent::Type kUserInput[] = {
    // clang-format off
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove,
    QEvent::Wheel,            QEvent::KeyPress,           QEvent::KeyRelease,          QEvent::Shortcut,
    QEvent::ShortcutOverride, QEvent::ContextMenu,        QEvent::InputMethod,         QEvent::TouchBegin,
    QEvent::TouchUpdate,      QEvent::TouchEnd,           QEvent::TabletPress,         QEvent::NativeGesture,
    QEvent::Drop,
    // clang-format on
};
// What keeps the window alive and honest meanwhile.
constexpr QEvent::Type kWindowUpkeep[] = {
    QEvent::Paint, QEvent::UpdateRequest, QEvent::Expose, QEvent::Move,  QEvent::Resize,
    QEvent::Close, QEvent::Show,          QEvent::Enter,  QEvent::Leave, QEvent::User,
};

// Delivers the type twice, once sent directly and once posted to the queue. An event let through
// counts 2 and a dropped one 0, whichever path the dropping covers.
void sendAndPost(QObject &to, QEvent::Type type)
{
    QEvent sent(type);
    QCoreApplication::sendEvent(&to, &sent);
    QCoreApplication::postEvent(&to, new QEvent(type));
}

} // namespace

// Input arrives inside an operation in four ways: through a Synchronize during WaitFor, as the
// worker's last hand-over, in an explicit scope between two waits, and in a scope with no wait at
// all.
TEST(UiOperation, UserInputDuringAnOperationIsDroppedNotReplayed)
{
    const struct {
        const char *what;
        std::function<void(std::function<void()> input)> operation;
    } cases[] = {{.what = "a wait for a worker that hands the input over",
                  .operation =
                      [](std::function<void()> input) {
                          Worker worker([&](Worker &self) {
                              // `input` refers to the lambda's parameter, which lives until
                              // WaitFor returns.
                              self.Synchronize(input);
                              std::this_thread::sleep_for(std::chrono::milliseconds(20));
                          });
                          worker.Resume();
                          worker.WaitFor();
                      }},
                 {.what = "input as the last hand-over before the worker ends",
                  .operation =
                      [](std::function<void()> input) {
                          Worker worker([&](Worker &self) { self.Synchronize(input); });
                          worker.Resume();
                          worker.WaitFor();
                      }},
                 {.what = "a scope around waits",
                  .operation =
                      [](std::function<void()> input) {
                          UiOperation::Scope operation;
                          Worker first([](Worker &) {});
                          first.Resume();
                          first.WaitFor();
                          input();
                          Worker second([](Worker &) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
                          second.Resume();
                          second.WaitFor();
                      }},
                 {.what = "a scope without a wait", .operation = [](std::function<void()> input) {
                      UiOperation::Scope operation;
                      input();
                  }}};
    for (const auto &c : cases) {
        EventCounter window;
        c.operation([&] {
            for (QEvent::Type type : kUserInput)
                sendAndPost(window, type);
            for (QEvent::Type type : kWindowUpkeep)
                sendAndPost(window, type);
        });
        // Three rounds flush the events that were posted during the operation.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        for (QEvent::Type type : kUserInput)
            EXPECT_EQ(window.seen[type], 0) << c.what << ": input of type " << int(type);
        for (QEvent::Type type : kWindowUpkeep)
            EXPECT_EQ(window.seen[type], 2) << c.what << ": event of type " << int(type);

        // Once the operation has returned, input is the user's again.
        for (QEvent::Type type : kUserInput)
            sendAndPost(window, type);
        // With the operation over, both the sent and the posted copy of each input type arrive,
        // taking the count from 0 to 2.
        QCoreApplication::processEvents();
        for (QEvent::Type type : kUserInput)
            EXPECT_EQ(window.seen[type], 2) << c.what << ": input afterwards, type " << int(type);
    }
}

// An exception escaping the body does not stop WaitFor: it still returns the ReturnValue set
// before the throw, and FatalException holds the exception so it can be rethrown. A body that
// returns normally leaves FatalException empty.
TEST(TThread, AnExceptionEscapingTheBodyEndsTheThreadNotTheProgram)
{
    Worker failing([](Worker &self) {
        self.ReturnValue = 1;
        throw std::runtime_error("worker fault");
    });
    failing.Resume();
    EXPECT_EQ(failing.WaitFor(), 1);
    ASSERT_TRUE(failing.FatalException());
    try {
        std::rethrow_exception(failing.FatalException());
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "worker fault");
    }

    Worker ending([](Worker &self) { self.ReturnValue = 0; });
    ending.Resume();
    EXPECT_EQ(ending.WaitFor(), 0);
    EXPECT_FALSE(ending.FatalException());
}
