// The element commands of the viewer's panes: Load into the design, Copy to another library,
// Delete from the pane's library, and the package pane's Info.
#include <QLabel>
#include <QListWidget>

#include "base/paths.h"
#include "base/text_1252.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "common/ui/info_window.h"
#include "common/ui/preview_picture.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "viewer/pad_rows.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"

namespace viewer::ui {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// What differs between the three element kinds. Extension has no dot, Filter is the dialog text
// without its "|*." pattern part, and Word with WordId is the default text and message id handed
// to Text().
struct CopyKind {
    std::string_view Extension;
    std::string_view Filter;
    std::string_view Word;
    int WordId;
};

// The package pane also serves padstacks, so padstackMode decides there and is ignored for the
// part and symbol panes. In padstack mode the package pane gives PADSTACK, otherwise PACKAGE.
CopyKind KindOf(int pane, bool padstackMode) {
    switch (pane) {
        case kPartPane:
            return {"PART", "Part Libs (*.PART)", "Part", 99547};
        case kSymbolPane:
            return {"SYMBOL", "Symbol Libs (*.SYMBOL)", "Symbol", 991157};
        default:
            return padstackMode ? CopyKind{"PADSTACK", "Padstack Libs (*.PADSTACK)", "Padstack", 991448}
                                : CopyKind{"PACKAGE", "Package Libs (*.PACKAGE)", "Package", 99816};
    }
}

/// A busy state and the hourglass for as long as a batch runs.
class Batch {
  public:
    // Both members exist before the body runs, so the hourglass is already up when the busy state
    // goes out. The destructor withdraws the busy state on every way out of the enclosing block,
    // whether the loop ended, broke off or threw.
    explicit Batch(std::function<void(bool)> publish) : publish_(std::move(publish)) { publish_(true); }
    ~Batch() { publish_(false); }
    // A copy would publish the end of the busy state a second time when it is destroyed.
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    std::function<void(bool)> publish_;
    common::ui::Hourglass hourglass_;
};

}  // namespace

// The label holds only the file name, so the pane's folder is put in front of it. An empty label
// gives an empty string; without that test the folder itself would come back as if it were a
// library.
std::string LSRVLIBS::PaneLibrary(int pane) const {
    const std::filesystem::path file = controls::PathFromQt(F_Lib[pane]->text());
    if (file.empty()) return {};
    return (PaneFolderPath(pane) / file).string();
}

// This follows the list's current row, not the selection; without a current row the result is
// empty.
std::string LSRVLIBS::PaneElement(int pane) const {
    QListWidgetItem* item = F_BrowseList[pane]->currentItem();
    return item ? controls::FromQt(item->text()) : std::string();
}

// The three Edit fields are filled even when no element is named, since the empty test comes after
// them. The symbol pane opens its update window, the part pane goes on to make sure the part is
// held, and for the package pane nothing is opened.
void LSRVLIBS::ClickEdit(int pane) {
    shared_.EditLibName = controls::PathFromQt(F_Lib[pane]->text()).string();
    shared_.EditElementName = controls::FromQt(F_Sname[pane]->text());
    shared_.EditLibFolder = PaneFolderPath(pane).string();
    SetHelp(pane == kPartPane ? 9 : 10, pane == kPartPane ? 2 : 1);
    if (shared_.EditElementName.empty()) return;
    if (pane == kSymbolPane && shared_.ShowSymbolUpdate) shared_.ShowSymbolUpdate();
    if (pane != kPartPane || !shared_.ShowPartUpdate) return;
    // The window copies the part held under the part slot; without it there is nothing to edit.
    kernel::DeviceRec held{};
    // The read is only a probe: held is not looked at afterwards. The slot can be empty although
    // the pane still names a part, because the batch commands clear the read slots; the part is
    // then loaded again by name, and Edit ends if that fails.
    if (!kernel::D_ReadDevice(kPartSlot, held)) {
        shared_.CurPartName = shared_.EditElementName;
        if (!ListPartGroups()) return;
    }
    // Set before the window is opened, so that it finds the slot of the part it is to copy.
    shared_.CurElementSlot = kPartSlot;
    shared_.ShowPartUpdate();
}

