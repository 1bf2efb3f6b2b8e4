// Windows kept within the free area of their screen. A window whose contents want more room than
// the screen has, at a large scale or on a small screen, is given the room there is and its
// contents scroll; nothing in it is cut off or hidden.
#pragma once

#include <QSize>

class QApplication;
class QWidget;

namespace controls {

/// Fits every window of the application to its screen as it is first shown; call once, after the
/// application is made.
void FitWindowsToScreen(QApplication& app);

/// The largest size the window may take and keep its frame on the free area of its screen.
[[nodiscard]] QSize RoomOnScreen(const QWidget& window);

/// The size the window takes for contents of size `wanted`: no larger than the room, with space
/// for the scroll bars that then show.
[[nodiscard]] QSize ScrolledSize(const QWidget& window, QSize wanted);

/// Fits the window to its screen now: when it is larger than the room there, its contents are put
/// in a scroll area and the window takes the room. True when the window had to give way.
bool FitToScreen(QWidget& window);

}  // namespace controls
