/*
 * Turns random draws into one piece of user input on a given window and logs a line that says what
 * was done. ActIn sends menus to OnMenu; otherwise it presses a key on the focus widget or lets
 * PickWidget choose a target, which ActOn passes to the handler for its class. The handlers send
 * mouse and key events rather than calling the widgets' slots. They take names and texts before
 * the input goes out, because the input may close or delete the widget. The draws come from
 * random_, so adding, removing or reordering one changes what a seed replays.
 */
#include "walk/widget_actions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "walk/hostile_text.h"
#include "walk/input_events.h"
#include "walk/walk_log.h"

namespace walk {
namespace {

constexpr std::array kKeys = {Qt::Key_Escape,  Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Tab,
                              Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,
                              Qt::Key_Right,   Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home,
                              Qt::Key_End,     Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,
                              Qt::Key_Insert,  Qt::Key_Plus,   Qt::Key_Minus};

// NoModifier stands twice, so two draws in five are plain.
constexpr std::array kModifiers = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                   Qt::AltModifier};

// Gives class, object name and the nearest enclosing window, as in "QLineEdit NAME in MAIN". The
// search starts at the parent, so a dialog is shown with the window that owns it.
std::string Name(const QWidget* widget) {
    const QString name = widget->objectName();
    std::string line = widget->metaObject()->className();
    if (!name.isEmpty()) line += " " + name.toStdString();
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (parent->isWindow()) {
            line += " in " + parent->objectName().toStdString();
            break;
        }
    }
    return line;
}

// Gives the key as a shortcut text, such as "Ctrl+A".
std::string KeyName(int key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(static_cast<int>(modifiers) | key).toString().toStdString();
}

// Makes a text fit for one log line: a text of 45 characters shows its first 40, followed by ..."
// (45).
std::string Shown(const QString& text) {
    QString shown = text.left(40);
    for (QChar& c : shown) {
        // Control characters become visible symbols, so a line feed (0x0A) shows as U+240A and
        // does not break the log line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(0x2400 + (c.unicode() & 0x1F));
    }
    return "\"" + shown.toStdString() +
           (text.size() > 40 ? "...\" (" + std::to_string(text.size()) + ")" : "\"");
}

// Widgets that are drawn by the kernel and take the mouse as a pen.
bool IsDrawing(const QWidget* widget) {
    // Matched by class name through the meta-object, so subclasses count too and the headers of
    // these classes are not needed.
    return widget->inherits("controls::DrawingSurface") || widget->inherits("editor::EditView");
}

bool IsInteractive(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || IsDrawing(widget);
}

}  // namespace

// Popups are left out because they are not picked at random: the walker takes the active one
// before it asks for a window.
std::vector<QWidget*> WalkableWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isEnabled() && !top->isMinimized() && top->windowType() != Qt::ToolTip &&
            top->windowType() != Qt::Popup)
            windows.push_back(top);
    }
    // Qt gives the top-level widgets in no defined order; sorting by name, class and title lets
    // the same draw pick the same window in a replay. Windows equal in all three keep the order Qt
    // gave.
    std::ranges::stable_sort(windows, {}, [](const QWidget* top) {
        return std::tuple(top->objectName(), QString::fromLatin1(top->metaObject()->className()),
                          top->windowTitle());
    });
    return windows;
}

void WidgetActions::ActIn(QWidget* window, WalkLog& log) {
    // The items of a menu are actions, not child widgets, so PickWidget would not find them.
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        log.Add(OnMenu(menu));
        return;
    }
    if (Chance(12)) {
        // A window without a focus widget gets the key itself.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        log.Add(PressKey(focus));
        return;
    }
    QWidget* widget = PickWidget(window);
    log.Add(ActOn(widget));
}

// Replaces the earlier choice of names and counts from the next pick on; an empty set turns the
// favour off.
void WidgetActions::Favour(std::set<std::string> names, int weight) {
    favoured_ = std::move(names);
    favourWeight_ = weight;
}

// Draws from a list in which a widget stands once for each unit of its weight.
QWidget* WidgetActions::PickWidget(QWidget* window) {
    // The window itself is a choice, so the list is not empty and the modulo below has a divisor.
    std::vector<QWidget*> choices{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // findChildren also descends into dialogs owned by this window; their widgets belong to
        // another window and are skipped.
        if (!child->isVisible() || !child->isEnabled() || child->window() != window) continue;
        choices.push_back(child);
        // The controls a user aims at come up more often than frames and labels.
        if (IsInteractive(child)) choices.insert(choices.end(), 3, child);
        // This adds to the weight above: with favourWeight_ 2, a favoured button has 1 + 3 + 8 =
        // 12 entries against 1 for a plain label.
        if (!favoured_.empty() && favoured_.contains(child->objectName().toStdString()))
            choices.insert(choices.end(), static_cast<std::size_t>(4 * favourWeight_), child);
    }
    return choices[random_() % choices.size()];
}

