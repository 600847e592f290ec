/*
 * An editable port selector that lists the machine's serial ports in natural order. A refresh
 * keeps the chosen or typed name even when that port is no longer listed.
 */
#include "platform/ComComboBox.h"

#include <QCollator>
#include <QSerialPortInfo>

#include <algorithm>

namespace zmv {

TComComboBox::TComComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    RefreshPorts();
}

QStringList TComComboBox::AvailablePorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    // Numeric mode puts ttyS2 before ttyS10; duplicates are removed after sorting.
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    names.removeDuplicates();
    return names;
}

void TComComboBox::RefreshPorts()
{
    // The text is taken before clear() empties the list, so the selection survives the refresh.
    const QString chosen = currentText();
    clear();
    addItems(AvailablePorts());
    SetText(chosen);
}

void TComComboBox::SetText(const QString &name)
{
    // An unlisted name, such as a typed pts/3, stays as the edit text.
    const int index = findText(name);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(name);
}

} // namespace zmv
