/*
 * Makes named buttons and titled frames, owned by their Qt parent, and converts text to QString.
 */
#include "editor/parts/ui/part_controls.h"

#include <QGroupBox>
#include <QPushButton>

#include "base/qt_text.h"

namespace editor::parts::ui {

QString Q(std::string_view text) {
    return base::ToQString(text);
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could press
    // it.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* Frame(const QString& title, const QString& name, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

}  // namespace editor::parts::ui
