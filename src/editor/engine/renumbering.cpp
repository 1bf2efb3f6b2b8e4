/*
 * Gives entries and pads new numbers in the order they are clicked. The constructor makes a copy
 * of the symbol and empties its entry array; each accepted click marks the original as taken and
 * appends it to the copy. When the copy holds as many entries as the symbol, Finish copies it
 * back, and on a cancel or failure Finish just drops it. The session's RenumberActive flag is set
 * for as long as the copy exists.
 */
#include "editor/engine/renumbering.h"

#include "editor/engine/tool_function.h"
#include "editor/workspace/picking.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/database.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Status bit on the symbol's own entries; it is cleared both at the start and in Finish, so no
// mark carries over to another run.
constexpr std::int32_t kTaken = 0x1000;

std::int32_t Count(kernel::SymbolId id) {
    return kernel::OA_GetCount(kernel::S_SymbolEntryArray(id));
}

}  // namespace

Renumbering::Renumbering(OperationPorts ports, RenumberServices& engine, EditSession& session,
                         const PickedObject& picked)
    : ports_(ports),
      engine_(engine),
      session_(session),
      picked_(picked),
      copy_(kernel::S_CopySymbol(engine.Symbol(), 0)) {
    if (copy_ == 0) return;
    const kernel::Array entries = kernel::S_SymbolEntryArray(copy_);
    // Entry 1 is deleted until none is left; a refused deletion ends the loop, which would
    // otherwise never finish.
    while (kernel::OA_GetCount(entries) > 0 && kernel::OA_Delete(entries, 1) != 0) {
    }
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(engine_.Symbol()), 0, kTaken);
    session_.RenumberActive = true;
}

Renumbering::~Renumbering() {
    // Covers an operation destroyed midway, which would otherwise leave the work copy in the
    // symbol map and the session flag set.
    if (copy_ != 0) Finish(false);
}

std::int32_t Renumbering::Taken() const {
    return Count(copy_);
}

bool Renumbering::Track(TrackArgs& /*args*/) {
    const OperationPorts& c = ports_;
    if (c.Ribbon.Option(kCancelButton)) {
        c.Ribbon.SetOption(kCancelButton, false);
        return true;
    }
    // The copy's count is the number of entries taken so far, so after two clicks the line asks
    // for #3.
    c.Screen.SetMsgLine(c.Local("Select ", "991166") +
                        (c.Schematic ? c.Local("ENTRY:", "99658") : c.Local("PAD:", "991001")) +
                        c.Local(" as #", "99218") + " " + std::to_string(Taken() + 1));
    return false;
}

bool Renumbering::TakePicked() {
    const PickedObject& p = picked_;
    const kernel::Object entry = kernel::S_Entry(engine_.Symbol(), p.PickedIndex);
    // Marking before the append is harmless on failure, since Click then calls Finish, which
    // clears the marks.
    kernel::O_Mask(entry, kTaken, kTaken);
    if (p.PickedKind == kPickedPad) return AddPad(copy_, p.PickedPadRec, kAppend).has_value();
    const std::string name(kernel::E_Text(p.PickedEntryRec.NamePtr));
    const std::string sim(kernel::E_Text(p.PickedEntryRec.SimNamePtr));
    if (!AddEntry(copy_, p.PickedEntryRec, name, sim, kAppend)) return false;
    RenumberEntryNames(copy_);
    return true;
}

Step Renumbering::Click(Point at) {
    const OperationPorts& c = ports_;
    const auto pick = PickObjectAt(engine_.Symbol(), at.X, at.Y, c.View.PickAperture, session_.EditDomain,
                                   c.View.DrawModeBase);
    if (!pick || pick->Kind < kPickedEntry) return Step::Stay;
    if (!engine_.ReadPicked(pick->Index, pick->Kind, at)) return Step::Stay;
    // Taking an entry twice would let the count reach the total while another entry was still left
    // out.
    if ((kernel::O_GetStatus(kernel::S_Entry(engine_.Symbol(), pick->Index)) & kTaken) != 0) {
        c.Prompts.Beep();
        return Step::Stay;
    }
    if (!TakePicked()) {
        Finish(false);
        return Step::Done;
    }
    if (Taken() < Count(engine_.Symbol())) return Step::Stay;
    Finish(true);
    return Step::Done;
}

void Renumbering::Finish(bool commit) {
    if (copy_ == 0) return;
    // A failed copy back is reported, and the cleanup below still runs.
    if (commit && kernel::S_CopySymbol(copy_, engine_.Symbol()) != engine_.Symbol())
        engine_.EditorMessage(75, "Can't renumber entries/pads", "99373");
    kernel::OM_Delete(kernel::DB_SymbMap(), copy_);
    // Zero makes a second Finish return at once, as when the destructor follows a commit or a
    // cancel.
    copy_ = 0;
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(engine_.Symbol()), 0, kTaken);
    session_.RenumberActive = false;
    // The new numbers are what the user wants to see next.
    if (EngineWindows* windows = engine_.Windows())
        windows->ShowNumberLabels((kernel::O_GetStatus(kernel::S_Symbol(engine_.Symbol())) & 2) != 0);
}

}  // namespace editor::engine
