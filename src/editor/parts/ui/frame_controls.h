// The titled frames and plain buttons the part editor's window is laid out with.
#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace editor::parts::ui {

QGroupBox* MakeFrame(const QString& title, const QString& name, QWidget* parent);

}  // namespace editor::parts::ui
