#pragma once

#include "configurator/pages/PagePanel.h"

#include <QGroupBox>

// Pieces that several page panels build alike.
namespace zmv::configurator {

// Seven reaction lists labelled by output in a group box, `columns` pairs of
// label and list per row; the output labels carry the given names, if any.
using OutputLabelNames = std::array<const char *, 7>;
// A caption wider than `captionWrapWidth` (if given) wraps onto further lines.
QGroupBox *ReactionGroup(QWidget *parent, const char *name, const QString &caption, const char *prefix,
                         Combos<7> &combos, int columns, const OutputLabelNames &labelNames = {},
                         int captionWrapWidth = 0);

// The decimal separator of the user's locale, as the number labels show it.
QChar LocaleDecimalPoint();

// A list as wide as its longest item needs, and no wider; items added or
// renamed later (e.g. by a language file) widen it as they need.
void FitToItems(QComboBox *box);
// The same, at least as wide as `items` need: the items the list is given
// later (e.g. when its page is entered).
void FitToItems(QComboBox *box, const QStringList &items);

// A simple terminal diagram of the controller with its expansion board.
QLabel *BoardPicture(QWidget *parent, const char *name, bool inputs);

} // namespace zmv::configurator
