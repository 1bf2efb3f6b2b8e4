// The tools that add, copy, move, change the attributes of and renumber objects.
#include <cmath>

#include "editor/engine/box_span.h"
#include "editor/engine/item_shaping.h"
#include "editor/engine/object_drag.h"
#include "editor/engine/ref_points.h"
#include "editor/engine/renumbering.h"
#include "editor/engine/text_drag.h"
#include "editor/engine/tool_function.h"
#include "editor/engine/tools.h"
#include "editor/workspace/picking.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Option 6 has two meanings: the Hrf flag while a padstack is edited, and the text block
// otherwise. AddTool therefore tests the edit kind together with the option.
enum AddOption : int { kLastShape = 5, kHrf = 6, kTextBlock = 6, kItemText = 7, kFilled = 8 };
constexpr std::int32_t kProtectedBits = 0x2 | 0x4 | 0x8;
constexpr int kLayerOption = 3;

/// Adds the new object to the symbol and picks it.
bool AddNewObject(const ToolSite& site, const NewObject& made, bool hrf) {
    // Appends the object through the service for its kind and then makes it the picked object. On
    // failure it returns before the picked object is touched, so the earlier pick stays as it was.
    const kernel::SymbolId id = site.Picked.Symbol();
    std::optional<std::int32_t> added;
    if (made.Kind == kPickedEntry)
        added = AddEntry(id, made.Entry, "", "", kAppend);
    else if (made.Kind == kPickedPad)
        added = AddPad(id, made.Entry, kAppend);
    else
        added = AddItemToOwner(OwnerKind::Symbol, id, made.Item, "");
    if (!added) return false;
    // A padstack's Hrf items carry no regular bit.
    if (!IsEntryOrPadKind(made.Kind) && hrf && !site.Ports.Schematic)
        kernel::O_Mask(kernel::S_SymbolItem(id, *added), 0, 0xFF);
    // Only the index and kind are set here, not the picked record. AddTool has to read the object
    // back before a drag or a shaping can work on it.
    PickedObject& p = site.Picked.Object();
    p.PickedIndex = *added;
    p.PickedKind = made.Kind;
    return true;
}

}  // namespace

// The text block and item text options are tested first and end the call, so the shape options
// count only when neither applies. A new object is already in the symbol before the mouse starts
// to move or shape it.
void AddTool(const ToolSite& site, Point at) {
    ToolRibbon& ribbon = site.Ports.Ribbon;
    const bool padstack = site.Editing(EditKindValue::Padstack);
    if (ribbon.Option(kTextBlock) && !padstack) {
        TextBlockTool(site);
        return;
    }
    if (ribbon.Option(kItemText)) {
        ItemTextTool(site, at);
        return;
    }
    CreateRequest request;
    // The lowest pressed option wins, because the loop stops once ShapeOption is no longer
    // negative. With options 1 and 3 both pressed, the request asks for shape 1.
    for (int n = 0; n <= kLastShape && request.ShapeOption < 0; ++n)
        if (ribbon.Option(n)) request.ShapeOption = n;
    // A padstack takes no entry, so shape 5 becomes "no shape", for which BuildNewObject returns
    // nothing and the click ends in a beep.
    if (padstack && request.ShapeOption == kLastShape) request.ShapeOption = -1;
    request.Filled = ribbon.Option(kFilled);
    request.Hrf = padstack && ribbon.Option(kHrf);
    request.Schematic = site.Ports.Schematic;
    request.Padstack = padstack;
    request.Mouse = at;
    request.Refs = site.Vars.Refs;
    const auto made = BuildNewObject(request, site.Attributes, &AdjustAngle);
    // Either failure leaves the reference points standing, since they are cleared only after the
    // object has been added.
    if (!made || !AddNewObject(site, *made, request.Hrf)) {
        site.Ports.Prompts.Beep();
        return;
    }
    // The request holds its own copy of the reference points, and the object is already built from
    // it, so clearing them here cannot change the result.
    site.Refs().Clear(true);
    if (made->Used == PointsUsed::Complete) {
        site.Picked.Show();
        return;
    }
    (void)site.Picked.Read(site.Picked.Object().PickedIndex, IsEntryOrPadKind(made->Kind) ? made->Kind : 0,
                           made->Mouse);
    // A complete shape that only lacks its place goes on as a move. The function is pressed before
    // the operation begins, because beginning one disables the function panel.
    if (made->Used == PointsUsed::Whole) {
        ribbon.PressFunction(kMoveFunction);
        site.ReleaseOptions();
        site.Start.Begin(std::make_unique<ObjectDrag>(site.Drag(), OpState::PlaceNew));
        return;
    }
    ribbon.PressFunction(kChangeFunction);
    site.ReleaseOptions();
    // The option tells which part of the arc is still open: 1 for its end, 0 for its radius. It is
    // set after ReleaseOptions, which would otherwise let it go again.
    if (made->Item.Type == kernel::kItemArc && made->Used == PointsUsed::ArcEnd) ribbon.SetOption(1, true);
    if (made->Item.Type == kernel::kItemArc && made->Used == PointsUsed::Radius) ribbon.SetOption(0, true);
    site.Start.Begin(std::make_unique<ItemShaping>(site.Drag(), OpState::ShapeNew));
}

