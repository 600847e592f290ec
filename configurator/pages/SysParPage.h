/*
 * Declares the system parameters page: a PagePanel whose public widgets are an edit field, two
 * combo boxes, two check boxes, read and program buttons with a progress bar and message label,
 * and a covering frame whose button Button1Click handles.
 */
#pragma once

#include "configurator/pages/PagePanel.h"

#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zmv::configurator {

// Page 51: system parameters (Panel11).
class SysParPage : public PagePanel {
    Q_OBJECT
public:
    explicit SysParPage(QWidget *parent);

    QLineEdit *EditCALVAL;
    QComboBox *ComboBoxCALDIR, *ComboBoxBatteryType;
    QCheckBox *CheckBoxFWUpdateEnable, *CheckBoxCRCCheckDisable;
    QPushButton *BitBtnReadSysPar, *BitBtnProgSysPar;
    QProgressBar *ProgressBarSysPar;
    QLabel *LabelSysParMsg;
    QFrame *Panel13;     // the cover with its notices
    QPushButton *Button1; // "Разрешить редактирование"

    void Button1Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace zmv::configurator
