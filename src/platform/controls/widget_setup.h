// Setting up a window's widgets: each gets its given name, and its caption's message id as its tag.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QString>

namespace controls {

/// Marks the caption of a widget or menu item with its message id, for the translation of the window.
void SetTag(QObject* object, const QString& id);
[[nodiscard]] QString TagOf(const QObject* object);

/// The name of one control of an array, as "F_Lib(2)".
[[nodiscard]] QString IndexedName(const char* name, int index);

/// Gives a widget or menu item its name and, when `tag` is given, its caption's message id.
template <typename W>
W* NameWidget(W* widget, const QString& name, const char* tag = nullptr) {
    widget->setObjectName(name);
    if (tag != nullptr) SetTag(widget, QString::fromLatin1(tag));
    return widget;
}

/// A named push button that Enter in a field of its window never presses.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const char* tag = nullptr);

/// A named item added to a menu, or a command on a menu bar.
template <typename M>
QAction* MenuItem(M* menu, const QString& name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace controls
