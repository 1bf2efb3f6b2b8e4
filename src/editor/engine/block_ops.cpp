/*
 * Carries out what a finished box does to the symbol under edit. Copying, moving and changing
 * first collect the 1-based numbers of the boxed objects and only then touch the records, so
 * objects added on the way are not walked again. Copying and moving read each record into a
 * BlockObject, send it through TransformObject and store it only when that succeeds. Deleting
 * collects its candidates first too, and removes nothing before the user has agreed.
 */
#include "editor/engine/block_ops.h"

#include <cmath>
#include <optional>

#include "editor/workspace/symbol_services.h"
#include "kernel/database.h"
#include "kernel/env.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {
namespace {

// Ribbon option numbers for copying, moving and deleting: 4 pressed leaves the items out, 5
// pressed takes the entries in. ChangeAttributes reads the same two numbers as line style and text
// size.
constexpr int kWithoutItems = 4;
constexpr int kWithEntries = 5;
// Set on the scratch item so that the framing call, which is given the same bit, selects it.
constexpr std::int32_t kFrameMark = 0x800;
// Any one of these status bits keeps an item from being deleted.
constexpr std::int32_t kProtected = 0x2E;

/// Frames one item at a time on a scratch symbol of its own, so that a walk over the block costs
/// one frame per item rather than one walk of the whole symbol per item.
class ItemFramer {
  public:
    // The scratch symbol takes over the source's whole status word, as the mask -1 covers every
    // bit. If it cannot be created, Frame gives no result for any item and BoxedItems comes back
    // empty.
    explicit ItemFramer(kernel::SymbolId source) : scratch_(kernel::S_CreateSymbol(0, "~frame")) {
        if (scratch_ != 0)
            kernel::O_Mask(kernel::S_Symbol(scratch_), kernel::O_GetStatus(kernel::S_Symbol(source)), -1);
    }
    ~ItemFramer() {
        if (scratch_ != 0) kernel::OM_Delete(kernel::DB_SymbMap(), scratch_);
    }
    // The destructor deletes the scratch symbol, so a copy of the framer would delete it a second
    // time.
    ItemFramer(const ItemFramer&) = delete;
    ItemFramer& operator=(const ItemFramer&) = delete;

    // Adds a copy of the item to the scratch symbol, marks it, measures it and removes it again.
    // No result means the item could not be added or framed.
    [[nodiscard]] std::optional<kernel::ExtentRec> Frame(const kernel::ItemRec& rec) const {
        if (scratch_ == 0) return std::nullopt;
        const auto n = AddItemToOwner(OwnerKind::Symbol, scratch_, rec,
                                      rec.Type == kernel::kItemText ? ItemText(rec) : "");
        if (!n) return std::nullopt;
        kernel::O_Mask(kernel::S_SymbolItem(scratch_, *n), kFrameMark, kFrameMark);
        kernel::ExtentRec frame{};
        const bool framed = kernel::S_FrameSymbolItems(scratch_, kFrameMark, frame) != 0;
        // Removed before the result is looked at, so that a failed framing leaves no marked item
        // behind to widen the next frame.
        kernel::OA_Delete(kernel::S_SymbolItemArray(scratch_), *n);
        if (!framed) return std::nullopt;
        return frame;
    }

  private:
    kernel::SymbolId scratch_;
};

}  // namespace

// Changes only the record in memory; the caller writes it back. The options are independent, but
// their order counts where two of them set the same field.
void ApplyItemSettings(kernel::ItemRec& it, const AttributeRequest& r, const ItemAttributes& a) {
    const bool regular = (it.Stat & 0xFF) != 0;
    const bool free = (it.Stat & r.SkipMask) == 0;
    if (r.Options[0]) it.Width = a.LineWidth;
    if (r.Options[1] && regular && r.Layout) it.Gap = a.Gap;
    if (r.Options[2] && free) {
        if (!r.Layout)
            it.Layer = static_cast<std::uint8_t>(a.Colour);
        else if (regular)
            it.Layer = static_cast<std::uint8_t>((it.Layer & ~31) | (31 - (it.Layer & 31)));
    }
    // Runs after the colour option, so a chosen layer replaces the swapped one when both are
    // pressed. Layer 5 is stored as 0x65.
    if (r.Options[3] && free && regular && r.LayerChosen)
        it.Layer = static_cast<std::uint8_t>((a.LayoutLayer & 31) | 0x60);
    if (r.Options[4]) it.Flags = static_cast<std::uint8_t>(a.LineStyle);
    // A text keeps its character width and height in P1 and P2. The line width of the text size
    // overrides the one option 0 may have set above.
    if (r.Options[5] && it.Type == kernel::kItemText) {
        it.P1 = r.TextSize.CharWidth;
        it.P2 = r.TextSize.CharHeight;
        it.Width = r.TextSize.LineWidth;
    }
}

