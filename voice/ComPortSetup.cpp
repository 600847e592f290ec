/*
 * A dialog for choosing the serial port. The combo box starts with the port's current name. OK
 * passes the chosen text and the error message to OpenChosenPort and closes the dialog only when
 * that succeeds, while Cancel rejects it. Every way of closing passes through done, which calls
 * FormClose so that ShowProbedPort updates the status panel through `showPort`. The dialog keeps a
 * reference to `port`, so the port must outlive it.
 */
#include "voice/ComPortSetup.h"

#include "platform/ComComboBox.h"
#include "platform/ComPort.h"
#include "platform/PortChoice.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmv::voice {

TFormCOMPortSetup::TFormCOMPortSetup(TComPort &port, std::function<void(const QString &)> showPort, QWidget *owner)
    : QDialog(owner),
      OpenErrorText(QStringLiteral("Не возможно открыть указанный COM порт, возможно он занят другим приложением.")),
      port_(port), showPort_(std::move(showPort))
{
    setObjectName(QStringLiteral("FormCOMPortSetup"));
    setWindowTitle(QStringLiteral("Выбор COM порта"));
    ComComboBox1 = new TComComboBox(this);
    ComComboBox1->setObjectName(QStringLiteral("ComComboBox1"));
    ComComboBox1->SetText(QString::fromStdString(port.Port));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &TFormCOMPortSetup::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormCOMPortSetup::Button2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ComComboBox1);
    layout->addLayout(buttons);
    // The fixed size is at least 193 by 105, and larger when the layout's size hint needs more.
    setFixedSize(sizeHint().expandedTo(QSize(193, 105)));
}

// If opening fails the dialog stays open, so another port can be chosen.
void TFormCOMPortSetup::Button1Click()
{
    if (OpenChosenPort(this, port_, ComComboBox1->Text(), OpenErrorText, showPort_))
        accept();
}

void TFormCOMPortSetup::Button2Click()
{
    reject();
}

void TFormCOMPortSetup::done(int result)
{
    // Runs before QDialog::done, so the status is updated while the dialog is still shown.
    FormClose();
    QDialog::done(result);
}

void TFormCOMPortSetup::FormClose()
{
    ShowProbedPort(port_, showPort_);
}

} // namespace zmv::voice
