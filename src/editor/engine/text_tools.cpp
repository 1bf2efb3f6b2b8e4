// The tools that write texts: a new text block, a text edited in place, and items typed as text.
#include "editor/engine/item_text_writer.h"
#include "editor/engine/ref_points.h"
#include "editor/engine/text_block.h"
#include "editor/engine/text_lines.h"
#include "editor/engine/tool_function.h"
#include "editor/engine/tools.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Ribbon options read by ItemTextTool; 0 to kLastShape are searched for the shape.
constexpr int kHrfOption = 6;
constexpr int kLastShape = 5;
constexpr int kFilled = 8;

/// The text of a fixed-width name field up to its first blank.
std::string FirstWord(const std::string& text) {
    // Without a blank, find gives npos and the whole text is kept; a leading blank gives an empty
    // name.
    return text.substr(0, text.find(' '));
}

/// Adds what was typed as item text; each object added is the picked one in turn.
void AddTypedObjects(const ToolSite& site, const TypedObjects& typed, bool hrf) {
    const kernel::SymbolId id = site.Picked.Symbol();
    PickedObject& p = site.Picked.Object();
    for (kernel::ItemRec rec : typed.Items) {
        if (hrf && !site.Ports.Schematic) {
            rec.Layer = static_cast<std::uint8_t>(site.Attributes.DrawColor);
            rec.Gap = 0;
        }
        p.PickedItemRec = rec;
        p.PickedKind = rec.Type;
        const auto added = AddItemToOwner(OwnerKind::Symbol, id, rec, "");
        if (!added) {
            // Items added before this one stay, and the typed entries and pads are not tried.
            site.Ports.Screen.RefreshView();
            return;
        }
        const kernel::Object item = kernel::S_SymbolItem(id, *added);
        // Runs before the shown mark is set below, so that clearing these bits cannot wipe it.
        if (hrf && !site.Ports.Schematic) kernel::O_Mask(item, 0, 0xFF);
        p.PickedIndex = *added;
        if (!site.Ports.Schematic && site.Windows != nullptr) site.Windows->ActivateLayer(rec.Layer & 31);
        kernel::O_Mask(item, kernel::kMarkShown, kernel::kMarkShown);
    }
    if (site.Ports.Schematic) {
        for (const TypedEntry& e : typed.Entries) {
            // Fields that are not typed come from the picked entry. As the record is stored back
            // below, each entry builds on the one before it.
            kernel::EntryRec rec = p.PickedEntryRec;
            rec.Reserved0 = 1;
            rec.X = e.X, rec.Y = e.Y;
            rec.PaShiftX = e.PaShiftX, rec.PaShiftY = e.PaShiftY, rec.PaAngle = e.PaAngle;
            rec.SwapLevel = e.SwapLevel;
            // Bit 0 is set either way; bit 1 carries the visibility.
            rec.Mask = e.Visible ? 3 : 1;
            p.PickedEntryRec = rec;
            p.PickedKind = kPickedEntry;
            const auto added = AddEntry(id, rec, FirstWord(e.Name), FirstWord(e.SimName), kAppend);
            // Leaves only the loop, so that the entries already added are still drawn by the
            // refresh at the end.
            if (!added) break;
            p.PickedIndex = *added;
            kernel::O_Mask(kernel::S_Entry(id, *added), kernel::kMarkShown, kernel::kMarkShown);
        }
    } else if (!site.Editing(EditKindValue::Padstack)) {
        for (const TypedPad& pad : typed.Pads) {
            // A typed pad is a regular pad with the current padstack, whatever was picked before.
            kernel::EntryRec rec{};
            // Pads share the entry record: Reserved0 is 2 here and 1 for an entry, NamePtr holds
            // the rotation and PaShiftX the padstack number.
            rec.Reserved0 = 2;
            rec.Mask = 1;
            rec.X = pad.X, rec.Y = pad.Y;
            rec.NamePtr = pad.Rotation;
            rec.PaShiftX = site.Attributes.PadstackId;
            p.PickedPadRec = rec;
            p.PickedKind = kPickedPad;
            const auto added = AddPad(id, rec, kAppend);
            if (!added) break;
            p.PickedIndex = *added;
            kernel::O_Mask(kernel::S_Entry(id, *added), kernel::kMarkShown, kernel::kMarkShown);
        }
    }
    site.Ports.Screen.RefreshView();
}

}  // namespace

// Asks for the text, measures it and hands both to a TextBlockPlacing, which adds the items at the
// click. The refusals come before the ribbon is touched, so a closed window or a text too large
// leaves the chosen function as it was.
void TextBlockTool(const ToolSite& site) {
    if (site.Windows == nullptr) return;
    const auto text = site.Windows->EditTextBlock("", false);
    if (!text || text->empty()) return;
    const kernel::TextSizeRec size = CurrentTextSize(site.Ports.Settings);
    const auto measured =
        MeasureMultiLineText(*text, size.CharWidth, size.CharHeight, site.Ports.Settings.TextLineGap);
    if (!measured) {
        site.Ports.Prompts.Beep();
        return;
    }
    // Options belong to the selected function, so they are released and hidden only after this
    // press.
    site.Ports.Ribbon.PressFunction(kMoveFunction);
    site.ReleaseOptions();
    // Leaves the quarter turn (0), the free turn (1) and cancel (10), which are the options
    // TextBlockPlacing reads.
    for (int n = 2; n <= 9; ++n) site.Ports.Ribbon.SetOptionShown(n, false);
    site.Start.Begin(std::make_unique<TextBlockPlacing>(site.Ports, site.Start.Texts(), site.Attributes,
                                                        site.Vars.Track, *text, *measured));
}