// Tests a point against the box that starts at Block and extends by BoxD, widened by the
// tolerance. BoxD is signed, since it is the anchor minus the moving corner.
bool BlockOps::Covered(std::int32_t x, std::int32_t y, std::int32_t tolerance) const {
    return kernel::DB_CoverRectangle(x, y, tolerance, site_.Block.X, site_.Block.Y, site_.BoxD.X,
                                     site_.BoxD.Y) != 0;
}

// Returns the item numbers in rising order, which DeleteBox relies on when it deletes from the
// back. An item must pass a test of one point and then a test of its whole frame.
std::vector<std::int32_t> BlockOps::BoxedItems() const {
    const kernel::SymbolId id = site_.Symbol;
    const kernel::Array items = kernel::S_SymbolItemArray(id);
    std::vector<std::int32_t> boxed;
    const std::int32_t count = kernel::OA_GetCount(items);
    const ItemFramer framer(id);
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::ItemRec rec;
        if (kernel::I_ReadItem(kernel::OA_Object(items, n), rec) == 0 || (rec.Stat & 1) == 0) continue;
        // A layer switched off in the view cannot be boxed.
        if (!site_.Services.LayerActive(rec.Layer)) continue;
        // An item lies inside only when a point of it does: its start, or an arc's first end.
        const bool arc = rec.Type == kernel::kItemArc;
        // P2 is in thousandths of a degree and P1 is the radius: an arc centred at (1000, 0) with
        // P1 500 and P2 90000 is tested at (1000, 500).
        const double px = arc ? rec.X + rec.P1 * CosDeg(rec.P2 / 1000.0) : rec.X;
        const double py = arc ? rec.Y + rec.P1 * SinDeg(rec.P2 / 1000.0) : rec.Y;
        // This cheap test comes first because framing adds an item to the database and deletes it
        // again.
        if (!Covered(Round32(px), Round32(py), 2 + std::abs(rec.Width))) continue;
        // The frame holds half the line width beyond the outline; a box snapped onto the outline of
        // an item on the grid must still take it.
        const auto frame = framer.Frame(rec);
        // Half the line width rounded up, plus one: width 5 gives 4, width 0 gives 1.
        const std::int32_t slack = 1 + (std::abs(rec.Width) + 1) / 2;
        // Two opposite corners are enough, as frame and box both lie parallel to the axes. An item
        // without a frame is left out.
        if (frame && Covered(frame->Xmin, frame->Ymin, slack) && Covered(frame->Xmax, frame->Ymax, slack))
            boxed.push_back(n);
    }
    return boxed;
}

// Only the entry's own position counts, not the extent of what is drawn there.
std::vector<std::int32_t> BlockOps::BoxedEntries(std::int32_t tolerance) const {
    const kernel::SymbolId id = site_.Symbol;
    std::vector<std::int32_t> boxed;
    const std::int32_t count = kernel::OA_GetCount(kernel::S_SymbolEntryArray(id));
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(id, n, entry) == 0 || (entry.Mask & 1) == 0) continue;
        if (Covered(entry.X, entry.Y, tolerance)) boxed.push_back(n);
    }
    return boxed;
}

std::int32_t BlockOps::EntryKind() const {
    return site_.Schematic ? kPickedEntry : kPickedPad;
}

