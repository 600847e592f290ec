#pragma once

#include "configimage/SchedulerPage.h"
#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace zmv::configurator {

// Page 10: clock, information message and task scheduler (Panel2).
class ClockPage : public PagePanel {
    Q_OBJECT
public:
    explicit ClockPage(QWidget *parent);

    QGroupBox *GroupBox8; // current time and date
    QComboBox *ComboBoxTimeZone;
    QCheckBox *CheckBoxDSTEnable;
    QLineEdit *MaskEditContrCurTime, *MaskEditPCCurTime;
    QPushButton *ButtonSetClock; // Button2: the controller's clock to the edited time
    QPushButton *Button3;        // the controller's clock to the computer's
    QGroupBox *GroupBoxInfoMsgContent;
    Checks<16> CheckBoxInfoIn; // 1..16
    Checks<7> CheckBoxInfoR;   // 1..7
    QGroupBox *GroupBox3;
    QTableWidget *StringGrid3;

    // The grid's header, row numbers and the controls of each task row: check
    // boxes, the action list (`actionNames`) and the hidden parameter list.
    void BuildSchedulerGrid(const QStringList &actionNames);

    // The cell controls of task row r (1..8).
    QCheckBox *CellCheck(int column, int row) const;
    QComboBox *CellCombo(int column, int row) const;

    // The mask of a cell's in-place editor: the time in column 2, none else.
    QString StringGrid3GetEditMask(int column, int row) const;
    // Only the time can be typed: editing is on while column 2 is selected.
    void StringGrid3SelectCell(int column, int row);
    // The action-group rule of a task row (1..8): the user chose an action.
    void ComboBoxActionGrChange(int row);
    // The list that column 13 of a task row holds.
    config::SchedulerParamList ParameterList(int row) const;
    void SetParameterList(int row, config::SchedulerParamList list);

    static constexpr int kRows = 9;
    static constexpr int kColumns = 14;
    static constexpr int kTimeColumn = 2;
};

} // namespace zmv::configurator
