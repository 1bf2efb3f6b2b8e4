#include "editor/engine/engine.h"

#include "editor/engine/box_span.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/graphics.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr std::int32_t kScratch = 0x100 | 0x800 | 0x1000;

void RestoreArray(kernel::Array array, bool items) {
    const std::int32_t count = kernel::OA_GetCount(array);
    for (std::int32_t n = 1; n <= count; ++n) {
        const kernel::Object object = kernel::OA_Object(array, n);
        const std::int32_t status = kernel::O_GetStatus(object);
        kernel::O_Mask(object, 0, kScratch);
        // Hrf items carry no regular bit; whether they show is the view's choice, not ours.
        if (!items || (status & 0xFF) != 0) kernel::O_Mask(object, kernel::kMarkShown, kernel::kMarkShown);
    }
}

}  // namespace

std::int32_t AdjustAngle(std::int32_t angle) {
    return kernel::G_AngleAdj(angle);
}

Engine::Engine(EngineContext context) : ctx_(std::move(context)) {}
Engine::~Engine() = default;

void Engine::StartOperation(Point at) {
    ctx_.Screen.SetMenusEnabled(false);
    SetRestartPending(false);
    if (vars_.BoxZoomArmed || vars_.BoxCopyArmed) {
        vars_.BoxZoomArmed = false;
        vars_.Anchor = at;
        if (vars_.BoxCopyArmed)
            vars_.BoxCopyCorner1 = {Round32(vars_.LastPixel.X), Round32(vars_.LastPixel.Y)};
        EnterOpState(std::make_unique<BoxSpan>(Ports(), *this, vars_, OpState::ViewBox));
    } else if (ctx_.Session.EditKind >= static_cast<std::int32_t>(EditKindValue::Symbol) &&
               ctx_.Session.EditKind <= static_cast<std::int32_t>(EditKindValue::Padstack)) {
        RunToolFunction(at);
    }
    if (State() == OpState::Idle) ctx_.Screen.SetMenusEnabled(true);
}

void Engine::EnterOpState(std::unique_ptr<Operation> operation) {
    op_ = std::move(operation);
    SetState(op_->State());
    vars_.Snap.Restart = true;
    ctx_.Screen.SetFunctionPanelEnabled(false);
    const OpState s = State();
    vars_.OpCursorOn = s != OpState::Renumber && s != OpState::EntryWindow && s != OpState::ItemWindow;
    ctx_.Screen.SetOpCursor(vars_.OpCursorOn);
}

void Engine::ContinueOperation(Point at) {
    SetRestartPending(false);
    if (!op_) {
        CommonEnd();
        return;
    }
    // The state is left before the operation presses a function button on its way out, so that
    // the button's handler never meets a finished operation.
    const OpState running = State();
    SetState(OpState::Idle);
    if (vars_.OpCancelled) {
        op_->Cancel();
        CommonEnd();
        return;
    }
    switch (op_->Click(at)) {
        case Step::Stay:
            SetState(running);
            return;
        case Step::Next:
            op_ = op_->Next();
            if (!op_) break;
            SetState(op_->State());
            vars_.Snap.Restart = true;
            return;
        case Step::Restart:
            SetRestartPending(true);
            break;
        case Step::Done:
            break;
    }
    CommonEnd();
}

void Engine::TrackRubberBand(bool free, Point at) {
    vars_.OpCancelled = false;
    if (!op_) return;
    TrackArgs args{free, at};
    if (op_->Track(args)) {
        vars_.OpCancelled = true;
        ContinueOperation(at);
    }
}

void Engine::Abort() {
    if (op_) op_->Cancel();
    CommonEnd();
}

