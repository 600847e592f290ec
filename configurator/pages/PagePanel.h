#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <array>

// What every page panel is built on: the designed size of a page, the panel
// with its title, and the arrays of controls that the pages hold.
namespace zmv::configurator {

// Size of a page panel as designed.
constexpr int kPageWidth = 714;
constexpr int kPageHeight = 496;

class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(const char *panelName, QWidget *parent);
    QLabel *Title = nullptr; // the label that shows the page's node text, or null

    // The page stack asks every page, shown or not, for its height at a
    // width; a hidden page must not make the shown one scroll.
    int heightForWidth(int width) const override;
};

template <int N>
using Checks = std::array<QCheckBox *, N>;
template <int N>
using Combos = std::array<QComboBox *, N>;

} // namespace zmv::configurator
