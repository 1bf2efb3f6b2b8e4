// The tools that write texts: a new text block, a text edited in place, and items typed as text.
#include "editor/engine/engine.h"
#include "editor/engine/item_text_writer.h"
#include "editor/engine/text_block.h"
#include "editor/engine/text_lines.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

constexpr int kHrfOption = 6;
constexpr int kLastShape = 5;
constexpr int kFilled = 8;

/// The text of a fixed-width name field up to its first blank.
std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

}  // namespace

kernel::TextSizeRec Engine::CurrentTextSize() const {
    const auto index = static_cast<std::size_t>(ctx_.Settings.TextSizeIndex + ctx_.Settings.TextSizeChoice);
    if (index >= ctx_.Settings.EditTextSizes.size()) return {};
    return ctx_.Settings.EditTextSizes[index];
}

void Engine::TextBlockTool() {
    if (windows_ == nullptr) return;
    const auto text = windows_->EditTextBlock("", false);
    if (!text || text->empty()) return;
    const kernel::TextSizeRec size = CurrentTextSize();
    const auto measured =
        MeasureMultiLineText(*text, size.CharWidth, size.CharHeight, ctx_.Settings.TextLineGap);
    if (!measured) {
        ctx_.Prompts.Beep();
        return;
    }
    ctx_.Ribbon.PressFunction(kMoveFunction);
    ReleaseOptions();
    for (int n = 2; n <= 9; ++n) ctx_.Ribbon.SetOptionShown(n, false);
    EnterOpState(
        std::make_unique<TextBlockPlacing>(Ports(), *this, ctx_.Attributes, vars_.Track, *text, *measured));
}

void Engine::EditTextTool(Point at) {
    const auto pick = PickAt(at);
    if (!pick || windows_ == nullptr || !ReadPicked(pick->Index, pick->Kind, at)) return;
    const PickedObject& p = ctx_.Picked;
    const std::int32_t refused = Schematic() ? 0x2 | 0x4 | 0x8 : 0x2 | 0x8;
    if (p.PickedKind != kernel::kItemText || (p.PickedTextRec.Stat & refused) != 0) return;
    const kernel::ItemRec old = p.PickedTextRec;
    const std::int32_t oldIndex = p.PickedIndex;
    const auto text = windows_->EditTextBlock(vars_.PickedText, true);
    if (!text || text->empty()) return;
    if (!MeasureMultiLineText(*text, old.P1, old.P2, ctx_.Settings.TextLineGap)) {
        ctx_.Prompts.Beep();
        return;
    }
    // The block's origin lies one line step before the old text, so its first line takes its place.
    const double a = old.Angle / 1000.0;
    const double step = LineStep(old.P1, old.P2, ctx_.Settings.TextLineGap);
    TextPlacement place;
    place.X = Round32(old.X - step * SinDeg(a));
    place.Y = Round32(old.Y + step * CosDeg(a));
    place.CharWidth = old.P1;
    place.CharHeight = old.P2;
    place.LineWidth = old.Width;
    place.Angle = a;
    place.Layer = old.Layer;
    place.Status = old.Stat;
    place.LineGap = ctx_.Settings.TextLineGap;
    // The old text goes only once the new one stands, so that a refusal loses nothing.
    if (!PlaceMultiLineText(Symbol(), *text, place)) {
        ctx_.Prompts.Beep();
        return;
    }
    kernel::OA_Delete(kernel::S_SymbolItemArray(Symbol()), oldIndex);
    ctx_.Screen.RefreshView();
}

