#include "platform/controls/value_field.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

// Typing only: a validator is not consulted when code sets the text.
class ByteLimit : public QValidator {
  public:
    ByteLimit(const int& limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        if (limit_ > 0 && FromQt(input).size() > static_cast<std::size_t>(limit_)) return Invalid;
        return Acceptable;
    }

  private:
    const int& limit_;
};

}  // namespace

void MakeTypedList(QComboBox* list) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // An editable list completes inline from its entries unless told not to.
    list->setCompleter(nullptr);
}

ValueField::ValueField(Kind kind, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (kind == Kind::Combo) {
        combo_ = new QComboBox(this);
        MakeTypedList(combo_);
        edit_ = combo_->lineEdit();
        layout->addWidget(combo_);
        setFocusProxy(combo_);
        connect(combo_, &QComboBox::activated, this, [this] {
            typed_ = true;
            Commit();
        });
    } else {
        edit_ = new QLineEdit(this);
        layout->addWidget(edit_);
        setFocusProxy(edit_);
    }
    edit_->setValidator(new ByteLimit(maxLength_, this));
    edit_->installEventFilter(this);
    // A combo passes its keys and focus changes to its line edit directly, past any filter there.
    if (combo_) combo_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void ValueField::SetValue(const std::string& text) {
    accepted_ = ToQt(text);
    Show(accepted_);
    typed_ = false;
}

std::string ValueField::Value() const {
    return FromQt(ShownText());
}

void ValueField::SetItems(const std::vector<std::string>& items) {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    const QString shown = ShownText();
    combo_->clear();
    for (const std::string& item : items) combo_->addItem(ToQt(item));
    Show(shown);
}

QString ValueField::ShownText() const {
    return edit_->text();
}

void ValueField::Show(const QString& text) {
    const QSignalBlocker block(edit_);
    if (combo_) {
        const QSignalBlocker blockCombo(combo_);
        combo_->setCurrentIndex(combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        combo_->setEditText(text);
    } else {
        edit_->setText(text);
    }
}

bool ValueField::CommitPending() {
    if (!typed_) return true;
    return Commit();
}

bool ValueField::Commit() {
    if (committing_) return true;
    committing_ = true;
    // Cleared first: a refusal's beep or box must not commit the same text again.
    typed_ = false;
    const QString text = ShownText();
    const bool ok = !acceptor_ || acceptor_(FromQt(text));
    if (ok) {
        // The acceptor may have shown the value in its own form.
        accepted_ = ShownText();
    } else {
        if (prompts_)
            prompts_->Beep();
        else
            QApplication::beep();
        Show(accepted_);
    }
    committing_ = false;
    if (ok) emit Committed();
    return ok;
}

bool ValueField::eventFilter(QObject* watched, QEvent* event) {
    const bool mine = watched == edit_ || (combo_ && watched == combo_);
    if (mine && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter is the field's own: it never reaches a default button.
            typed_ = true;
            Commit();
            return true;
        }
        // Alt and a letter is a window's access key, never typing, even where no control of the
        // window has that letter. Ctrl with Alt is how some keyboards type their third characters.
        const Qt::KeyboardModifiers held = key->modifiers();
        if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    if (mine && event->type() == QEvent::FocusOut && commitOn_ == CommitOn::EnterOrFocusLoss) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup, a message box or another window taking the focus is not the user leaving.
        const bool away = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        if (!away && typed_) Commit();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace controls
