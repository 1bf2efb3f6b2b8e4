// Real key and mouse events, sent as the user would: the widget gets the focus first.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace support {

/// A left click at the point, or at the centre. False when the widget is missing or disabled.
bool Click(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool Click(const QString& name, QWidget* root = nullptr);
bool DoubleClick(QWidget* widget, QPoint at = {});
/// Press, move and release with the button held.
bool Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
bool MoveMouse(QWidget* widget, QPoint to);

/// Focuses the widget and types the text, key by key.
bool Type(QWidget* widget, const QString& text);
/// A key press and release.
bool Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Gives the widget the focus as a Tab would, and waits until it has it.
bool Focus(QWidget* widget);

}  // namespace support
