// The tools that open a window: properties, entry attributes, hole attributes and padstacks.
#include "editor/engine/engine.h"
#include "editor/engine/item_shaping.h"
#include "editor/engine/modeless_window.h"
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

}  // namespace

void Engine::EditorMessage(int number, std::string_view defaultText, std::string_view id) {
    if (windows_ != nullptr) {
        windows_->ShowEditorMessage(number, "");
        return;
    }
    ctx_.Prompts.Beep();
    ctx_.Screen.SetMsgLine(ctx_.Local(defaultText, id));
}

void Engine::PropertiesTool() {
    if (windows_ == nullptr) return;
    vars_.ItemDialogOpen = true;
    const PickedObject& p = ctx_.Picked;
    if (!windows_->ShowProperties(p.PickedKind, p.PickedIndex, [this] {
            if (State() == OpState::ItemWindow) Abort();
        })) {
        vars_.ItemDialogOpen = false;
        return;
    }
    // The picked object stays drawn; its highlight lives in the overlay while the window is open.
    Overlay overlay;
    overlay.DrawMode = ctx_.View.ViewDrawFlags | ctx_.View.DrawModeBase;
    (IsEntryOrPadKind(p.PickedKind) ? overlay.Entries : overlay.Items).push_back(p.PickedIndex);
    EnterOpState(std::make_unique<ModelessWindowOp>(ctx_.Ribbon, *this, OpState::ItemWindow));
    vars_.ItemDialogOpen = true;
    ctx_.Screen.ShowOverlay(overlay);
}

void Engine::FinishItemEdit() {
    vars_.ItemDialogOpen = false;
    if (Schematic()) RenumberEntryNames(Symbol());
    if (windows_ != nullptr && windows_->PropertiesShown()) windows_->CloseProperties();
    ctx_.Screen.RefreshView();
}

void Engine::EndItemEdit() {
    ShowPicked();
    FinishItemEdit();
}

void Engine::ChangeTool(Point at) {
    const auto pick = PickAt(at);
    if (!pick) {
        EndItemEdit();
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at)) return;
    if (ctx_.Ribbon.Option(kPropertiesOption)) {
        PropertiesTool();
        return;
    }
    vars_.ItemDialogOpen = false;
    EndItemEdit();
    if (IsEntryOrPadKind(ctx_.Picked.PickedKind)) return;
    ComputeGrips(at);
    EnterOpState(std::make_unique<ItemShaping>(Drag(), OpState::ShapePicked));
}

void Engine::EntryTool(Point at) {
    const bool shown = windows_ != nullptr && windows_->EntryAttributesShown();
    for (const int option : {kShowAllPinouts, kHideAllPinouts}) {
        if (!ctx_.Ribbon.Option(option)) continue;
        ctx_.Ribbon.SetOption(option, false);
        // The window writes the pinout bit of its entry itself; it is closed, not overruled.
        if (shown) {
            windows_->HideEntryAttributes();
            return;
        }
        const std::int32_t value = option == kShowAllPinouts ? 2 : 0;
        const kernel::Array entries = kernel::S_SymbolEntryArray(Symbol());
        for (std::int32_t n = 1; n <= kernel::OA_GetCount(entries); ++n)
            kernel::O_Mask(kernel::OA_Object(entries, n), value, 2);
        ctx_.Screen.SetMsgLine(value != 0 ? ctx_.Local("Pinout Text for all Entries visible", "11101")
                                          : ctx_.Local("Pinout Text for all Entries invisible", "11100"));
        ctx_.Prompts.Beep();
        ctx_.Screen.RefreshView();
        return;
    }
    const auto pick = PickAt(at);
    const bool entry = pick && pick->Kind == kPickedEntry && ReadPicked(pick->Index, pick->Kind, at);
    if (!entry || windows_ == nullptr || !windows_->ShowEntryAttributes(ctx_.Picked.PickedIndex)) {
        if (shown) windows_->HideEntryAttributes();
        return;
    }
    const PickedObject& p = ctx_.Picked;
    EnterOpState(std::make_unique<ModelessWindowOp>(ctx_.Ribbon, *this, OpState::EntryWindow));
    Overlay overlay;
    overlay.DrawMode = ctx_.View.ViewDrawFlags | ctx_.View.DrawModeBase;
    overlay.Entries.push_back(p.PickedIndex);
    ctx_.Screen.ShowOverlay(overlay);
    ctx_.Screen.SetMsgLine(EntryReadout(Readout(), kPickedEntry, p.PickedIndex,
                                        kernel::E_Text(p.PickedEntryRec.NamePtr),
                                        kernel::E_Text(p.PickedEntryRec.SimNamePtr), 0.0));
}

void Engine::HoleTool() {
    if (ctx_.Session.EditKind != static_cast<std::int32_t>(EditKindValue::Padstack) || windows_ == nullptr)
        return;
    windows_->EditHoleAttributes();
    ctx_.Screen.RefreshView();
}

std::optional<std::int32_t> Engine::PadAt(Point at) {
    const auto pick = PickAt(at);
    if (!pick || pick->Kind != kPickedPad || !ReadPicked(pick->Index, pick->Kind, at)) return std::nullopt;
    return pick->Index;
}

void Engine::OfferPadstack(std::int32_t pad, const std::function<std::optional<std::int32_t>()>& take) {
    const std::string question = ctx_.Local("Change Padstack for Pad: #", "1131") + std::to_string(pad) +
                                 ctx_.Local(" in ", "99762") + ctx_.Session.CurSymbolName;
    if (ctx_.Prompts.AskYesNo(question)) {
        // A padstack that could not be taken leaves the pad as it was.
        if (const auto padstack = take()) kernel::S_ChangePadPadStack(Symbol(), pad, *padstack);
    }
    ctx_.Screen.RefreshView();
}

void Engine::PackagePadstackTool(Point at) {
    if (windows_ == nullptr) return;
    const kernel::SymbolId id = Symbol();
    auto take = [this, id]() -> std::optional<std::int32_t> {
        const auto padstack = windows_->TakeChosenPadstack(id);
        if (padstack) ctx_.Attributes.PadstackId = *padstack;
        return padstack;
    };
    if (ctx_.Ribbon.Option(kChoosePadstack)) {
        const auto pad = PadAt(at);
        if (!windows_->ChoosePadstack()) return;
        if (pad) {
            OfferPadstack(*pad, take);
            return;
        }
        (void)take();
        ctx_.Ribbon.SetOption(kChoosePadstack, false);
        return;
    }
    if (ctx_.Ribbon.Option(kCreatePadstack)) {
        const auto pad = PadAt(at);
        const auto made = windows_->CreatePadstack(id);
        if (!made) return;
        ctx_.Attributes.PadstackId = *made;
        if (pad) OfferPadstack(*pad, [made] { return made; });
        return;
    }
    const auto pick = PickAt(at);
    if (!pick || pick->Kind != kPickedPad) {
        StartBox(at, OpState::ChangeBox);
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at)) return;
    kernel::S_ChangePadPadStack(id, pick->Index, ctx_.Attributes.PadstackId);
    ctx_.Screen.RefreshView();
}

}  // namespace editor::engine
