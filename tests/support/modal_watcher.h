// Answers real message boxes and dialogs that open while a test drives a window.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace support {

/// One expected modal window: by objectName (empty matches any), and what to do with it. The
/// handler may click, type or close; without one the window is rejected (Esc).
struct ModalRule {
    QString Name;
    std::function<void(QWidget* modal)> Handle;
};

/// While it lives it looks for modal windows and hands each one to the next rule. A modal window
/// without a rule is rejected and recorded, so a test can tell it was not expected.
class ModalWatcher : public QObject {
    Q_OBJECT
  public:
    ModalWatcher();
    ~ModalWatcher() override;

    void Expect(ModalRule rule) { rules_.push_back(std::move(rule)); }
    /// Presses the button with that text (mnemonics ignored) in the next modal window.
    void ExpectButton(const QString& buttonText, const QString& name = {});
    /// The texts of message boxes seen, in order.
    const QStringList& Texts() const { return texts_; }
    int Unexpected() const { return unexpected_; }
    std::size_t Pending() const { return rules_.size(); }

  private:
    void Poll();
    QTimer timer_;
    std::deque<ModalRule> rules_;
    QStringList texts_;
    int unexpected_ = 0;
    QPointer<QWidget> last_;
    QElapsedTimer since_;
};

/// Rules for the real input box and file dialog: type the answer and accept.
ModalRule TypeInto(const QString& text);
ModalRule ChooseFile(const QString& path);

/// Clicks the button whose text is that, mnemonics ignored. False when there is none.
bool PressButton(QWidget* window, const QString& text);

}  // namespace support
