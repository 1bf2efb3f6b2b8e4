// The Start and Print buttons of LDCMAIN: a listing run from the file dialog to the text viewer,
// and the printing of a text file.
#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>
#include <new>
#include <system_error>

#include "base/paths.h"
#include "base/qt_text.h"
#include "base/regular_file.h"
#include "base/safe_write.h"
#include "base/text_lines.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "listgen/kernel_library_lookup.h"
#include "listgen/listing_file.h"
#include "listgen/listing_run.h"
#include "listgen/run_errors.h"
#include "listgen/ui/ldc_main_window.h"
#include "platform/controls/printer.h"
#include "platform/controls/text_printout.h"

namespace listgen::ui {
namespace {

constexpr char kTextFilter[] = "Text files (*.TXT)|*.TXT";
constexpr char kCrLf[] = "\r\n";

/// The system error that made the listing file fail, none when it did not fail that way.
std::error_code WriteError(const ListingFile& file) {
    return file.Error() != 0 ? std::error_code{file.Error(), std::generic_category()} : std::error_code{};
}

/// The file dialog of a list file: text files in `folder`, offering the listing mode's own name.
controls::FileRequest ListFileRequest(std::string title, const std::string& folder,
                                      std::string_view fileName) {
    controls::FileRequest request;
    request.Title = std::move(title);
    request.Filter = kTextFilter;
    request.Folder = folder;
    request.FileName = fileName;
    request.DefaultSuffix = "TXT";
    return request;
}

}  // namespace

/// Shared with the run's hooks, so that a run can stop even when the window is gone.
struct LDCMAIN::RunState {
    bool Stop = false;
    /// The stop comes from the window going away, not from the user's Cancel.
    bool Leaving = false;
};

void LDCMAIN::ClickStart() {
    if (runActive_) {
        RequestStop();
        return;
    }
    auto& boxes = Context().Boxes;
    if (options_.ConfirmLongRun()) {
        const std::string question = Text(" Current operation takes time  ", 3115) + kCrLf +
                                     Text("  Do you want to Continue ? ", 99580);
        if (boxes.Show(question, ProgramTitle, common::kBoxYesNoCancel + common::kBoxQuestion) !=
            common::kAnswerYes)
            return;
    } else if (!options_.ListAllFiles() && !CheckSelection()) {
        boxes.Show(Text(" No files selected ", 3144), ProgramTitle, common::kBoxStop);
        return;
    }
    controls::FileRequest request = ListFileRequest(Text("Zuzud32 Library List File Name:", 3127),
                                                    LibFolders()[0], options_.DefaultListFile());
    request.Save = true;
    const auto chosen = prompts_.File(this, request);
    if (!chosen || chosen->empty()) return;
    RunListingTo(*chosen);
}

void LDCMAIN::RequestStop(bool leaving) {
    if (run_) {
        run_->Stop = true;
        run_->Leaving = run_->Leaving || leaving;
    }
    F_Start->setText(base::ToQString(Text("&Start", 9984)));
}

void LDCMAIN::RunListingTo(const std::filesystem::path& output) {
    ListingFile file{output};
    if (!file.Open()) {
        Context().FileIo.ShowWriteError(base::PathForMessage(output), WriteError(file));
        return;
    }
    const QPointer<LDCMAIN> self{this};
    const auto state = std::make_shared<RunState>();
    run_ = state;
    SetRunning(true);
    RunHooks hooks;
    hooks.PumpEvents = [] { QCoreApplication::processEvents(); };
    hooks.StopRequested = [state] { return state->Stop; };
    hooks.Caption = [self](const std::string& text) {
        if (self) self->setWindowTitle(base::ToQString(text));
    };
    hooks.ShowProgress = [self](int value) {
        if (self) self->F_Stat->setValue(value);
    };
    hooks.Local = [](std::string_view text, int id) { return common::GetLocalMessage(text, id); };
    RunOutcome outcome;
    std::int32_t error = 0;
    try {
        const common::ui::Hourglass busy;
        const ListingRequest request = MakeRequest();
        KernelLibraryLookup lookup;
        outcome = RunListing(request, hooks, file, lookup);
    } catch (const std::bad_alloc&) {
        error = kOutOfMemory;
    } catch (const std::exception&) {
        error = kInternalError;
    }
    // A run the user stopped keeps the lines written so far, and is told it is not complete. A failed
    // run, or one stopped because the host unloads the window, when nobody is there to be told,
    // leaves the file there as it was.
    const bool leftUnfinished = outcome.Status == RunStatus::Stopped && (state->Leaving || !self);
    if (error != 0 || outcome.Status == RunStatus::ReadFailed || outcome.Status == RunStatus::WriteFailed ||
        leftUnfinished)
        file.Discard();
    const bool closed = file.Close();
    if (!self) return;  // the host let the window go while the run served its events
    run_.reset();
    SetRunning(false);
    if (file.Failed() && file.Error() == ENOSPC) error = kDiskFull;
    if (!IsLoaded() || leftUnfinished) {
    } else if (error != 0) {
        ShowRunError(error);
    } else {
        ReportRun(output, outcome, closed, file.Durable(), WriteError(file));
    }
    if (closeAfterRun_) close();
}

void LDCMAIN::ReportRun(const std::filesystem::path& output, const RunOutcome& outcome, bool closed,
                        bool durable, std::error_code writeError) {
    auto& c = Context();
    const std::string path = base::PathForMessage(output);
    // A listing whose folder could not be synced is there, and the same box says it may not outlast
    // a crash of the system.
    const std::string doubt = durable ? std::string() : kCrLf + Text(base::kNotDurableText, 0) + path;
    const std::int32_t style = durable ? common::kBoxOk : common::kBoxOk | common::kBoxExclamation;
    if (outcome.Status == RunStatus::ReadFailed) {
        c.FileIo.ShowReadError(base::PathForMessage(outcome.FailedFile));
    } else if (!closed || outcome.Status == RunStatus::WriteFailed) {
        c.FileIo.ShowWriteError(path, writeError);
    } else if (outcome.Status == RunStatus::Stopped) {
        c.Boxes.Show(Text("The list created in the file   ", 3165) + kCrLf + path +
                         Text("  is not Complete", 3136) + doubt,
                     ProgramTitle, style);
    } else {
        c.Boxes.Show(Text("The list is created in the file  ", 3166) + kCrLf + path + doubt, ProgramTitle,
                     style);
        common::ui::DialogRunner runner{c, this};
        (void)runner.OpenInViewer(base::PathText(output));
    }
}

void LDCMAIN::ShowRunError(std::int32_t code) {
    const auto error = RunErrorFor(code);
    if (!error) return;
    auto& c = Context();
    const std::string title = Text("Zuzud32 - ", 99607) + ProgramTitle + " (" + c.Files.DialogTitle + ")";
    c.Boxes.Show(Text(error->Text, error->Id), title, common::kBoxExclamation + common::kBoxSystemModal);
}

void LDCMAIN::SetRunning(bool running) {
    runActive_ = running;
    F_Start->setText(base::ToQString(running ? Text("Cancel", 99388) : Text("&Start", 9984)));
    for (QWidget* panel :
         {static_cast<QWidget*>(F_PrfO), static_cast<QWidget*>(F_PrS), static_cast<QWidget*>(F_Fflst),
          static_cast<QWidget*>(F_OptPan), static_cast<QWidget*>(F_Print)})
        panel->setEnabled(!running);
    F_Stat->setValue(running ? 1 : 0);
    F_Stat->setVisible(running);
    if (!running) setWindowTitle(base::ToQString(Text("Zuzud32 - Library List Generator", 3125)));
    // Only a running listing holds the others back; an idle window lets them edit and update.
    ServerBusyState = running ? -1 : 0;
    // An unloaded window has emptied its record, and a record written now would outlive it.
    if (IsLoaded()) Context().Registry.AP_PublishState(true, 0);
}

void LDCMAIN::ClickPrint() {
    controls::FileRequest request = ListFileRequest(Text("Zuzud32 Part list File Name:", 3126),
                                                    LibFolders()[0], options_.DefaultListFile());
    request.ConfirmOverwrite = false;
    const auto chosen = prompts_.File(this, request);
    if (!chosen || chosen->empty()) return;
    const common::ui::Hourglass busy;
    repaint();
    PrintTextFile(*chosen);
}

bool LDCMAIN::PrintTextFile(const std::filesystem::path& path) {
    base::InputFile in{path};
    if (!in) return false;
    // Every line starts six character cells in, where the printout has always begun.
    const std::string indent(6, ' ');
    std::vector<std::string> lines;
    while (auto line = base::ReadLine(in)) lines.push_back(indent + controls::ExpandTabs(*line, 8));
    controls::Printer printer{prompts_};
    const auto job = printer.Begin(this, base::PathForMessage(path.filename()), controls::PrintSettings{});
    if (!job) return false;
    const bool printed = controls::PrintText(*job, lines, controls::TextPrintout{}) >= 0;
    return job->Finish() && printed;
}

}  // namespace listgen::ui
