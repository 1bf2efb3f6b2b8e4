/*
 * Builds the plain-text description of a padstack and gathers the kernel data that goes into it.
 * DescribePadstack writes the title and size, then the hole and the pad usage when given, then the
 * item lines in two passes: first items with a zero low status byte, then the rest by layer. Both
 * passes test items with the same IsHrf, so no item is listed twice. Lengths are formatted through
 * LengthUnits, so one description keeps to one unit.
 */
#include "common/padstack_description.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/kernel_text.h"
#include "common/localisation.h"
#include "common/symbol_drawing.h"
#include "kernel/database.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace common {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kNamesPerLine = 14;
// Serves both as the mask for an item's layer bits and as the last layer number of the loop, so
// the two stay in step.
constexpr std::int32_t kLayerMask = 31;
constexpr std::uint8_t kFilled = 0x10;

// Only the low byte counts: a Stat of 0x100 still passes as Hrf.
bool IsHrf(const kernel::ItemRec& item) {
    return (item.Stat & 0xFF) == 0;
}

// Puts together one line by chained calls, whose order is the order of the fields in the text. It
// holds references, so the units and the item must outlive it.
class ItemLineBuilder {
  public:
    ItemLineBuilder(const LengthUnits& units, const kernel::ItemRec& item) : units_(units), item_(item) {}

    [[nodiscard]] std::string Text() {
        const bool filled = (item_.Flags & kFilled) != 0;
        switch (item_.Type) {
            case 1:
                Head(" LINE      ").Length(" dX=", item_.P1).Length(" dY=", item_.P2).Width().Gap();
                break;
            case 3:
                Head(filled ? " FREC     " : " REC      ")
                    .Length(" dX=", item_.P1)
                    .Length(" dY=", item_.P2)
                    .Angle(" Rt=", item_.Angle);
                // Filled shapes show no width, but their gap is still listed.
                if (!filled) Width();
                Gap();
                break;
            case 4:
                // P1 is half the diameter shown: 500 is printed as the length 1000.
                Head(filled ? " FCIRCLE  " : " CIRCLE   ").Length(" Dm=", 2.0 * item_.P1);
                if (!filled) Width();
                Gap();
                break;
            case 5:
                Head(" ARC       ")
                    .Length(" Rd=", item_.P1)
                    .Angle(" alfa=", item_.P2)
                    .Angle(" beta=", item_.P3)
                    .Width()
                    .Gap();
                break;
            default:
                // Leaves before the line end is added, so an item of another type adds nothing at
                // all, not even a blank line.
                return {};
        }
        text_ += kCrLf;
        return text_;
    }

  private:
    // Assigns the text instead of appending, so it must come first in a chain.
    ItemLineBuilder& Head(std::string_view kind) {
        text_ = kind;
        text_ += IsHrf(item_) ? GetLocalMessage("(Stat: Hrf item)", 99118)
                              : GetLocalMessage("(Stat: normal)", 99119);
        text_ += "   ";
        return Length(" X=", item_.X).Length(" Y=", item_.Y);
    }
    ItemLineBuilder& Length(std::string_view label, double value) {
        text_ += label;
        text_ += units_.Length(value);
        return *this;
    }
    // Angles are in thousandths of a degree and are shown as whole degrees: 45400 becomes 45.4,
    // then 45, and 45000 is passed to be formatted.
    ItemLineBuilder& Angle(std::string_view label, std::int32_t value) {
        const double degrees = base::RoundHalfEven<std::int64_t>(value / 1000.0).value_or(0);
        text_ += label;
        text_ += units_.Table.AngleText(degrees * 1000.0);
        return *this;
    }
    ItemLineBuilder& Width() { return Length(GetLocalMessage(" Width=", 991403), item_.Width); }
    ItemLineBuilder& Gap() { return Length(GetLocalMessage(" Gap=", 99715), item_.Gap); }

    const LengthUnits& units_;
    const kernel::ItemRec& item_;
    std::string text_;
};

