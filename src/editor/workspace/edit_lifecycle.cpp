/*
 * Carries an object through its edit. OpenEdit adds missing texts, marks what is shown and makes a
 * backup; Restore copies that backup over the object; EndEdit tidies the object, drops the backup
 * and leaves the session idle. The steps share their state through the session, above all
 * CurSymbolId, BackupSymbolId and EditKind, so their order matters. A padstack is edited in the
 * work symbol -1 and ends on a path of its own, which can save it to a library or into its
 * package. New symbols and packages get their first entry or pad here and leave their id in the
 * session, where OpenEdit looks for it.
 */
#include "editor/workspace/edit_lifecycle.h"

#include "editor/workspace/edit_tables.h"
#include "editor/workspace/number_text.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kNotNormalised = 4;
constexpr int kSimRemovedMessage = 88;
constexpr std::int32_t kEditKindPadstack = 4;
constexpr std::int32_t kEditKindPackage = 3;

bool Exists(kernel::SymbolId id) {
    kernel::SymbolHeaderRec header;
    return kernel::S_ReadSymbol(id, header) != 0;
}

void DeleteSymbol(kernel::SymbolId id) {
    kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

// The value is kMarkShown to mark or 0 to unmark. Padstack edits pass false for entries, so only
// their items are touched.
void MarkObject(kernel::SymbolId id, std::int32_t value, bool entries) {
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(id), value, kernel::kMarkShown);
    if (entries) kernel::OA_MaskAll(kernel::S_SymbolEntryArray(id), value, kernel::kMarkShown);
}

/// The first component of the current hierarchy that shows the symbol, 0 when none does.
kernel::ComponentId FindSymbolUse(kernel::SymbolId id, bool schematic) {
    kernel::MapCursor cursor =
        kernel::OM_GetFirst(schematic ? kernel::DB_SchCompMap() : kernel::DB_LayCompMap());
    return schematic ? kernel::C_SearchSymbol(cursor, id) : kernel::L_SearchSymbol(cursor, id);
}

// Bit is the mask searched for to see whether the text is already there; the other fields fill the
// new item. Position serves as both X and Y.
struct DefaultText {
    std::int32_t Bit;
    std::string_view Text;
    std::int32_t Stat;
    std::uint8_t Layer;
    std::int32_t Position;
};

constexpr DefaultText kSymbolTexts[] = {
    {2, "COMPNAME", 130, 33, 254000},
    {4, "COMPDESC", 132, 34, 508000},
};

// The hex escape ends before the u, which is no hex digit, so the text is byte 11 followed by
// "user ref.".
constexpr std::string_view kUserRefText = "\x0Buser ref.";
constexpr DefaultText kPackageTexts[] = {
    {2, "COMPNAME", 2, 96, 254000},
    {4, "COMPDESC", 4, 96, 508000},
    {8, kUserRefText, 8, 96, 0},
};

}  // namespace

void MarkHrfItems(kernel::SymbolId symbol, std::int32_t mark, std::int32_t editDomain) {
    // A monochrome view changes only how items are drawn, never the colour stored in them.
    const auto colour = static_cast<std::uint8_t>(MarkerColour(editDomain));
    const kernel::Array items = kernel::S_SymbolItemArray(symbol);
    const std::int32_t count = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= count; ++n) {
        const kernel::Object item = kernel::OA_Object(items, n);
        kernel::ItemRec rec;
        // An item is taken only when the low byte of Stat is 0: Stat 0x100 passes, 130 does not.
        // Unreadable items are passed over.
        if (kernel::I_ReadItem(item, rec) == 0 || (rec.Stat & 0xFF) != 0) continue;
        // Only the colour is new; the other attributes are handed back as just read.
        kernel::I_ChangeItemAttr(item, rec.Stat, colour, rec.Flags, rec.Width);
        kernel::O_Mask(item, mark, kernel::kMarkShown);
    }
}

