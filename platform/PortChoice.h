#pragma once

// What both programs' port dialogs do with the port the user chose.

#include <QString>

#include <functional>

class QWidget;

namespace zmv {

class TComPort;

// Puts a text into status panel 1 of the main window: the port's name or "NC".
using ShowPortText = std::function<void(const QString &)>;

// OK of a port dialog: takes `name` as the port and opens it (an open port
// stays open). A port that cannot be opened is reported once with
// `openErrorText` in a message box over `dialog`. Shows the outcome; true
// when the port is open.
bool OpenChosenPort(QWidget *dialog, TComPort &port, const QString &name, const QString &openErrorText,
                    const ShowPortText &showPort);

// Every close of a port dialog: tests the chosen port once more, silently,
// shows the outcome and leaves the port closed.
void ShowProbedPort(TComPort &port, const ShowPortText &showPort);

} // namespace zmv
