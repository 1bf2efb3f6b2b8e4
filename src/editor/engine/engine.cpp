/*
 * Runs an editing operation from its first click to a common end. StartOperation opens a view box
 * or hands the click to the tool of the selected function, and a tool that needs more clicks calls
 * Begin. Later clicks arrive through ContinueOperation and mouse moves through TrackRubberBand. A
 * finished or cancelled operation goes through CommonEnd, which drops it, restores the object
 * marks and redraws. The state value lives in the shared OperationState while op_ owns the
 * operation, so the two must change together.
 */
#include "editor/engine/engine.h"

#include "editor/engine/box_span.h"
#include "editor/engine/ref_points.h"
#include "editor/engine/tools.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/graphics.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr std::int32_t kScratch = 0x100 | 0x800 | 0x1000;

// Kernel arrays count from 1. As an example, an item with status 0x900 loses both scratch bits but
// is not marked shown, because its low byte is 0; with 0x901 it is marked shown too. Entries are
// shown whatever their low byte holds.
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

// The context holds references, so what it refers to must outlive the engine. picked_ is built
// from ctx_ and vars_, which is why both are declared before it.
Engine::Engine(EngineContext context) : ctx_(std::move(context)) {}
Engine::~Engine() = default;

void Engine::StartOperation(Point at) {
    ctx_.Screen.SetMenusEnabled(false);
    SetRestartPending(false);
    if (vars_.BoxZoomArmed || vars_.BoxCopyArmed) {
        vars_.BoxZoomArmed = false;
        vars_.Anchor = at;
        // The clipboard copy works in view pixels, so its first corner comes from LastPixel and
        // not from the database point in Anchor.
        if (vars_.BoxCopyArmed)
            vars_.BoxCopyCorner1 = {Round32(vars_.LastPixel.X), Round32(vars_.LastPixel.Y)};
        Begin(std::make_unique<BoxSpan>(Ports(), *this, vars_, OpState::ViewBox));
    } else if (ctx_.Session.EditKind >= static_cast<std::int32_t>(EditKindValue::Symbol) &&
               ctx_.Session.EditKind <= static_cast<std::int32_t>(EditKindValue::Padstack)) {
        RunToolFunction(at);
    }
    // A tool may finish within its click or refuse it. No common end follows then, so the menus
    // are switched on again here.
    if (State() == OpState::Idle) ctx_.Screen.SetMenusEnabled(true);
}

// Takes ownership and needs a non-null operation, as it asks for the state at once. An operation
// still held is destroyed without its Cancel being called.
void Engine::Begin(std::unique_ptr<Operation> operation) {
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
            // Puts back the state that was set to Idle for the duration of the click.
            SetState(running);
            return;
        case Step::Next:
            // Next runs on the old operation, which is destroyed only when its successor is
            // assigned. A null successor ends the chain through CommonEnd.
            op_ = op_->Next();
            if (!op_) break;
            SetState(op_->State());
            vars_.Snap.Restart = true;
            return;
        case Step::Restart:
            // CommonEnd does not touch this flag, so it outlives the operation until the next
            // start or continue clears it.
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
        // A true result from Track means cancel. The flag steers ContinueOperation to Cancel
        // instead of Click.
        vars_.OpCancelled = true;
        ContinueOperation(at);
    }
}

void Engine::Abort() {
    if (op_) op_->Cancel();
    CommonEnd();
}

// During an operation's Click the state is Idle, so a call made from there with the running state
// does nothing.
void Engine::EndIfIn(OpState state) {
    if (State() == state) Abort();
}

void Engine::RunToolFunction(Point at) {
    vars_.KeepDatum = false;
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(Symbol()), 0, 0x100);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Symbol()), 0, 0x100);
    const int function = ctx_.Ribbon.SelectedFunction();
    if (function != kRefPointsFunction && vars_.PendingPoint) {
        vars_.PendingPoint = false;
        Site().Refs().Set(at, vars_.PendingPointMode, vars_.NextRefPoint);
        // The slot cycles 0, 1, 2, 0, so this path does not advance to the fourth element of the
        // reference points.
        vars_.NextRefPoint = (vars_.NextRefPoint + 1) % 3;
        return;
    }
    vars_.PendingPoint = false;
    if (const Tool tool = ToolOf(function)) tool(Site(), at);
}

// Also runs when no operation is held. The marks are restored before RefreshView, or the redraw
// would still miss the hidden objects.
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

ReadoutContext Engine::Readout() const {
    return {ctx_.Settings, ctx_.Local, !Schematic(), {}};
}

OperationPorts Engine::Ports() {
    return {ctx_.Ribbon, ctx_.Screen, ctx_.Prompts, ctx_.View, ctx_.Settings, ctx_.Local, Schematic()};
}

ToolSite Engine::Site() {
    return {Ports(), ctx_.Session, ctx_.View, ctx_.Attributes, vars_, picked_, windows_, *this};
}

InputSite Engine::Input() {
    return {*this, vars_, ctx_.Screen, ctx_.Ribbon, ctx_.Local, ctx_.Session};
}

void Engine::SetRefPoint(Point at, int mode, int index) {
    Site().Refs().Set(at, mode, index);
}

void Engine::ClearRefPoints(bool all) {
    Site().Refs().Clear(all);
}

void Engine::ToggleRefPoint(int source) {
    if (State() == OpState::Idle) Site().Refs().Toggle(source);
}

void Engine::FinishItemEdit() {
    engine::FinishItemEdit(vars_, picked_, windows_, ctx_.Screen);
}

void Engine::EditorMessage(int number, std::string_view defaultText, std::string_view id) {
    Site().Messages().Show(number, defaultText, id);
}

BlockSite Engine::Block() {
    return {Symbol(),     Schematic(), ctx_.Session, ctx_.Attributes, ctx_.Ribbon,
            ctx_.Prompts, ctx_.Local,  *this,        vars_.Block,     vars_.BoxD};
}

bool Engine::LayerActive(std::int32_t layerByte) const {
    // Masking with 31 drops the 0x60 bits: 0x65 gives layer 5. In a schematic, or without windows,
    // each layer counts as active.
    return Schematic() || windows_ == nullptr || windows_->LayerActive(layerByte & 31);
}

bool Engine::AskItemLayer(std::string_view caption) {
    return engine::AskItemLayer(windows_, Schematic(), vars_.LastPixel, ctx_.Attributes, caption);
}

bool Engine::DeleteBoxedEntries(const std::function<bool(std::int32_t)>& marked) {
    vars_.KeepDatum = false;
    return EntryDeletion(ctx_.Session, picked_, Site().Messages(), vars_.KeepDatum).Delete(marked);
}

}  // namespace editor::engine