// An empty list gives a sentence followed by a blank line; otherwise the names end with a single
// line end.
std::string UsageLines(const std::vector<std::string>& pads) {
    if (pads.empty()) {
        std::string text = GetLocalMessage("Not used in symbol", 99945);
        return text.append(kCrLf).append(kCrLf);
    }
    std::string text = GetLocalMessage("Used by pad no: ", 991376);
    for (std::size_t i = 0; i < pads.size(); ++i) {
        // The line end takes the place of the comma: names 0 to 13 share the first line, and name
        // 14 starts the next.
        if (i > 0) text += (i % kNamesPerLine == 0) ? std::string(kCrLf) : std::string(",");
        text += pads[i];
    }
    return text.append(kCrLf);
}

// A layer beyond the given names yields an empty name, so its heading is just the colon.
std::string LayerName(std::span<const std::string> names, std::int32_t layer) {
    const auto index = static_cast<std::size_t>(layer);
    return index < names.size() ? names[index] : std::string();
}

}  // namespace

std::string ItemLine(const LengthUnits& units, const kernel::ItemRec& item) {
    return ItemLineBuilder(units, item).Text();
}

void AppendHrfItemLines(std::string& text, std::span<const kernel::ItemRec> items, const LengthUnits& units) {
    for (const auto& item : items)
        if (IsHrf(item)) text += ItemLine(units, item);
}

void AppendLayerItemLines(std::string& text, std::span<const kernel::ItemRec> items,
                          std::span<const std::string> layerNames, const LengthUnits& units) {
    for (std::int32_t layer = 0; layer <= kLayerMask; ++layer) {
        // Layer 0 starts out as headed, so its items follow without a heading.
        bool headed = layer == 0;
        for (const auto& item : items) {
            // Masking puts each item in exactly one pass: a Layer value of 33 is listed under
            // layer 1.
            if ((item.Layer & kLayerMask) != layer) continue;
            // A layer is headed by its first item, even one listed with the Hrf items or not at all.
            if (!headed) text.append(LayerName(layerNames, layer)).append(":").append(kCrLf);
            headed = true;
            if (!IsHrf(item)) text += ItemLine(units, item);
        }
    }
}

std::string DescribePadstack(const PadstackInfoRequest& request, const LengthUnits& units) {
    const auto& box = request.PreviewBox;
    std::string text = GetLocalMessage("Padstack: ", 991005);
    text.append(request.SelectedName).append("/").append(request.SourceName);
    text += GetLocalMessage(" SizeX=", 991224);
    // The cast makes the subtraction run in double, so far-apart edges cannot overflow an integer.
    text += units.Length(static_cast<double>(box.Xmax) - box.Xmin);
    text += GetLocalMessage(" SizeY=", 991225);
    text += units.Length(static_cast<double>(box.Ymax) - box.Ymin);
    text += kCrLf;
    if (request.Hole) {
        text += GetLocalMessage(" Hole Diameter: ", 99756);
        text += units.Length(request.Hole->HoleDiameter);
        text += GetLocalMessage(" HoleCategory: ", 12109);
        text += base::WholeNumberText(request.Hole->HoleCategory);
        text += kCrLf;
    }
    // Unset and empty differ: without a list nothing is written, while an empty list writes the
    // "Not used in symbol" line.
    if (request.UsedByPads) text += UsageLines(*request.UsedByPads);
    AppendHrfItemLines(text, request.Items, units);
    AppendLayerItemLines(text, request.Items, request.LayerNames, units);
    return text;
}

// Kernel positions run from 1 to count. Items that cannot be read are left out, so a place in the
// result need not match the kernel's position.
std::vector<kernel::ItemRec> ReadSymbolItems(kernel::SymbolId symbol) {
    std::vector<kernel::ItemRec> items;
    const auto array = kernel::S_SymbolItemArray(symbol);
    const std::int32_t count = kernel::OA_GetCount(array);
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::ItemRec item;
        if (kernel::I_ReadItem(kernel::OA_Object(array, n), item) != 0) items.push_back(item);
    }
    return items;
}

// A package that cannot be read gives an empty list, the same as one where no pad uses the key.
std::vector<std::string> PadsUsingPadstack(kernel::SymbolId package, std::int32_t key) {
    std::vector<std::string> names;
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(package, header) == 0) return names;
    for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
        kernel::EntryRec entry;
        // The entry's padstack key is held in PaShiftX, so this compares keys, not a distance.
        if (kernel::S_ReadEntry(package, n, entry) != 0 && entry.PaShiftX == key)
            names.push_back(EntryToPinName(0, package, n));
    }
    return names;
}

}  // namespace common
