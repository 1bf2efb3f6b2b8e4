/*
 * Runs print jobs from settings to finished output, on a printer or into a PDF file. Prepare
 * builds a job with its printer configured, Start asks for a file name if the output is PDF and
 * begins the painter, and Begin does both. The caller then draws, calls NewPage between pages and
 * ends with Finish. Setup lets the user edit the settings beforehand.
 */
#include "platform/controls/printer.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "base/text_1252.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

QPageLayout::Orientation OrientationOf(PrintOrientation orientation) {
    return orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

constexpr int kMaxCopies = 999;

}  // namespace

PrintJob::PrintJob(std::unique_ptr<QPrinter> printer, std::string title)
    : printer_(std::move(printer)), title_(std::move(title)) {}

// A job dropped while it is printing is still ended, but its result is lost; call Finish to learn
// it.
PrintJob::~PrintJob() {
    if (Started()) (void)Finish();
}

bool PrintJob::NewPage() {
    if (!Started() || !printer_->newPage()) return false;
    // Counted only once the printer has accepted the new page.
    ++pages_;
    return true;
}

bool PrintJob::Finish() {
    if (finished_ || !Started()) return false;
    // Set before ending, so that a second call returns false and Start refuses the job from now
    // on.
    finished_ = true;
    // The painter is ended first, because that completes the output; the printer's state is then
    // checked for errors.
    return painter_.end() && printer_->printerState() != QPrinter::Error;
}

QRect PrintJob::PageRect() const {
    // The printable area inside the margins, in pixels at the printer's resolution.
    return printer_->pageLayout().paintRectPixels(printer_->resolution());
}

int PrintJob::Resolution() const {
    return printer_->resolution();
}

bool Printer::Installed() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// Works on a temporary printer and writes to the settings only when the dialog is accepted, so
// cancelling leaves them as they were.
bool Printer::Setup(QWidget* owner, PrintSettings& settings) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(OrientationOf(settings.Orientation));
    printer.setCopyCount(settings.Copies);
    if (ToPdf()) printer.setOutputFormat(QPrinter::PdfFormat);
    // On the heap and watched: the owner may be closed while the dialog is open.
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, owner);
    dialog->setObjectName(QStringLiteral("PrintSetup"));
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const int result = dialog->exec();
    // Null here means the dialog was destroyed along with its owner during exec, so there is
    // nothing left to delete or read.
    if (!dialog) return false;
    delete dialog;
    if (result != QDialog::Accepted) return false;
    settings.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                               ? PrintOrientation::Landscape
                               : PrintOrientation::Portrait;
    // Keeps the count from 1 to 999: 0 becomes 1 and 5000 becomes 999.
    settings.Copies = std::clamp(printer.copyCount(), 1, kMaxCopies);
    return true;
}

// Nothing is printed yet, so the job's page size and resolution can be used for layout before
// Start.
std::unique_ptr<PrintJob> Printer::Prepare(const std::string& title, const PrintSettings& settings) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Orientation and copies go first: a painter begun before them would not see them.
    printer->setPageOrientation(OrientationOf(settings.Orientation));
    printer->setCopyCount(std::clamp(settings.Copies, 1, kMaxCopies));
    printer->setDocName(ToQt(title));
    if (ToPdf()) printer->setOutputFormat(QPrinter::PdfFormat);
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(printer), title));
}

bool Printer::Start(QWidget* owner, PrintJob& job) {
    if (job.Started() || job.finished_) return false;
    if (job.printer_->outputFormat() == QPrinter::PdfFormat) {
        FileRequest request;
        request.Title = job.title_;
        request.Filter = "PDF|*.pdf";
        request.Folder = PathFromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // The title is in code page 1252, and the suggested file name is converted to UTF-8.
        request.FileName = base::Utf8From1252(job.title_) + ".pdf";
        request.DefaultSuffix = "pdf";
        request.Save = true;
        const auto file = prompts_.File(owner, request);
        // Cancelling leaves the job unstarted, so Start may be called on it again.
        if (!file) return false;
        // The name must be set before the painter begins, since that is when the printer opens its
        // output.
        job.printer_->setOutputFileName(PathToQt(*file));
        lastPdf_ = *file;
    }
    return job.painter_.begin(job.printer_.get());
}

std::unique_ptr<PrintJob> Printer::Begin(QWidget* owner, const std::string& title,
                                         const PrintSettings& settings) {
    std::unique_ptr<PrintJob> job = Prepare(title, settings);
    // A failed or cancelled start destroys the job on return, and the caller gets null.
    if (!Start(owner, *job)) return nullptr;
    return job;
}

}  // namespace controls
