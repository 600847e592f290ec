// The voice message programmer.

#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "voice/MainForm.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Программатор голосовых сообщений");
    zmv::SingleInstance instance(title);
    if (!instance.TryAcquire()) {
        zmv::MessageBox(nullptr, QStringLiteral("Программа уже запущена"), title, zmv::MB_OK | zmv::MB_ICONWARNING);
        return 0;
    }
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    try {
        zmv::voice::TForm1 form;
        instance.OnSecondCopy = [&form] {
            form.showNormal();
            form.raise();
            form.activateWindow();
        };
        form.FormCreate();
        form.adjustSize();
        form.setFixedSize(form.size());
        form.show();
        app.exec();
    } catch (const std::exception &error) {
        zmv::MessageBox(nullptr, QString::fromLocal8Bit(error.what()), title, zmv::MB_OK | zmv::MB_ICONERROR);
    }
    return 0;
}
