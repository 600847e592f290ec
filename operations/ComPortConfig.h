#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QPushButton;

namespace zmv {
class TComComboBox;
class TComPort;
} // namespace zmv

namespace zmv::operations {

class DeviceOperations;
class DeviceWindow;

// Choice and test of the configuration program's serial port: the machine's
// ports or a typed device name. OK keeps a port that opens; every close
// tests the chosen port once more, shows the outcome in status panel 1 and
// leaves the port closed.
class TFormCOMPortConfig : public QDialog {
    Q_OBJECT
public:
    // `showPort` puts a text into status panel 1 of the main window.
    TFormCOMPortConfig(TComPort &port, std::function<void(const QString &)> showPort, QWidget *owner = nullptr);

    QString OpenErrorText;
    QFrame *Bevel1;
    QFrame *Panel1;
    TComComboBox *ComComboBox1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();

protected:
    void done(int result) override; // every way of closing ends here
    void FormClose();

private:
    TComPort &port_;
    std::function<void(const QString &)> showPort_;
};

// The action of the window's menu: the poller stopped, the dialog shown, a
// new poller started; the device actions keep their state.
void ChooseComPort(DeviceWindow &window, DeviceOperations &poller);

} // namespace zmv::operations
