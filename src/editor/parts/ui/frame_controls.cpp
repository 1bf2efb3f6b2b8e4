#include "editor/parts/ui/frame_controls.h"

#include <QGroupBox>

namespace editor::parts::ui {

QGroupBox* MakeFrame(const QString& title, const QString& name, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

}  // namespace editor::parts::ui
