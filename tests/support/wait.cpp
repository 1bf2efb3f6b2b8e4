/*
 * Alternates short rounds of event handling with checks of the condition, which is tested at least
 * once, even with a timeout of 0.
 */
#include "support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace support {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (condition()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(2);
    }
}

}  // namespace support
