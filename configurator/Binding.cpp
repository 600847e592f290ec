/*
 * Out-of-line Binder rules for input masks, texts and grid cells. Each rule checks Storing() once,
 * then copies either the control into the value or the value into the control.
 */
#include "configurator/Binding.h"

namespace zmv::configurator {

void Binder::InputMask(const std::array<QCheckBox *, 16> &boxes, std::uint16_t &a, std::uint16_t &b)
{
    if (Storing()) {
        // Storing rebuilds both words from zero, so no bit from an earlier value remains.
        a = 0;
        b = 0;
        for (int k = 0; k < 16; ++k) {
            const Qt::CheckState state = boxes[k]->checkState();
            if (state != Qt::Unchecked)
                a |= std::uint16_t(1u << k);
            if (state == Qt::Checked)
                b |= std::uint16_t(1u << k);
        }
        return;
    }
    for (QCheckBox *box : boxes)
        box->setCheckState(Qt::Unchecked);
    // Graying comes first and checking second, so a B bit shows Checked whether or not its A bit
    // is set.
    for (int k = 0; k < 16; ++k) {
        if (a & (1u << k))
            boxes[k]->setCheckState(Qt::PartiallyChecked);
    }
    for (int k = 0; k < 16; ++k) {
        if (b & (1u << k))
            boxes[k]->setCheckState(Qt::Checked);
    }
}

void Binder::Text(QLineEdit *edit, QString &text)
{
    if (Storing())
        text = edit->text();
    else
        edit->setText(text);
}

void Binder::Text(QComboBox *box, QString &text)
{
    // For an editable list, the stored text is whatever the list shows, which may be typed text
    // that is not one of the items.
    if (Storing())
        text = box->currentText();
    else
        box->setEditText(text);
}

void Binder::Cell(QTableWidget *grid, int row, int column, QString &text)
{
    QTableWidgetItem *item = grid->item(row, column);
    if (Storing()) {
        text = item ? item->text() : QString();
        return;
    }
    // A missing cell gets a new item, which the grid owns once setItem has run.
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace zmv::configurator
