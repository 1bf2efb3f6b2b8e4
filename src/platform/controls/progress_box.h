// A small box that shows how long work takes and lets the user stop it.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace controls {

class ProgressBox : public QDialog {
    Q_OBJECT
  public:
    /// Not modal, and a window of its own rather than the owner's child: the owner is disabled
    /// while work runs, and Cancel must still act. It opens at the owner's top left corner.
    explicit ProgressBox(QWidget* owner, const QString& name = QStringLiteral("ProgressBox"));

    void SetText(const QString& text);
    /// Shows the bar for this many steps; 0 hides it. One step still gives a bar that fills.
    void SetSteps(int steps);
    void SetValue(int step);
    int Value() const;
    /// Lets the Cancel button act; false once the user cancelled.
    bool Pump();
    bool Cancelled() const { return cancelled_; }
    QLabel* TextLabel() const { return text_; }
    QPushButton* CancelButton() const { return cancel_; }
    QProgressBar* Bar() const { return bar_; }

  signals:
    void CancelRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace controls
