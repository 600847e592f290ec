#pragma once

#include <QLabel>

namespace zmv {

// A label that shows its text as it is. Labels show file names, controller
// strings and language-file texts; none of them may be read as markup (a
// file called "<b>x.cnt" is shown with its brackets).
QLabel *PlainLabel(QWidget *parent, const QString &text = {});

} // namespace zmv