BlockObject BlockOps::ReadItem(std::int32_t n) const {
    BlockObject o;
    (void)kernel::I_ReadItem(kernel::S_SymbolItem(site_.Symbol, n), o.Item);
    o.Kind = o.Item.Type;
    // Solder-side layers are 16 to 31 in the low five bits; schematic texts never count as such.
    o.SolderText = o.Kind == kernel::kItemText && !site_.Schematic && (o.Item.Layer & 31) > 15;
    return o;
}

BlockObject BlockOps::ReadEntry(std::int32_t n) const {
    BlockObject o;
    o.Kind = EntryKind();
    (void)kernel::S_ReadEntry(site_.Symbol, n, o.Entry);
    // Both views start from the same record; Kind decides which of them TransformObject turns.
    o.Pad = o.Entry;
    return o;
}

void BlockOps::WriteItem(std::int32_t n, const BlockObject& o) {
    if (o.Kind == kernel::kItemText)
        UpdateTextItem(site_.Symbol, n, o.Item);
    else
        UpdateSymbolItem(site_.Symbol, n, o.Item);
    // The item is marked shown again after its record has been replaced.
    kernel::O_Mask(kernel::S_SymbolItem(site_.Symbol, n), kernel::kMarkShown, kernel::kMarkShown);
}

void BlockOps::CopyBlock() {
    const BlockSite& c = site_;
    const kernel::SymbolId id = site_.Symbol;
    if (!c.Ribbon.Option(kWithoutItems)) {
        // The numbers are collected before the first copy is added, so a copy that lands inside
        // the box is not copied in turn.
        for (const std::int32_t n : BoxedItems()) {
            BlockObject o = ReadItem(n);
            if ((o.Item.Stat & 0xFF) == 0) continue;
            const std::string text = o.Kind == kernel::kItemText ? ItemText(o.Item) : std::string{};
            // The copy starts with bit 0 alone, so status bits that protect the original do not
            // pass to it.
            o.Item.Stat = 1;
            // An object that would leave the world is skipped and the rest of the block is still
            // copied.
            if (!TransformObject(o, transform_, &AdjustAngle)) continue;
            const auto added = AddItemToOwner(OwnerKind::Symbol, id, o.Item, text);
            // A failed addition ends the whole copy, entries included; what was added before
            // stays.
            if (!added) return;
            kernel::O_Mask(kernel::S_SymbolItem(id, *added), kernel::kMarkShown, kernel::kMarkShown);
        }
    }
    if (!c.Ribbon.Option(kWithEntries)) return;
    for (const std::int32_t n : BoxedEntries(1)) {
        BlockObject o = ReadEntry(n);
        o.Entry.Mask = o.Pad.Mask = 1;
        if (!TransformObject(o, transform_, &AdjustAngle)) continue;
        const auto added =
            o.Kind == kPickedEntry ? AddEntry(id, o.Entry, "", "", kAppend) : AddPad(id, o.Pad, kAppend);
        if (!added) return;
        PlaceEntry(id, *added, o.Entry, o.Pad, o.Kind == kPickedPad);
        kernel::O_Mask(kernel::S_Entry(id, *added), kernel::kMarkShown, kernel::kMarkShown);
    }
}

// Rewrites the records in place, so items and entries keep their numbers. An object whose new
// place lies outside the world stays put while the others move.
void BlockOps::MoveBlock() {
    const BlockSite& c = site_;
    const kernel::SymbolId id = site_.Symbol;
    if (!c.Ribbon.Option(kWithoutItems)) {
        for (const std::int32_t n : BoxedItems()) {
            BlockObject o = ReadItem(n);
            if ((o.Item.Stat & 0xFF) == 0 || !TransformObject(o, transform_, &AdjustAngle)) continue;
            WriteItem(n, o);
        }
    }
    // In a padstack edit the entries are left alone whatever option 5 says.
    if (c.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Padstack) ||
        !c.Ribbon.Option(kWithEntries))
        return;
    for (const std::int32_t n : BoxedEntries(1)) {
        BlockObject o = ReadEntry(n);
        if (TransformObject(o, transform_, &AdjustAngle))
            PlaceEntry(id, n, o.Entry, o.Pad, o.Kind == kPickedPad);
    }
}