void Engine::EditItemsAsText(Point at) {
    if (windows_ == nullptr) return;
    const bool padstack = ctx_.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Padstack);
    CreateRequest request;
    for (int n = 0; n <= kLastShape && request.ShapeOption < 0; ++n)
        if (ctx_.Ribbon.Option(n)) request.ShapeOption = n;
    request.Filled = ctx_.Ribbon.Option(kFilled);
    request.Hrf = padstack && ctx_.Ribbon.Option(kHrfOption);
    request.Schematic = Schematic();
    request.Padstack = padstack;
    request.Mouse = at;
    request.Refs = vars_.Refs;
    const auto made = BuildNewObject(request, ctx_.Attributes, &AdjustAngle);
    if (!made) {
        ctx_.Prompts.Beep();
        return;
    }
    ClearRefPoints(true);
    PickedObject& p = ctx_.Picked;
    p.PickedKind = made->Kind;
    p.PickedIndex = 0;
    if (IsEntryOrPadKind(made->Kind)) {
        p.PickedEntryRec = p.PickedPadRec = made->Entry;
    } else {
        p.PickedItemRec = made->Item;
    }
    const ItemTextSubject subject{made->Kind, made->Item, made->Entry, !Schematic()};
    const auto typed =
        windows_->EditItemText({WriteItemText(ctx_.Settings, subject), made->Item, made->Kind});
    if (typed) AddTypedObjects(*typed, request.Hrf);
}

void Engine::AddTypedObjects(const TypedObjects& typed, bool hrf) {
    const kernel::SymbolId id = Symbol();
    PickedObject& p = ctx_.Picked;
    for (kernel::ItemRec rec : typed.Items) {
        if (hrf && !Schematic()) {
            rec.Layer = static_cast<std::uint8_t>(ctx_.Attributes.DrawColor);
            rec.Gap = 0;
        }
        p.PickedItemRec = rec;
        p.PickedKind = rec.Type;
        const auto added = AddItemToOwner(OwnerKind::Symbol, id, rec, "");
        if (!added) {
            ctx_.Screen.RefreshView();
            return;
        }
        const kernel::Object item = kernel::S_SymbolItem(id, *added);
        if (hrf && !Schematic()) kernel::O_Mask(item, 0, 0xFF);
        p.PickedIndex = *added;
        if (!Schematic() && windows_ != nullptr) windows_->ActivateLayer(rec.Layer & 31);
        kernel::O_Mask(item, kernel::kMarkShown, kernel::kMarkShown);
    }
    if (Schematic()) {
        for (const TypedEntry& e : typed.Entries) {
            kernel::EntryRec rec = p.PickedEntryRec;
            rec.Reserved0 = 1;
            rec.X = e.X, rec.Y = e.Y;
            rec.PaShiftX = e.PaShiftX, rec.PaShiftY = e.PaShiftY, rec.PaAngle = e.PaAngle;
            rec.SwapLevel = e.SwapLevel;
            rec.Mask = e.Visible ? 3 : 1;
            p.PickedEntryRec = rec;
            p.PickedKind = kPickedEntry;
            const auto added = AddEntry(id, rec, FirstWord(e.Name), FirstWord(e.SimName), kAppend);
            if (!added) break;
            p.PickedIndex = *added;
            kernel::O_Mask(kernel::S_Entry(id, *added), kernel::kMarkShown, kernel::kMarkShown);
        }
    } else if (ctx_.Session.EditKind != static_cast<std::int32_t>(EditKindValue::Padstack)) {
        for (const TypedPad& pad : typed.Pads) {
            // A typed pad is a regular pad with the current padstack, whatever was picked before.
            kernel::EntryRec rec{};
            rec.Reserved0 = 2;
            rec.Mask = 1;
            rec.X = pad.X, rec.Y = pad.Y;
            rec.NamePtr = pad.Rotation;
            rec.PaShiftX = ctx_.Attributes.PadstackId;
            p.PickedPadRec = rec;
            p.PickedKind = kPickedPad;
            const auto added = AddPad(id, rec, kAppend);
            if (!added) break;
            p.PickedIndex = *added;
            kernel::O_Mask(kernel::S_Entry(id, *added), kernel::kMarkShown, kernel::kMarkShown);
        }
    }
    ctx_.Screen.RefreshView();
}

}  // namespace editor::engine
