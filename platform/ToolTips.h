#pragma once

class QWidget;

namespace zmv {

// From now on the widget shows no tool tips, whatever its own or its
// action's hint: for buttons whose hints a language file cannot translate.
void SwitchOffToolTips(QWidget *widget);

} // namespace zmv
