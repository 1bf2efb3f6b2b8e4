/*
 * Sends mouse and key events straight to a widget, at points in that widget's own coordinates.
 * Nothing is sent to a null widget, and only MoveMouse goes on with a disabled one. True means
 * that the events were sent, not that the widget acted on them; Focus alone reports an outcome.
 */
#include "support/input.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "support/wait.h"
#include "support/widget_finder.h"

namespace support {
namespace {

// (0, 0) counts as no point given. A widget of 100 by 20 is then hit at (49, 9).
QPoint Where(QWidget* widget, QPoint at) {
    return at.isNull() ? widget->rect().center() : at;
}

bool Usable(QWidget* widget) {
    return widget != nullptr && widget->isEnabled();
}

}  // namespace

bool Click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (!Usable(widget)) return false;
    QTest::mouseClick(widget, button, modifiers, Where(widget, at));
    return true;
}

bool Click(const QString& name, QWidget* root) {
    // An unknown name comes back as null, which the other overload answers with false.
    return Click(FindWidget(name, root));
}

bool DoubleClick(QWidget* widget, QPoint at) {
    if (!Usable(widget)) return false;
    const QPoint point = Where(widget, at);
    // A double click is a press, a release, a second press that doubles, and a release.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// Both points are used as given, without the centre rule of Where. The pointer goes to the end in
// a single move.
bool Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button) {
    if (!Usable(widget)) return false;
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    // QTest::mouseMove does not carry the held button; send the move itself.
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    // sendEvent returns after the widget has handled the move, so the release can't overtake it.
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
    return true;
}

bool MoveMouse(QWidget* widget, QPoint to) {
    if (!widget) return false;
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    return true;
}

bool Focus(QWidget* widget) {
    if (!Usable(widget)) return false;
    widget->activateWindow();
    // With the Tab reason a QLineEdit that gains the focus selects its text, so what Type sends
    // then replaces the old content.
    widget->setFocus(Qt::TabFocusReason);
    return WaitFor(
        [widget] { return widget->hasFocus() || QApplication::focusWidget() == widget->focusProxy(); }, 1000);
}

bool Type(QWidget* widget, const QString& text) {
    if (!Usable(widget)) return false;
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    Focus(target);
    QTest::keyClicks(target, text);
    return true;
}

// Sends the key to the widget or its focus proxy without moving the focus, unlike Type.
bool Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!Usable(widget)) return false;
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    QTest::keyClick(target, key, modifiers);
    return true;
}

}  // namespace support
