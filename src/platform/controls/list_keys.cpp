/*
 * Tells row changes made by a key press from those made by a click or by code, by delivering the
 * key to the list itself and noting that it is under way.
 */
#include "platform/controls/list_keys.h"

#include <QEvent>
#include <QListWidget>

namespace controls {
namespace {

/// Passes a list's key presses on while it listens to its current row.
class KeyChooser : public QObject {
  public:
    KeyChooser(QListWidget* list, std::function<void(int)> choose)
        : QObject(list), list_(list), choose_(std::move(choose)) {
        list->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (inKey_ && row >= 0) choose_(row);
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress || inKey_) return false;
        inKey_ = true;
        // Sent directly, the event bypasses the filters. Returning its result as the filter's
        // keeps a handled key from reaching the list twice.
        const bool handled = static_cast<QObject*>(list_)->event(event);  // QObject::event is public
        inKey_ = false;
        return handled;
    }

  private:
    QListWidget* list_;
    std::function<void(int)> choose_;
    bool inKey_ = false;
};

}  // namespace

void ChooseOnKeys(QListWidget* list, std::function<void(int)> choose) {
    // The list is the parent and deletes the chooser with itself.
    new KeyChooser(list, std::move(choose));
}

}  // namespace controls
