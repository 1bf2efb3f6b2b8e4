// Pictures of windows for developers to look at. In a normal run a window is only built and
// grabbed; with ZUZ_SCREENS=<folder> each grab is also written there as <name>.png, at the scale
// of QT_SCALE_FACTOR and with the palette of ZUZ_SCREENS_PALETTE (light, the default, or dark).
// The screen is 1366x768 less a panel, or WIDTHxHEIGHT device pixels with ZUZ_SCREENS_SIZE; a
// window that would not fit it with its title bar fails the test that grabs it.
#pragma once

#include <QPalette>
#include <QString>
#include <functional>

class QWidget;

namespace screens {

/// The palette of the run: the style's own, or a dark one.
[[nodiscard]] QPalette RunPalette();

/// Shows the window when it is hidden, lets it lay itself out, grabs it and writes the picture
/// when a folder is given. False when nothing could be grabbed.
bool Grab(QWidget& window, const QString& name);

/// Runs `open`, which shows a modal window named `name` and returns once it is closed. The window
/// is grabbed as `shot`, handed to `inside` (which may open further windows), then closed. False
/// when no such window came up; a different modal window is closed so that the run goes on.
bool GrabModal(const QString& name, const QString& shot, const std::function<void()>& open,
               const std::function<void(QWidget&)>& inside = {});

}  // namespace screens
