/*
 * Shows a message with a Cancel button and records the request in a flag instead of closing. The
 * running job has to poll that flag and let Qt handle events, or a click is not noticed.
 */
#include "editor/dialogs/ui/cancel_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {

CancelBox::CancelBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("LIBCNCL");
    QPalette palette = this->palette();
    // The box is light cyan in every theme, so its message is always dark.
    palette.setColor(QPalette::Window, QColor(0x80, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    message_ = new QLabel(this);
    message_->setObjectName("F_CancelMsg");
    // Plain text keeps characters such as "<" in a message from being read as markup.
    message_->setTextFormat(Qt::PlainText);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("F_Cancel");
    common::ui::SetTag(cancel, "99388");
    cancel->setDefault(true);  // Enter and Esc both press it
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    // Sets the same flag as `reject()`. Nothing here clears it again, so a box serves one job.
    connect(cancel, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
}

void CancelBox::SetMessage(std::string_view text) {
    message_->setText(controls::ToQt(text));
}

}  // namespace editor::dialogs::ui
