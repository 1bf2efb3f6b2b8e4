// The printer: its set-up, and jobs of drawn pages or of text. With no printer installed the job
// goes to a PDF file that the user names.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "kernel/graphics.h"

class QWidget;

namespace controls {

class Prompts;

enum class PrintOrientation { Portrait = 1, Landscape = 2 };

/// What the set-up chose; it lasts in the printer's owner between jobs.
struct PrintSettings {
    PrintOrientation Orientation = PrintOrientation::Portrait;
    int Copies = 1;
};

/// One job: each page is drawn through the DrawTarget face with one painter for the whole job.
class PrintJob : public kernel::DrawTarget {
  public:
    ~PrintJob() override;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    /// Starts the next page: the first one is begun already.
    [[nodiscard]] bool NewPage();
    /// Ends the document. False when the printer or the file failed.
    [[nodiscard]] bool Finish();
    int Pages() const { return pages_; }
    /// The page's printable area in device pixels, and its resolution.
    QRect PageRect() const;
    int Resolution() const;

    QPaintDevice* SceneDevice() override { return printer_.get(); }
    QPainter* SharedPainter() override { return &painter_; }
    std::uint32_t Background() const override { return 0x00FFFFFF; }
    void Repaint() override {}

  private:
    friend class Printer;
    explicit PrintJob(std::unique_ptr<QPrinter> printer);
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int pages_ = 1;
    bool finished_ = false;
};

class Printer {
  public:
    explicit Printer(Prompts& prompts) : prompts_(prompts) {}

    /// True when the desktop has a printer; without one jobs go to PDF.
    static bool Installed();
    /// The printer dialog. Cancelled, it returns false quietly and keeps the settings.
    bool Setup(QWidget* owner, PrintSettings& settings);
    /// Starts a job with the settings; nothing when the user declined to name the PDF file or the
    /// printer could not start.
    std::unique_ptr<PrintJob> Begin(QWidget* owner, const std::string& title, const PrintSettings& settings);
    /// The PDF file of the last job that went to one.
    const std::filesystem::path& LastPdf() const { return lastPdf_; }

  private:
    Prompts& prompts_;
    std::filesystem::path lastPdf_;
};

}  // namespace controls
