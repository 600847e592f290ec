#pragma once

#include <QString>

#include <functional>

namespace zmv {

class SingleInstance;

// Installs Qt's own Russian texts, so that the standard buttons and dialogs
// ("Да", "Нет", "Отмена", the file dialogs) speak the programs' language;
// false when they are not installed (the texts stay English). Called by
// RunProgram before the first window.
bool LoadStandardTranslations();

// The entry of both programs: Qt's Russian texts (LoadStandardTranslations); an application object that shows every
// exception escaping an event handler in a message box; one copy per
// application title (a second start shows "Программа уже запущена" and ends);
// then `run`, which builds and shows the main window and runs the event loop.
// An exception escaping `run` is shown as well. Returns 0 in every case.
int RunProgram(int argc, char **argv, const QString &applicationTitle,
               const std::function<void(SingleInstance &instance)> &run);

} // namespace zmv
