#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <type_traits>

// Moves values between a page's controls and its plain page values, one rule
// per kind of control. A page lists its controls once, as pairs of control and
// value; the same list stores (controls -> values) and loads (values ->
// controls).
namespace zmv::configurator {

enum class Way { Store, Load };

class Binder {
public:
    explicit Binder(Way way) : way_(way) {}
    bool Storing() const { return way_ == Way::Store; }

    // A list's item index; -1 when nothing is selected. A value outside the
    // list leaves the list without a selection.
    template <class T>
    void Index(QComboBox *box, T &value)
    {
        static_assert(std::is_integral_v<T>);
        if (Storing()) {
            value = static_cast<T>(box->currentIndex());
        } else {
            const long long v = static_cast<long long>(value);
            box->setCurrentIndex(v >= 0 && v < box->count() ? int(v) : -1);
        }
    }

    // A check box or radio button as 0 or 1 (bool values as false or true).
    template <class T>
    void Checked(QAbstractButton *box, T &value)
    {
        if (Storing())
            value = static_cast<T>(box->isChecked() ? 1 : 0);
        else
            box->setChecked(value != 0);
    }

    // A three-state box as 0 unchecked, 1 grayed, 2 checked; any other value
    // loads as unchecked.
    template <class T>
    void State(QCheckBox *box, T &value)
    {
        if (Storing()) {
            switch (box->checkState()) {
            case Qt::Unchecked: value = 0; break;
            case Qt::PartiallyChecked: value = 1; break;
            case Qt::Checked: value = 2; break;
            }
        } else {
            box->setCheckState(value == 1 ? Qt::PartiallyChecked : value == 2 ? Qt::Checked : Qt::Unchecked);
        }
    }

    // A three-state box's state.
    void Tri(QCheckBox *box, Qt::CheckState &state)
    {
        if (Storing())
            state = box->checkState();
        else
            box->setCheckState(state);
    }

    // Sixteen three-state input boxes as the two words of an input mask:
    // word A = checked or grayed, word B = checked, bit k-1 for box k. Loading
    // clears every box, grays the A bits, then checks the B bits.
    void InputMask(const std::array<QCheckBox *, 16> &boxes, std::uint16_t &a, std::uint16_t &b);

    // The text of an edit or of an editable list.
    void Text(QLineEdit *edit, QString &text);
    void Text(QComboBox *box, QString &text);

    // A track bar's or an up-down's position.
    template <class T>
    void Position(QSlider *bar, T &value)
    {
        if (Storing())
            value = static_cast<T>(bar->value());
        else
            bar->setValue(static_cast<int>(value));
    }
    template <class T>
    void Position(QSpinBox *upDown, T &value)
    {
        if (Storing())
            value = static_cast<T>(upDown->value());
        else
            upDown->setValue(static_cast<int>(value));
    }

    // A grid cell's text (an empty cell reads as an empty text).
    void Cell(QTableWidget *grid, int row, int column, QString &text);

private:
    Way way_;
};

} // namespace zmv::configurator