void Engine::CommonEnd() {
    op_.reset();
    SetState(OpState::Idle);
    vars_.OpCancelled = false;
    vars_.Snap.Restart = false;
    vars_.ItemDialogOpen = false;
    RestoreMarks();
    ctx_.Screen.SetMsgLine("");
    ctx_.Screen.SetFunctionPanelEnabled(true);
    ctx_.Screen.SetMenusEnabled(true);
    ctx_.Screen.SetOpCursor(false);
    vars_.OpCursorOn = false;
    ctx_.Screen.RefreshView();
}

void Engine::RestoreMarks() {
    const kernel::SymbolId id = Symbol();
    if (id == 0) return;
    RestoreArray(kernel::S_SymbolItemArray(id), true);
    RestoreArray(kernel::S_SymbolEntryArray(id), false);
}

bool Engine::SnapPoint(Point& at) {
    return SnapToGrid(vars_.Snap, ctx_.View.SnapStep, at.X, at.Y);
}

bool Engine::SnapTurn(double& degrees) {
    return SnapAngle(vars_.Snap, ctx_.View.AngleStep, degrees);
}

bool Engine::ReadPicked(std::int32_t index, std::int32_t kind, Point at) {
    PickedObject& p = ctx_.Picked;
    p.PickedKind = kind;
    p.PickedIndex = index;
    if (!ReadPickedObject(p, Symbol(), index, vars_.PickedText)) return false;
    if (kind >= kPickedEntry) p.PickedKind = kind;
    ComputeGrips(at);
    return true;
}

void Engine::ComputeGrips(Point at) {
    PickedObject& p = ctx_.Picked;
    GripSubject subject{p.PickedKind,
                        p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec,
                        {p.PickedEntryRec.X, p.PickedEntryRec.Y}};
    if (p.PickedKind == kernel::kItemArc) kernel::G_ArcNormalize(p.PickedItemRec.P2, p.PickedItemRec.P3);
    subject.Item = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    if (p.PickedKind == kernel::kItemText) {
        kernel::TextExtentRec extent{};
        kernel::G_GetTextSize(subject.Item.P1, subject.Item.P2,
                              static_cast<std::int32_t>(vars_.PickedText.size()), extent);
        subject.TextWidth = extent.Width;
        subject.TextHeight = extent.Height;
        if (!Schematic() && (subject.Item.Layer & 31) > 15) subject.TextWidth = -subject.TextWidth;
    }
    ComputePickPoints(vars_.Grips, subject, at.X, at.Y);
}

void Engine::WritePicked() {
    PickedObject& p = ctx_.Picked;
    if (IsEntryOrPadKind(p.PickedKind)) {
        PlaceEntry(Symbol(), p.PickedIndex, p.PickedEntryRec, p.PickedPadRec, !Schematic());
    } else if (p.PickedKind == kernel::kItemText) {
        UpdateTextItem(Symbol(), p.PickedIndex, p.PickedTextRec);
    } else {
        UpdateSymbolItem(Symbol(), p.PickedIndex, p.PickedItemRec);
    }
}

void Engine::ShowPicked() {
    const PickedObject& p = ctx_.Picked;
    const kernel::Object object = IsEntryOrPadKind(p.PickedKind)
                                      ? kernel::S_Entry(Symbol(), p.PickedIndex)
                                      : kernel::S_SymbolItem(Symbol(), p.PickedIndex);
    kernel::O_Mask(object, kernel::kMarkShown, kernel::kMarkShown);
}

void Engine::DeletePicked() {
    const PickedObject& p = ctx_.Picked;
    kernel::OA_Delete(IsEntryOrPadKind(p.PickedKind) ? kernel::S_SymbolEntryArray(Symbol())
                                                     : kernel::S_SymbolItemArray(Symbol()),
                      p.PickedIndex);
}

ReadoutContext Engine::Readout() const {
    return {ctx_.Settings, ctx_.Local, !Schematic(), {}};
}

void Engine::ReleaseOptions() {
    for (int n = 0; n <= kCancelButton; ++n) ctx_.Ribbon.SetOption(n, false);
}

}  // namespace editor::engine
