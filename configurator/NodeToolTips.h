#pragma once

#include <QObject>

class QTreeWidget;

namespace zmv::configurator {

// The page tree keeps its designed width, so its longest node texts do not
// fit: a node whose text the tree's edge cuts shows its whole text as a tool
// tip (besides the horizontal scroll bar). The text is read when the tip is
// asked for, so replaced node texts are shown as they are.
class NodeToolTips : public QObject {
    Q_OBJECT
public:
    explicit NodeToolTips(QTreeWidget *tree);

    // The node text that a tool tip at `viewportPoint` shows; empty where
    // the node is shown whole or there is no node.
    QString TipAt(const QPoint &viewportPoint) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidget *tree_;
};

} // namespace zmv::configurator