// A click on empty ground starts a box. A click on an object appends a duplicate at once and then
// drags that duplicate, so the original is never moved.
void CopyTool(const ToolSite& site, Point at) {
    const auto pick = site.Picked.At(at);
    if (!pick) {
        site.StartBox(at, OpState::CopyBox);
        return;
    }
    if (!site.Picked.Read(pick->Index, pick->Kind, at)) return;
    PickedObject& p = site.Picked.Object();
    // The Stat bits are those of an item record, so the test is left out for entries and pads.
    if (!IsEntryOrPadKind(p.PickedKind) && (p.PickedItemRec.Stat & kProtectedBits) != 0) return;
    ToolRibbon& ribbon = site.Ports.Ribbon;
    if (ribbon.Option(0) || ribbon.Option(1)) {
        StepRepeatTool(site);
        return;
    }
    const kernel::SymbolId id = site.Picked.Symbol();
    std::optional<std::int32_t> added;
    if (p.PickedKind == kPickedEntry)
        added = AddEntry(id, p.PickedEntryRec, "", "", kAppend);
    else if (p.PickedKind == kPickedPad)
        added = AddPad(id, p.PickedPadRec, kAppend);
    else
        added = AddItemToOwner(OwnerKind::Symbol, id,
                               p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec,
                               site.Vars.PickedText);
    if (!added) return;
    // Entries and pads are read back under their own kind, while an item is read with kind 0
    // whatever its type.
    const std::int32_t kind = IsEntryOrPadKind(p.PickedKind) ? p.PickedKind : 0;
    site.Refs().Clear(true);
    if (!site.Picked.Read(*added, kind, at)) return;
    // Clears the shown mark of the duplicate while it is dragged. The engine's common end sets the
    // mark again when it restores the symbol's objects.
    kernel::O_Mask(
        IsEntryOrPadKind(p.PickedKind) ? kernel::S_Entry(id, *added) : kernel::S_SymbolItem(id, *added), 0,
        kernel::kMarkShown);
    ribbon.PressFunction(kMoveFunction);
    site.ReleaseOptions();
    if (p.PickedKind == kernel::kItemText)
        site.Start.Begin(std::make_unique<TextDrag>(site.Drag(), OpState::DragCopy));
    else
        site.Start.Begin(std::make_unique<ObjectDrag>(site.Drag(), OpState::DragCopy));
}

void MoveTool(const ToolSite& site, Point at) {
    const auto pick = site.Picked.At(at);
    if (!pick) {
        (void)site.Start.Boxes().SnapPoint(at);
        // SnapPoint changes the point in place, so the box is anchored at the snapped position and
        // not at the raw click.
        site.Vars.Anchor = at;
        site.ReleaseOptions();
        site.Start.Begin(
            std::make_unique<BoxSpan>(site.Ports, site.Start.Boxes(), site.Vars, OpState::MoveBox));
        return;
    }
    if (!site.Picked.Read(pick->Index, pick->Kind, at)) return;
    if (site.Picked.Object().PickedKind == kernel::kItemText)
        site.Start.Begin(std::make_unique<TextDrag>(site.Drag(), OpState::DragText));
    else
        site.Start.Begin(std::make_unique<ObjectDrag>(site.Drag(), OpState::DragPicked));
}

// The question is put only when EditSymbolUse is not 0; for a symbol with no use the renumbering
// goes ahead unasked.
void RenumberTool(const ToolSite& site, Point /*at*/) {
    const LocalMessage& local = site.Ports.Local;
    if (site.Session.EditSymbolUse != 0 &&
        !site.Ports.Prompts.AskYesNo(
            local("In use.", "11136") + "\r\n" +
            local("Renumbering of entries/pads may cause netlist corruption.", "11107") + "\r\n" +
            local("       Renumber anyway ?", "11106")))
        return;
    auto renumbering =
        std::make_unique<Renumbering>(site.Ports, site.Start.Renumbers(), site.Session, site.Picked.Object());
    // The operation must exist before it can say whether it is ready. If it is not, it is
    // destroyed on return and the engine never sees it.
    if (!renumbering->Ready()) {
        site.Messages().Show(75, "Can't renumber entries/pads", "99373");
        return;
    }
    site.Start.Begin(std::move(renumbering));
}

void AttributeTool(const ToolSite& site, Point at) {
    const auto pick = site.Picked.At(at);
    if (!pick) {
        site.StartBox(at, OpState::ChangeBox);
        return;
    }
    PickedObject& p = site.Picked.Object();
    // The order of the two tests matters: PickedKind describes the clicked object only once Read
    // has succeeded.
    if (!site.Picked.Read(pick->Index, pick->Kind, at) || IsEntryOrPadKind(p.PickedKind)) return;
    const bool schematic = site.Ports.Schematic;
    AttributeRequest request;
    for (int n = 0; n < 6; ++n) request.Options[static_cast<std::size_t>(n)] = site.Ports.Ribbon.Option(n);
    request.Layout = !schematic;
    // 14 is 0x2 | 0x4 | 0x8, the same bits as kProtectedBits; in a schematic no bit is masked.
    request.SkipMask = schematic ? 0 : 14;
    request.TextSize = CurrentTextSize(site.Ports.Settings);
    if (request.Options[kLayerOption] && (p.PickedItemRec.Stat & kProtectedBits) == 0)
        request.LayerChosen = AskItemLayer(site.Windows, schematic, site.Vars.LastPixel, site.Attributes,
                                           site.Ports.Local("Change Item Layer", "99404"));
    // This has to be a reference into the picked object. Write takes no record, so settings
    // applied to a copy would not reach it.
    kernel::ItemRec& rec = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    ApplyItemSettings(rec, request, site.Attributes);
    site.Picked.Write();
    site.Picked.Show();
    site.Ports.Screen.RefreshView();
}

}  // namespace editor::engine
