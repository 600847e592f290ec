#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zmv::voice {

// The voice programmer's About box: its name (the main window's caption), its
// version and the device versions it accepts.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const QString &mainCaption, QWidget *owner = nullptr);

    QLabel *ProgramIcon;
    QLabel *Label1;
    QLabel *Label3;
    QPlainTextEdit *Memo1;
    QPushButton *OKButton;

    void FormCreate();
};

} // namespace zmv::voice