// Replaces the text item under the mouse by one item per typed line, with the old size, angle,
// layer and status.
void EditTextTool(const ToolSite& site, Point at) {
    const auto pick = site.Picked.At(at);
    // Read stands last because it loads the picked object, which is left alone when nothing is hit
    // or no window can open.
    if (!pick || site.Windows == nullptr || !site.Picked.Read(pick->Index, pick->Kind, at)) return;
    const PickedObject& p = site.Picked.Object();
    // Status bit 0x4 bars the edit only in a schematic; a layout text that has it can still be
    // edited.
    const std::int32_t refused = site.Ports.Schematic ? 0x2 | 0x4 | 0x8 : 0x2 | 0x8;
    if (p.PickedKind != kernel::kItemText || (p.PickedTextRec.Stat & refused) != 0) return;
    // Copied, since p refers to the live picked object, while the old values are needed after the
    // window closes.
    const kernel::ItemRec old = p.PickedTextRec;
    const std::int32_t oldIndex = p.PickedIndex;
    const auto text = site.Windows->EditTextBlock(site.Vars.PickedText, true);
    if (!text || text->empty()) return;
    // Only the refusal matters here; the measured size itself is not used.
    if (!MeasureMultiLineText(*text, old.P1, old.P2, site.Ports.Settings.TextLineGap)) {
        site.Ports.Prompts.Beep();
        return;
    }
    // The block's origin lies one line step before the old text, so its first line takes its place.
    const double a = old.Angle / 1000.0;
    const double step = LineStep(old.P1, old.P2, site.Ports.Settings.TextLineGap);
    TextPlacement place;
    // Takes off the offset that PlaceMultiLineText gives its first line: at 90 degrees and a step
    // of 100 the origin lies 100 left of the old text, and the first line lands 100 right of that.
    place.X = Round32(old.X - step * SinDeg(a));
    place.Y = Round32(old.Y + step * CosDeg(a));
    place.CharWidth = old.P1;
    place.CharHeight = old.P2;
    place.LineWidth = old.Width;
    place.Angle = a;
    place.Layer = old.Layer;
    place.Status = old.Stat;
    place.LineGap = site.Ports.Settings.TextLineGap;
    // The old text goes only once the new one stands, so that a refusal loses nothing.
    if (!PlaceMultiLineText(site.Picked.Symbol(), *text, place)) {
        site.Ports.Prompts.Beep();
        return;
    }
    // Relies on the old item's number having stayed the same while the new items were added.
    kernel::OA_Delete(kernel::S_SymbolItemArray(site.Picked.Symbol()), oldIndex);
    site.Ports.Screen.RefreshView();
}

// The object described by the options and reference points is only written out as text for the
// window; what gets added is what comes back from it.
void ItemTextTool(const ToolSite& site, Point at) {
    if (site.Windows == nullptr) return;
    const bool padstack = site.Editing(EditKindValue::Padstack);
    CreateRequest request;
    // The lowest pressed option wins: with 2 and 4 pressed, the shape is 2.
    for (int n = 0; n <= kLastShape && request.ShapeOption < 0; ++n)
        if (site.Ports.Ribbon.Option(n)) request.ShapeOption = n;
    request.Filled = site.Ports.Ribbon.Option(kFilled);
    request.Hrf = padstack && site.Ports.Ribbon.Option(kHrfOption);
    request.Schematic = site.Ports.Schematic;
    request.Padstack = padstack;
    request.Mouse = at;
    request.Refs = site.Vars.Refs;
    const auto made = BuildNewObject(request, site.Attributes, &AdjustAngle);
    if (!made) {
        site.Ports.Prompts.Beep();
        return;
    }
    // Cleared only after BuildNewObject has used the points, so a refusal above keeps them.
    // Closing the window without a result does not bring them back.
    site.Refs().Clear(true);
    PickedObject& p = site.Picked.Object();
    p.PickedKind = made->Kind;
    p.PickedIndex = 0;
    if (IsEntryOrPadKind(made->Kind)) {
        // AddTypedObjects starts the typed entries of a schematic from this record.
        p.PickedEntryRec = p.PickedPadRec = made->Entry;
    } else {
        p.PickedItemRec = made->Item;
    }
    const ItemTextSubject subject{made->Kind, made->Item, made->Entry, !site.Ports.Schematic};
    const auto typed =
        site.Windows->EditItemText({WriteItemText(site.Ports.Settings, subject), made->Item, made->Kind});
    if (typed) AddTypedObjects(site, *typed, request.Hrf);
}
}  // namespace editor::engine