void LSRVLIBS::ClickView() {
    SetHelp(9, 1);
    const std::string name = controls::FromQt(F_Sname[kPartPane]->text());
    if (name.empty()) return;
    // A part already under the part slot is used as it is; the library is read only when the slot
    // is empty.
    if (!kernel::D_Device(kPartSlot)) {
        shared_.CurPartName = name;
        ListPartGroups();
    }
    if (shared_.ShowPinoutView) shared_.ShowPinoutView();
}

// An element counts as shown only when both its name and its library match. The libraries are
// compared as paths, so a doubled separator makes no difference, while a difference in upper and
// lower case does.
void LSRVLIBS::ElementSaved(int pane, const std::string& library, const std::string& name) {
    if (pane == kPartPane) {
        // The part the next Edit copies is the one just written.
        if (shared_.CurPartName == name &&
            std::filesystem::path(shared_.PartLibPath) == std::filesystem::path(library))
            (void)ListPartGroups();
        return;
    }
    // Previews exist only for the symbol and package panes, so pane 1 is index 0 and pane 2 is
    // index 1. The part pane has returned by now; its index would be out of range.
    const auto index = static_cast<std::size_t>(pane - 1);
    if (previewName_[index] != name ||
        std::filesystem::path(previewLibPath_[index]) != std::filesystem::path(library))
        return;
    // Names the pane's fixed read slot again, whatever was recorded for the preview before, and
    // then has the element reloaded and framed.
    previewSlot_[index] = pane == kSymbolPane ? kSymbolSlot : kPackageSlot;
    (void)ShowPreview(pane - 1);
}

