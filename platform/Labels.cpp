/*
 * Makes a label that shows its text literally, never as rich text.
 */
#include "platform/Labels.h"

namespace zmv {

QLabel *PlainLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace zmv
