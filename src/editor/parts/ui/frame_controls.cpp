/*
 * Makes a titled group box that its Qt parent owns, and names it through NameWidget.
 */
#include "editor/parts/ui/frame_controls.h"

#include <QGroupBox>

#include "platform/controls/widget_setup.h"

namespace editor::parts::ui {

QGroupBox* MakeFrame(const QString& title, const QString& name, QWidget* parent) {
    return controls::NameWidget(new QGroupBox(title, parent), name);
}

}  // namespace editor::parts::ui
