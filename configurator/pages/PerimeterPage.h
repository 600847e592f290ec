#pragma once

#include "configurator/Texts.h"
#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace zmv::configurator {

// Pages 12-15: one perimeter and the key table (PanelPerimeters).
class PerimeterPage : public PagePanel {
    Q_OBJECT
public:
    explicit PerimeterPage(QWidget *parent);

    QComboBox *ComboBoxPerimetrName;
    QSpinBox *UpDownPerimDelayARM;
    QLineEdit *EditPerimDelayARM;
    QGroupBox *GroupBox46;
    QRadioButton *RadioButtonPerimPulsAD, *RadioButtonPerimPulsARM, *RadioButtonPerimTouchAD;
    QGroupBox *GroupBox49, *GroupBox47, *GroupBox48;
    Combos<7> ComboBoxPArmToRele, ComboBoxPDisarmToRele, ComboBoxPCDtoRele;
    QComboBox *ComboBoxPArmToProfile, *ComboBoxPDisarmToProfile, *ComboBoxPCDtoProfile;
    QLabel *LabelRedirectToOut;
    QCheckBox *CheckBoxRedirectToOut;
    QGroupBox *GroupBoxLinkedInsToPers;
    Checks<16> CheckBoxInputLinkType; // CheckBoxInput1LinkType..16, Tag = index
    QTableWidget *StringGridPerimTouch;
    QLabel *LabelPerimetersActionDiscription;

    // Key rows 1..32 are table rows 0..31; the header row is the table's
    // header. Check boxes of columns 3 and 4.
    static constexpr int kKeyRows = 32;
    QCheckBox *KeyCheck(int column, int keyRow) const;
    // Shows the check boxes of the rows in view and hides the others.
    void PlaceKeyCheckBoxes();
    // Moves key row `from` to `to` (1..32) with its texts and both boxes; the
    // rows between move up or down by one, and the rows are numbered again.
    void StringGridPerimTouchRowMoved(int from, int to);
    // The delay edit as typed: read as a number, clamped to 0-240 and
    // written back.
    void EditPerimDelayARMChange();
    // A key touched at the reader: added to the first free row, or the
    // label tells that it is listed already or that the table is full.
    void AddTouchKey(const QString &key, const FormTexts &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildKeyTable();

    int dragFrom_ = -1; // key row whose number is being dragged, -1 when none
};

} // namespace zmv::configurator
