#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>

#include <array>
#include <utility>

// Small factories for the window's controls: each control gets the name by
// which the pages, the language file and the tests find it.
namespace zmv::configurator::ui {

template <class W, class... Args>
W *Make(QWidget *parent, const char *name, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    if (name)
        w->setObjectName(QLatin1String(name));
    return w;
}

// A drop-down list that offers only its items.
QComboBox *DropDownList(QWidget *parent, const char *name, const QStringList &items = {});
// An editable combo box with suggestions.
QComboBox *DropDown(QWidget *parent, const char *name, const QStringList &items, const QString &text,
                    int maxLength);
QCheckBox *Check(QWidget *parent, const char *name, const QString &caption, bool allowGrayed = false);
QLabel *Label(QWidget *parent, const char *name, const QString &caption);
// A bold label that names the page.
QLabel *TitleLabel(QWidget *parent, const char *name);
QLineEdit *Edit(QWidget *parent, const char *name, int maxLength = 0);
// A masked edit. The mask is written the way the masked edits of the window
// were designed ("99999999;1; ": 9 an optional digit, 0 a required one, a an
// optional letter or digit, # an optional digit or sign; then whether literals
// are kept and the blank character) and translated to a Qt input mask.
QLineEdit *MaskEdit(QWidget *parent, const char *name, const QString &designMask);
QString QtInputMask(const QString &designMask);
QGroupBox *Group(QWidget *parent, const char *name, const QString &caption);
QSlider *TrackBar(QWidget *parent, const char *name, int min, int max, Qt::Orientation orientation);
// An edit with its up-down buttons: the spin box carries the up-down's name,
// its line edit the edit's name.
QSpinBox *UpDown(QWidget *parent, const char *upDownName, const char *editName, int min, int max);
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);
// A small panel used as a lamp.
QFrame *Lamp(QWidget *parent, const char *name);

// Names such as "CheckBoxMaskDInput" + n.
QByteArray Numbered(const char *prefix, int n, const char *suffix = "");

} // namespace zmv::configurator::ui
