// KVXSPCVR, the text viewer the host holds: a read-only window in a fixed-pitch font. The list
// generator and the viewer hand it their listings with "KVXSPCVR,NF,<file>".
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <string>

#include "platform/host/registry.h"
#include "platform/server/library_server.h"

class QLabel;
class QPlainTextEdit;

namespace host {

class TextViewerWindow : public QMainWindow {
    Q_OBJECT

  public:
    TextViewerWindow();
    /// Shows the file; false and a line in the window when it can't be read.
    bool OpenFile(const std::filesystem::path& path);
    [[nodiscard]] QString Text() const;
    [[nodiscard]] QString FileLine() const;

  signals:
    void Closed();
    void StateChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPlainTextEdit* text_;
    QLabel* file_;
};

/// The text viewer behind the same face as a library server module.
class TextViewerServer : public server::LibraryServerClass {
  public:
    explicit TextViewerServer(StringStore& store);
    ~TextViewerServer() override;

    bool NotifyMe(std::string_view aname, std::string_view command) override;
    void SetSeverPath(std::string_view path) override;
    std::string SeverPath() override;
    bool Load(std::int16_t mode) override;
    void SetNotifyServer(NotifyServerHandler handler) override;

    [[nodiscard]] TextViewerWindow* Window() const { return window_; }

  private:
    void PublishState();
    void SetMode(std::int16_t mode);

    StringStore& store_;
    NotifyServerHandler notify_;
    QPointer<TextViewerWindow> window_;
};

}  // namespace host
