#pragma once

// The system's requests to end a program, taken as its user's close:
//  - SIGTERM, SIGHUP (the terminal that started the program has gone) and
//    SIGINT (Ctrl+C there). The handler only writes the signal's number to a
//    socket; the event loop reads it and asks the main window to close. From
//    then on the three signals end the program at once, as they do by
//    default: a second one while the close waits for an operation to end
//    ends it without writing anything.
//  - The end of the desktop session: the session manager asks the
//    application to commit its data (QGuiApplication::commitDataRequest),
//    the same request, which must not wait for the user.
//  - The window system gone: Qt ends the program with exit(). The window
//    then writes what its close would write, unless an operation is under
//    way, whose worker may still be changing what would be written.

#include <memory>

namespace zmv {

// What a main window does at the system's requests.
class SystemClosable {
public:
    // Closes as the close button does, as soon as the operation under way
    // (if any) has ended. Nobody may be there to answer a box: what a close
    // reports goes to standard error.
    virtual void CloseAtSystemRequest() = 0;
    // Writes what the close writes, without showing anything: the program
    // is ending and its window cannot be shown any more.
    virtual void SaveWithoutWindow() = 0;

protected:
    ~SystemClosable() = default;
};

// Takes the system's requests for the window while it lives: one object at a
// time, made and destroyed on the user-interface thread after the
// application object. Its destruction gives the signals back their previous
// handling.
class SystemCloseRequests {
public:
    explicit SystemCloseRequests(SystemClosable &window);
    ~SystemCloseRequests();
    SystemCloseRequests(const SystemCloseRequests &) = delete;
    SystemCloseRequests &operator=(const SystemCloseRequests &) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace zmv
