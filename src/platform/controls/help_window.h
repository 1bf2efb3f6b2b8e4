// The help window: our own Markdown pages, one per topic, with back and forward.
#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "kernel/kernel_state.h"

class QTextBrowser;
class QToolButton;

namespace controls {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    /// Pages lie in <root>/<program>/<topic id>.md, the program named after its help file.
    explicit HelpWindow(std::filesystem::path root, QWidget* parent = nullptr);

    /// Shows the topic's page, or the nearest parent topic's, or the program's contents. False when
    /// the program has no pages at all; the window then says so.
    bool ShowTopic(std::string_view helpFile, std::int32_t topic);
    /// What the host gives the kernel's owner, so that H_DispTopic reaches this window.
    kernel::HelpHandler Handler();
    /// The page shown, or empty.
    std::filesystem::path Page() const { return page_; }
    QTextBrowser* Browser() const { return browser_; }

  private:
    void OpenPage(const std::filesystem::path& page);
    void UpdateButtons();
    /// Places the window on the right of its screen the first time it is shown.
    void PlaceBesideApplication();

    std::filesystem::path root_;
    std::filesystem::path page_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    bool placed_ = false;
};

}  // namespace controls
