#pragma once

#include "configimage/ProfilePage.h"
#include "configurator/pages/PagePanel.h"

#include <QGroupBox>
#include <QSlider>

namespace zmv::configurator {

// Pages 43-50: one profile (PanelProfile).
class ProfilePage : public PagePanel {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent);

    QComboBox *ComboBoxProfileName;
    QGroupBox *GroupBox26;
    Combos<7> ComboBoxProfileToR; // 1..7
    QGroupBox *ProfInputsGroupBox;

    // The 16 rows of input barriers (input i + 1 in row i), made by the
    // window's constructor.
    static constexpr int kInputRows = 16;
    std::array<QCheckBox *, kInputRows> ProfileInputUsed{};
    std::array<QSlider *, kInputRows> ProfileInputHiBar{}, ProfileInputLoBar{};
    std::array<QLabel *, kInputRows> ProfileInputHiLabel{}, ProfileInputLoLabel{};
    // `image` is where the rows read each input's sensor type and scale.
    void CreateProfileInputRows(const config::ZMVConfigImage *image);
    void LayoutProfileInputRow(int i);
    // The bars of a row keep lower <= upper; the labels follow.
    void ProfileInputHiChange(int i);
    void ProfileInputLoChange(int i);
    // The borders of row i in the unit of the input's stored sensor type.
    void ShowProfileInputRow(int i);
    void ShowProfileInputRows();

private:
    void applyRowRule(int i, void (*rule)(config::ProfilePageValues &, int));

    const config::ZMVConfigImage *image_ = nullptr;
};

} // namespace zmv::configurator
