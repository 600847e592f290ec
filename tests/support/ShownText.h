#pragma once

// What the user reads of a text that a label or a tool tip shows: Qt reads
// a tool tip (and a label in its automatic format) as markup whenever
// Qt::mightBeRichText says it may be, and then shows the markup's text.

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <utility>
#include <vector>

namespace zmv::test {

inline QString ShownAsToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The tool tip that pointing at `at` in `widget` shows, as the user reads it.
inline QString ToolTipShownAt(QWidget *widget, const QPoint &at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString shown = ShownAsToolTip(QToolTip::text());
    QToolTip::hideText();
    return shown;
}

// Every tool tip held under `root`, with the name of its holder: its widgets'
// tips (a tool button's is its action's) and those of the items and headers
// of its item views.
inline std::vector<std::pair<QString, QString>> ToolTipsUnder(QObject *root)
{
    std::vector<std::pair<QString, QString>> tips;
    auto put = [&tips](const QObject *holder, const QString &tip) {
        if (!tip.isEmpty())
            tips.emplace_back(holder->objectName() + QLatin1Char('(') +
                                  QLatin1String(holder->metaObject()->className()) + QLatin1Char(')'),
                              tip);
    };
    for (QObject *object : root->findChildren<QObject *>()) {
        if (auto *widget = qobject_cast<QWidget *>(object))
            put(widget, widget->toolTip());
        auto *view = qobject_cast<QAbstractItemView *>(object);
        if (!view || !view->model())
            continue;
        const QAbstractItemModel *model = view->model();
        for (int column = 0; column < model->columnCount(); ++column)
            put(view, model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            put(view, model->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString());
            for (int column = 0; column < model->columnCount(); ++column)
                put(view, model->index(row, column).data(Qt::ToolTipRole).toString());
        }
    }
    return tips;
}

} // namespace zmv::test
