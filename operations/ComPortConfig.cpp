/*
 * A modal dialog that chooses the serial port, and ChooseComPort, which shows it while the poller
 * is stopped. OK passes the chosen name to OpenChosenPort and closes the dialog only when that
 * succeeds. Every close, whether by OK or Cancel, goes through done, which reports the probed port
 * through showPort_.
 */
#include "operations/ComPortConfig.h"

#include "operations/DeviceWindow.h"
#include "platform/ComComboBox.h"
#include "platform/ComPort.h"
#include "platform/Dialogs.h"
#include "platform/PortChoice.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmv::operations {

TFormCOMPortConfig::TFormCOMPortConfig(TComPort &port, std::function<void(const QString &)> showPort, QWidget *owner)
    : QDialog(owner),
      OpenErrorText(QStringLiteral("Не возможно открыть указанный COM порт, возможно он занят другим приложением.")),
      port_(port), showPort_(std::move(showPort))
{
    setObjectName(QStringLiteral("FormCOMPortConfig"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(Bevel1);

    Panel1 = new QFrame(Bevel1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ComComboBox1 = new TComComboBox(Panel1);
    ComComboBox1->setObjectName(QStringLiteral("ComComboBox1"));
    // The box starts on the port's current name.
    ComComboBox1->SetText(QString::fromStdString(port.Port));
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addStretch();
    panelLayout->addWidget(ComComboBox1);
    panelLayout->addStretch();

    Button1 = new QPushButton(QStringLiteral("OK"), Bevel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), Bevel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &TFormCOMPortConfig::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormCOMPortConfig::Button2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(Bevel1);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Panel1, 1);
    layout->addLayout(buttons);
    // Fixed size of at least 197 by 130, larger when the layout asks for more.
    setFixedSize(sizeHint().expandedTo(QSize(197, 130)));
}

void TFormCOMPortConfig::Button1Click()
{
    if (OpenChosenPort(this, port_, ComComboBox1->Text(), OpenErrorText, showPort_))
        accept();
}

void TFormCOMPortConfig::Button2Click()
{
    reject();
}

// accept and reject both end in done, so FormClose runs once on every close, OK or Cancel.
void TFormCOMPortConfig::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TFormCOMPortConfig::FormClose()
{
    ShowProbedPort(port_, showPort_);
}

void ChooseComPort(DeviceWindow &window, DeviceOperations &poller)
{
    // Nothing else may use the port meanwhile: neither the poller nor a
    // poller start that Timer2 still has pending.
    const bool startPending = window.StopPollerTimer();
    poller.StopPoller();
    {
        // The dialog lives in its own scope, so it is destroyed before the poller starts again.
        TFormCOMPortConfig dialog(
            window.Port(), [&window](const QString &text) { window.SetStatusPanelText(1, text); },
            window.DialogOwner());
        dialog.setWindowTitle(window.ComPortCaption());
        // The window's texts replace the built-in title and open-error text.
        dialog.OpenErrorText = window.ComPortOpenErrorText();
        ShowModal(dialog);
    }
    poller.StartPoller();
    // Controls are enabled here only when StopPollerTimer reported a pending start.
    if (startPending)
        window.EnableControls();
}

} // namespace zmv::operations