// Loads each selected element into its read slot first and from there into the design. An element
// already in the design is backed up, removed and replaced under its old id, and the backup is put
// back if the replacement fails. A refused question skips one name; a library entry that cannot be
// read ends the batch.
void LSRVLIBS::ClickLoad(int pane) {
    auto& c = Context();
    SetHelp(pane + 9, pane == 0 ? 4 : 3);
    const std::vector<std::string> names = SelectedNames(pane);
    if (names.empty()) return;
    // Taken as a copy, because ClearReadSlots runs before the path is used and forgets what the
    // previews showed.
    const std::string library = pane == kPartPane ? shared_.PartLibPath : previewLibPath_[pane - 1];
    if (library.empty()) return;
    {
        const Batch batch([this](bool busy) { PublishBusy(busy); });
        ClearReadSlots();
        for (const std::string& name : names) {
            if (pane == kPartPane) {
                // The design's part is replaced only once the library's is read and rebuilt whole,
                // under the old part's id, which the design's components follow.
                kernel::DeviceId oldId = 0;
                // An id of zero or below counts as not in the design; oldId then stays 0 and the
                // part is added without questions or backup.
                if (const auto found = common::FindDeviceId(name); found && *found > 0) {
                    oldId = *found;
                    if (!runner_->ConfirmYesNo(Text("Dev: ", 99546) + name + Text(" already loaded.", 99198) +
                                               std::string(kCrLf) + Text("Load anyway ?", 99845)))
                        continue;
                    // The second question is asked only for a part that a component uses, so
                    // replacing a used part takes two confirmations and an unused one takes one.
                    const auto use = common::FindDeviceInDesign(oldId);
                    if (use.Component != 0 &&
                        !runner_->ConfirmYesNo(
                            Text("Part in use by component(s) in hier: ", 99550) + use.HierarchyName +
                            std::string(kCrLf) +
                            Text("Reloading this Part may cause netlist corruption.", 991100) +
                            std::string(kCrLf) + Text("       Load anyway ?", 99845)))
                        continue;
                }
                // Every part passes through the same slot, so the previous one has to go before
                // the next is read. This comes after the questions, so a refused part is not read
                // at all.
                ClearReadSlots();
                kernel::DeviceId slot = kPartSlot;
                if (!common::LoadDevFromLib(slot, library, name) || slot == 0) {
                    c.FileIo.ShowLibError(15, name);
                    break;
                }
                kernel::DeviceId backup = 0;
                // The old part is first rebuilt under a new id, which comes back in backup. If
                // that fails, the old part is still in place and the name is skipped. Only then is
                // it deleted, which frees oldId for the new part.
                if (oldId != 0) {
                    if (!common::RebuildDevice(oldId, backup, name)) continue;
                    kernel::OM_Delete(kernel::DB_DeviceMap(), oldId);
                }
                // For a part new to the design target goes in as 0, and the id it holds afterwards
                // is the one renamed below. RebuildDevice takes it by reference, so oldId itself
                // stays intact for the restore.
                kernel::DeviceId target = oldId;
                if (!common::RebuildDevice(kPartSlot, target, name)) {
                    c.FileIo.ShowLibError(15, name);
                    // The old part was deleted above, so it is rebuilt from the backup under its
                    // old id, where the components look for it.
                    if (backup != 0) {
                        kernel::DeviceId restored = oldId;
                        (void)common::RebuildDevice(backup, restored, name);
                    }
                } else {
                    kernel::O_Rename(kernel::D_Device(target), name);
                }
                // Reached after success and after a restore alike; otherwise the backup would stay
                // in the design as an extra part.
                if (backup != 0) kernel::OM_Delete(kernel::DB_DeviceMap(), backup);
                continue;
            }
            // Here 1 means symbol and 0 package, the reverse of the numbering ScanUsage uses.
            const std::int32_t kind = pane == kSymbolPane ? 1 : 0;
            kernel::SymbolId oldId = 0;
            kernel::SymbolId backup = 0;
            if (const auto found = common::FindSymbol(kind, name); found && *found > 0) {
                if (!runner_->ConfirmYesNo(Text("Symbol/Package: ", 991282) + name +
                                           Text(" already loaded.", 99198) + std::string(kCrLf) +
                                           Text("Load anyway ?", 99845)))
                    continue;
                const auto use = common::FindSymbolInDesign(kind, *found);
                std::string question;
                // The sign of Component tells the use: above zero a component uses it, below zero
                // it serves as a handle to a hierarchy. Zero leaves the question empty, and no
                // second confirmation is asked.
                if (use.Component > 0)
                    question = Text("Symbol/Package in use by: ", 991275) + use.ComponentName +
                               Text(" hier: ", 99747) + use.HierarchyName + std::string(kCrLf) +
                               Text("Reloading this Symbol/Package may cause netlist corruption.", 991101) +
                               std::string(kCrLf) + Text("       Load anyway ?", 99845);
                else if (use.Component < 0)
                    question = Text("Symbol use as handle to hier: ", 991279) + use.HierarchyName +
                               std::string(kCrLf) + Text("       Load anyway ?", 99845);
                if (!question.empty() && !runner_->ConfirmYesNo(question)) continue;
                // The backup must exist before the original is deleted. When the copy fails, oldId
                // is still 0 and nothing has changed, so the name can simply be skipped.
                backup = kernel::S_CopySymbol(*found, 0);
                if (backup == 0) continue;
                oldId = *found;
                kernel::OM_Delete(kernel::DB_SymbMap(), oldId);
            }
            ClearReadSlots();
            kernel::SymbolId slot = pane == kSymbolPane ? kSymbolSlot : kPackageSlot;
            // An unreadable entry sets both flags, a failed copy into the design only the second.
            // The batch breaks off below rather than here, so that the restore and the removal of
            // the backup still happen.
            bool stop = false;
            bool failed = false;
            if (!common::LoadSymFromLib(slot, library, name) || slot == 0) {
                stop = failed = true;
            } else {
                kernel::O_Rename(kernel::S_Symbol(slot), name);
                // The copy takes the id just freed, so references to the old symbol reach the new
                // one. For an element new to the design oldId is 0, and the id used is the one
                // returned.
                const kernel::SymbolId copy = kernel::S_CopySymbol(slot, oldId);
                if (copy == 0)
                    failed = true;
                else
                    kernel::O_Rename(kernel::S_Symbol(copy), name);
            }
            if (failed) {
                c.FileIo.ShowLibError(5, name);
                if (backup != 0) (void)kernel::S_CopySymbol(backup, oldId);
            }
            if (backup != 0) kernel::OM_Delete(kernel::DB_SymbMap(), backup);
            if (stop) break;
        }
        ClearReadSlots();
    }
    // The batch emptied the read slots, so the part and the previews on view are read again, after
    // the busy state has ended.
    if (pane == kPartPane && !shared_.CurPartName.empty()) ListPartGroups();
    RereadPreviews();
}

