/*
 * With the environment switch at 1, prints after start-up the caption suffix from the display
 * name, then closes the window.
 */
#include "platform/StartupProbe.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace zmv {

void StartupProbe(QWidget &mainWindow)
{
    if (qEnvironmentVariableIntValue("ZMV_STARTUP_PROBE") != 1)
        return;
    // Runs once the event loop serves timers, and is dropped if the window is destroyed first.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
        const QString name = QGuiApplication::applicationDisplayName();
        const QString suffix = name.isEmpty() ? QString() : QStringLiteral(" — ") + name;
        std::printf("shown\ncaption suffix: %s\n", suffix.toUtf8().constData());
        std::fflush(stdout);
        mainWindow.close();
    });
}

} // namespace zmv
