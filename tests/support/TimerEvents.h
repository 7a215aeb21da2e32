#pragma once
// A running QTimer made due at once: its own timer event is posted, so the timer fires from
// whichever event loop runs next (a modal wait, a message box), exactly as when its interval
// has passed, and the test need not wait for the interval in real time.
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

inline bool makeTimerDue(QTimer* timer) {
    if (!timer->isActive()) return false;
    QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
    return true;
}
