#pragma once

#include <QString>

#include <functional>

class QDialog;
class QUrl;
class QWidget;

namespace zmv {

// Every window of the programs that waits for the user opens through one of
// these: a modal dialog, a message box, a file dialog. None may open while an
// operation runs (UiOperation), where the user's input is dropped.

// Shows the dialog modally and returns its result (QDialog::exec).
int ShowModal(QDialog &dialog);

// Message boxes with the flags and answers of the Windows message box the
// programs were designed around.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    // The second button is the default (Enter): "Нет" of a yes/no question
    // whose "Да" cannot be undone.
    MB_DEFBUTTON2 = 0x100,
    // Our own addition: the text can be selected and copied, for texts the
    // user must take elsewhere (an address, a subject).
    MB_SELECTABLETEXT = 0x10000,
};

enum MessageBoxAnswer : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// Shows a modal box and returns the button pressed (Escape or closing the box
// gives IDCANCEL, or IDOK/IDNO where there is no Cancel button).
int MessageBox(QWidget *parent, const QString &text, const QString &caption, unsigned flags);

// A warning: its box (OK, warning icon), or, where nobody may be there to
// answer one (the system asked for a close: a signal, the end of the
// session), the line "caption: text" on standard error.
void ShowWarning(QWidget *parent, const QString &text, const QString &caption, bool onStandardError);

// Closes the modal window in front (a dialog, a message box, a file dialog)
// as its Escape key would: a question gets its "Нет", a file dialog is
// cancelled. False when none is open, or it stays. A close asked by the
// system clears the way to the main window with it.
bool DismissModalWindow();

// Tests answer the boxes instead of a user: while set, MessageBox calls the
// hook with its arguments and returns its answer without showing anything.
using MessageBoxHook = std::function<int(const QString &text, const QString &caption, unsigned flags)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The common file dialogs. `filter` is a Qt name filter such as
// "Файлы голосовых сообщений (*.vce)"; the open dialog takes existing files
// only; the save dialog does not ask about replacing (the programs ask
// themselves). An empty result: cancelled.
struct FileDialogOptions {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString directory; // where the dialog starts
    QString fileName;  // the proposed name (save)
};
QString GetOpenFileName(QWidget *parent, const FileDialogOptions &options);
QString GetSaveFileName(QWidget *parent, const FileDialogOptions &options);

// Tests choose files instead of a user: while set, the dialogs call the hook
// (save is true for the save dialog) and return its answer.
using FileDialogHook = std::function<QString(bool save, const FileDialogOptions &options)>;
void SetFileDialogHook(FileDialogHook hook);

// The clipboard's text.
void SetClipboardText(const QString &text);

// A mailto: link with subject and body (the body left out when empty). Both
// are percent-encoded as UTF-8, everything but the unreserved characters, so
// that texts from a controller, line breaks, '&', '#' or '+' arrive as they
// were.
QUrl MailLinkUrl(const QString &address, const QString &subject, const QString &body = {});
// Opens such a link with the desktop's mail program; false when none.
bool OpenMailLink(const QString &address, const QString &subject, const QString &body = {});

} // namespace zmv
