#include "editor/parts/ui/frame_controls.h"

#include <QGroupBox>
#include <QPushButton>

namespace editor::parts::ui {

QGroupBox* MakeFrame(const QString& title, const QString& name, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace editor::parts::ui