// Asks for the target library and leaves the copying to the second form. Selection and source are
// tested first, so that the dialog does not open when there is nothing to copy.
void LSRVLIBS::ClickCopy(int pane) {
    if (SelectedNames(pane).empty()) return;
    const CopyKind kind = KindOf(pane, padstackMode_);
    const std::string source = pane == kPartPane ? shared_.PartLibPath : previewLibPath_[pane - 1];
    if (source.empty()) return;
    controls::FileRequest request;
    request.Title = "Zuzud32" + Text(" - Select Target Library", 1229);
    // For parts this gives "Part Libs (*.PART)|*.PART".
    request.Filter = std::string(kind.Filter) + "|*." + std::string(kind.Extension);
    request.Folder = PaneFolderPath(pane);
    request.DefaultSuffix = std::string(kind.Extension);
    request.Save = true;
    // The target may be an existing library that receives further entries, so the dialog does not
    // ask about overwriting the file; the question is put per entry while copying.
    request.ConfirmOverwrite = false;
    const auto chosen = Context().Prompts->File(this, request);
    if (!chosen || chosen->empty()) return;
    ClickCopy(pane, *chosen);
}

// Can be called without the dialog, so selection and source are tested again. Each element goes
// from the source through its read slot into the target. Cancel, a failed read and a failed save
// all end the batch, and entries saved before that stay in the target.
void LSRVLIBS::ClickCopy(int pane, const std::filesystem::path& chosen) {
    auto& c = Context();
    const std::vector<std::string> names = SelectedNames(pane);
    if (names.empty()) return;
    const CopyKind kind = KindOf(pane, padstackMode_);
    const std::string source = pane == kPartPane ? shared_.PartLibPath : previewLibPath_[pane - 1];
    if (source.empty()) return;
    // The kind's extension replaces the chosen one; the case of the name is kept for the file.
    const std::string file = common::ApplyDefaultExt(chosen.filename().string(), kind.Extension);
    if (file.empty()) return;
    const std::filesystem::path target = chosen.parent_path() / file;
    // Looks through the whole path in upper case, so a target ending in ".part" passes for the
    // part pane.
    if (!common::ContainsText(base::UpperCase1252(target.string()), "." + std::string(kind.Extension))) {
        c.FileIo.ShowLibError(22, "");
        return;
    }
    const std::string word = Text(kind.Word, kind.WordId);
    // Both kinds of save get its address, and it is looked at once after the batch, so the user is
    // told at most once however many elements were copied.
    bool durable = true;
    {
        const Batch batch([this](bool busy) { PublishBusy(busy); });
        ClearReadSlots();
        for (const std::string& name : names) {
            const bool exists = pane == kPartPane ? common::DevEntryExists(target, name)
                                                  : common::SymEntryExists(target, name);
            if (exists) {
                const auto answer =
                    runner_->ConfirmYesNoCancel(Text("Overwrite ", 12148) + word + ": " + name +
                                                Text(" in library: ", 99766) + base::PathForMessage(target));
                if (answer == common::kAnswerCancel) break;
                if (answer == common::kAnswerNo) continue;
            }
            // The slot may still hold the previous element of the batch.
            ClearReadSlots();
            bool saved = false;
            if (pane == kPartPane) {
                kernel::DeviceId slot = kPartSlot;
                if (!common::LoadDevFromLib(slot, source, name) || slot == 0) {
                    c.FileIo.ShowLibError(15, name);
                    break;
                }
                kernel::O_Rename(kernel::D_Device(slot), name);
                saved = common::SaveDevToLib(target, slot, name, &durable);
            } else {
                kernel::SymbolId slot = pane == kSymbolPane ? kSymbolSlot : kPackageSlot;
                if (!common::LoadSymFromLib(slot, source, name) || slot == 0) {
                    c.FileIo.ShowLibError(5, name);
                    break;
                }
                kernel::O_Rename(kernel::S_Symbol(slot), name);
                saved = common::SaveSymToLib(target, slot, name, &durable);
            }
            // Left with break, not return, so that the slots are cleared, the file list is
            // refreshed and the previews are read again below.
            if (!saved) {
                c.FileIo.ShowLibError(9, name + Text(" to lib: ", 991321) + base::PathForMessage(target));
                break;
            }
        }
        ClearReadSlots();
        // The copy may have created a new library in the folder this pane lists.
        F_Files[pane]->Refresh();
    }
    if (!durable) c.FileIo.ShowNotDurable(base::PathForMessage(target));
    if (pane == kPartPane && !shared_.CurPartName.empty()) ListPartGroups();
    RereadPreviews();
}

