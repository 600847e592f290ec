/*
 * Applies a port dialog's choice: opens or probes the port and passes the callback its name, or
 * "NC" when it is not connected.
 */
#include "platform/PortChoice.h"

#include "platform/ComPort.h"
#include "platform/Dialogs.h"

#include <QWidget>

namespace zmv {
namespace {

QString portText(const TComPort &port, bool open)
{
    return open ? QString::fromStdString(port.Port) : QStringLiteral("NC");
}

} // namespace

bool OpenChosenPort(QWidget *dialog, TComPort &port, const QString &name, const QString &openErrorText,
                    const ShowPortText &showPort)
{
    port.Port = name.trimmed().toStdString();
    try {
        port.Open();
    } catch (const EComPort &) {
        // A failed open is reported here, and the outcome below is still read from Connected.
        MessageBox(dialog, openErrorText, dialog ? dialog->windowTitle() : QString(), MB_OK | MB_ICONWARNING);
    }
    const bool open = port.Connected();
    showPort(portText(port, open));
    return open;
}

void ShowProbedPort(TComPort &port, const ShowPortText &showPort)
{
    // Probe's result alone chooses between the name and "NC".
    showPort(portText(port, port.Probe()));
}

} // namespace zmv
