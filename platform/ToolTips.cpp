/*
 * Tool-tip helpers: an event filter owned by the widget swallows its tool-tip events, and text
 * that Qt might read as markup is escaped into a preformatted paragraph.
 */
#include "platform/ToolTips.h"

#include <QEvent>
#include <QTextDocument>
#include <QWidget>

namespace zmv {

namespace {

class NoToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes only ToolTip events; every other event passes on to the widget.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

void SwitchOffToolTips(QWidget *widget)
{
    widget->installEventFilter(new NoToolTips(widget));
}

QString PlainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void SetPlainToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(PlainToolTip(text));
}

} // namespace zmv
