#pragma once

// Input as the window system gives it: queued for the user-interface thread
// and delivered by its event loop when it next runs, as a real click or key
// press is. (QTest's events are sent at once, so they cannot show what a
// wait of the user-interface thread does with input that arrives meanwhile.)

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace zmv::test {

// A left click in the middle of `widget` (or at `pos` in it).
inline void QueueClick(QWidget *widget, QPoint pos = {-1, -1})
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    QWindow *window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), pos);
    const QPointF global = widget->mapToGlobal(pos);
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

// A key pressed and released in the window of `widget` (to its focus).
inline void QueueKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString &text = {})
{
    QWindow *window = widget->window()->windowHandle();
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Async>(window, QEvent::KeyRelease, key, modifiers, text);
}

// Runs the event loop for `ms` milliseconds as the program's own loop runs,
// so that queued input is delivered. (QTest::qWait's passes never wait and
// leave the window system's queue alone under the glib event dispatcher.)
inline void RunEventLoopFor(int ms)
{
    QCoreApplication::eventDispatcher()->wakeUp();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zmv::test
