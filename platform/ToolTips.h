#pragma once

#include <QString>

class QWidget;

namespace zmv {

// From now on the widget shows no tool tips, whatever its own or its
// action's hint: for buttons whose hints a language file cannot translate.
void SwitchOffToolTips(QWidget *widget);

// A tool tip that shows `text` as it is. Qt reads a tip as markup whenever it
// looks like markup, so a language-file line such as "<b>x</b>" or
// "<img src=...>" would be drawn (or fetched) instead of shown; such a text is
// escaped, and kept on its own lines as a plain tip is. Every tip whose text
// comes from a file or the controller goes through here.
QString PlainToolTip(const QString &text);
void SetPlainToolTip(QWidget *widget, const QString &text);

} // namespace zmv
