#pragma once

#include <QCheckBox>

namespace zmv::configurator::ui {

// A check box whose caption wraps onto further lines beyond `wrapWidth`
// pixels of text, so a long caption does not widen its column. It stays a
// QCheckBox under its own name: the language file sets its text as any
// other's, and a click anywhere on the caption toggles it.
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

QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, int wrapWidth);

} // namespace zmv::configurator::ui
