// Deleting entries and pads: the last one always stays, and while components use the symbol the
// ones it had when its edit began stay too, as a netlist may refer to them.
#include "editor/engine/engine.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kAllItems = 0;
constexpr int kAllEntries = 1;
constexpr std::int32_t kProtected = 0x2E;

struct Refusal {
    int Number;
    const char* Text;
    const char* Id;
};
constexpr Refusal kLastEntry{73, "Can't delete last entry/pad", "99339"};
constexpr Refusal kEntryInUse{74, "Symbol/Package in use - can't delete this entry/pad", "991274"};

}  // namespace

bool Engine::ConfirmEntryDelete(bool ask) {
    const std::int32_t count = kernel::OA_GetCount(kernel::S_SymbolEntryArray(Symbol()));
    if (count < 1) return false;
    const Refusal* refusal = nullptr;
    if (count == 1) {
        refusal = &kLastEntry;
    } else if (ctx_.Session.EditSymbolUse != 0 &&
               ctx_.Picked.PickedIndex <= ctx_.Session.EditStartEntryCount) {
        refusal = &kEntryInUse;
        if (ask && ctx_.Prompts.AskYesNo(
                       ctx_.Local("In use.", "11136") + "\r\n" +
                       ctx_.Local("Deleting this entry/pad may cause netlist corruption.", "1146") + "\r\n" +
                       ctx_.Local("       Delete anyway ? ", "1143")))
            return true;
    }
    if (refusal == nullptr) return true;
    if (ask) EditorMessage(refusal->Number, refusal->Text, refusal->Id);
    return false;
}

void Engine::DeleteAll() {
    const kernel::SymbolId id = Symbol();
    vars_.KeepDatum = false;
    if (ctx_.Ribbon.Option(kAllItems) && ctx_.Prompts.AskYesNo(ctx_.Local("Clear all items", "99415"))) {
        const kernel::Array items = kernel::S_SymbolItemArray(id);
        for (std::int32_t n = kernel::OA_GetCount(items); n >= 1; --n) {
            const std::int32_t low = kernel::O_GetStatus(kernel::OA_Object(items, n)) & 0xFF;
            if (low != 0 && (low & kProtected) == 0) kernel::OA_Delete(items, n);
        }
    }
    if (ctx_.Ribbon.Option(kAllEntries) &&
        ctx_.Prompts.AskYesNo(ctx_.Local("Clear all entries/pads", "1133"))) {
        vars_.KeepDatum = true;
        DeleteEntries([](std::int32_t) { return true; });
    }
    ctx_.Screen.RefreshView();
}

bool Engine::DeleteBoxedEntries(const std::function<bool(std::int32_t)>& marked) {
    vars_.KeepDatum = false;
    return DeleteEntries(marked);
}

bool Engine::DeleteEntries(const std::function<bool(std::int32_t)>& marked) {
    const kernel::SymbolId id = Symbol();
    const kernel::Array entries = kernel::S_SymbolEntryArray(id);
    ctx_.Picked.PickedKind = Schematic() ? kPickedEntry : kPickedPad;
    kernel::EntryRec datum{};
    const bool keepDatum = vars_.KeepDatum && kernel::S_ReadEntry(id, 1, datum) != 0;
    std::vector<bool> doomed;
    for (std::int32_t n = 1; n <= kernel::OA_GetCount(entries); ++n) doomed.push_back(marked(n));
    // Entries are numbered afresh as they go, so the marks are walked by the numbers they had before.
    bool deleted = false;
    std::int32_t current = 1;
    for (const bool mark : doomed) {
        ctx_.Picked.PickedIndex = current;
        if (mark && ConfirmEntryDelete(false)) {
            kernel::OA_Delete(entries, current);
            deleted = true;
        } else {
            ++current;
        }
    }
    if (keepDatum) {
        vars_.KeepDatum = false;
        kernel::O_ChangePosition(kernel::S_Entry(id, 1), datum.X, datum.Y);
    }
    RenumberEntryNames(id);
    return deleted;
}

void Engine::DeleteTool(Point at) {
    if (ctx_.Ribbon.Option(kAllItems) || ctx_.Ribbon.Option(kAllEntries)) {
        DeleteAll();
        return;
    }
    const auto pick = PickAt(at);
    if (!pick) {
        StartBox(at, OpState::ChangeBox);
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at)) return;
    const PickedObject& p = ctx_.Picked;
    std::string question = ctx_.Local("Delete ", "99521");
    if (p.PickedKind == kPickedPad) {
        if (!ConfirmEntryDelete(true)) return;
        question += ctx_.Local("Pad #", "1191") + std::to_string(p.PickedIndex) + "?";
    } else if (IsEntryOrPadKind(p.PickedKind)) {
        if (!ConfirmEntryDelete(true)) return;
        question += ctx_.Local("Entry #", "1160") + std::to_string(p.PickedIndex) +
                    ctx_.Local(" named: ", "99917") + std::string(kernel::E_Text(p.PickedEntryRec.NamePtr)) +
                    "?";
    } else {
        if ((p.PickedItemRec.Stat & (0x2 | 0x4 | 0x8)) != 0) return;
        question += ctx_.Local("Item", "1170") + "?";
    }
    if (!ctx_.Prompts.AskPopupYesNo(question, vars_.LastPixel.X, vars_.LastPixel.Y)) return;
    DeletePicked();
    if (IsEntryOrPadKind(p.PickedKind)) RenumberEntryNames(Symbol());
    ctx_.Screen.RefreshView();
}

}  // namespace editor::engine
