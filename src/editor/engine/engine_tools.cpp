// The tool functions: what a click does while no operation runs, by the selected function.
#include <cmath>

#include "editor/engine/block_ops.h"
#include "editor/engine/box_span.h"
#include "editor/engine/engine.h"
#include "editor/engine/item_shaping.h"
#include "editor/engine/object_drag.h"
#include "editor/engine/renumbering.h"
#include "editor/engine/text_drag.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/picking.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Options 0 to 2 choose the point, 3 clears, and 4 to 8 choose the mode, so the three groups can
// be scanned as ranges.
enum RefOption : int { kFirstPoint = 0, kClearPoint = 3, kFirstMode = 4, kLastMode = 8 };
// Value 6 is shared by kHrf and kTextBlock. Which one is meant follows from whether a padstack is
// being edited.
enum AddOption : int { kLastShape = 5, kHrf = 6, kTextBlock = 6, kItemText = 7, kFilled = 8 };
// An item with one of these Stat bits is not copied by CopyTool and gets no layer question in
// AttributeTool.
constexpr std::int32_t kProtectedBits = 0x2 | 0x4 | 0x8;
constexpr int kLayerOption = 3;

}  // namespace

// Gives a click to the tool of the selected function, unless a pending reference point takes it
// first. A function without a case does nothing, and the engine then stays idle.
void Engine::RunToolFunction(Point at) {
    vars_.KeepDatum = false;
    // Bit 0x100 is cleared on the symbol's items and entries before a tool runs, so that marks
    // left from earlier work do not count in this one.
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(Symbol()), 0, 0x100);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Symbol()), 0, 0x100);
    const int function = ctx_.Ribbon.SelectedFunction();
    // The click is used up by the pending point and the tool does not run. With the reference
    // point function selected the pending point is dropped instead, because that tool sets a point
    // itself.
    if (function != kRefPointsFunction && vars_.PendingPoint) {
        vars_.PendingPoint = false;
        SetRefPoint(at, vars_.PendingPointMode, vars_.NextRefPoint);
        // The remainder keeps the slot within 0 to 2: after slot 2 the next pending point goes to
        // slot 0.
        vars_.NextRefPoint = (vars_.NextRefPoint + 1) % 3;
        return;
    }
    vars_.PendingPoint = false;
    switch (function) {
        case kRefPointsFunction:
            RefPointTool(at);
            break;
        case kAddFunction:
            AddTool(at);
            break;
        case kCopyFunction:
            CopyTool(at);
            break;
        case kMoveFunction:
            MoveTool(at);
            break;
        case kChangeFunction:
            ChangeTool(at);
            break;
        case kDeleteFunction:
            DeleteTool(at);
            break;
        case kAttributesFunction:
            AttributeTool(at);
            break;
        case kRenumberFunction:
            RenumberTool();
            break;
        case kEditTextFunction:
            EditTextTool(at);
            break;
        case kHoleFunction:
            HoleTool();
            break;
        case kEntryFunction:
            // One function has three meanings by edit kind: the entry tool for a symbol, the
            // padstack tool for a package, and otherwise saving the padstack. The last needs the
            // windows and is skipped without them.
            if (ctx_.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Symbol))
                EntryTool(at);
            else if (ctx_.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Package))
                PackagePadstackTool(at);
            else if (windows_ != nullptr)
                windows_->SavePadstack();
            break;
        default:
            break;
    }
}

// Searches around the raw, unsnapped point with the view's pick aperture. An empty result means
// nothing was hit, which several tools take as the start of a box.
std::optional<Pick> Engine::PickAt(Point at) const {
    return PickObjectAt(Symbol(), at.X, at.Y, ctx_.View.PickAperture, ctx_.Session.EditDomain,
                        ctx_.View.DrawModeBase);
}

