// The titled frames and plain buttons the part editor's window is laid out with.
#pragma once

#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

namespace editor::parts::ui {

QGroupBox* MakeFrame(const QString& title, const QString& name, QWidget* parent);
/// Never a default button: Enter belongs to the field that has the focus.
QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent);

}  // namespace editor::parts::ui