bool EditLifecycle::WantsToReturnToEdit() {
    if (session_.EditDomain != kDomainSchematic || session_.CurSymbolId == 0) return false;
    if (settings_.SimModelTable.empty()) return false;
    // Inspects only, because the user may still go back; NormalizeSymbol runs CheckSimData once
    // the edit really ends.
    const std::int32_t result = InspectSimData(session_.CurSymbolId, settings_.SimModelTable);
    const SimCheck check{result, {}};
    if (!check.Incomplete()) return false;
    return prompts_.AskYesNo(prompts_.Local("Simulation parameters incomplete. Return to Edit?", "11159"));
}

EditEnd EditLifecycle::EndEdit(std::int32_t kind, std::int32_t domain) {
    EditEnd end;
    end.KindChanged = session_.EditKind != kind;
    session_.EditKind = kind;
    // Must run while EditDomain and CurSymbolId still describe the object being left. After
    // SwitchDomain, entry 1 of a symbol would be read as a pad, or a pad as an entry.
    NormalizeSymbol(session_.EditDomain);
    // The existence test matters after a padstack edit, which has just deleted the work symbol
    // that CurSymbolId still names.
    if (session_.CurSymbolId != 0 && Exists(session_.CurSymbolId)) MarkObject(session_.CurSymbolId, 0, true);
    ForgetObject();
    end.DomainChanged = session_.EditDomain != domain;
    // Skipped within one domain, so the edit defaults and steps carry over from one edit to the
    // next.
    if (end.DomainChanged) SwitchDomain(domain);
    // The option points belong to the edit left; the readout's reference point stays.
    for (int i = 0; i < kOriginMarker - 1; ++i) view_.Markers[static_cast<std::size_t>(i)].Present = 0;
    // Only the domain entered leaves monochrome; the other keeps its flag. That agrees with
    // DrawColor below, which takes the contrast colour without looking at the flags.
    if (domain == kDomainLayout) {
        options_.MonoLayout = false;
    } else {
        options_.MonoSchematic = false;
    }
    view_.DrawColor = MarkerColour(domain);
    options_.ShowNumbers = domain == kDomainLayout ? options_.ShowPadNumbers : options_.ShowEntryNumbers;
    session_.EditOpen = false;
    return end;
}

// Drops the reference only. The symbol stays in the design unless the caller deletes it, which
// must happen first while the id is known.
void EditLifecycle::ForgetObject() {
    session_.CurSymbolId = 0;
    session_.CurSymbolName.clear();
}

void EditLifecycle::SwitchDomain(std::int32_t domain) {
    const bool layout = domain == kDomainLayout;
    session_.EditDomain = domain;
    // A domain other than layout, kDomainNone included, takes the schematic values.
    view_.DrawModeBase = layout ? 4 : 0;
    view_.ViewDrawFlags = layout ? options_.LayoutViewFlags : options_.SchematicViewFlags;
    ResetEditDefaults(settings_, domain);
    TakeDomainSteps(settings_, view_, domain);
}

void EditLifecycle::NormalizeSymbol(std::int32_t domain) {
    // The backup goes first, before any of the early returns, so none outlives its edit. With the
    // id at 0, Restore declines.
    if (session_.BackupSymbolId != 0) {
        DeleteSymbol(session_.BackupSymbolId);
        session_.BackupSymbolId = 0;
    }
    const kernel::SymbolId id = session_.CurSymbolId;
    if (id == kPadstackWorkSymbol) {
        EndPadstackEdit();
        return;
    }
    // Passes over an empty selection (0), other negative ids, and symbols whose status has the
    // kNotNormalised bit set.
    if (id < 1 || (kernel::O_GetStatus(kernel::S_Symbol(id)) & kNotNormalised) != 0) return;
    prompts_.SetMsgLine(prompts_.Local("Normalizing : ", "1188") + session_.CurSymbolName);
    DeleteUnusedPadstacks(0, id);
    const bool layout = domain == kDomainLayout;
    // PickedKind tells ReadPickedObject what to read, so it is set before the call.
    picked_.PickedKind = layout ? kPickedPad : kPickedEntry;
    std::string text;
    if (!ReadPickedObject(picked_, id, 1, text)) return;
    const std::int32_t dx = picked_.PickedEntryRec.X;
    const std::int32_t dy = picked_.PickedEntryRec.Y;
    // Entry 1 defines the origin. If it lies at (300, -200), everything shifts by (-300, 200):
    // entry 1 lands on (0, 0) and an item at (500, 0) on (200, 200).
    if (dx != 0 || dy != 0) MoveToOrigin(dx, dy, layout);
    // Renumbering names and checking simulation data concern schematic symbols only.
    if (layout) return;
    RenumberEntryNames(id);
    // Without any model table the codes cannot be judged; removing them all would lose them.
    if (settings_.SimModelTable.empty()) return;
    const SimCheck check{CheckSimData(id, true, settings_.SimModelTable), {}};
    if (check.Incomplete()) {
        prompts_.ShowEditorMessage(kSimRemovedMessage, session_.CurSymbolName);
    }
}

