// The tools that open a window: properties, entry attributes, hole attributes and padstacks.
#include "editor/engine/item_shaping.h"
#include "editor/engine/modeless_window.h"
#include "editor/engine/tools.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kPropertiesOption = 7;
constexpr int kShowAllPinouts = 0;
constexpr int kHideAllPinouts = 1;
constexpr int kChoosePadstack = 0;
constexpr int kCreatePadstack = 1;

// Opens the properties window for the picked object and starts a windowed operation beside it. The
// flag goes up before ShowProperties and comes down again when the window does not open, in which
// case no operation starts.
void PropertiesTool(const ToolSite& site) {
    if (site.Windows == nullptr) return;
    site.Vars.ItemDialogOpen = true;
    const PickedObject& p = site.Picked.Object();
    // The window's callback holds only the address of site.Start, which therefore has to outlive
    // the window. It names the ItemWindow state, so an operation in another state is not meant by
    // it.
    if (!site.Windows->ShowProperties(p.PickedKind, p.PickedIndex,
                                      [start = &site.Start] { start->EndIfIn(OpState::ItemWindow); })) {
        site.Vars.ItemDialogOpen = false;
        return;
    }
    // The picked object stays drawn; its highlight lives in the overlay while the window is open.
    Overlay overlay;
    overlay.DrawMode = site.View.ViewDrawFlags | site.View.DrawModeBase;
    (IsEntryOrPadKind(p.PickedKind) ? overlay.Entries : overlay.Items).push_back(p.PickedIndex);
    site.Start.Begin(
        std::make_unique<ModelessWindowOp>(site.Ports.Ribbon, site.Start.Windowed(), OpState::ItemWindow));
    // Written again after Begin, so the flag is up whatever starting the operation did to it.
    site.Vars.ItemDialogOpen = true;
    site.Ports.Screen.ShowOverlay(overlay);
}

void EndItemEdit(const ToolSite& site) {
    site.Picked.Show();
    FinishItemEdit(site.Vars, site.Picked, site.Windows, site.Ports.Screen);
}

}  // namespace

void FinishItemEdit(EngineVars& vars, const PickedAccess& picked, EngineWindows* windows,
                    EngineView& screen) {
    vars.ItemDialogOpen = false;
    if (picked.Schematic()) RenumberEntryNames(picked.Symbol());
    // A caller may pass null for windows, and CloseProperties is asked only of a window that is
    // shown.
    if (windows != nullptr && windows->PropertiesShown()) windows->CloseProperties();
    screen.RefreshView();
}

// A click that hits nothing ends the properties edit. A hit goes to the properties window when
// that option is pressed, and otherwise to shaping.
void ChangeTool(const ToolSite& site, Point at) {
    const auto pick = site.Picked.At(at);
    if (!pick) {
        EndItemEdit(site);
        return;
    }
    // Read fills the picked buffers that the properties window, EndItemEdit and the grips work
    // from, so a failed read stops here.
    if (!site.Picked.Read(pick->Index, pick->Kind, at)) return;
    if (site.Ports.Ribbon.Option(kPropertiesOption)) {
        PropertiesTool(site);
        return;
    }
    site.Vars.ItemDialogOpen = false;
    // An edit still open is finished before shaping starts, so its window is closed and the entry
    // names are renumbered first.
    EndItemEdit(site);
    // Entries and pads are not shaped by this tool; for them the click only picks the object and
    // ends the edit.
    if (IsEntryOrPadKind(site.Picked.Object().PickedKind)) return;
    site.Picked.ComputeGrips(at);
    site.Start.Begin(std::make_unique<ItemShaping>(site.Drag(), OpState::ShapePicked));
}

