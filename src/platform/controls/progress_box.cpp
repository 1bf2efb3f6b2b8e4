#include "platform/controls/progress_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace controls {

ProgressBox::ProgressBox(QWidget* owner, const QString& name) : QDialog(nullptr, Qt::Tool), owner_(owner) {
    setObjectName(name);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("ProgressText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->hide();
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    // The one box whose button Enter presses: the user has nothing else to type here.
    cancel_->setAutoDefault(true);
    cancel_->setDefault(true);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, &ProgressBox::reject);
}

void ProgressBox::showEvent(QShowEvent* event) {
    if (owner_) move(owner_->window()->geometry().topLeft());
    QDialog::showEvent(event);
}

void ProgressBox::SetText(const QString& text) {
    text_->setText(text);
    text_->repaint();
}

void ProgressBox::SetSteps(int steps) {
    if (steps <= 0) {
        bar_->hide();
        return;
    }
    // A range of 0 to 0 is the endless bar; a single step must still fill.
    bar_->setRange(0, std::max(steps, 1));
    bar_->setValue(0);
    bar_->show();
}

void ProgressBox::SetValue(int step) {
    step = std::clamp(step, bar_->minimum(), bar_->maximum());
    if (step == bar_->value()) return;
    bar_->setValue(step);
    bar_->repaint();
}

int ProgressBox::Value() const {
    return bar_->value();
}

bool ProgressBox::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !cancelled_;
}

void ProgressBox::reject() {
    if (cancelled_) return;
    cancelled_ = true;
    cancel_->setEnabled(false);
    emit CancelRequested();
}

void ProgressBox::closeEvent(QCloseEvent* event) {
    // The close button cancels; the owner closes the box when the work has stopped.
    reject();
    event->ignore();
}

}  // namespace controls
