/*
 * Builds the About dialog by hand at fixed pixel positions, with a painted program badge in place
 * of an image. Each time the dialog is shown or activated, it refills the caption, the versions
 * caption and the accepted-version list from the main window. The global AboutBox points at the
 * dialog from construction onward. The destructor resets the global to null only while it still
 * points at this dialog.
 */
#include "configurator/Abaut.h"

#include "configurator/Main.h"
#include "platform/Labels.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zmv::configurator {

TAboutBox *AboutBox = nullptr;

namespace {

QPixmap programPicture()
{
    QPixmap pixmap(250, 50);
    // The transparent fill keeps the corners outside the rounded rectangle see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs left to right across the full 250-pixel width, matching the geometry of
    // the icon label that shows it.
    QLinearGradient gradient(0, 0, 250, 0);
    gradient.setColorAt(0, QColor(20, 60, 130));
    gradient.setColorAt(1, QColor(90, 150, 210));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 250, 50), 8, 8);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 250, 50), Qt::AlignCenter, QStringLiteral("ZMV640"));
    return pixmap;
}

} // namespace

TAboutBox::TAboutBox(TForm1 *mainWindow, QWidget *owner) : QDialog(owner), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    // This window hint and the setFixedSize call below keep the dialog from being resized; only
    // the title and the close button appear.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DeviceVersionsCaption = QStringLiteral("для версии устройства");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 321, 233);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 250, 50);
    ProgramIcon->setPixmap(programPicture());

    Label1 = PlainLabel(Panel1, QStringLiteral("Конфигуратор GSM контроллера ZMV640"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 62, 305, 18);
    Label3 = new QLabel(QStringLiteral("Ver. 1.3.21"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8, 80, 70, 18);
    Label2 = PlainLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The caption and the versions text may come from a language file.
    Label1->setTextFormat(Qt::PlainText);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(80, 80, 233, 18);

    MemoVersionList = new QPlainTextEdit(Panel1);
    MemoVersionList->setObjectName(QStringLiteral("MemoVersionList"));
    MemoVersionList->setGeometry(8, 100, 305, 89);
    MemoVersionList->setReadOnly(true);
    // The list is read-only and also disabled, so it can be neither edited nor focused.
    MemoVersionList->setEnabled(false);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(255, 252, 75, 25);
    // As the default button, OK also answers Enter and closes the dialog through accept.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(337, 289);
    AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    // Another box may have taken over the global since; clearing it only when it is still ours
    // leaves that other box reachable.
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::FormActivate()
{
    // Without a main window, the caption and the version list are left empty.
    Label1->setText(mainWindow_ ? mainWindow_->windowTitle() : QString());
    // Reading the public caption field here picks up any change made to it after construction.
    Label2->setText(DeviceVersionsCaption);
    // Clearing first keeps repeated activations from appending the versions twice.
    MemoVersionList->clear();
    if (mainWindow_) {
        for (const QString &version : mainWindow_->AcceptedVersions)
            MemoVersionList->appendPlainText(version);
    }
}

bool TAboutBox::event(QEvent *event)
{
    // Refreshing on both Show and WindowActivate keeps the content current on first display and
    // after switching back to the dialog; the base handler still runs for every event.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return QDialog::event(event);
}

} // namespace zmv::configurator
