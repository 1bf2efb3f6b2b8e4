// A text box or combo box whose value is taken once: on Enter, or also when the focus leaves it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;

namespace controls {

class Prompts;

/// Makes a list box editable with its typed text taken as typed: its entries neither complete nor
/// replace what is typed, and typing inserts no entry. Every editable list is made this way.
void MakeTypedList(QComboBox* list);

class ValueField : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Text, Combo };
    enum class CommitOn { EnterOrFocusLoss, EnterOnly };
    /// Takes the typed text (Windows-1252); false refuses it: the field beeps and shows the last
    /// accepted value again. The handler may set the field's value itself.
    using Acceptor = std::function<bool(const std::string& text)>;

    explicit ValueField(Kind kind = Kind::Text, QWidget* parent = nullptr);

    void SetAcceptor(Acceptor acceptor) { acceptor_ = std::move(acceptor); }
    void SetCommitOn(CommitOn when) { commitOn_ = when; }
    /// Beeps go through the prompts so that tests hear them; without any the desktop beeps.
    void SetPrompts(Prompts* prompts) { prompts_ = prompts; }
    /// Limits what the user types, in bytes; values set in code may be longer. 0 is no limit.
    void SetMaxLength(int bytes) { maxLength_ = bytes; }
    int MaxLength() const { return maxLength_; }

    /// Shows a value as accepted, without running the acceptor.
    void SetValue(const std::string& text);
    std::string Value() const;
    /// The combo's list. The shown value need not be in it.
    void SetItems(const std::vector<std::string>& items);
    bool Typed() const { return typed_; }

    /// Commits pending typing now, as a command does before it acts. False when it was refused.
    bool CommitPending();

    QLineEdit* Edit() const { return edit_; }
    QComboBox* Combo() const { return combo_; }

  signals:
    /// A value was accepted.
    void Committed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Commit();
    QString ShownText() const;
    void Show(const QString& text);

    QLineEdit* edit_ = nullptr;
    QComboBox* combo_ = nullptr;
    Acceptor acceptor_;
    Prompts* prompts_ = nullptr;
    CommitOn commitOn_ = CommitOn::EnterOrFocusLoss;
    int maxLength_ = 0;
    bool typed_ = false;
    bool committing_ = false;
    QString accepted_;
};

}  // namespace controls
