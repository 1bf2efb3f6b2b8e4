// The viewer's name boxes: a name or library in yellow on dark blue, shown as plain text.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace viewer::ui {

QLabel* NameLabel(QWidget* parent, const QString& name, const QString& text = {});

}  // namespace viewer::ui
