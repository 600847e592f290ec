#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace zmv {

// Calls that a worker thread hands to the user-interface thread (the thread of
// the QCoreApplication) and waits for. They run there one at a time, in the
// order they were handed over: from the application's event loop, and from
// every wait of the user-interface thread for a worker (TThread::WaitFor).
// Without an application object the call runs on the calling thread, one call
// at a time.
class HandOver {
public:
    struct Call;

    template <typename F>
    static void Run(F &&fn)
    {
        using Fn = std::remove_reference_t<F>;
        Call call;
        call.invoke = [](void *ctx) { (*static_cast<Fn *>(ctx))(); };
        call.context = const_cast<void *>(static_cast<const void *>(std::addressof(fn)));
        run(call);
    }

    // Hands a call over without waiting for it: for news that the worker
    // need not see shown before it goes on (progress). The call must live
    // until it has run; posting it again while it waits in the queue does
    // nothing, so it should read its data when it runs. Calls still run in
    // the order they were handed over, so a later Run also waits for every
    // call posted before it.
    static void Post(Call &call);

    // On the user-interface thread: runs every call waiting; true if any ran.
    static bool Serve();
    static bool IsUiThread();
    // Wakes a user-interface thread that waits in its event loop.
    static void Wake();

    struct Call {
        void (*invoke)(void *) = nullptr;
        void *context = nullptr;
        Call *next = nullptr;
        bool done = false;
        bool queued = false; // waits in the queue (a posted call)
    };

private:
    static void run(Call &call);
    static void enqueue(Call &call);
};

// "An operation is running": the user-interface thread waits for a worker, or
// a handler runs a sequence of link transactions. Timers and close requests of
// the windows are deferred while it holds (see WhenIdle), so nothing else
// starts from inside such a wait.
//
// The user's input (mouse, keys, wheel, touch, shortcuts, context menus) that
// arrives while an operation runs is consumed and dropped, never replayed
// afterwards: a click on a greyed-out action during a transfer must not run
// that action once the actions are back. Everything else (repaints, moves
// and resizes of the window, the workers' hand-overs) goes on. A window that
// waits for the user (a modal dialog) is shown outside any Scope: inside one,
// nobody could answer it and the program would hang.
class UiOperation {
public:
    static bool Running();

    // Only a programming mistake opens a modal window inside a Scope: every
    // wrapper that opens one (Dialogs.h) calls AssertNoModalWindow first. A
    // debug build hands the reason to the installed handler (the tests
    // install one that fails the running test) or, without one, ends the
    // program with it; a release build checks nothing.
    static void AssertNoModalWindow(const char *window);
    using ViolationHandler = std::function<void(const std::string &reason)>;
    // Returns the handler it replaces.
    static ViolationHandler SetViolationHandler(ViolationHandler handler);

    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    // Runs fn now when no operation runs; otherwise once, after the operation
    // has returned to the event loop. A second request with the same key while
    // one is pending is dropped (a timer that ticked twice runs once).
    static void WhenIdle(const void *key, std::function<void()> fn);
};

// A worker thread: created suspended, started with Resume, asked to end with
// Terminate, waited for with WaitFor, which gives ReturnValue. Deleting a
// started thread waits for the end of its run. A wait on the user-interface
// thread keeps serving hand-overs and repaints, and holds UiOperation, so
// that the user's input meanwhile is dropped and the windows' timers and
// close requests wait for it.
class TThread {
public:
    enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

    explicit TThread(bool CreateSuspended);
    virtual ~TThread();
    TThread(const TThread &) = delete;
    TThread &operator=(const TThread &) = delete;

    void Resume();
    void Terminate() { terminated_.store(true); }
    bool Terminated() const { return terminated_.load(); }
    int WaitFor();
    bool Finished() const { return finished_.load(); }

    // The priority the thread runs at. Set it before Resume, or call
    // SetPriority from the thread itself to change it while it runs.
    TThreadPriority Priority = tpNormal;
    void SetPriority(TThreadPriority priority);
    int ReturnValue = 0;
    // What escaped Execute, if anything, for reading after WaitFor. Workers
    // report their own failures; this is the net beneath them: the thread
    // ends there and the program goes on.
    std::exception_ptr FatalException() const { return fatalException_; }

protected:
    virtual void Execute() = 0;

    // The constructor of the most derived class calls this last: it starts a
    // thread that was not created suspended.
    void AfterConstruction();

    template <typename F>
    void Synchronize(F &&fn)
    {
        HandOver::Run(std::forward<F>(fn));
    }

private:
    void body();

    const bool createSuspended_;
    std::thread thread_;
    std::atomic<std::thread::id> runner_{}; // the thread running body()
    std::atomic<bool> started_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> terminated_{false};
    std::exception_ptr fatalException_; // written by the thread before finished_
    std::mutex mutex_;
    std::condition_variable ended_;
};

} // namespace zmv
