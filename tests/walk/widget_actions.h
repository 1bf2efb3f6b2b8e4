// What the walk does inside one window: it picks a visible, enabled widget of the window and does
// what a user does with that kind of widget, or presses a key.
#pragma once

#include <QPoint>

#include <random>
#include <set>
#include <string>
#include <vector>

class QWidget;
class QMenu;
class QMenuBar;
class QLineEdit;
class QAbstractItemView;
class QTabBar;

namespace walk {

class WalkLog;

/// The top-level windows a user can act in (shown, enabled, not minimised, no tooltip or popup),
/// in a fixed order: the application keeps its windows in none, and a seed must walk the same
/// way every time.
[[nodiscard]] std::vector<QWidget*> WalkableWindows();

class WidgetActions {
  public:
    explicit WidgetActions(std::mt19937_64& random) : random_(random) {}

    void ActIn(QWidget* window, WalkLog& log);
    /// Widgets of these names come up as often as `weight` other controls each, so that a short
    /// walk still goes down the paths that take several steps behind them.
    void Favour(std::set<std::string> names, int weight);

  private:
    [[nodiscard]] QWidget* PickWidget(QWidget* window);
    std::string ActOn(QWidget* widget);
    std::string PressKey(QWidget* widget);
    std::string OnMenu(QMenu* menu);
    std::string OnMenuBar(QMenuBar* bar);
    std::string OnLineEdit(QLineEdit* edit);
    std::string OnItemView(QAbstractItemView* view);
    std::string OnTabBar(QTabBar* tabs);
    std::string OnDrawing(QWidget* surface);
    std::string OnAnyWidget(QWidget* widget);
    [[nodiscard]] QPoint PointIn(const QWidget* widget);
    [[nodiscard]] bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

    std::mt19937_64& random_;
    std::set<std::string> favoured_;
    int favourWeight_ = 0;
};

}  // namespace walk