// The point is a by-value parameter that SnapPoint moves, so the anchor is snapped while the
// caller's point stays unchanged. The options are left pressed.
void Engine::StartBox(Point at, OpState state) {
    (void)SnapPoint(at);
    vars_.Anchor = at;
    EnterOpState(std::make_unique<BoxSpan>(Ports(), *this, vars_, state));
}

void Engine::RefPointTool(Point at) {
    if (ctx_.Ribbon.Option(kClearPoint)) {
        ClearRefPoints(false);
        return;
    }
    // Takes the lowest pressed point option. If none is pressed, the first point is used and its
    // button is pressed, so that the ribbon agrees with the slot written.
    int index = -1;
    for (int n = kFirstPoint; n < kClearPoint && index < 0; ++n)
        if (ctx_.Ribbon.Option(n)) index = n;
    if (index < 0) {
        index = 0;
        ctx_.Ribbon.SetOption(kFirstPoint, true);
    }
    vars_.NextRefPoint = index;
    // Mode 10 stands when no mode option is pressed. Otherwise the mode is the option plus one, so
    // options 4 to 8 give modes 5 to 9.
    int mode = 10;
    for (int n = kFirstMode; n <= kLastMode; ++n) {
        if (ctx_.Ribbon.Option(n)) {
            mode = n + 1;
            break;
        }
    }
    SetRefPoint(at, mode, index);
}

// Decides by the ribbon what to add, puts it into the symbol, and then either stops or goes on
// with a drag or a shaping, depending on how much of the object is fixed.
void Engine::AddTool(Point at) {
    const bool padstack = ctx_.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Padstack);
    if (ctx_.Ribbon.Option(kTextBlock) && !padstack) {
        TextBlockTool();
        return;
    }
    if (ctx_.Ribbon.Option(kItemText)) {
        EditItemsAsText(at);
        return;
    }
    CreateRequest request;
    for (int n = 0; n <= kLastShape && request.ShapeOption < 0; ++n)
        if (ctx_.Ribbon.Option(n)) request.ShapeOption = n;
    // Entries cannot be added to a padstack. The shape is reset to -1, so nothing is built and the
    // user hears the beep.
    if (padstack && request.ShapeOption == kLastShape) request.ShapeOption = -1;
    request.Filled = ctx_.Ribbon.Option(kFilled);
    request.Hrf = padstack && ctx_.Ribbon.Option(kHrf);
    request.Schematic = Schematic();
    request.Padstack = padstack;
    request.Mouse = at;
    request.Refs = vars_.Refs;
    const auto made = BuildNewObject(request, ctx_.Attributes, &AdjustAngle);
    if (!made || !AddNewObject(*made, request.Hrf)) {
        ctx_.Prompts.Beep();
        return;
    }
    // Reached only after a successful add; after a beep the reference points are still there for
    // another try.
    ClearRefPoints(true);
    if (made->Used == PointsUsed::Complete) {
        ShowPicked();
        return;
    }
    (void)ReadPicked(ctx_.Picked.PickedIndex, IsEntryOrPadKind(made->Kind) ? made->Kind : 0, made->Mouse);
    if (made->Used == PointsUsed::Whole) {
        ctx_.Ribbon.PressFunction(kMoveFunction);
        ReleaseOptions();
        EnterOpState(std::make_unique<ObjectDrag>(Drag(), OpState::PlaceNew));
        return;
    }
    // What is left here is an object with a vertex, an arc end or a radius still open, so the
    // change function takes over to shape it.
    ctx_.Ribbon.PressFunction(kChangeFunction);
    ReleaseOptions();
    if (made->Item.Type == kernel::kItemArc && made->Used == PointsUsed::ArcEnd)
        ctx_.Ribbon.SetOption(1, true);
    if (made->Item.Type == kernel::kItemArc && made->Used == PointsUsed::Radius)
        ctx_.Ribbon.SetOption(0, true);
    EnterOpState(std::make_unique<ItemShaping>(Drag(), OpState::ShapeNew));
}

