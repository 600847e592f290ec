#include "platform/SystemClose.h"

#include "platform/Thread.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace zmv {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket the handler writes to; the event loop reads the other end.
int signalSocket[2] = {-1, -1};

void onSignal(int signal)
{
    const int savedErrno = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] ssize_t written = ::write(signalSocket[1], &number, 1);
    errno = savedErrno;
}

// The signals' handling from now on is their default: the program ends.
void restoreDefaults()
{
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
}

[[noreturn]] void endAtOnce(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // not reached: the default of the three ends the program
}

SystemClosable *windowAtExit = nullptr;

// Qt ends the program with exit() when the window system has gone.
void saveAtExit()
{
    SystemClosable *window = windowAtExit;
    windowAtExit = nullptr;
    if (window && HandOver::IsUiThread() && !UiOperation::Running())
        window->SaveWithoutWindow();
}

} // namespace

struct SystemCloseRequests::Private {
    SystemClosable &window;
    std::array<struct sigaction, kSignals.size()> previous{};
    QSocketNotifier *notifier = nullptr;
    QMetaObject::Connection session;
    bool requested = false;

    explicit Private(SystemClosable &w) : window(w) {}

    void request()
    {
        if (requested)
            return;
        requested = true;
        restoreDefaults();
        window.CloseAtSystemRequest();
    }

    void readSignals()
    {
        char numbers[16];
        const ssize_t n = ::read(signalSocket[0], numbers, sizeof numbers);
        if (n <= 0)
            return;
        // Two signals before the first was served: the second ends the
        // program, as it would during the close's wait.
        if (requested || n > 1)
            endAtOnce(numbers[n - 1]);
        request();
    }
};

SystemCloseRequests::SystemCloseRequests(SystemClosable &window) : d_(std::make_unique<Private>(window))
{
    if (signalSocket[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0)
        signalSocket[0] = signalSocket[1] = -1;
    if (signalSocket[0] >= 0) {
        d_->notifier = new QSocketNotifier(signalSocket[0], QSocketNotifier::Read);
        QObject::connect(d_->notifier, &QSocketNotifier::activated, d_->notifier, [d = d_.get()] { d->readSignals(); });
        struct sigaction action{};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &action, &d_->previous[i]);
    }
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        d_->session = QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                                       [d = d_.get()](QSessionManager &) { d->request(); });
    static const bool registered = std::atexit(saveAtExit) == 0;
    if (registered)
        windowAtExit = &window;
}

SystemCloseRequests::~SystemCloseRequests()
{
    windowAtExit = nullptr;
    QObject::disconnect(d_->session);
    if (d_->notifier) {
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &d_->previous[i], nullptr);
        delete d_->notifier;
        // A signal that came after the last read is not this window's.
        char numbers[16];
        while (::read(signalSocket[0], numbers, sizeof numbers) > 0) {
        }
    }
}

} // namespace zmv
