#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

// Controls whose text wraps onto further lines beyond a given width, so
// that a long Russian caption does not widen its column. Each stays the
// standard control under its own name and type: the language file and the
// page bindings treat it as any other, and a new text is laid out anew.
namespace zmv::configurator::ui {

// A check box whose caption wraps beyond `wrapWidth` pixels of text; a
// click anywhere on the caption toggles it.
class WrapCheckBox : public QCheckBox {
public:
    WrapCheckBox(const QString &caption, int wrapWidth, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // Where the caption goes: right of the indicator.
    QRect textRect(const QRect &within) const;
    int textIndent() const;

    int wrapWidth_;
};

// A caption that wraps beyond `wrapWidth` pixels, e.g. before the lists of
// an action row.
class WrapLabel : public QLabel {
public:
    WrapLabel(const QString &caption, int wrapWidth, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int wrapWidth_;
};

// A drop-down list whose shown item wraps beyond `wrapWidth` pixels of
// text; the open list is as wide as its longest item.
class WrapComboBox : public QComboBox {
public:
    WrapComboBox(int wrapWidth, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int wrapWidth_;
};

// A group box whose title wraps beyond `wrapWidth` pixels; the group is no
// wider than its contents need.
class WrapGroupBox : public QGroupBox {
public:
    WrapGroupBox(const QString &title, int wrapWidth, QWidget *parent);

    QSize minimumSizeHint() const override;

    // Sets the title and moves the controls for its lines at once.
    // QGroupBox::setTitle is not virtual and tells the group nothing, so a
    // title set through it is laid out only when the group next paints.
    void setTitle(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect titleRect() const;
    // The height the wrapped title takes beyond the one line the group
    // box reserves for a title anyway.
    int extraTitleHeight() const;
    void reserveTitle();

    int wrapWidth_;
    int reserved_ = 0;
};

QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, int wrapWidth);
QLabel *WrapCaption(QWidget *parent, const char *name, const QString &caption, int wrapWidth);
QComboBox *WrapDropDownList(QWidget *parent, const char *name, int wrapWidth);
QGroupBox *WrapGroup(QWidget *parent, const char *name, const QString &title, int wrapWidth);

// Sets a group's title; a wrapping group lays its controls out for it at once.
void SetGroupTitle(QGroupBox *group, const QString &title);

} // namespace zmv::configurator::ui