// Tries the special classes in turn and falls back to a plain click. A combo box that is not typed
// into and a text editor that misses its chance end there too.
std::string WidgetActions::ActOn(QWidget* widget) {
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) return OnMenuBar(bar);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return OnLineEdit(edit);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // A spin box keeps its text in a child line edit, so typing goes to that child.
        if (auto* edit = spin->findChild<QLineEdit*>()) return OnLineEdit(edit);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable() && Chance(50))
        return OnLineEdit(combo->lineEdit());
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) return OnItemView(view);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) return OnTabBar(tabs);
    if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)) {
        if (Chance(50)) {
            const QString text = HostileText(random_);
            const std::string line = "type " + Shown(text) + " into " + Name(widget);
            TypeText(widget, text);
            return line;
        }
    }
    if (IsDrawing(widget)) return OnDrawing(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Built before the click, which may close the window and delete the button.
        const std::string line = "click " + Name(button) + " " + Shown(button->text());
        Click(button, button->rect().center());
        return line;
    }
    return OnAnyWidget(widget);
}

std::string WidgetActions::PressKey(QWidget* widget) {
    const auto modifiers = kModifiers[random_() % kModifiers.size()];
    int key = kKeys[random_() % kKeys.size()];
    // Case 0 gives F1 to F12 and case 1 a letter A to Z; the other two values keep the key from
    // kKeys. That key is drawn in each case, so the number of draws stays the same.
    switch (random_() % 4) {
        case 0:
            key = Qt::Key_F1 + static_cast<int>(random_() % 12);
            break;
        case 1:
            key = Qt::Key_A + static_cast<int>(random_() % 26);
            break;
        default:
            break;
    }
    // Only a letter without modifiers carries text, in lower case: Key_A sends "a". Other keys go
    // out with an empty text.
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const QString text = letter && modifiers == Qt::NoModifier ? QString(QChar(key)).toLower() : QString();
    const std::string line = "key " + KeyName(key, modifiers) + " to " + Name(widget);
    Key(widget, static_cast<Qt::Key>(key), modifiers, text);
    return line;
}

std::string WidgetActions::OnMenu(QMenu* menu) {
    std::vector<QAction*> actions;
    for (QAction* action : menu->actions()) {
        // An item without a rectangle has no place to click. Disabled items stay in the list and
        // are clicked too.
        if (action->isVisible() && !action->isSeparator() && !menu->actionGeometry(action).isEmpty())
            actions.push_back(action);
    }
    // Escape is the way out of a menu with nothing to click, and now and then out of a usable one.
    if (actions.empty() || Chance(8)) {
        const std::string line = "key Esc to menu " + Name(menu);
        Key(menu, Qt::Key_Escape);
        return line;
    }
    QAction* action = actions[random_() % actions.size()];
    const std::string line =
        "menu " + Name(menu) + " item " + action->objectName().toStdString() + " " + Shown(action->text());
    Click(menu, menu->actionGeometry(action).center());
    return line;
}

std::string WidgetActions::OnMenuBar(QMenuBar* bar) {
    std::vector<QAction*> actions;
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && !bar->actionGeometry(action).isEmpty()) actions.push_back(action);
    }
    // A bar without a clickable entry still gets a click at a random point, and the modulo below
    // is spared a zero.
    if (actions.empty()) return OnAnyWidget(bar);
    QAction* action = actions[random_() % actions.size()];
    const std::string line = "menu bar " + Name(bar) + " " + action->objectName().toStdString();
    Click(bar, bar->actionGeometry(action).center());
    return line;
}

// Also serves the inner editors of spin boxes and editable combo boxes.
std::string WidgetActions::OnLineEdit(QLineEdit* edit) {
    if (Chance(25)) return PressKey(edit);
    const QString text = HostileText(random_);
    std::string line = "type " + Shown(text) + " into " + Name(edit);
    // Becomes null when the edit is deleted. Key and text events run the application's own
    // handlers, so it is tested again before each further input.
    const QPointer<QLineEdit> guard(edit);
    // Selecting the old text makes the typing replace it; without this the new text goes in at the
    // cursor.
    if (Chance(60)) Key(edit, Qt::Key_A, Qt::ControlModifier);
    if (guard) TypeText(edit, text);
    if (guard && Chance(30)) {
        line += " and Enter";
        Key(edit, Qt::Key_Return);
    }
    return line;
}

