/*
 * Polls for the active modal widget on a timer and answers it from a queue of rules. The timer
 * also fires inside the event loop of a dialog's exec(), while the test itself is held up there,
 * so rules must be queued before the step that opens the window. Rules are used strictly in order,
 * each for one window.
 */
#include "support/modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace support {
namespace {

constexpr int kPollMs = 20;
// A window its rule did not close is closed after this, so that a test cannot hang on it.
constexpr int kStuckMs = 2000;

// Both texts of a comparison pass through here, so "&Yes" matches "Yes".
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

}  // namespace

bool PressButton(QWidget* window, const QString& text) {
    if (!window) return false;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && Plain(button->text()) == Plain(text)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// The empty name lets the rule match any modal window. One that is no QInputDialog uses the rule
// up but stays open until Poll closes it as stuck.
ModalRule TypeInto(const QString& text) {
    return {{}, [text](QWidget* modal) {
                if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                    input->setTextValue(text);
                    input->accept();
                }
            }};
}

ModalRule ChooseFile(const QString& path) {
    return {{}, [path](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                // This is the name of the line edit in Qt's own file dialog. A native dialog has
                // no such child, and the rule then does nothing.
                auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name) return;
                // Typed and confirmed with Enter, as the user does, so the dialog's own checks run.
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }};
}

ModalWatcher::ModalWatcher() {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start();
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::ExpectButton(const QString& buttonText, const QString& name) {
    Expect({name, [buttonText](QWidget* modal) { PressButton(modal, buttonText); }});
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // A window seen before is left to its handler for 2000 ms from first sight. After that it is
    // closed and counted as unexpected, even though a rule had matched it.
    if (modal == last_) {
        if (since_.elapsed() < kStuckMs) return;
        ++unexpected_;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    last_ = modal;
    since_.start();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) texts_ << box->text();
    // Only the front rule is tried. With rules for A and B queued, a window B that opens first is
    // rejected and both rules stay pending.
    if (!rules_.empty() && (rules_.front().Name.isEmpty() || rules_.front().Name == modal->objectName())) {
        ModalRule rule = std::move(rules_.front());
        // Removed before it runs, so a box opened by the handler meets the next rule and not this
        // one again.
        rules_.pop_front();
        // Run from an event of its own: a box the handler opens must find the watcher free.
        QTimer::singleShot(0, this, [handle = std::move(rule.Handle), window = QPointer<QWidget>(modal)] {
            // The window may have been destroyed between the poll and this event; the QPointer is
            // null then.
            if (!window) return;
            if (handle)
                handle(window);
            else if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
        });
        return;
    }
    ++unexpected_;
    // Forgotten at once, so that the same dialog object shown again counts as new and not as
    // stuck.
    last_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

}  // namespace support
