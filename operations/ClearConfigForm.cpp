#include "operations/ClearConfigForm.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace zmv::operations {

TFormClearConfig::TFormClearConfig(QWidget *owner, int count, int stepMs)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormClearConfig"));
    setWindowTitle(QStringLiteral("Сброс конфигурации"));
    setModal(true);

    Label1 = new QLabel(
        QStringLiteral(
            "Через указанное время будет произведен сброс параметров конфигурации к заводским, пароль защиты "
            "конфигурации будет сброшен. Не отключайте контроллер от PC, связь не должна прерываться, иначе процедуру "
            "сброса придется повторить сначала."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFixedWidth(345);
    Label1->setMinimumHeight(65);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedSize(257, 16);
    // The bar starts full and runs down with the seconds left.
    ProgressBar1->setRange(0, count);
    ProgressBar1->setValue(count);

    LabelCountDoenSec = new QLabel(this);
    LabelCountDoenSec->setObjectName(QStringLiteral("LabelCountDoenSec"));
    LabelCountDoenSec->setMinimumWidth(57);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    Button1 = new QPushButton(QStringLiteral("Отмена"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(ProgressBar1, 1, 0);
    layout->addWidget(LabelCountDoenSec, 1, 1);
    layout->addWidget(Bevel1, 2, 0, 1, 2);
    layout->addWidget(Button1, 3, 0, 1, 2, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(stepMs);
    connect(Timer1, &QTimer::timeout, this, &TFormClearConfig::Timer1Timer);
    Timer1->start();

    showSeconds();
}

void TFormClearConfig::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The dialog has a title and nothing else: no minimise, maximise or
    // close box. A window manager that draws its buttons whatever the window
    // asks for still offers to minimise it, which takes the countdown, and
    // the main window it blocks, out of sight while the reset is pending:
    // the dialog comes straight back.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
}

void TFormClearConfig::showSeconds()
{
    LabelCountDoenSec->setText(QString::number(ProgressBar1->value()) + QStringLiteral(" Сек."));
}

void TFormClearConfig::Timer1Timer()
{
    if (LinkLost && LinkLost()) {
        // The reset is abandoned: this step must not complete it.
        Timer1->stop();
        reject();
        return;
    }
    if (ProgressBar1->value() > 0) {
        ProgressBar1->setValue(ProgressBar1->value() - 1);
        showSeconds();
        return;
    }
    Timer1->stop();
    Completed = 1;
    accept();
}

} // namespace zmv::operations