std::string WidgetActions::OnItemView(QAbstractItemView* view) {
    // In a scroll area the mouse events belong to the viewport, and visualRect gives its
    // coordinates as well.
    QWidget* viewport = view->viewport();
    // This random point stands when the view has no rows or the chosen cell's centre cannot be
    // used.
    QPoint at = PointIn(viewport);
    if (const QAbstractItemModel* model = view->model(); model && model->rowCount(view->rootIndex()) > 0) {
        const int row =
            static_cast<int>(random_() % static_cast<unsigned>(model->rowCount(view->rootIndex())));
        // A model may have rows but no columns; the minimum of 1 keeps the modulo from dividing by
        // zero.
        const int columns = std::max(1, model->columnCount(view->rootIndex()));
        const QModelIndex index = model->index(row, static_cast<int>(random_() % columns), view->rootIndex());
        view->scrollTo(index);
        const QRect cell = view->visualRect(index);
        // Even after scrolling, the centre can lie outside the viewport, as with a column much
        // wider than the view.
        if (viewport->rect().contains(cell.center())) at = cell.center();
    }
    const std::string where = Name(view) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    if (Chance(25)) {
        DoubleClick(viewport, at);
        return "double-click " + where;
    }
    if (Chance(10)) {
        Click(viewport, at, Qt::RightButton);
        return "right-click " + where;
    }
    Click(viewport, at, Qt::LeftButton, Chance(15) ? Qt::ControlModifier : Qt::NoModifier);
    return "click " + where;
}

std::string WidgetActions::OnTabBar(QTabBar* tabs) {
    // Without tabs there is no index to draw, and the modulo would divide by zero.
    if (tabs->count() == 0) return OnAnyWidget(tabs);
    const int tab = static_cast<int>(random_() % static_cast<unsigned>(tabs->count()));
    const std::string line = "tab " + std::to_string(tab) + " of " + Name(tabs);
    Click(tabs, tabs->tabRect(tab).center());
    return line;
}

// Drag, double-click, wheel, key and click come up equally often. Button, modifiers and start
// point are drawn before the choice, also for the kinds that leave some of them unused.
std::string WidgetActions::OnDrawing(QWidget* surface) {
    constexpr std::array kButtons = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const auto button = kButtons[random_() % kButtons.size()];
    const auto modifiers = kModifiers[random_() % kModifiers.size()];
    const QPoint from = PointIn(surface);
    const std::string where =
        " " + Name(surface) + " at " + std::to_string(from.x()) + "," + std::to_string(from.y());
    switch (random_() % 5) {
        case 0: {
            const QPoint to = PointIn(surface);
            Drag(surface, from, to, button, modifiers);
            return "drag" + where + " to " + std::to_string(to.x()) + "," + std::to_string(to.y());
        }
        case 1:
            DoubleClick(surface, from);
            return "double-click" + where;
        case 2: {
            const int delta = Chance(50) ? 120 : -120;
            Wheel(surface, from, delta, modifiers);
            return "wheel " + std::to_string(delta) + where;
        }
        case 3:
            return PressKey(surface);
        default:
            Click(surface, from, button, modifiers);
            // The button is logged as Qt's number: 1 left, 2 right, 4 middle.
            return "click " + std::to_string(static_cast<int>(button)) + where;
    }
}

std::string WidgetActions::OnAnyWidget(QWidget* widget) {
    const QPoint at = PointIn(widget);
    const auto button = Chance(85) ? Qt::LeftButton : Qt::RightButton;
    const std::string line = "click " + std::to_string(static_cast<int>(button)) + " " + Name(widget) +
                             " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    Click(widget, at, button);
    return line;
}

// Gives a point inside the widget: for 200 by 50, x is 0 to 199 and y 0 to 49. A size of zero
// counts as 1 and gives 0,0. The braces fix the order of the draws, x before y.
QPoint WidgetActions::PointIn(const QWidget* widget) {
    const int width = std::max(1, widget->width());
    const int height = std::max(1, widget->height());
    return {static_cast<int>(random_() % static_cast<unsigned>(width)),
            static_cast<int>(random_() % static_cast<unsigned>(height))};
}

}  // namespace walk
