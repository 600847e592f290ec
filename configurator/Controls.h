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
#include <functional>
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
QComboBox *DropDown(QWidget *parent, const char *name, const QStringList &items, const QString &text, int maxLength);
QCheckBox *Check(QWidget *parent, const char *name, const QString &caption, bool allowGrayed = false);
// Labels show their texts as plain text, never as markup.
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
// Gives an edit a Qt input mask (see QtInputMask). Every masked edit of the
// window gets its mask here: a click past the typed text of a masked edit
// puts the caret at the first free position after that text (the first
// position that takes input, when nothing is typed), where the next key
// lands. Left to Qt, the caret stays where the click fell, at the end of the
// blanks, and what is typed next is lost.
void SetEditMask(QLineEdit *edit, const QString &qtInputMask);
QGroupBox *Group(QWidget *parent, const char *name, const QString &caption);
QSlider *TrackBar(QWidget *parent, const char *name, int min, int max, Qt::Orientation orientation);
// An edit with its up-down buttons. A typed number is clamped to the range,
// never refused: typing "300" where 240 is the maximum gives 240 at once. A
// number below the minimum is raised when the edit is left or Return is
// pressed, so that a number's first digits can be typed.
class UpDownEdit : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    int valueFromText(const QString &text) const override;
};
// The spin box carries the up-down's name, its line edit the edit's name.
QSpinBox *UpDown(QWidget *parent, const char *upDownName, const char *editName, int min, int max);
// Runs `handler` each time the keyboard focus leaves `control`.
void OnExit(QWidget *control, std::function<void()> handler);
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);
// A small panel used as a lamp.
QFrame *Lamp(QWidget *parent, const char *name);

// Names such as "CheckBoxMaskDInput" + n.
QByteArray Numbered(const char *prefix, int n, const char *suffix = "");

} // namespace zmv::configurator::ui
