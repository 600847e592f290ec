/*
 * Declares the panel for one relay or output; the constructor creates every control behind these
 * public pointers.
 */
#pragma once

#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QPlainTextEdit>

namespace zmv::configurator {

// Pages 34-40: one relay or output (Panel9).
class OutputPage : public PagePanel {
    Q_OBJECT
public:
    explicit OutputPage(QWidget *parent);

    // Each pointer is set in the constructor to a widget parented to this page, which owns it.
    QComboBox *ComboBoxReleName, *ComboBoxReleNameAct, *ComboBoxReleNameDeact, *ComboBoxCommType;
    QCheckBox *CheckBoxReleEn, *CheckBoxReleInversion, *CheckBoxRemoteControlEn;
    QGroupBox *GroupBoxRsOutsStimulus;
    QPlainTextEdit *MemoRsOutsStimulus;
};

} // namespace zmv::configurator
