// Mouse and key events sent as the user makes them. Each press is followed by its release only if
// the widget still exists: a press may open a modal window or close the one it was in.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace walk {

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClick(QWidget* widget, QPoint at);
/// Press at `from`, moves in a few steps with the button held, release at `to`.
void Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
void Wheel(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers);
/// A key press and release; the shortcuts of the active window see it first.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {});
/// The whole text in one key event, as an input method or a paste of typed keys delivers it.
void TypeText(QWidget* widget, const QString& text);

}  // namespace walk