void BlockOps::ChangeAttributes() {
    const BlockSite& c = site_;
    AttributeRequest request;
    for (int n = 0; n < 6; ++n) request.Options[static_cast<std::size_t>(n)] = c.Ribbon.Option(n);
    request.Layout = !site_.Schematic;
    // Bits 1 to 3: an item with any of them set keeps its colour and layer, though its other
    // settings still change.
    request.SkipMask = 14;
    request.TextSize = site_.Services.CurrentTextSize();
    // Asked once, before the walk. A refusal leaves the layers as they are, and the other pressed
    // options still apply.
    if (request.Options[3])
        request.LayerChosen = site_.Services.AskItemLayer(c.Local("Change Items Layer", "99405"));
    for (const std::int32_t n : BoxedItems()) {
        BlockObject o = ReadItem(n);
        if ((o.Item.Stat & 0xFF) == 0) continue;
        ApplyItemSettings(o.Item, request, c.Attributes);
        WriteItem(n, o);
    }
}

void BlockOps::DeleteBox() {
    const BlockSite& c = site_;
    const kernel::SymbolId id = site_.Symbol;
    if (!c.Ribbon.Option(kWithoutItems)) {
        std::vector<std::int32_t> doomed;
        for (const std::int32_t n : BoxedItems()) {
            const std::int32_t status = kernel::O_GetStatus(kernel::S_SymbolItem(id, n));
            // Protected items stay, and stay shown.
            if ((status & 0xFF) != 0 && (status & kProtected) == 0) doomed.push_back(n);
        }
        // A refusal spares the items only; the entries below still get their own question.
        if (!doomed.empty() && c.Prompts.AskYesNo(c.Local("Delete Selected items", "99528"))) {
            // From the highest number down, so that a deletion cannot shift the numbers still
            // waiting: with 3 and 7 doomed, 7 goes first.
            for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
                kernel::OA_Delete(kernel::S_SymbolItemArray(id), *it);
        }
    }
    if (c.Session.EditKind == static_cast<std::int32_t>(EditKindValue::Padstack) ||
        !c.Ribbon.Option(kWithEntries))
        return;
    // One entry always stays, and so do those a netlist may know; meeting one of those is told once.
    const std::int32_t count = kernel::OA_GetCount(kernel::S_SymbolEntryArray(id));
    // One slot more than there are entries, so the 1-based numbers index it directly.
    std::vector<bool> marked(static_cast<std::size_t>(count) + 1, false);
    // Counts the entries that would remain. Once it is down to 1 nothing more is marked: with
    // three entries all boxed, 1 and 2 go and 3 stays.
    std::int32_t left = count;
    bool inUseMet = false;
    bool any = false;
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(id, n, entry) == 0 || (entry.Mask & 1) == 0 || left == 1) continue;
        // While the symbol is in use, the entries it had when editing began must stay: with 14 at
        // the start, number 15 is the first that may go.
        if (c.Session.EditSymbolUse != 0 && n <= c.Session.EditStartEntryCount) {
            inUseMet = true;
            continue;
        }
        // The tolerance is far wider here than the 1 used for copying and moving, so an entry just
        // outside the box can be taken too.
        if (!Covered(entry.X, entry.Y, 2540)) continue;
        marked[static_cast<std::size_t>(n)] = true;
        any = true;
        --left;
    }
    if (inUseMet)
        site_.Services.EditorMessage(
            87, "Symbol/Package in use - number of pads can't be less than in original symbol/Package",
            "11135");
    if (!any || !c.Prompts.AskYesNo(c.Local("Delete Selected entries/pads", "1145"))) return;
    (void)site_.Services.DeleteBoxedEntries(
        [&marked](std::int32_t n) { return marked[static_cast<std::size_t>(n)]; });
}

// Looks at no ribbon option; choosing the function was enough.
void BlockOps::ChangePadstacks() {
    const kernel::SymbolId id = site_.Symbol;
    for (const std::int32_t n : BoxedEntries(1))
        kernel::S_ChangePadPadStack(id, n, site_.Attributes.PadstackId);
}

}  // namespace editor::engine
