/*
 * Searches by objectName below the given root, or through all top-level windows when the root is
 * null.
 */
#include "support/widget_finder.h"

#include <QApplication>

namespace support {
namespace {

QList<QWidget*> Roots(QWidget* root) {
    if (root) return {root};
    return QApplication::topLevelWidgets();
}

}  // namespace

QString Indexed(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QWidget* FindWidget(const QString& name, QWidget* root) {
    QWidget* hidden = nullptr;
    for (QWidget* top : Roots(root)) {
        QList<QWidget*> found = top->findChildren<QWidget*>(name);
        // findChildren leaves out the widget it is called on, so the top itself is added, ahead of
        // its children.
        if (top->objectName() == name) found.prepend(top);
        for (QWidget* widget : found) {
            if (widget->isVisible()) return widget;
            // The first hidden match is only a fallback: a visible one in a later window still
            // wins.
            if (!hidden) hidden = widget;
        }
    }
    return hidden;
}

QAction* FindAction(const QString& name, QWidget* root) {
    for (QWidget* top : Roots(root)) {
        if (auto* action = top->findChild<QAction*>(name)) return action;
    }
    return nullptr;
}

QWidget* ActiveModal() {
    return QApplication::activeModalWidget();
}

}  // namespace support
