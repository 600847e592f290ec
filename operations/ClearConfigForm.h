#pragma once

// The countdown of a factory reset of a controller that refuses the empty
// password: the controller must stay connected while it runs; the program
// writes the factory configuration only when it has run out.

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QFrame;

namespace zmv::operations {

class TFormClearConfig : public QDialog {
    Q_OBJECT
public:
    // count: seconds to wait (1800 as designed); stepMs: one step of the
    // count (1000 ms). Tests shorten both.
    explicit TFormClearConfig(QWidget *owner, int count = 1800, int stepMs = 1000);

    // 1 only when the countdown ran out; 0 after Cancel or a lost link.
    std::uint8_t Completed = 0;

    // Asked at every step: true once the link to the controller was lost
    // since the dialog opened. The dialog then closes without completing.
    std::function<bool()> LinkLost;

    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QLabel *LabelCountDoenSec;
    QFrame *Bevel1;
    QPushButton *Button1;
    QTimer *Timer1;

    void Timer1Timer();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showSeconds();
};

} // namespace zmv::operations
