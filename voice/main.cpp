// The voice message programmer.

#include "platform/ProgramEntry.h"
#include "platform/SingleInstance.h"
#include "platform/StartupProbe.h"
#include "platform/SystemClose.h"
#include "voice/MainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QString title = QStringLiteral("Программатор голосовых сообщений");
    return zmv::RunProgram(argc, argv, title, [](zmv::SingleInstance &instance) {
        zmv::voice::TForm1 form;
        // A later launch restores, raises and focuses this window. The form is captured by
        // reference and lives until exec returns.
        instance.OnSecondCopy = [&form] {
            form.showNormal();
            form.raise();
            form.activateWindow();
        };
        form.FormCreate();
        zmv::SystemCloseRequests systemClose(form);
        form.adjustSize();
        // The window is locked to its laid-out size, so the user cannot resize it.
        form.setFixedSize(form.size());
        form.show();
        zmv::StartupProbe(form);
        QApplication::exec();
    });
}
