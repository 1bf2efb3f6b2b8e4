#include "support/modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace support {
namespace {

constexpr int kPollMs = 20;
// A window its rule did not close is closed after this, so that a test cannot hang on it.
constexpr int kStuckMs = 2000;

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
    if (!rules_.empty() && (rules_.front().Name.isEmpty() || rules_.front().Name == modal->objectName())) {
        ModalRule rule = std::move(rules_.front());
        rules_.pop_front();
        if (rule.Handle)
            rule.Handle(modal);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        return;
    }
    ++unexpected_;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

}  // namespace support
