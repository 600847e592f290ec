#include "configurator/Entry.h"

#include "configurator/Main.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace zmv::configurator {

namespace {

// The application object shows every exception that escapes an event
// handler, as the framework's standard exception display does.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            showException(e.what());
        } catch (...) {
            showException("Unknown exception");
        }
        return false;
    }

    static void showException(const char *what)
    {
        MessageBox(nullptr, QString::fromLocal8Bit(what), ApplicationTitle(), MB_OK | MB_ICONERROR);
    }
};

void takeScreenshots(TForm1 &form, const QStringList &arguments)
{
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
        QApplication::processEvents();
        form.grab().save(QDir(folder).filePath(QStringLiteral("page-%1.png").arg(page, 2, 10, QLatin1Char('0'))));
    }
    form.SelectPage(0);
}

} // namespace

int RunConfigurator(int argc, char **argv)
{
    Application app(argc, argv);
    SingleInstance instance(ApplicationTitle());
    if (!instance.TryAcquire()) {
        // The running copy has been asked to come forward. Without a screen
        // (the offscreen platform) nobody could close a box: say it on the
        // error output instead.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            std::fprintf(stderr, "%s\n", qPrintable(AlreadyRunningText()));
        else
            MessageBox(nullptr, AlreadyRunningText(), ApplicationTitle(), MB_OK | MB_ICONWARNING);
        return 0;
    }
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationDisplayName(QString());

    try {
        TForm1 form;
        instance.OnSecondCopy = [&form] {
            form.showNormal();
            form.raise();
            form.activateWindow();
        };
        form.show();

        const QStringList arguments = QApplication::arguments();
        const qsizetype shots = arguments.indexOf(QStringLiteral("--screenshots"));
        if (shots >= 0) {
            QTimer::singleShot(0, &form, [&form, arguments, shots] {
                takeScreenshots(form, arguments.mid(shots + 1));
                form.close();
            });
        } else if (qEnvironmentVariableIntValue("ZMV_STARTUP_PROBE") == 1) {
            QTimer::singleShot(0, &form, [&form] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                form.close();
            });
        }
        QApplication::exec();
    } catch (const std::exception &e) {
        Application::showException(e.what());
    }
    return 0;
}

} // namespace zmv::configurator
