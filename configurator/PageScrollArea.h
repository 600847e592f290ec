#pragma once

#include <QScrollArea>

namespace zmv::configurator {

// The page area inside a scroll area, so that the window keeps its designed
// size on a small screen and a page that needs more room than the area
// scrolls rather than being cut. Only the shown page counts for the area's
// size (a small page shows no scroll bars because a large one exists), and a
// page that comes into view shows its top left corner.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScrollArea(QWidget *parent);

    // The widget the page panels are children of.
    QWidget *Area() const { return widget(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zmv::configurator
