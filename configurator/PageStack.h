#pragma once

#include <QLayout>
#include <QList>

namespace zmv::configurator {

// The page area: every page panel fills it, one is shown at a time. As
// large as its largest page, like a stacked layout, but a switch only hides
// the panel left and shows the panel entered: it leaves the rest of the
// window alone (a stacked layout turns updates of the whole area off and on
// again, which marks every control of the page dirty one by one and paints
// the page twice), and as every panel already has the area's geometry, a
// panel shown again needs no new layout.
class PageStack : public QLayout {
public:
    explicit PageStack(QWidget *area);
    ~PageStack() override;

    void addWidget(QWidget *panel);
    void setCurrentWidget(QWidget *panel);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    void moveFocusInto(QWidget *panel, QWidget *focus);

    QList<QLayoutItem *> items_;
    QWidget *current_ = nullptr;
};

} // namespace zmv::configurator
