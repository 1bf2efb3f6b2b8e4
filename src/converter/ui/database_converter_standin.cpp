/*
 * Shows a plain window in place of a conversion and tells the host when that window has closed.
 * Load builds the window on first use and shows it, and NotifyMe lets the host minimise, restore
 * or close it by command. A close, whether from the button or a command, deletes the window and
 * queues Closed, which sends SHUTDOWN through the notify handler. The window pointer empties
 * itself on that deletion, so a later Load builds a new window.
 */
#include "converter/ui/database_converter_standin.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/text_1252.h"
#include "converter/unpack.h"
#include "platform/controls/widget_setup.h"

namespace converter::ui {

class DatabaseConverterStandIn::Window final : public QWidget {
  public:
    Window(DatabaseConverterStandIn& owner, bool import) : owner_(owner) {
        setObjectName(import ? "frmKvxfmqwt" : "frmKvxtoqwt");
        setWindowTitle(import ? tr("DUVARO Database Import") : tr("DUVARO Database Export"));
        auto* layout = new QVBoxLayout(this);
        auto* note = new QLabel(import ? tr("DUVARO database import is not available in this version.\n"
                                            "Nothing has been converted.")
                                       : tr("DUVARO database export is not available in this version.\n"
                                            "Nothing has been converted."),
                                this);
        controls::NameWidget(note, "lblNotAvailable");
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        layout->addWidget(note);
        auto* close = controls::Button(this, "cmdClose", tr("Close"));
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        layout->addWidget(close, 0, Qt::AlignRight);
        setAttribute(Qt::WA_DeleteOnClose);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // Announced once the close has returned: the host may release this object then.
        QTimer::singleShot(0, [owner = &owner_, life = std::weak_ptr<int>(owner_.life_)] {
            // The timer has no receiver object: the window deletes itself after its close, and a
            // call tied to it could be dropped with it.
            if (!life.expired()) owner->Closed();
        });
    }

  private:
    DatabaseConverterStandIn& owner_;
};

DatabaseConverterStandIn::DatabaseConverterStandIn(std::string id) : id_(std::move(id)) {}

DatabaseConverterStandIn::~DatabaseConverterStandIn() {
    // The window has no parent to delete it. Deleting it directly does not pass through
    // closeEvent, so no SHUTDOWN is queued from here.
    if (window_) {
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window_.data();
    }
}

std::string DatabaseConverterStandIn::SeverPath() {
    severPath_.clear();
    return {};
}

bool DatabaseConverterStandIn::Load(std::int16_t mode) {
    if (!window_) {
        window_ = new Window(*this, id_ == "KVXFMQWT");
        window_->resize(420, 140);
    }
    // Modes other than 1 and 2 show the window at its normal size, which also restores a minimised
    // one.
    if (mode == 1)
        window_->showMinimized();
    else if (mode == 2)
        window_->showMaximized();
    else
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
    return window_->isVisible();
}

bool DatabaseConverterStandIn::NotifyMe(std::string_view, std::string_view command) {
    const common::TokenList fields = Unpack(command);
    const std::string target = base::UpperCase1252(fields.Text(1));
    // The target is compared in upper case but the verb as it came: a target "all" is accepted,
    // while a verb "ex" closes nothing.
    if (target != id_ && target != "ALL") return true;
    const std::string& verb = fields.Text(2);
    if (!window_) return true;
    if (verb == "MN") window_->showMinimized();
    if (verb == "DF") window_->showNormal();
    if (verb == "EX") window_->close();
    return true;
}

void DatabaseConverterStandIn::Closed() {
    if (notify_) notify_(id_, "SHUTDOWN");
}

}  // namespace converter::ui