bool Engine::AddNewObject(const NewObject& made, bool hrf) {
    const kernel::SymbolId id = Symbol();
    std::optional<std::int32_t> added;
    if (made.Kind == kPickedEntry)
        added = AddEntry(id, made.Entry, "", "", kAppend);
    else if (made.Kind == kPickedPad)
        added = AddPad(id, made.Entry, kAppend);
    else
        added = AddItemToOwner(OwnerKind::Symbol, id, made.Item, "");
    // AddEntry, AddPad and AddItemToOwner all give an empty result on failure, and the pick is
    // changed only below this test.
    if (!added) return false;
    // A padstack's Hrf items carry no regular bit.
    if (!IsEntryOrPadKind(made.Kind) && hrf && !Schematic())
        kernel::O_Mask(kernel::S_SymbolItem(id, *added), 0, 0xFF);
    ctx_.Picked.PickedIndex = *added;
    ctx_.Picked.PickedKind = made.Kind;
    return true;
}

// The duplicate is appended to the symbol before the drag begins, so the drag operation works on a
// real object and not on a preview.
void Engine::CopyTool(Point at) {
    const auto pick = PickAt(at);
    if (!pick) {
        StartBox(at, OpState::CopyBox);
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at)) return;
    PickedObject& p = ctx_.Picked;
    // Only items are tested, as the Stat field belongs to the item record. A protected item ends
    // the click without an operation or a beep.
    if (!IsEntryOrPadKind(p.PickedKind) && (p.PickedItemRec.Stat & kProtectedBits) != 0) return;
    // Either of the first two options asks for step and repeat. It has to branch off before the
    // single duplicate is added below.
    if (ctx_.Ribbon.Option(0) || ctx_.Ribbon.Option(1)) {
        StepRepeatTool();
        return;
    }
    const kernel::SymbolId id = Symbol();
    std::optional<std::int32_t> added;
    if (p.PickedKind == kPickedEntry)
        added = AddEntry(id, p.PickedEntryRec, "", "", kAppend);
    else if (p.PickedKind == kPickedPad)
        added = AddPad(id, p.PickedPadRec, kAppend);
    else
        added = AddItemToOwner(OwnerKind::Symbol, id,
                               p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec,
                               vars_.PickedText);
    if (!added) return;
    const std::int32_t kind = IsEntryOrPadKind(p.PickedKind) ? p.PickedKind : 0;
    ClearRefPoints(true);
    // Makes the duplicate the picked object. Without this the drag would work on the original.
    if (!ReadPicked(*added, kind, at)) return;
    // The stationary picture of the duplicate is hidden during the drag by clearing its shown
    // mark.
    kernel::O_Mask(
        IsEntryOrPadKind(p.PickedKind) ? kernel::S_Entry(id, *added) : kernel::S_SymbolItem(id, *added), 0,
        kernel::kMarkShown);
    ctx_.Ribbon.PressFunction(kMoveFunction);
    ReleaseOptions();
    if (p.PickedKind == kernel::kItemText)
        EnterOpState(std::make_unique<TextDrag>(Drag(), OpState::DragCopy));
    else
        EnterOpState(std::make_unique<ObjectDrag>(Drag(), OpState::DragCopy));
}

void Engine::MoveTool(Point at) {
    const auto pick = PickAt(at);
    if (!pick) {
        (void)SnapPoint(at);
        vars_.Anchor = at;
        // Releases the options before the move box begins, which StartBox does not do for the copy
        // and attribute boxes.
        ReleaseOptions();
        EnterOpState(std::make_unique<BoxSpan>(Ports(), *this, vars_, OpState::MoveBox));
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at)) return;
    if (ctx_.Picked.PickedKind == kernel::kItemText)
        EnterOpState(std::make_unique<TextDrag>(Drag(), OpState::DragText));
    else
        EnterOpState(std::make_unique<ObjectDrag>(Drag(), OpState::DragPicked));
}

