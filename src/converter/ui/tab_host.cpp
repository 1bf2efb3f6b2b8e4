#include "converter/ui/tab_host.h"

#include <QApplication>

namespace converter::ui {

void LetWindowEventsRun() {
    // Never ExcludeUserInputEvents: the X11 platform counts the window manager's close request as
    // input and would hand it over only after the run, when the window no longer refuses it.
    QApplication::processEvents(QEventLoop::AllEvents);
}

void SettleWindowEvents() {
    // A window system request becomes a window event on one pass and is delivered on the next.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace converter::ui
