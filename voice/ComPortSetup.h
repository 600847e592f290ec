#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace zmv {
class TComComboBox;
class TComPort;
} // namespace zmv

namespace zmv::voice {

// Choice and test of the voice programmer's serial port.
class TFormCOMPortSetup : public QDialog {
    Q_OBJECT
public:
    // `showPort` puts a text into status panel 1 of the main window.
    TFormCOMPortSetup(TComPort &port, std::function<void(const QString &)> showPort, QWidget *owner = nullptr);

    QString OpenErrorText;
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

} // namespace zmv::voice
