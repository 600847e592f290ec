/*
 * Builds the page for one profile: on the left, a fixed-size group box holding sixteen input rows,
 * each with a check box, upper and lower sliders and two value labels; on the right, the profile
 * name drop-down and a group of relay/output boxes. The constructor sets up only the fixed part.
 * CreateProfileInputRows must be called afterwards with a configuration image; it creates, wires
 * and places the rows and keeps the image. Moving a slider runs the row's configuration rule on
 * both slider values and quietly moves the other slider when the rule changed it. It then shows
 * the row's borders in the unit of the input's stored sensor type, read from the image.
 */
#include "configurator/pages/ProfilePage.h"

#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/PageParts.h"

#include "configimage/InputPage.h"
#include "configimage/SensorScales.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

namespace {

// Two columns of eight rows, 56 pixels apart, inside the group box.
constexpr int kRowPitch = 56;
constexpr int kFirstRowTop = 24;
constexpr int kLeftColumnX = 8;
constexpr int kRightColumnX = 264;
constexpr int kMarkLeft = 36; // the "В" and "Н" marks, right of the check box
constexpr int kBarWidth = 153;
constexpr int kBarHeight = 17;
// 264 + 200 + 64 = 528: the right column's value labels start 200 pixels into the column, which
// leaves 64 pixels for their text.
constexpr int kGroupWidth = kRightColumnX + 200 + 64;
constexpr int kGroupHeight = kFirstRowTop + 7 * kRowPitch + 46; // the last lower bar ends at 454
// Beside the rows the reaction group's caption takes two lines.
constexpr int kReactionCaptionWidth = 140;

} // namespace

// Pages 43-50 ----------------------------------------------------------------

ProfilePage::ProfilePage(QWidget *parent) : PagePanel("PanelProfile", parent)
{
    Title = TitleLabel(this, "Label221");
    auto *page = new QVBoxLayout(this);
    page->setSpacing(2);
    page->setContentsMargins(4, 2, 4, 2);
    page->addWidget(Title);
    // The group box sits on the left at its own size, and the right column takes all remaining
    // width (stretch 1).
    auto *body = new QHBoxLayout;
    page->addLayout(body, 1);

    ProfInputsGroupBox = Group(this, "ProfInputsGroupBox", QStringLiteral(" Границы тревожной зоны "));
    // The rows are placed with absolute geometry, not a layout, so the box cannot size itself from
    // its children and takes the size computed from the constants.
    ProfInputsGroupBox->setFixedSize(kGroupWidth, kGroupHeight);
    body->addWidget(ProfInputsGroupBox, 0, Qt::AlignTop);

    auto *right = new QVBoxLayout;
    body->addLayout(right, 1);
    ComboBoxProfileName = DropDown(this, "ComboBoxProfileName", {QStringLiteral("КОМФОРТ"), QStringLiteral("ЭКОНОМ")},
                                   QStringLiteral("КОМФОРТ"), 16);
    // Keeps the drop-down at least twelve characters wide whatever its current item.
    ComboBoxProfileName->setMinimumContentsLength(12);
    right->addWidget(Label(this, nullptr, QStringLiteral("Имя профиля")));
    right->addWidget(ComboBoxProfileName);
    GroupBox26 = ReactionGroup(this, "GroupBox26", QStringLiteral(" Воздействие на реле / выходы "),
                               "ComboBoxProfileToR", ComboBoxProfileToR, 1, {}, kReactionCaptionWidth);
    for (QComboBox *box : ComboBoxProfileToR)
        FitToItems(box);
    right->addWidget(GroupBox26);
    right->addStretch();
}

// The image is stored before any row exists, because every later slider move calls
// ShowProfileInputRow, which reads the image.
void ProfilePage::CreateProfileInputRows(const config::ZMVConfigImage *image)
{
    image_ = image;
    QWidget *owner = ProfInputsGroupBox;
    for (int i = 0; i < kInputRows; ++i) {
        ProfileInputUsed[i] = Check(owner, Numbered("ProfileInputUsed", i + 1).constData(), QString::number(i + 1));
        // Both sliders run over the full raw range, 0 to kRawMax; only the labels convert
        // positions into sensor units.
        ProfileInputHiBar[i] = TrackBar(owner, Numbered("ProfileInputHiBar", i + 1).constData(), 0,
                                        config::sensor::kRawMax, Qt::Horizontal);
        ProfileInputLoBar[i] = TrackBar(owner, Numbered("ProfileInputLoBar", i + 1).constData(), 0,
                                        config::sensor::kRawMax, Qt::Horizontal);
        ProfileInputHiLabel[i] = Label(owner, Numbered("ProfileInputHiLabel", i + 1).constData(), QStringLiteral(" "));
        ProfileInputLoLabel[i] = Label(owner, Numbered("ProfileInputLoLabel", i + 1).constData(), QStringLiteral(" "));
        for (QSlider *bar : {ProfileInputHiBar[i], ProfileInputLoBar[i]}) {
            // Each slider carries its row index as a dynamic "Tag" property.
            bar->setProperty("Tag", i);
            bar->setTickPosition(QSlider::NoTicks);
        }
        // The lambdas capture i by value, so each connection reports its own row to the change
        // handlers.
        connect(ProfileInputHiBar[i], &QSlider::valueChanged, this, [this, i] { ProfileInputHiChange(i); });
        connect(ProfileInputLoBar[i], &QSlider::valueChanged, this, [this, i] { ProfileInputLoChange(i); });
        LayoutProfileInputRow(i);
    }
}