void Engine::RenumberTool() {
    if (ctx_.Session.EditSymbolUse != 0 &&
        !ctx_.Prompts.AskYesNo(
            ctx_.Local("In use.", "11136") + "\r\n" +
            ctx_.Local("Renumbering of entries/pads may cause netlist corruption.", "11107") + "\r\n" +
            ctx_.Local("       Renumber anyway ?", "11106")))
        return;
    // Built first because readiness is asked of the object itself. A refused one is destroyed when
    // the function returns, and no state has changed.
    auto renumbering = std::make_unique<Renumbering>(Ports(), *this, ctx_.Session, ctx_.Picked);
    if (!renumbering->Ready()) {
        EditorMessage(75, "Can't renumber entries/pads", "99373");
        return;
    }
    EnterOpState(std::move(renumbering));
}

OperationPorts Engine::Ports() {
    return {ctx_.Ribbon, ctx_.Screen, ctx_.Prompts, ctx_.View, ctx_.Settings, ctx_.Local, Schematic()};
}

DragSite Engine::Drag() {
    return {Ports(), *this, ctx_.Picked, ctx_.Session, vars_};
}

BlockSite Engine::Block() {
    return {Symbol(),     Schematic(), ctx_.Session, ctx_.Attributes, ctx_.Ribbon,
            ctx_.Prompts, ctx_.Local,  *this,        vars_.Block,     vars_.BoxD};
}

bool Engine::LayerActive(std::int32_t layerByte) const {
    // The layer is the low five bits of the byte: 0x63 and 0x03 both ask about layer 3.
    return Schematic() || windows_ == nullptr || windows_->LayerActive(layerByte & 31);
}

bool Engine::AskItemLayer(std::string_view caption) {
    // Only a layout item has a layer; a symbol's layer byte is its colour.
    if (Schematic() || windows_ == nullptr) return false;
    // An empty answer leaves the layout layer as it was and returns false, so the caller can tell
    // a dismissed menu from a choice.
    const auto layer = windows_->AskLayer(caption, vars_.LastPixel.X, vars_.LastPixel.Y);
    if (!layer) return false;
    // The choice is stored before AttributeTool applies the settings, since those are read from
    // the same attributes.
    ctx_.Attributes.LayoutLayer = *layer;
    return true;
}

// Completes within the click when an object is hit: the record is read, changed and written back,
// and no operation begins. Entries and pads are left alone.
void Engine::AttributeTool(Point at) {
    const auto pick = PickAt(at);
    if (!pick) {
        StartBox(at, OpState::ChangeBox);
        return;
    }
    if (!ReadPicked(pick->Index, pick->Kind, at) || IsEntryOrPadKind(ctx_.Picked.PickedKind)) return;
    PickedObject& p = ctx_.Picked;
    AttributeRequest request;
    for (int n = 0; n < 6; ++n) request.Options[static_cast<std::size_t>(n)] = ctx_.Ribbon.Option(n);
    request.Layout = !Schematic();
    // In a layout the mask 14 covers the bits 0x2, 0x4 and 0x8, as kProtectedBits does; a
    // schematic passes 0.
    request.SkipMask = Schematic() ? 0 : 14;
    request.TextSize = CurrentTextSize();
    // Asks for a layer only when that option is pressed and the item has no protected bit, so the
    // menu does not open for a layer that would not be used.
    if (request.Options[kLayerOption] && (p.PickedItemRec.Stat & kProtectedBits) == 0)
        request.LayerChosen = AskItemLayer(ctx_.Local("Change Item Layer", "99404"));
    // Bound by reference so that the settings land in the picked object itself, from which
    // WritePicked saves them.
    kernel::ItemRec& rec = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    ApplyItemSettings(rec, request, ctx_.Attributes);
    WritePicked();
    ShowPicked();
    ctx_.Screen.RefreshView();
}

}  // namespace editor::engine
