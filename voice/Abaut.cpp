/*
 * An About dialog built in code. It shows a painted banner, the caption passed in, a version label
 * and a read-only list of the accepted device versions, all inside a framed panel above an OK
 * button. The constructor creates the widgets with the panel or the dialog as their parent, lays
 * them out and only then calls FormCreate, which fills the list. FormCreate relies on Memo1
 * already existing.
 */
#include "voice/Abaut.h"

#include "platform/Labels.h"
#include "voice/VoiceEvents.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmv::voice {
namespace {

// A 250 by 50 banner: seven vertical bars centred on row 25, each reaching `levels[i]` pixels
// above and below it, at x = 14, 21, … 56, then bold white text from x = 70 onwards, to the right
// of the bars.
QPixmap programPicture()
{
    QPixmap picture(250, 50);
    picture.fill(QColor(0x1F, 0x3A, 0x68));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xF2, 0xB1, 0x34), 3));
    // A sound wave beside the product name.
    const int levels[] = {6, 14, 22, 12, 18, 8, 4};
    for (int i = 0; i < 7; ++i)
        painter.drawLine(14 + i * 7, 25 - levels[i], 14 + i * 7, 25 + levels[i]);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(70, 0, 180, 50), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZMV640"));
    return picture;
}

} // namespace

// `mainCaption` becomes Label1's word-wrapped text.
TAboutBox::TAboutBox(const QString &mainCaption, QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));

    // Every widget has the panel or the dialog as its parent, so Qt deletes them together with the
    // dialog.
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(programPicture());
    Label1 = PlainLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(mainCaption);
    Label3 = new QLabel(QStringLiteral("Ver.: 1.2.20"), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // OK only accepts the dialog; no other handler is connected.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(ProgramIcon, 0, Qt::AlignHCenter);
    panelLayout->addWidget(Label1);
    panelLayout->addWidget(Label3);
    panelLayout->addWidget(Memo1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    resize(369, 276);

    // Called last, once Memo1 exists.
    FormCreate();
}

// Lists the accepted versions, one on each line.
void TAboutBox::FormCreate()
{
    Memo1->setPlainText(AcceptedVersions().join(QLatin1Char('\n')));
}

} // namespace zmv::voice
