// Setting up a window's widgets: each gets its given name, and its caption's message id as its tag.
#pragma once

#include <QPushButton>
#include <QString>

namespace controls {

/// Marks the widget's caption with its message id, for the translation of the window.
void SetTag(QWidget* widget, const QString& id);
[[nodiscard]] QString TagOf(const QWidget* widget);

/// Gives a widget its name and, when `tag` is given, its caption's message id.
template <typename W>
W* NameWidget(W* widget, const char* name, const char* tag = nullptr) {
    widget->setObjectName(QString::fromLatin1(name));
    if (tag != nullptr) SetTag(widget, QString::fromLatin1(tag));
    return widget;
}

/// A named push button that Enter in a field of its window never presses.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const char* tag = nullptr);

}  // namespace controls