void EditLifecycle::MoveToOrigin(std::int32_t dx, std::int32_t dy, bool layout) {
    const kernel::SymbolId id = session_.CurSymbolId;
    const kernel::Array items = kernel::S_SymbolItemArray(id);
    std::string text;
    // n is both the position found and the place to resume from, so the continue below moves on
    // past an unreadable item. A result of 0 ends the search.
    for (std::int32_t n = 0; (n = kernel::OA_SearchMask(items, n + 1, -1)) != 0;) {
        picked_.PickedKind = 0;
        if (!ReadPickedObject(picked_, id, n, text)) continue;
        kernel::ItemRec rec = picked_.PickedItemRec;
        rec.X -= dx;
        rec.Y -= dy;
        // Text items are written back through a function of their own.
        if (rec.Type == kernel::kItemText) {
            UpdateTextItem(id, n, rec);
        } else {
            UpdateSymbolItem(id, n, rec);
        }
    }
    const kernel::Array entries = kernel::S_SymbolEntryArray(id);
    for (std::int32_t n = 0; (n = kernel::OA_SearchMask(entries, n + 1, 1)) != 0;) {
        // The item loop left PickedKind at 0, so it has to be set again for entries.
        picked_.PickedKind = layout ? kPickedPad : kPickedEntry;
        if (!ReadPickedObject(picked_, id, n, text)) continue;
        picked_.PickedEntryRec.X -= dx;
        picked_.PickedEntryRec.Y -= dy;
        PlaceEntry(id, n, picked_.PickedEntryRec, picked_.PickedPadRec, layout);
    }
}

// Source mode 0 saves to a library and mode 1 offers to update the package. In any other mode, or
// after a No, the edited padstack is simply dropped with the work symbol.
void EditLifecycle::EndPadstackEdit() {
    MarkObject(kPadstackWorkSymbol, 0, false);
    if (session_.PadstackSourceMode == 0) {
        // A padstack goes back to the library it came from, whatever library the settings name now.
        const std::string& library =
            session_.PadstackSourcePath.empty() ? settings_.PadstackLibPath : session_.PadstackSourcePath;
        SavePadstackToLibrary(prompts_, PadstackSaveMode::ConfirmName, kPadstackWorkSymbol,
                              session_.CurSymbolName, library);
    } else if (session_.PadstackSourceMode == 1) {
        const std::string question = prompts_.Local("Update Padstack:", "11142") + session_.CurSymbolName +
                                     prompts_.Local(" in ", "99762") + session_.CurPadstackSource;
        if (prompts_.AskYesNo(question)) {
            // The padstack number follows the first character of the name, so "P12" gives 12. A
            // rest that yields no positive number updates nothing.
            const auto number = RoundToInt32(ValText(std::string_view(session_.CurSymbolName).substr(1)));
            if (number && *number > 0) {
                UpdatePadstackFromTemp(prompts_, kPadstackWorkSymbol, session_.PadstackPackageId, *number);
            }
        }
    }
    if (Exists(kPadstackWorkSymbol)) DeleteSymbol(kPadstackWorkSymbol);
}

