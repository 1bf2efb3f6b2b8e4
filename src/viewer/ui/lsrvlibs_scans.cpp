// The scans over many part libraries: where a symbol or package is used, and a part's aliases.
// Each lets window events run before every library, so that Cancel and the host reach it.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "base/paths.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/info_window.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/text_bridge.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsralias.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/usage_scan.h"

namespace viewer::ui {

// Disables the frames and menus because NextScanLibrary runs window events, and a click could
// otherwise start a second scan or change the lists in the middle of this one; Cancel is shown and
// stays usable. Each call needs one EndScan with the same publish value, since Qt stacks override
// cursors and the busy state has to be taken back.
void LSRVLIBS::BeginScan(bool publish) {
    scanRunning_ = true;
    // A cancel left over from an earlier scan would make the first NextScanLibrary return false.
    cancelFlag_ = false;
    for (auto* frame : F_SelFrame) frame->setEnabled(false);
    for (QMenu* menu : {fileMenu_, searchMenu_, prefixMenu_, usageMenu_}) menu->setEnabled(false);
    M_Alias->setEnabled(false);
    M_Cancel->setVisible(true);
    M_Cancel->setEnabled(true);
    if (publish) PublishBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
}

// Called before each library; false means the loop must stop. Events run first, so a cancel that
// is already waiting is seen by the test right after. A library being read is finished before a
// cancel takes effect.
bool LSRVLIBS::NextScanLibrary(const std::filesystem::path& library) {
    QCoreApplication::processEvents();
    if (cancelFlag_) return false;
    setWindowTitle(controls::ToQt(Text("Scanning: ", 991148) + base::PathForMessage(library)));
    return true;
}

// Undoes BeginScan, then runs a ReinitViewer that is waiting in upPending_.
void LSRVLIBS::EndScan(bool publish, const common::Msg& caption) {
    QApplication::restoreOverrideCursor();
    for (auto* frame : F_SelFrame) frame->setEnabled(true);
    for (QMenu* menu : {fileMenu_, searchMenu_, prefixMenu_, usageMenu_}) menu->setEnabled(true);
    M_Alias->setEnabled(true);
    M_Cancel->setVisible(false);
    M_Cancel->setEnabled(false);
    // The end of a scan gives back exactly what padstack mode allows.
    EnableForMode();
    setWindowTitle(controls::ToQt(Text(caption.Default, caption.Id)));
    if (publish) PublishBusy(false);
    scanRunning_ = false;
    // Comes last, when the controls are back and scanRunning_ is false. The flag is cleared before
    // the call, so one request gives one run.
    if (upPending_) {
        upPending_ = false;
        ReinitViewer();
    }
}

// Searches every library of the part pane when M_SLib[1] is checked, otherwise the selected one;
// with neither, error 70 is shown and nothing is scanned. The name comes from the preview, and an
// empty one ends the call before the window is locked.
void LSRVLIBS::ScanUsage(UsageKind kind) {
    auto& c = Context();
    const std::string name = previewName_[static_cast<std::size_t>(kind)];
    if (name.empty()) return;
    const int remembered = F_Files[kPartPane]->currentRow();
    UsageScan scan(kind, name);
    BeginScan(true);
    std::vector<std::filesystem::path> libraries;
    bool chosen = true;
    if (M_SLib[1]->isChecked()) {
        libraries = PaneFiles(kPartPane);
    } else if (remembered >= 0) {
        libraries.push_back(F_Files[kPartPane]->FileAt(remembered));
    } else {
        chosen = false;
        c.FileIo.ShowLibError(70, "");
    }
    if (chosen) {
        for (const auto& library : libraries) {
            // Stopped is asked first, so a scan that has ended by itself neither runs more events
            // nor changes the title.
            if (scan.Stopped() || !NextScanLibrary(library)) break;
            scan.ScanLibrary(library);
        }
        // The host may have begun closing while events ran. A cancelled scan still reports the
        // hits it had found by then.
        if (hostClosing_)
            ;  // the window is going: nothing more is shown
        else if (scan.Hits() > 0)
            common::ui::ShowInfoText(*runner_, c, scan.Report());
        else
            c.FileIo.ShowLibError(1, name);
    }
    // Reached on every path after BeginScan, also when no library was chosen, so the cursor and
    // menus are always given back.
    EndScan(true, {"Zuzud32 Library Viewer", 1287});
    if (!IsLoaded() || hostClosing_) return;
    F_Sname[kPartPane]->clear();
    F_Lib[kPartPane]->clear();
    // The row is dropped and set again, and ClickFiles then loads the pane for it.
    F_Files[kPartPane]->setCurrentRow(-1);
    if (remembered >= 0) {
        F_Files[kPartPane]->setCurrentRow(remembered);
        ClickFiles(kPartPane);
    }
}

// Reads the selected part once into a probe, then compares that probe with every library of the
// pane.
void LSRVLIBS::ClickAlias() {
    auto& c = Context();
    SetHelp(5, 0);
    const int remembered = F_Files[kPartPane]->currentRow();
    QListWidgetItem* current = F_BrowseList[kPartPane]->currentItem();
    // In Qt an item can be current without being selected, so both are tested.
    const std::string part =
        current && current->isSelected() ? controls::FromQt(current->text()) : std::string();
    const std::string partLibrary =
        remembered >= 0 ? F_Files[kPartPane]->FileAt(remembered).filename().string() : std::string();
    if (part.empty()) {
        c.Boxes.Show(Text("No Part Selected", 12135), c.Files.DialogTitle, common::kBoxOk);
        return;
    }
    BeginScan(false);
    const AliasProbe probe =
        remembered >= 0 ? ReadAliasProbe(F_Files[kPartPane]->FileAt(remembered), part) : AliasProbe{};
    std::vector<AliasHit> aliases;
    for (const auto& library : PaneFiles(kPartPane)) {
        if (!NextScanLibrary(library)) break;
        // Only the part's own library is searched with the part's name; the others get an empty
        // one. File names are compared because partLibrary holds no folder.
        const bool own = library.filename().string() == partLibrary;
        const auto found = FindAliases(probe, library, own ? part : std::string_view());
        aliases.insert(aliases.end(), found.begin(), found.end());
    }
    EndScan(false, {"Zuzud32 - Library Viewer", 1282});
    if (!IsLoaded() || hostClosing_) return;
    // Stored even when empty, so that no earlier result remains.
    lastAliases_ = aliases;
    if (aliases.empty()) {
        c.Boxes.Show(Text("No Possible Alias in the Liabrary", 12136), c.Files.DialogTitle, common::kBoxOk);
        return;
    }
    LSRALIAS dialog(c, this, {part, partLibrary}, aliases);
    runner_->ShowDialog(dialog);
    // The dialog ran its own event loop, so the window's state is asked again.
    if (remembered >= 0 && IsLoaded()) {
        F_Files[kPartPane]->setCurrentRow(remembered);
        ClickFiles(kPartPane);
    }
}

}  // namespace viewer::ui
