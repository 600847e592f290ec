/*
 * Starts the configurator inside RunProgram's single-instance guard. It builds TForm1 with its
 * operations object, routes the system's close requests to the window and makes a second launch
 * bring the running window forward. After the window is shown, either the screenshot run or the
 * start-up probe follows, and then the message loop runs until the window closes.
 */
#include "configurator/Entry.h"

#include "configurator/Main.h"
#include "operations/ConfiguratorOperations.h"
#include "platform/ProgramEntry.h"
#include "platform/SingleInstance.h"
#include "platform/StartupProbe.h"
#include "platform/SystemClose.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace zmv::configurator {

namespace {

void takeScreenshots(TForm1 &form, const QStringList &arguments)
{
    // The first argument after the switch is the folder and the rest are page numbers; an argument
    // that is not a number gives page 0.
    const QString folder = arguments.value(0);
    QList<int> pages;
    for (int i = 1; i < arguments.size(); ++i)
        pages << arguments[i].toInt();
    if (pages.isEmpty()) {
        for (int p = 0; p < kTreePageCount; ++p)
            pages << p;
    }
    QDir().mkpath(folder);
    for (int page : pages) {
        form.SelectPage(page);
        // Lets the selected page lay out and paint before it is grabbed.
        QApplication::processEvents();
        // Names are zero-padded to two digits: page 3 is saved as "page-03.png".
        form.grab().save(QDir(folder).filePath(QStringLiteral("page-%1.png").arg(page, 2, 10, QLatin1Char('0'))));
    }
    form.SelectPage(0);
}

} // namespace

int RunConfigurator(int argc, char **argv)
{
    return RunProgram(argc, argv, ApplicationTitle(), [](SingleInstance &instance) {
        TForm1 form;
        form.SetOperations(std::make_unique<operations::ConfiguratorOperations>(form));
        SystemCloseRequests systemClose(form);
        // The form lives until exec returns, so the reference the handler captures stays valid
        // while messages are handled.
        instance.OnSecondCopy = [&form] {
            form.showNormal();
            form.raise();
            form.activateWindow();
        };
        form.show();

        const QStringList arguments = QApplication::arguments();
        const qsizetype shots = arguments.indexOf(QStringLiteral("--screenshots"));
        if (shots >= 0) {
            // A zero-delay timer runs once the loop has started, so the window is on the screen
            // before it is grabbed; the arguments are copied into the lambda.
            QTimer::singleShot(0, &form, [&form, arguments, shots] {
                takeScreenshots(form, arguments.mid(shots + 1));
                form.close();
            });
        } else {
            StartupProbe(form);
        }
        QApplication::exec();
    });
}

} // namespace zmv::configurator
