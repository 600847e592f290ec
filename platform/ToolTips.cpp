#include "platform/ToolTips.h"

#include <QEvent>
#include <QWidget>

namespace zmv {

namespace {

class NoToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

void SwitchOffToolTips(QWidget *widget)
{
    widget->installEventFilter(new NoToolTips(widget));
}

} // namespace zmv
