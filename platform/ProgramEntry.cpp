#include "platform/ProgramEntry.h"

#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <exception>

namespace zmv {
namespace {

class Application : public QApplication {
public:
    Application(int &argc, char **argv, QString title) : QApplication(argc, argv), title_(std::move(title)) {}

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            ShowException(e.what());
        } catch (...) {
            ShowException("Unknown exception");
        }
        return false;
    }

    void ShowException(const char *what) const
    {
        MessageBox(nullptr, QString::fromLocal8Bit(what), title_, MB_OK | MB_ICONERROR);
    }

private:
    QString title_;
};

} // namespace

bool LoadStandardTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

int RunProgram(int argc, char **argv, const QString &applicationTitle,
               const std::function<void(SingleInstance &instance)> &run)
{
    Application app(argc, argv, applicationTitle);
    LoadStandardTranslations();
    SingleInstance instance(applicationTitle);
    if (!instance.TryAcquire()) {
        // The running copy has been asked to come forward. Without a screen
        // (the offscreen platform) nobody could close a box: say it on the
        // error output instead.
        const QString text = QStringLiteral("Программа уже запущена");
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
        else
            MessageBox(nullptr, text, applicationTitle, MB_OK | MB_ICONWARNING);
        return 0;
    }
    QApplication::setApplicationName(applicationTitle);
    // Every caption is the window's own: Qt appends a display name to each.
    QApplication::setApplicationDisplayName(QString());
    try {
        run(instance);
    } catch (const std::exception &e) {
        app.ShowException(e.what());
    }
    return 0;
}

} // namespace zmv
