#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zmv::configurator {

// The input calibration dialog: asks for the value that the present
// measurement of an analog input should read.
class TFormCalibration : public QDialog {
    Q_OBJECT
public:
    explicit TFormCalibration(QWidget *owner = nullptr);

    QLabel *Label1;
    QLineEdit *MaskEditNeedVal;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel

    // Set by OK: the typed value, "," read as "."; 0 without a number.
    double DesiredValue = 0.0;

    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zmv::configurator
