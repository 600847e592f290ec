/*
 * A small dialog that asks for the value an input should read. OK, or Enter in the edit, parses
 * the text into DesiredValue and accepts the dialog. Cancel or Escape rejects it and leaves
 * DesiredValue unchanged.
 */
#include "configurator/CalibrationDialog.h"

#include "configimage/SensorScales.h"
#include "configurator/Controls.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace zmv::configurator {

using namespace ui;

TFormCalibration::TFormCalibration(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormCalibration"));
    setWindowTitle(QStringLiteral("Калибровка входа"));
    Label1 = Label(this, "Label1", QStringLiteral("Введите желаемое значение "));
    Label1->setWordWrap(true);
    MaskEditNeedVal = Edit(this, "MaskEditNeedVal", 10);
    MaskEditNeedVal->setText(QStringLiteral("0"));
    // The filter catches Enter in the edit before the dialog's default-button handling can act on
    // it.
    MaskEditNeedVal->installEventFilter(this);
    Button1 = Button(this, "Button1", QStringLiteral("OK"));
    Button2 = Button(this, "Button2", QStringLiteral("Cancel"));
    // Enter belongs to the edit's own rule; Escape cancels.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFormCalibration::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(MaskEditNeedVal, 1, 0, 1, 2);
    layout->addWidget(Button1, 2, 0);
    layout->addWidget(Button2, 2, 1);
    const QSize designed(233, 101);
    // The dialog starts at the designed 233 by 101 pixels and grows if the layout needs more room.
    resize(designed.expandedTo(sizeHint()));
}

void TFormCalibration::Button1Click()
{
    // A comma counts as a decimal point and only the leading number is read, so "1,5x" gives 1.5,
    // and text without a leading number gives 0.
    DesiredValue = config::ScaleTextValue(MaskEditNeedVal->text());
    accept();
}

bool TFormCalibration::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MaskEditNeedVal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both the main Return key and the keypad Enter confirm, and returning true keeps the edit
        // from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
    }
    // All other events and watched objects take the usual route.
    return QDialog::eventFilter(watched, event);
}

} // namespace zmv::configurator
