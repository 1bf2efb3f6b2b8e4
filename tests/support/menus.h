// Clicking menus of a window's menu bar with the mouse, item by item.
#pragma once

#include <QStringList>

class QWidget;

namespace support {

/// Opens each menu of the path by objectName ("M_File", "M_Print") and clicks the last item. A menu
/// title that is a command is a path of one. False when an item is missing, hidden or disabled.
bool ClickMenu(QWidget* window, const QStringList& path);

}  // namespace support
