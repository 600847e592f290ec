/*
 * Routes every window that waits for the user through one gate. Each entry point first asserts
 * through UiOperation that no operation is running. It then either passes its arguments to the
 * test hook or builds and runs the Qt dialog itself. Message boxes turn the Windows-style flag
 * bits into QMessageBox icons and buttons, and turn the pressed button back into an ID answer. The
 * hooks are function-local statics, so they exist from first use and stay set until they are
 * replaced by an empty function.
 */
#include "platform/Dialogs.h"

#include "platform/Thread.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace zmv {
namespace {

MessageBoxHook &hook()
{
    static MessageBoxHook h;
    return h;
}

FileDialogHook &fileHook()
{
    static FileDialogHook h;
    return h;
}

// The hook is consulted only after the modal-window assertion, so tests that answer through hooks
// still exercise that check.
QString runFileDialog(QWidget *parent, const FileDialogOptions &options, bool save)
{
    UiOperation::AssertNoModalWindow(save ? "a save dialog" : "an open dialog");
    if (fileHook())
        return fileHook()(save, options);
    QFileDialog dialog(parent, options.title, options.directory, options.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    // A rejected dialog and an accepted one with no selection both give the empty string that
    // callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QString GetOpenFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, false);
}

QString GetSaveFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, true);
}

void SetFileDialogHook(FileDialogHook h)
{
    fileHook() = std::move(h);
}

void SetMessageBoxHook(MessageBoxHook h)
{
    hook() = std::move(h);
}

int ShowModal(QDialog &dialog)
{
    UiOperation::AssertNoModalWindow("a modal dialog");
    return dialog.exec();
}

int MessageBox(QWidget *parent, const QString &text, const QString &caption, unsigned flags)
{
    UiOperation::AssertNoModalWindow("a message box");
    if (hook())
        return hook()(text, caption, flags);

    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText); // texts carry file names
    box.setText(text);
    box.setWindowTitle(caption);
    if (flags & MB_SELECTABLETEXT)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Bits 0x0F choose the buttons and bits 0xF0 the icon; for example, MB_YESNO | MB_ICONQUESTION
    // (0x24) gives a question icon with Yes and No.
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // The second button is No, or Cancel for OK/Cancel; with MB_OK there is no second button,
    // button() returns null, and OK stays the default.
    if (flags & MB_DEFBUTTON2) {
        const QMessageBox::StandardButton second = (flags & 0x0F) == MB_OKCANCEL ? QMessageBox::Cancel
                                                                                 : QMessageBox::No;
        if (box.button(second))
            box.setDefaultButton(second);
    }
    box.exec();
    // A box closed without any of its buttons yields NoButton, which the default branch maps to
    // the answer of its Escape button: IDNO, IDOK or IDCANCEL.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return (flags & 0x0F) == MB_YESNO ? IDNO : (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
    }
}

void ShowWarning(QWidget *parent, const QString &text, const QString &caption, bool onStandardError)
{
    if (onStandardError)
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    else
        MessageBox(parent, text, caption, MB_OK | MB_ICONWARNING);
}

bool DismissModalWindow()
{
    QWidget *modal = QApplication::activeModalWidget();
    // close() can be refused by the widget, which then stays open and the result is false.
    return modal && modal->close();
}

void SetClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QUrl MailLinkUrl(const QString &address, const QString &subject, const QString &body)
{
    // '@' is left unencoded in the address so that "name@host" stays intact; the subject and body
    // are encoded completely.
    QByteArray link = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                      "?subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isEmpty())
        link += "&body=" + QUrl::toPercentEncoding(body);
    // StrictMode rejects malformed percent-encoding, which cannot occur here since every part was
    // encoded just above.
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

bool OpenMailLink(const QString &address, const QString &subject, const QString &body)
{
    return QDesktopServices::openUrl(MailLinkUrl(address, subject, body));
}

} // namespace zmv