// A pad keeps the number of its padstack in PaShiftX, as CreateNewPackage writes it. The result is
// 0 when the first pad cannot be read.
std::int32_t EditLifecycle::FirstPadKey() const {
    kernel::EntryRec pad;
    return kernel::S_ReadEntry(session_.CurSymbolId, 1, pad) != 0 ? pad.PaShiftX : 0;
}

bool EditLifecycle::OpenEdit(std::int32_t kind) {
    const kernel::SymbolId id = session_.CurSymbolId;
    kernel::SymbolHeaderRec header;
    if (id == 0 || kernel::S_ReadSymbol(id, header) == 0) return false;
    // The texts are added before the marking and the backup below, so they are shown with the rest
    // and survive a Restore.
    if (kind == 2) AddSymbolDefaultTexts();
    if (kind == kEditKindPackage) AddPackageDefaultTexts();
    if (kind != kEditKindPadstack) {
        // Read again because the texts may have been added since the first read.
        kernel::S_ReadSymbol(id, header);
        session_.EditStartEntryCount = header.EntryCount;
        session_.EditSymbolUse = FindSymbolUse(id, kind == 2);
        MarkObject(id, kernel::kMarkShown, true);
    } else {
        MarkObject(id, kernel::kMarkShown, false);
        // Must follow MarkObject, which marks every item; this call then takes the mark off the
        // Hrf items when they are hidden.
        MarkHrfItems(id, options_.ShowHrfItems ? kernel::kMarkShown : 0, session_.EditDomain);
        session_.PadstackSourcePath = settings_.PadstackLibPath;
    }
    if (kind == kEditKindPackage) session_.LastPadstackNumber = FirstPadKey();
    view_.SymbolDrawFilter = kernel::kMarkShown;
    session_.BackupSymbolId = kernel::S_CopySymbol(id, 0);
    // A failed copy does not stop the edit: it opens without a backup, and Restore then returns
    // false.
    if (session_.BackupSymbolId != 0)
        kernel::O_Rename(kernel::S_Symbol(session_.BackupSymbolId), kBackupName);
    session_.EditOpen = true;
    return true;
}

// Returns false when there is no backup, the user declines or the copy fails. EditKind, read
// below, is stored by EndEdit and not by OpenEdit, so it must already match the object.
bool EditLifecycle::Restore() {
    if (session_.BackupSymbolId == 0) return false;
    const std::string question =
        prompts_.Local("Restore Original : ", "11109") + session_.CurSymbolName + " ?";
    if (!prompts_.AskYesNo(question)) return false;
    if (kernel::S_CopySymbol(session_.BackupSymbolId, session_.CurSymbolId) == 0) return false;
    // The backup bears kBackupName, so the object's own name is set again after the copy.
    kernel::O_Rename(kernel::S_Symbol(session_.CurSymbolId), session_.CurSymbolName);
    // The marks follow the present ShowHrfItems, which may have changed since the edit opened.
    if (session_.EditKind == kEditKindPadstack) {
        MarkHrfItems(session_.CurSymbolId, options_.ShowHrfItems ? kernel::kMarkShown : 0,
                     session_.EditDomain);
    }
    // Padstacks made during the edit are gone with it; new pads take one the backup has.
    if (session_.EditKind == kEditKindPackage) session_.LastPadstackNumber = FirstPadKey();
    return true;
}

void EditLifecycle::CreateNewSymbol() {
    session_.CurSymbolId = kernel::S_CreateSymbol(session_.CurSymbolId, session_.CurSymbolName);
    // With CurSymbolId left at 0, a later OpenEdit returns false.
    if (session_.CurSymbolId == 0) return;
    kernel::O_Mask(kernel::S_Symbol(session_.CurSymbolId), 1, -1);
    kernel::S_ChangeSimCode(session_.CurSymbolId, 0);
    kernel::EntryRec first;
    first.Mask = 3;
    first.PaShiftX = first.PaShiftY = settings_.CoordScale / 5;
    first.SwapLevel = -1;
    // A symbol without its first entry is not kept; NormalizeSymbol takes its origin from entry 1.
    if (!AddEntry(session_.CurSymbolId, first, "", "", kAppend)) {
        DeleteSymbol(session_.CurSymbolId);
        ForgetObject();
    }
}