// Asks for each entry separately: No keeps it, Cancel ends the batch, and entries deleted before
// that stay deleted. Entries no longer in the library are passed over without a message, and a
// failed deletion is reported before the next name is tried.
void LSRVLIBS::ClickDelete(int pane) {
    auto& c = Context();
    if (pane == kPackagePane && padstackMode_)
        SetHelp(1, 5, 3, 0);
    else
        SetHelp(pane + 9, pane == 0 ? 5 : 4);
    const std::vector<std::string> names = SelectedNames(pane);
    if (names.empty()) return;
    const std::string library = pane == kPartPane ? shared_.PartLibPath : previewLibPath_[pane - 1];
    if (library.empty()) return;
    const std::string word = Text(KindOf(pane, padstackMode_).Word, KindOf(pane, padstackMode_).WordId);
    {
        const Batch batch([this](bool busy) { PublishBusy(busy); });
        ClearReadSlots();
        for (const std::string& name : names) {
            const bool exists = pane == kPartPane ? common::DevEntryExists(library, name)
                                                  : common::SymEntryExists(library, name);
            if (!exists) continue;
            const auto answer =
                runner_->ConfirmYesNoCancel(Text("Delete ", 99521) + word + ": " + name +
                                            Text(" in library: ", 99766) + base::PathForMessage(library));
            if (answer == common::kAnswerCancel) break;
            if (answer == common::kAnswerNo) continue;
            const bool deleted = pane == kPartPane ? common::DeleteDevEntry(library, name)
                                                   : common::DeleteSymEntry(library, name);
            if (!deleted) c.FileIo.ShowLibError(pane == kPartPane ? 18 : 8, name);
        }
        ClearReadSlots();
    }
    // The list still shows the deleted names, so it is built again from the library before the
    // previews are reread.
    ListLibrary(pane);
    RereadPreviews();
}

// For packages the pad window is closed and opened anew. In padstack mode a text description of
// the previewed padstack is shown instead, which needs a filled preview slot.
void LSRVLIBS::ClickInfo() {
    auto& c = Context();
    if (padstackMode_)
        SetHelp(1, 5, 2, 0);
    else
        SetHelp(11, 2);
    if (F_BrowseList[kPackagePane]->count() == 0) return;
    if (!padstackMode_) {
        ClosePadWindow();
        ShowPadWindow();
        return;
    }
    if (previewSlot_[1] == 0) return;
    const auto layers = common::BuildLayerTable();
    // Entry n is the name of layer n in the layer table, for n from 0 to 31.
    std::array<std::string, 32> layerNames;
    for (std::size_t n = 0; n < layerNames.size(); ++n) layerNames[n] = layers[n].Name;
    const std::string text =
        ListPadstackInfo(previewSlot_[1], previewName_[1], base::PathForMessage(previewLibPath_[1]),
                         ViewPicture[1]->Frame().PreviewBox, layerNames, {c.UnitSettings, shared_.UnitIndex});
    common::ui::ShowInfoText(*runner_, c, text);
}

}  // namespace viewer::ui
