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
/// Prepared, it already has the page's size and resolution (for choosing a scale); it prints only
/// once started, so that a job given up before then leaves no document behind.
class PrintJob : public kernel::DrawTarget {
  public:
    ~PrintJob() override;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool Started() const { return painter_.isActive(); }
    /// Starts the next page: the first one is begun by starting the job.
    [[nodiscard]] bool NewPage();
    /// Ends the document. False when it never started, or the printer or the file failed.
    [[nodiscard]] bool Finish();
    int Pages() const { return pages_; }
    /// The page's printable area in device pixels, and its resolution.
    QRect PageRect() const;
    int Resolution() const;

    QPaintDevice* SceneDevice() override { return printer_.get(); }
    /// Null until the job has started: nothing may begin a document behind the job's back.
    QPainter* SharedPainter() override { return Started() ? &painter_ : nullptr; }
    std::uint32_t Background() const override { return 0x00FFFFFF; }
    void Repaint() override {}

  private:
    friend class Printer;
    PrintJob(std::unique_ptr<QPrinter> printer, std::string title);
    std::unique_ptr<QPrinter> printer_;
    std::string title_;
    QPainter painter_;
    int pages_ = 1;
    bool finished_ = false;
};

/// Where a printer's jobs go: to the desktop's printer when it has one (else to a PDF), or always
/// to a PDF the user names.
enum class PrintDestination { Desktop, Pdf };

class Printer {
  public:
    explicit Printer(Prompts& prompts, PrintDestination destination = PrintDestination::Desktop)
        : prompts_(prompts), destination_(destination) {}

    /// True when the desktop has a printer; without one jobs go to PDF.
    static bool Installed();
    /// The printer dialog. Cancelled, it returns false quietly and keeps the settings.
    bool Setup(QWidget* owner, PrintSettings& settings);
    /// A job with the settings, not yet started.
    std::unique_ptr<PrintJob> Prepare(const std::string& title, const PrintSettings& settings);
    /// Starts it: without a printer the user names the PDF file first. False when the user declined
    /// or the printer could not start; nothing was printed then.
    [[nodiscard]] bool Start(QWidget* owner, PrintJob& job);
    /// Prepare and Start in one; nothing when it did not start.
    std::unique_ptr<PrintJob> Begin(QWidget* owner, const std::string& title, const PrintSettings& settings);
    /// The PDF file of the last job that went to one.
    const std::filesystem::path& LastPdf() const { return lastPdf_; }

  private:
    [[nodiscard]] bool ToPdf() const { return destination_ == PrintDestination::Pdf || !Installed(); }

    Prompts& prompts_;
    PrintDestination destination_;
    std::filesystem::path lastPdf_;
};

}  // namespace controls
