#include "converter/ui/tab_host.h"

#include <QApplication>
#include <ctime>

namespace converter::ui {

void LetWindowEventsRun() {
    // Never ExcludeUserInputEvents: the X11 platform counts the window manager's close request as
    // input and would hand it over only after the run, when the window no longer refuses it.
    QApplication::processEvents(QEventLoop::AllEvents);
}

std::int64_t DisplayPace::Now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void SettleWindowEvents() {
    // A window system request becomes a window event on one pass and is delivered on the next.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace converter::ui
