/*
 * Builds a styled label that belongs to its parent.
 */
#include "viewer/ui/name_label.h"

#include <QLabel>

#include "platform/controls/widget_setup.h"

namespace viewer::ui {

QLabel* NameLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = controls::NameWidget(new QLabel(text, parent), name);
    // By default Qt would show a name that contains tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet("QLabel { color: yellow; background: #000080; padding: 1px 3px; }");
    return label;
}

}  // namespace viewer::ui
