// The controls the part editor's window is made of.
#pragma once

#include <QString>
#include <string_view>

class QGroupBox;
class QPushButton;
class QWidget;

namespace editor::parts::ui {

[[nodiscard]] QString Q(std::string_view text);
QPushButton* Button(const QString& text, const QString& name, QWidget* parent);
QGroupBox* Frame(const QString& title, const QString& name, QWidget* parent);

}  // namespace editor::parts::ui
