// Deleting entries and pads, and the delete tool.
#include "editor/engine/tools.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Option index on the ribbon, as kAllEntries is: DeleteTool and DeleteAll read both to choose
// between clearing in bulk and deleting at the click.
constexpr int kAllItems = 0;
constexpr int kAllEntries = 1;
// Any one of the bits 0x20, 0x08, 0x04 or 0x02 in an item's low status byte keeps the item out of
// a bulk clear.
constexpr std::int32_t kProtected = 0x2E;

struct Refusal {
    int Number;
    const char* Text;
    const char* Id;
};
constexpr Refusal kLastEntry{73, "Can't delete last entry/pad", "99339"};
constexpr Refusal kEntryInUse{74, "Symbol/Package in use - can't delete this entry/pad", "991274"};

}  // namespace

// Decides whether the entry at PickedIndex may go, so the caller must set that index first. With
// `ask` false nothing is shown and a refusal is only the result; an empty entry array gives false
// as well.
bool EntryDeletion::Confirm(bool ask) {
    const std::int32_t count = kernel::OA_GetCount(kernel::S_SymbolEntryArray(picked_.Symbol()));
    if (count < 1) return false;
    const Refusal* refusal = nullptr;
    // Tested before the in-use case, so no answer from the user can remove the last entry.
    if (count == 1) {
        refusal = &kLastEntry;
    } else if (session_.EditSymbolUse != 0 && picked_.Object().PickedIndex <= session_.EditStartEntryCount) {
        refusal = &kEntryInUse;
        const LocalMessage& local = messages_.Local;
        // A yes returns at once and so skips the refusal message; a no falls through to it.
        if (ask && messages_.Prompts.AskYesNo(
                       local("In use.", "11136") + "\r\n" +
                       local("Deleting this entry/pad may cause netlist corruption.", "1146") + "\r\n" +
                       local("       Delete anyway ? ", "1143")))
            return true;
    }
    if (refusal == nullptr) return true;
    if (ask) messages_.Show(refusal->Number, refusal->Text, refusal->Id);
    return false;
}

// Takes the marks for the whole array before the first deletion, then deletes one by one through
// Confirm. The result is true if at least one entry went.
bool EntryDeletion::Delete(const std::function<bool(std::int32_t)>& marked) {
    const kernel::SymbolId id = picked_.Symbol();
    const kernel::Array entries = kernel::S_SymbolEntryArray(id);
    PickedObject& p = picked_.Object();
    p.PickedKind = picked_.Schematic() ? kPickedEntry : kPickedPad;
    kernel::EntryRec datum{};
    // Entry 1 is read now because the loop may delete it and its position is needed afterwards.
    const bool keepDatum = keepDatum_ && kernel::S_ReadEntry(id, 1, datum) != 0;
    std::vector<bool> doomed;
    for (std::int32_t n = 1; n <= kernel::OA_GetCount(entries); ++n) doomed.push_back(marked(n));
    // Entries are numbered afresh as they go, so the marks are walked by the numbers they had before.
    bool deleted = false;
    // Stays put after a deletion, since the next entry moves into the freed number. With A, B, C,
    // D and marks on A and C: A goes at 1, B is passed at 1, C goes at 2, D is passed at 2.
    std::int32_t current = 1;
    for (const bool mark : doomed) {
        p.PickedIndex = current;
        if (mark && Confirm(false)) {
            kernel::OA_Delete(entries, current);
            deleted = true;
        } else {
            ++current;
        }
    }
    // Whichever entry is now number 1 takes over the old datum position.
    if (keepDatum) {
        keepDatum_ = false;
        kernel::O_ChangePosition(kernel::S_Entry(id, 1), datum.X, datum.Y);
    }
    RenumberEntryNames(id);
    return deleted;
}

namespace {

/// Clears all items or all entries and pads, as the pressed options ask once confirmed.
void DeleteAll(const ToolSite& site) {
    const kernel::SymbolId id = site.Picked.Symbol();
    const ToolRibbon& ribbon = site.Ports.Ribbon;
    EnginePrompts& prompts = site.Ports.Prompts;
    const LocalMessage& local = site.Ports.Local;
    site.Vars.KeepDatum = false;
    if (ribbon.Option(kAllItems) && prompts.AskYesNo(local("Clear all items", "99415"))) {
        const kernel::Array items = kernel::S_SymbolItemArray(id);
        // Walks downwards so that a deletion does not renumber the items still to be visited.
        for (std::int32_t n = kernel::OA_GetCount(items); n >= 1; --n) {
            const std::int32_t low = kernel::O_GetStatus(kernel::OA_Object(items, n)) & 0xFF;
            // A low byte of zero also keeps the item: 0x01 is deleted, 0x00 and 0x03 stay.
            if (low != 0 && (low & kProtected) == 0) kernel::OA_Delete(items, n);
        }
    }
    if (ribbon.Option(kAllEntries) && prompts.AskYesNo(local("Clear all entries/pads", "1133"))) {
        site.Vars.KeepDatum = true;
        // Marks everything, yet Confirm holds back the last entry: of three entries in an unused
        // symbol two go, and the third moves to where entry 1 was.
        EntryDeletion(site.Session, site.Picked, site.Messages(), site.Vars.KeepDatum)
            .Delete([](std::int32_t) { return true; });
    }
    site.Ports.Screen.RefreshView();
}

}  // namespace

// A pressed bulk option takes over the click and its point is ignored. Otherwise the click deletes
// what it hits, or starts a box if it hits nothing.
void DeleteTool(const ToolSite& site, Point at) {
    const ToolRibbon& ribbon = site.Ports.Ribbon;
    if (ribbon.Option(kAllItems) || ribbon.Option(kAllEntries)) {
        DeleteAll(site);
        return;
    }
    const auto pick = site.Picked.At(at);
    if (!pick) {
        site.StartBox(at, OpState::ChangeBox);
        return;
    }
    if (!site.Picked.Read(pick->Index, pick->Kind, at)) return;
    const PickedObject& p = site.Picked.Object();
    const LocalMessage& local = site.Ports.Local;
    EntryDeletion entries(site.Session, site.Picked, site.Messages(), site.Vars.KeepDatum);
    std::string question = local("Delete ", "99521");
    if (p.PickedKind == kPickedPad) {
        if (!entries.Confirm(true)) return;
        question += local("Pad #", "1191") + std::to_string(p.PickedIndex) + "?";
    } else if (IsEntryOrPadKind(p.PickedKind)) {
        // For an entry in use this puts a question of its own, so the user answers twice before
        // anything is deleted.
        if (!entries.Confirm(true)) return;
        question += local("Entry #", "1160") + std::to_string(p.PickedIndex) + local(" named: ", "99917") +
                    std::string(kernel::E_Text(p.PickedEntryRec.NamePtr)) + "?";
    } else {
        if ((p.PickedItemRec.Stat & (0x2 | 0x4 | 0x8)) != 0) return;
        question += local("Item", "1170") + "?";
    }
    if (!site.Ports.Prompts.AskPopupYesNo(question, site.Vars.LastPixel.X, site.Vars.LastPixel.Y)) return;
    site.Picked.Delete();
    if (IsEntryOrPadKind(p.PickedKind)) RenumberEntryNames(site.Picked.Symbol());
    site.Ports.Screen.RefreshView();
}

}  // namespace editor::engine
