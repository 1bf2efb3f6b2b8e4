// Finds widgets and actions by objectName, among all top-level windows or below one.
#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

namespace support {

/// The name of an element of a control array: Indexed("F_FSI", 3) is "F_FSI(3)".
QString Indexed(const QString& name, int index);

/// The first widget of that name, visible ones first; null when there is none.
QWidget* FindWidget(const QString& name, QWidget* root = nullptr);
QAction* FindAction(const QString& name, QWidget* root = nullptr);

template <class T>
T* Find(const QString& name, QWidget* root = nullptr) {
    return qobject_cast<T*>(FindWidget(name, root));
}

/// The active modal widget, if any.
QWidget* ActiveModal();

}  // namespace support
