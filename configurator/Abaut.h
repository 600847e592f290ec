#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace zmv::configurator {

class TForm1;

// The About box: the program's name and version and the controller versions
// it accepts. It is built for one showing and deleted after it closes.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(TForm1 *mainWindow, QWidget *owner);
    ~TAboutBox() override;

    QString DeviceVersionsCaption;

    QFrame *Panel1;
    QLabel *ProgramIcon, *Label1, *Label2, *Label3;
    QPlainTextEdit *MemoVersionList;
    QPushButton *OKButton;

    // Fills the labels and the version list; runs whenever the box becomes
    // active.
    void FormActivate();

protected:
    bool event(QEvent *event) override;

private:
    TForm1 *mainWindow_;
};

// The box while it is shown, else null.
extern TAboutBox *AboutBox;

} // namespace zmv::configurator
