/*
 * Plays mouse and keyboard input into widgets through QTest and directly sent events. A handler
 * may destroy the widget in the middle of a gesture, so the functions that press and release watch
 * it with a QPointer and, if it is gone, finish the gesture on another open window. Wheel sends a
 * single event and needs no such watch.
 */
#include "walk/input_events.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace walk {
namespace {

// Releases the button on whatever is left so that the next press starts clean.
void Release(const QPointer<QWidget>& widget, QWidget* fallback, Qt::MouseButton button, QPoint at,
             Qt::KeyboardModifiers modifiers) {
    QWidget* target = widget ? widget.data() : fallback;
    if (target == nullptr) return;
    // The point was measured in the widget that is gone and means nothing in the fallback, so the
    // centre is used there.
    QTest::mouseRelease(target, button, modifiers, widget ? at : target->rect().center());
}

QWidget* AnyWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) return top;
    }
    return nullptr;
}

}  // namespace

void Click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> guard(widget);
    QTest::mousePress(widget, button, modifiers, at);
    // AnyWindow runs after the press has returned, so it sees the windows as the press left them.
    Release(guard, AnyWindow(), button, at, modifiers);
}

void DoubleClick(QWidget* widget, QPoint at) {
    QPointer<QWidget> guard(widget);
    Click(widget, at);
    // The first click may have destroyed the widget, and the lines below use it directly.
    if (!guard) return;
    QMouseEvent press(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    Release(guard, AnyWindow(), Qt::LeftButton, at, Qt::NoModifier);
}

void Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> guard(widget);
    QTest::mousePress(widget, button, modifiers, from);
    constexpr int kSteps = 4;
    // From (0,0) to (40,20) the moves go to (10,5), (20,10), (30,15) and (40,20). The guard is
    // tested before each move because the one before may have closed the widget.
    for (int step = 1; step <= kSteps && guard; ++step) {
        const QPoint at = from + (to - from) * step / kSteps;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, button, modifiers);
        QApplication::sendEvent(widget, &move);
    }
    Release(guard, AnyWindow(), button, to, modifiers);
}

void Wheel(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &wheel);
}

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QPointer<QWidget> guard(widget);
    QTest::sendKeyEvent(QTest::Press, widget, key, text, modifiers);
    QWidget* target = guard ? guard.data() : AnyWindow();
    if (target != nullptr) QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

void TypeText(QWidget* widget, const QString& text) {
    Key(widget, Qt::Key_unknown, Qt::NoModifier, text);
}

}  // namespace walk
