#include "platform/Thread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cassert>
#include <pthread.h>
#include <sched.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zmv {
namespace {

// ---- hand-over queue -------------------------------------------------------

// Never destroyed: a worker may still wait for its hand-over while the
// process ends by exit() (Qt's, when the window system has gone), and
// destroying a condition variable that a thread waits on blocks for ever.
std::mutex &queueMutex = *new std::mutex;
std::condition_variable &queueDone = *new std::condition_variable;
HandOver::Call *queueHead = nullptr;
HandOver::Call *queueTail = nullptr;
std::mutex &directMutex = *new std::mutex; // serialises calls when there is no application

// The eventfd that wakes the user-interface thread, and its notifier there.
// Both are made when an application object is constructed.
std::atomic<int> wakeFd{-1};
QPointer<QSocketNotifier> wakeNotifier;

void installWakeup()
{
    if (wakeFd.load() < 0)
        wakeFd.store(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (wakeNotifier)
        return;
    auto *notifier = new QSocketNotifier(wakeFd.load(), QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        uint64_t count;
        while (::read(wakeFd.load(), &count, sizeof count) > 0) {
        }
        HandOver::Serve();
    });
    wakeNotifier = notifier;
}

Q_COREAPP_STARTUP_FUNCTION(installWakeup)

// ---- operation state -------------------------------------------------------

int operationDepth = 0; // user-interface thread only

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// Drops the user's input to every object of the user-interface thread while
// an operation runs. The window system's input is taken from its queue and
// dropped here rather than left queued (QEventLoop::ExcludeUserInputEvents
// only postpones it until after the operation).
class InputDrop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return isUserInput(event->type()); }
};

QPointer<InputDrop> inputDrop;

void startDroppingInput()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        inputDrop = new InputDrop(app);
        app->installEventFilter(inputDrop);
    }
}

void stopDroppingInput()
{
    // Input that reached the queue before the operation ended belongs to it:
    // take it now, while it is still dropped. Not while an exception unwinds.
    // A pass that may wait, woken at once: a pass that may not wait leaves
    // the window system's queue alone under some event dispatchers (glib).
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    if (dispatcher && inputDrop && std::uncaught_exceptions() == 0) {
        dispatcher->wakeUp();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    delete inputDrop.data();
}

std::map<const void *, std::function<void()>> idleCalls;
bool idleFlushPosted = false;

void postIdleFlush()
{
    if (idleFlushPosted || idleCalls.empty() || !QCoreApplication::instance())
        return;
    idleFlushPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        idleFlushPosted = false;
        auto calls = std::move(idleCalls);
        idleCalls.clear();
        for (auto &[key, fn] : calls)
            UiOperation::WhenIdle(key, std::move(fn));
    });
}

} // namespace

// ---- HandOver --------------------------------------------------------------

bool HandOver::IsUiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void HandOver::Wake()
{
    const int fd = wakeFd.load();
    if (fd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t r = ::write(fd, &one, sizeof one);
    }
}

namespace {

// Runs a call at once where there is no user-interface thread to hand it
// to, or where the caller is that thread; false when it must be queued.
bool runsInPlace(HandOver::Call &call)
{
    if (HandOver::IsUiThread()) {
        call.invoke(call.context);
        return true;
    }
    if (!QCoreApplication::instance() || wakeFd.load() < 0) {
        std::lock_guard lock(directMutex);
        call.invoke(call.context);
        return true;
    }
    return false;
}

} // namespace

void HandOver::run(Call &call)
{
    if (runsInPlace(call))
        return;
    std::unique_lock lock(queueMutex);
    enqueue(call);
    queueDone.wait(lock, [&] { return call.done; });
}

void HandOver::Post(Call &call)
{
    if (runsInPlace(call))
        return;
    std::lock_guard lock(queueMutex);
    if (!call.queued)
        enqueue(call);
}

