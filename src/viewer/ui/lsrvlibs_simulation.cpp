// The simulation commands: the listing of symbols by simulation code, the primitive list, a
// symbol's simulation data, and the hidden library fix.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "base/paths.h"
#include "base/text_1252.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "common/ui/info_window.h"
#include "platform/controls/folder_listing.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "viewer/pane_listing.h"
#include "viewer/sim_codes.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/ui/lssmbcod.h"

namespace viewer::ui {

// Asks for the codes and then for the output file; an empty answer to either ends the command
// before a scan starts. The dialog changes allCodesFlag_ through a reference, and
// WriteSimCodeListing uses the same flag.
void LSRVLIBS::ClickSimCodes() {
    SetHelp(4, 5);
    LSSMBCOD dialog(Context(), this, shared_.SimModels, allCodesFlag_);
    runner_->ShowDialog(dialog);
    if (dialog.Chosen().empty()) return;
    controls::FileRequest request;
    request.Title = Text("Zuzud32 - SimCode list File Name:", 1284);
    request.Filter = "Text files (*.TXT)|*.TXT";
    request.Folder = PaneFolderPath(kSymbolPane);
    request.FileName = "simcode.txt";
    request.DefaultSuffix = "TXT";
    request.Save = true;
    request.ConfirmOverwrite = true;
    const auto chosen = Context().Prompts->File(this, request);
    if (!chosen || chosen->empty()) return;
    WriteSimCodeListing(dialog.Chosen(), *chosen);
}

// Scans all libraries first and opens the output only afterwards. The codes are taken by value, so
// the caller's list stays as it was. A cancelled scan still writes its listing, while a closing
// host prevents it. True means that the file was opened and every block was written.
bool LSRVLIBS::WriteSimCodeListing(std::vector<SimCodeSel> codes, const std::filesystem::path& output) {
    auto& c = Context();
    BeginScan(false);
    for (const auto& library : PaneFiles(kSymbolPane)) {
        if (!NextScanLibrary(library)) break;
        ScanSymbolCodes(library, codes, allCodesFlag_);
    }
    bool written = false;
    if (!hostClosing_) {
        c.Files.CurrentFile = output.string();
        if (const auto number = c.FileIo.OpenForOutput(output)) {
            written = true;
            for (const auto& code : codes)
                if (!c.FileIo.WriteTextLine(*number, CodeBlock(code))) {
                    written = false;
                    break;
                }
            // The first argument tells CloseFile whether writing failed. The viewer is opened only
            // after the close, so that it reads a finished file.
            c.FileIo.CloseFile(!written, *number, output);
            if (written) (void)shared_.OpenInViewer(output.string());
        }
    }
    // EndScan leaves this flag alone, so it is reset before a waiting ReinitViewer can run.
    cancelFlag_ = false;
    EndScan(false, {"Zuzud32 - Library Viewer", 1282});
    return written;
}

void LSRVLIBS::ClickSimList() {
    SetHelp(1, 5);
    std::error_code error;
    std::vector<std::string> files;
    // Only file names are collected, since PrimitiveList gets the folder separately.
    for (const auto& file : controls::ListFiles(PaneFolderPath(kSymbolPane), "*.DLL", error))
        files.push_back(base::PathForMessage(file.filename()));
    common::ui::ShowInfoText(
        *runner_, Context(),
        PrimitiveList(base::PathForMessage(config_.LibFolders[kSymbolPane]), files, shared_.SimModels));
}

void LSRVLIBS::ClickSimInfo() {
    SetHelp(10, 5);
    // Slot 0 means that no symbol is previewed.
    if (previewSlot_[0] == 0) return;
    common::ui::ShowInfoText(*runner_, Context(),
                             SymbolSimInfo(previewSlot_[0], previewName_[0], shared_.SimModels));
}

// Asks for each library in turn; a refusal or an error moves on to the next one and does not end
// the loop.
void LSRVLIBS::ClickFix() {
    auto& c = Context();
    const int remembered = F_Files[kSymbolPane]->currentRow();
    {
        // The inner block ends the hourglass before the pane is loaded again.
        const common::ui::Hourglass busy;
        for (const auto& library : PaneFiles(kSymbolPane)) {
            c.Files.CurrentFile = library.string();
            F_Lib[kSymbolPane]->setText(controls::PathToQt(library.filename()));
            // Draws the name at once, before the question appears.
            F_Lib[kSymbolPane]->repaint();
            if (!runner_->ConfirmYesNo("Fix: " + base::PathForMessage(library))) continue;
            // The read slots are emptied before each fix, which is given kSymbolSlot to work with;
            // this is why the previews are read again at the end.
            ClearReadSlots();
            const FixOutcome outcome = FixSymbolLibrary(library, kSymbolSlot);
            if (outcome.ErrorCode != 0) c.FileIo.ShowLibError(outcome.ErrorCode, outcome.ErrorText);
        }
    }
    F_Sname[kSymbolPane]->clear();
    F_Lib[kSymbolPane]->clear();
    F_Files[kSymbolPane]->setCurrentRow(-1);
    if (remembered >= 0) {
        F_Files[kSymbolPane]->setCurrentRow(remembered);
        ClickFiles(kSymbolPane);
    }
    RereadPreviews();
}

}  // namespace viewer::ui
