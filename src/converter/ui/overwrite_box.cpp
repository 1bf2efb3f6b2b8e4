/*
 * Puts one modal question with three answers and turns the answer into the two flags a conversion
 * run carries. A button or a dismissal stores the decision before the dialog closes, and
 * AskOverwrite reads it after the dialog's event loop ends. The flags work in both directions:
 * once YesToAll is -1, later calls with the same flags return true without building a dialog.
 */
#include "converter/ui/overwrite_box.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/widget_setup.h"

namespace converter::ui {

FrmMsgbox::FrmMsgbox(QWidget* parent, const std::string& question, const std::string& caption)
    : QDialog(parent) {
    controls::NameWidget(this, "frmMsgbox");
    setWindowTitle(base::ToQString(caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    lblMessage_ = new QLabel(base::ToQString(question), this);
    controls::NameWidget(lblMessage_, "lblMessage");
    lblMessage_->setTextFormat(Qt::PlainText);
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    QFont font = lblMessage_->font();
    font.setPointSizeF(9.75);
    lblMessage_->setFont(font);
    layout->addWidget(lblMessage_);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> texts[] = {
        {"Yes", "991426"}, {"No", "99939"}, {"Yes To All", "991464"}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "cmdDecision(" + std::to_string(i) + ")";
        auto* button = controls::Button(this, name.c_str(), texts[i].first, texts[i].second);
        connect(button, &QPushButton::clicked, this, [this, i] { ClickDecision(i); });
        buttons->addWidget(button);
        cmdDecision_[static_cast<std::size_t>(i)] = button;
    }
    layout->addLayout(buttons);
    resize(351, 106);  // 5265 x 1590 twips
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
}

void FrmMsgbox::ClickDecision(int index) {
    decision_ = index;
    // AskOverwrite goes by decision_, since this result code cannot tell Yes from Yes To All.
    done(index == 1 ? QDialog::Rejected : QDialog::Accepted);
}

void FrmMsgbox::reject() {
    decision_ = 1;
    QDialog::reject();
}

std::string OverwriteQuestion(const common::Msg& kind, std::string_view name) {
    return common::GetLocalMessage(kind) + "\n" + std::string(name) +
           common::GetLocalMessage(" exists Overwrite anyway ?", 4594);
}

bool AskOverwrite(QWidget* parent, const std::string& question, const std::string& caption,
                  OverwriteFlags& flags, common::HelpContextState* help) {
    if (flags.YesToAll == -1) return true;
    // exec runs a nested event loop, in which the parent may be destroyed and the box with it. The
    // QPointer is then null, the answer counts as No and the delete does nothing.
    QPointer<FrmMsgbox> box = new FrmMsgbox(parent, question, caption);
    if (help) common::ui::InstallHelpKeys(box, *help);
    box->exec();
    const int decision = box ? box->Decision() : 1;
    delete box;
    // Both flags are rewritten after each question, so a No does not linger: a following Yes
    // leaves 0 in both.
    flags.AnswerNo = decision == 1 ? -1 : 0;
    flags.YesToAll = decision == 2 ? -1 : 0;
    return decision != 1;
}

}  // namespace converter::ui