// With queueMutex held.
void HandOver::enqueue(Call &call)
{
    call.next = nullptr;
    call.done = false;
    call.queued = true;
    if (queueTail)
        queueTail->next = &call;
    else
        queueHead = &call;
    queueTail = &call;
    Wake();
}

bool HandOver::Serve()
{
    assert(IsUiThread());
    bool ran = false;
    for (;;) {
        Call *call;
        {
            std::lock_guard lock(queueMutex);
            call = queueHead;
            if (!call)
                return ran;
            queueHead = call->next;
            if (!queueHead)
                queueTail = nullptr;
            // From here a posted call may be posted again; it then runs
            // once more and sees what came in meanwhile.
            call->queued = false;
        }
        call->invoke(call->context);
        ran = true;
        {
            std::lock_guard lock(queueMutex);
            call->done = true;
        }
        queueDone.notify_all();
    }
}

// ---- UiOperation -----------------------------------------------------------

bool UiOperation::Running()
{
    return operationDepth > 0;
}

UiOperation::Scope::Scope()
{
    if (++operationDepth == 1)
        startDroppingInput();
}

UiOperation::Scope::~Scope()
{
    if (operationDepth == 1)
        stopDroppingInput();
    if (--operationDepth == 0)
        postIdleFlush();
}

namespace {

UiOperation::ViolationHandler &violationHandler()
{
    static UiOperation::ViolationHandler handler;
    return handler;
}

} // namespace

void UiOperation::AssertNoModalWindow(const char *window)
{
#ifndef QT_NO_DEBUG
    if (!Running())
        return;
    const std::string reason = std::string(window) + " opened while an operation runs: nobody could answer it";
    if (violationHandler()) {
        violationHandler()(reason);
        return;
    }
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::abort();
#else
    (void)window;
#endif
}

UiOperation::ViolationHandler UiOperation::SetViolationHandler(ViolationHandler handler)
{
    return std::exchange(violationHandler(), std::move(handler));
}

void UiOperation::WhenIdle(const void *key, std::function<void()> fn)
{
    if (!Running()) {
        fn();
        return;
    }
    idleCalls.try_emplace(key, std::move(fn));
}

// ---- TThread ---------------------------------------------------------------

TThread::TThread(bool CreateSuspended) : createSuspended_(CreateSuspended) {}

TThread::~TThread()
{
    if (started_.load())
        WaitFor();
    if (thread_.joinable())
        thread_.join();
}

void TThread::AfterConstruction()
{
    if (!createSuspended_)
        Resume();
}

void TThread::Resume()
{
    if (started_.exchange(true))
        return;
    thread_ = std::thread([this] { body(); });
}

void TThread::body()
{
    // Known here at once: the starting thread may not yet have stored thread_.
    runner_.store(std::this_thread::get_id());
    SetPriority(Priority);
    std::exception_ptr escaped;
    try {
        Execute();
    } catch (...) {
        escaped = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        fatalException_ = escaped;
        finished_.store(true);
    }
    ended_.notify_all();
    HandOver::Wake();
}

void TThread::SetPriority(TThreadPriority priority)
{
    Priority = priority;
    // The scheduler knows two classes a program may choose freely: idle
    // (runs only when nothing else wants the processor) and normal. Higher
    // priorities need rights a desktop program has not; they stay normal.
    // Only the thread itself changes its class, so a change made before the
    // start takes effect when it runs.
    if (std::this_thread::get_id() != runner_.load())
        return;
    sched_param param{};
    pthread_setschedparam(pthread_self(), priority == tpIdle ? SCHED_IDLE : SCHED_OTHER, &param);
}

int TThread::WaitFor()
{
    if (!started_.load())
        return ReturnValue;
    assert(std::this_thread::get_id() != thread_.get_id());
    if (HandOver::IsUiThread()) {
        UiOperation::Scope operation;
        for (;;) {
            HandOver::Serve();
            if (finished_.load())
                break;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        HandOver::Serve();
    } else {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return finished_.load(); });
    }
    if (thread_.joinable())
        thread_.join();
    return ReturnValue;
}

} // namespace zmv