namespace {

/// Pinout texts of all entries shown or hidden, or the entry attributes window for an entry.
void EntryTool(const ToolSite& site, Point at) {
    const bool shown = site.Windows != nullptr && site.Windows->EntryAttributesShown();
    // Each pressed option returns from inside the loop. With both pressed, only kShowAllPinouts
    // acts and the other one stays pressed for the next click.
    for (const int option : {kShowAllPinouts, kHideAllPinouts}) {
        if (!site.Ports.Ribbon.Option(option)) continue;
        // Released before the work is done, so one press serves one click, also when the click
        // only closes the window.
        site.Ports.Ribbon.SetOption(option, false);
        // The window writes the pinout bit of its entry itself; it is closed, not overruled.
        if (shown) {
            site.Windows->HideEntryAttributes();
            return;
        }
        // Option 0 gives the value 2 and option 1 gives 0. O_Mask gets the same last argument 2 in
        // both cases, and the value also picks the message below.
        const std::int32_t value = option == kShowAllPinouts ? 2 : 0;
        const kernel::Array entries = kernel::S_SymbolEntryArray(site.Picked.Symbol());
        // Entries are numbered from 1 up to and including the count. An empty array changes
        // nothing, yet the message and the beep still follow.
        for (std::int32_t n = 1; n <= kernel::OA_GetCount(entries); ++n)
            kernel::O_Mask(kernel::OA_Object(entries, n), value, 2);
        site.Ports.Screen.SetMsgLine(
            value != 0 ? site.Ports.Local("Pinout Text for all Entries visible", "11101")
                       : site.Ports.Local("Pinout Text for all Entries invisible", "11100"));
        site.Ports.Prompts.Beep();
        site.Ports.Screen.RefreshView();
        return;
    }
    const auto pick = site.Picked.At(at);
    // Read runs only when the hit is an entry, and a failed read counts as no entry at all.
    const bool entry = pick && pick->Kind == kPickedEntry && site.Picked.Read(pick->Index, pick->Kind, at);
    if (!entry || site.Windows == nullptr ||
        !site.Windows->ShowEntryAttributes(site.Picked.Object().PickedIndex)) {
        // A miss, a failed read and a window that would not open all end here, and a window left
        // from an earlier entry is closed.
        if (shown) site.Windows->HideEntryAttributes();
        return;
    }
    const PickedObject& p = site.Picked.Object();
    site.Start.Begin(
        std::make_unique<ModelessWindowOp>(site.Ports.Ribbon, site.Start.Windowed(), OpState::EntryWindow));
    Overlay overlay;
    overlay.DrawMode = site.View.ViewDrawFlags | site.View.DrawModeBase;
    overlay.Entries.push_back(p.PickedIndex);
    site.Ports.Screen.ShowOverlay(overlay);
    site.Ports.Screen.SetMsgLine(
        EntryReadout(ReadoutContext{site.Ports.Settings, site.Ports.Local, !site.Ports.Schematic, {}},
                     kPickedEntry, p.PickedIndex, kernel::E_Text(p.PickedEntryRec.NamePtr),
                     kernel::E_Text(p.PickedEntryRec.SimNamePtr), 0.0));
}

/// The pad hit at the point, read into the picked buffers.
std::optional<std::int32_t> PadAt(const ToolSite& site, Point at) {
    // The kind is tested before Read, so a click on something other than a pad does not overwrite
    // the picked buffers.
    const auto pick = site.Picked.At(at);
    if (!pick || pick->Kind != kPickedPad || !site.Picked.Read(pick->Index, pick->Kind, at))
        return std::nullopt;
    return pick->Index;
}

/// Asks whether the pad gets the chosen padstack; on Yes it does, once `take` gave one.
void OfferPadstack(const ToolSite& site, std::int32_t pad,
                   const std::function<std::optional<std::int32_t>()>& take) {
    const std::string question = site.Ports.Local("Change Padstack for Pad: #", "1131") +
                                 std::to_string(pad) + site.Ports.Local(" in ", "99762") +
                                 site.Session.CurSymbolName;
    // The padstack is taken only after Yes; on No, take is never called.
    if (site.Ports.Prompts.AskYesNo(question)) {
        // A padstack that could not be taken leaves the pad as it was.
        if (const auto padstack = take()) kernel::S_ChangePadPadStack(site.Picked.Symbol(), pad, *padstack);
    }
    site.Ports.Screen.RefreshView();
}

// Works in three ways: the choose option opens the selection window, the create option builds a
// padstack, and with neither pressed the click assigns the current padstack to the pad it hits.
void PackagePadstackTool(const ToolSite& site, Point at) {
    if (site.Windows == nullptr) return;
    const kernel::SymbolId id = site.Picked.Symbol();
    // Besides returning the padstack, this keeps it in Attributes.PadstackId, which is what a
    // later plain click on a pad assigns.
    auto take = [&site, id]() -> std::optional<std::int32_t> {
        const auto padstack = site.Windows->TakeChosenPadstack(id);
        if (padstack) site.Attributes.PadstackId = *padstack;
        return padstack;
    };
    if (site.Ports.Ribbon.Option(kChoosePadstack)) {
        // The pad is looked up before the window opens, so it is the one under the original click.
        const auto pad = PadAt(site, at);
        if (!site.Windows->ChoosePadstack()) return;
        if (pad) {
            // With a pad under the click the option stays pressed for the next pad; without one it
            // is released below.
            OfferPadstack(site, *pad, take);
            return;
        }
        (void)take();
        site.Ports.Ribbon.SetOption(kChoosePadstack, false);
        return;
    }
    if (site.Ports.Ribbon.Option(kCreatePadstack)) {
        const auto pad = PadAt(site, at);
        const auto made = site.Windows->CreatePadstack(id);
        if (!made) return;
        // Kept before the question is asked, so after a No the new padstack is still the one that
        // plain clicks assign.
        site.Attributes.PadstackId = *made;
        if (pad) OfferPadstack(site, *pad, [made] { return made; });
        return;
    }
    const auto pick = site.Picked.At(at);
    if (!pick || pick->Kind != kPickedPad) {
        // A click that hits no pad starts a box instead of changing anything at once.
        site.StartBox(at, OpState::ChangeBox);
        return;
    }
    if (!site.Picked.Read(pick->Index, pick->Kind, at)) return;
    kernel::S_ChangePadPadStack(id, pick->Index, site.Attributes.PadstackId);
    site.Ports.Screen.RefreshView();
}

}  // namespace

void HoleTool(const ToolSite& site, Point /*at*/) {
    if (!site.Editing(EditKindValue::Padstack) || site.Windows == nullptr) return;
    site.Windows->EditHoleAttributes();
    site.Ports.Screen.RefreshView();
}

// The kind of edit decides what the click means, and whatever is neither symbol nor package falls
// through to saving the padstack.
void EntryFunctionTool(const ToolSite& site, Point at) {
    if (site.Editing(EditKindValue::Symbol))
        EntryTool(site, at);
    else if (site.Editing(EditKindValue::Package))
        PackagePadstackTool(site, at);
    else if (site.Windows != nullptr)
        site.Windows->SavePadstack();
}

}  // namespace editor::engine
