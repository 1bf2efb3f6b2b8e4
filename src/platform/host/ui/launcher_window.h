// The host's own window: a button for each application of the program folder, the commands to all
// of them, and a line for what the host has to say.
#pragma once

#include <QMainWindow>

#include <string>
#include <vector>

class QLabel;

namespace host {

class NoteLine;

struct LauncherEntry {
    std::string Id;
    std::string Title;
    std::string Tip;
    /// The letter of the title that Alt presses the button with; none when 0 or not in the title.
    char Key = '\0';
};

class LauncherWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit LauncherWindow(const std::vector<LauncherEntry>& entries);
    void ShowNote(const QString& text);
    void SetDesignLine(const QString& text);

  signals:
    void StartRequested(const QString& id);
    /// A command for every running application: "All,MN", "All,DF" or "All,UP".
    void BroadcastRequested(const QString& command);
    void CloseRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    NoteLine* note_;
    QLabel* design_;
};

}  // namespace host