// The flag made carries success from step to step: creation, padstack dialog, first pad. Once it
// is false the later steps are skipped and the new package is deleted.
void EditLifecycle::CreateNewPackage(PadstackDialogs& dialogs) {
    session_.PadstackSelectMode = 1;
    session_.CurSymbolId = kernel::S_CreateSymbol(session_.CurSymbolId, session_.CurSymbolName);
    // Kept in a local because the library dialog overwrites CurSymbolId, and the cleanup below
    // must still reach the package.
    const kernel::SymbolId id = session_.CurSymbolId;
    bool made = id != 0;
    kernel::Key key = 0;
    if (made) {
        kernel::O_Mask(kernel::S_Symbol(id), 2, 2);
        if (session_.UseLibPadstack) {
            // The choice loads the padstack into the work symbol and names that as its object;
            // the object of this edit stays the new package.
            const std::string name = session_.CurSymbolName;
            dialogs.ChooseLibraryPadstack(session_);
            session_.CurSymbolId = id;
            session_.CurSymbolName = name;
            made = session_.DialogChoice == -1;
            if (made) {
                if (const auto given = TempSymbolToPadstack(prompts_, kPadstackWorkSymbol, id, 0)) {
                    session_.LastPadstackNumber = *given;
                    key = *given;
                }
            }
        } else {
            dialogs.CreatePadstack(session_, id);
            made = session_.DialogChoice == -1;
            key = session_.LastPadstackNumber;
        }
    }
    if (made) {
        kernel::EntryRec pad;
        pad.Mask = 1;
        // This links the pad to its padstack; FirstPadKey reads the number back from here.
        pad.PaShiftX = key;
        made = AddPad(id, pad, kAppend).has_value();
    }
    if (!made && id != 0) {
        DeleteSymbol(id);
        ForgetObject();
    }
    // Done on success and failure alike, since a library choice leaves its padstack in the work
    // symbol.
    if (Exists(kPadstackWorkSymbol)) DeleteSymbol(kPadstackWorkSymbol);
}

namespace {

bool AddDefaultTexts(kernel::SymbolId id, const EditorSettings& settings, std::span<const DefaultText> texts,
                     bool stopAtFailure) {
    // Takes the size one past TextSizeIndex, wrapping at 32: index 31 uses entry 0.
    const kernel::TextSizeRec& size =
        settings.EditTextSizes[static_cast<std::size_t>(settings.TextSizeIndex + 1) % 32];
    const kernel::Array items = kernel::S_SymbolItemArray(id);
    bool allAdded = true;
    for (const DefaultText& text : texts) {
        // A text already present is left alone, so opening the same object again adds no
        // duplicate.
        if (kernel::OA_SearchMask(items, 1, text.Bit) != 0) continue;
        kernel::ItemRec rec;
        rec.Type = kernel::kItemText;
        rec.Stat = text.Stat;
        rec.Layer = text.Layer;
        rec.X = rec.Y = text.Position;
        rec.P1 = size.CharWidth;
        rec.P2 = size.CharHeight;
        rec.Width = size.LineWidth;
        if (!AddItemToOwner(OwnerKind::Symbol, id, rec, text.Text)) {
            // A symbol goes on to its next text after a failure, while a package stops at once;
            // both report false.
            allAdded = false;
            if (stopAtFailure) break;
        }
    }
    return allAdded;
}

}  // namespace

bool EditLifecycle::AddSymbolDefaultTexts() {
    return AddDefaultTexts(session_.CurSymbolId, settings_, kSymbolTexts, false);
}

bool EditLifecycle::AddPackageDefaultTexts() {
    return AddDefaultTexts(session_.CurSymbolId, settings_, kPackageTexts, true);
}

}  // namespace editor
