#pragma once

#include <QComboBox>

namespace zmv {

// The port selector of the COM port dialogs: lists the machine's serial
// ports, sorted, and also takes a typed device name (pseudo-terminals are not
// listed). Its text is the chosen name.
class TComComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComComboBox(QWidget *parent = nullptr);

    void RefreshPorts();
    QString Text() const { return currentText(); }
    void SetText(const QString &name);

    // The serial ports of the machine, sorted.
    static QStringList AvailablePorts();
};

} // namespace zmv