void ProfilePage::LayoutProfileInputRow(int i)
{
    QWidget *owner = ProfInputsGroupBox;
    // Example: row 5 (input 6) is odd, so it goes in the right column at x 264, with y0 = 24 + (5
    // / 2) * 56 = 136.
    const int y0 = kFirstRowTop + (i / 2) * kRowPitch;
    const int x = i % 2 == 0 ? kLeftColumnX : kRightColumnX;
    // The box reaches to the marks: the design's 33 pixels cut the
    // two-digit numbers short in this font.
    ProfileInputUsed[i]->setGeometry(x, y0 + 12, kMarkLeft, ProfileInputUsed[i]->sizeHint().height());
    // The upper and lower marks; they are not kept.
    for (auto [caption, top] : {std::pair{QStringLiteral("В"), y0 + 1}, std::pair{QStringLiteral("Н"), y0 + 25}}) {
        QLabel *mark = Label(owner, nullptr, caption);
        mark->move(x + kMarkLeft, top);
        mark->adjustSize();
    }
    // The upper slider spans y0 to y0 + 17 and the lower one y0 + 21 to y0 + 38; both end at x +
    // 197, just short of the labels at x + 200.
    ProfileInputHiBar[i]->setGeometry(x + 44, y0, kBarWidth, kBarHeight);
    ProfileInputLoBar[i]->setGeometry(x + 44, y0 + 21, kBarWidth, kBarHeight);
    ProfileInputHiLabel[i]->move(x + 200, y0 + 1);
    ProfileInputLoLabel[i]->move(x + 200, y0 + 25);
    ProfileInputHiLabel[i]->adjustSize();
    ProfileInputLoLabel[i]->adjustSize();
}

void ProfilePage::applyRowRule(int i, void (*rule)(config::ProfilePageValues &, int))
{
    // Only row i of the values is filled in, which is all the row rule reads or changes.
    config::ProfilePageValues values;
    values.ProfileInputHiBar[i] = ProfileInputHiBar[i]->value();
    values.ProfileInputLoBar[i] = ProfileInputLoBar[i]->value();
    rule(values, i);
    // The other bar is moved quietly: its own rule would find nothing to do.
    for (auto [bar, position] : {std::pair{ProfileInputHiBar[i], values.ProfileInputHiBar[i]},
                                 std::pair{ProfileInputLoBar[i], values.ProfileInputLoBar[i]}}) {
        // Setting only positions that differ leaves the slider the user is dragging untouched
        // unless the rule itself corrected it.
        if (bar->value() != position) {
            // Without the blocker, the quiet move would emit valueChanged and run the other
            // slider's rule again.
            const QSignalBlocker quiet(bar);
            bar->setValue(position);
        }
    }
    ShowProfileInputRow(i);
}

void ProfilePage::ProfileInputHiChange(int i)
{
    applyRowRule(i, &config::ProfileInputHiRule);
}

void ProfilePage::ProfileInputLoChange(int i)
{
    applyRowRule(i, &config::ProfileInputLoRule);
}

void ProfilePage::ShowProfileInputRow(int i)
{
    // Before CreateProfileInputRows there is no image to give a sensor type or scale, so the
    // labels stay as they are.
    if (!image_)
        return;
    const config::StoredInputScale stored = config::StoredInputScaleOf(*image_, i);
    // The locale's decimal separator is passed so values read as the user expects, e.g. "2,5"
    // rather than "2.5" in a locale using commas.
    const QChar decimalPoint = LocaleDecimalPoint();
    for (auto [label, bar] : {std::pair{ProfileInputHiLabel[i], ProfileInputHiBar[i]},
                              std::pair{ProfileInputLoLabel[i], ProfileInputLoBar[i]}}) {
        // Discrete inputs always in volts here.
        const std::optional<QString> text = config::SensorValueText(stored.SensorType, bar->value(),
                                                                    config::DiscreteUnit::Volts, stored.Scale,
                                                                    decimalPoint);
        // When the sensor type yields no text, the label keeps its previous text.
        if (text) {
            label->setText(*text);
            label->adjustSize();
        }
    }
}

// Refreshes every row's labels, e.g. after the image's sensor types or scales have changed.
void ProfilePage::ShowProfileInputRows()
{
    for (int i = 0; i < kInputRows; ++i)
        ShowProfileInputRow(i);
}

} // namespace zmv::configurator
