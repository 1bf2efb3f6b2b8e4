/*
 * Turns the pads and padstacks of a package into text, as table rows or as a description. A pad's
 * entry record holds the number of its padstack, which is looked up in the package's padstack map
 * to reach the hole, the frame and the items. A kernel read that returns 0 has failed, and the
 * code then keeps what it has so far instead of giving up the whole result. Lengths are put into
 * text through the caller's units.
 */
#include "viewer/pad_rows.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/localisation.h"
#include "common/symbol_drawing.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"

namespace viewer {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Objects are numbered from 1. Items that cannot be read are left out, so the result may be
// shorter than the count, and a negative count gives an empty list instead of a huge reserve.
std::vector<kernel::ItemRec> ReadItems(kernel::Array array) {
    std::vector<kernel::ItemRec> items;
    const std::int32_t count = kernel::OA_GetCount(array);
    items.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::ItemRec item;
        if (kernel::I_ReadItem(kernel::OA_Object(array, n), item) != 0) items.push_back(item);
    }
    return items;
}

// Halves go to the even degree: 90000 gives 90, 44500 gives 44 and 45500 gives 46.
std::int32_t WholeDegrees(std::int32_t thousandths) {
    return base::RoundHalfEven<std::int32_t>(thousandths / 1000.0).value_or(0);
}

void ReadPadRow(kernel::SymbolId package, std::int32_t n, kernel::Map map, const common::PinGridNames& names,
                const common::LengthUnits& units, PadRowCells& row) {
    // The name is set before the first read that can fail, so even a pad without a readable entry
    // can be told apart in the table.
    row[0] = names.NameOf(n);
    kernel::EntryRec entry;
    if (kernel::S_ReadEntry(package, n, entry) == 0) return;
    // In a pad's entry PaShiftX is the key of its padstack in the map, and also the number shown
    // after the "#".
    const kernel::Object padstack = kernel::OM_Object(map, entry.PaShiftX);
    row[3] = "#" + base::WholeNumberText(entry.PaShiftX);
    row[1] = units.Length(entry.X);
    row[2] = units.Length(entry.Y);
    // For a pad NamePtr carries the rotation in thousandths of a degree. Negative angles are shown
    // as their positive equal: -90000 becomes -90 and then 270.
    std::int32_t rotation = WholeDegrees(entry.NamePtr);
    if (rotation < 0) rotation += 360;
    row[6] = std::to_string(rotation);
    kernel::PadStackRec hole;
    if (kernel::S_ReadPadStack(padstack, hole) == 0) return;
    kernel::ExtentRec frame;
    // A padstack without a frame loses only its two size cells; the hole cells below are still
    // filled.
    if (kernel::S_FramePadStack(padstack, -1, frame) != 0) {
        // The cast makes the subtraction run in floating point, so corners far apart on both sides
        // of zero cannot overflow an integer.
        row[4] = units.Length(static_cast<double>(frame.Xmax) - frame.Xmin);
        row[5] = units.Length(static_cast<double>(frame.Ymax) - frame.Ymin);
    }
    row[7] = units.Length(hole.HoleDiameter);
    // One line a cell: a line break would push the number out of its row.
    row[8] = base::WholeNumberText(hole.HoleCategory);
}

}  // namespace

// Nothing means the package could not be read, while 0 means it was read and has no pads; a
// negative count is also given as 0.
std::optional<std::int32_t> PadCount(kernel::SymbolId package) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(package, header) == 0) return std::nullopt;
    return std::max(header.EntryCount, 0);
}

bool ReadPadRows(kernel::SymbolId package, const common::LengthUnits& units,
                 const std::function<void(std::int32_t pad, PadRowCells& cells)>& add) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(package, header) == 0) return false;
    // The pin names are worked out once for the package, not once a row.
    const common::PinGridNames names = common::ReadPinGridNames(0, package);
    const kernel::Map map = kernel::S_SymbolPadStackMap(package);
    for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
        // A fresh row for each pad keeps cells of the previous pad from showing where this one has
        // no value. The row is handed on even if only its name was found.
        PadRowCells row;
        ReadPadRow(package, n, map, names, units, row);
        add(n, row);
    }
    return true;
}

// The text grows step by step and is returned as far as it got: the title alone without a readable
// entry, and the title with the padstack number without a readable padstack.
std::string DescribePadPadstack(kernel::SymbolId package, std::string_view packageName, std::int32_t pad,
                                std::span<const std::string> layerNames, const common::LengthUnits& units) {
    std::string text = common::GetLocalMessage("Package: ", 991282);
    text.append(packageName);
    text += common::GetLocalMessage(" - Padstack info for Pad No. ", 1228);
    text += common::EntryToPinName(0, package, pad);
    kernel::EntryRec entry;
    if (kernel::S_ReadEntry(package, pad, entry) == 0) return text;
    const kernel::Object padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(package), entry.PaShiftX);
    text += common::GetLocalMessage(" using Padstack No. #", 12212);
    text += std::to_string(entry.PaShiftX);
    text.append(kCrLf).append(kCrLf);
    kernel::PadStackRec hole;
    if (kernel::S_ReadPadStack(padstack, hole) == 0) return text;
    const auto items = ReadItems(kernel::S_PadStackItemArray(padstack));
    common::AppendLayerItemLines(text, items, layerNames, units);
    return text;
}

std::string ListPadstackInfo(kernel::SymbolId padstack, std::string_view name, std::string_view library,
                             const kernel::ExtentRec& frame, std::span<const std::string> layerNames,
                             const common::LengthUnits& units) {
    // These are the items of the library element itself, unlike DescribePadPadstack, which reads
    // those of a padstack found through the map.
    const auto items = ReadItems(kernel::S_SymbolItemArray(padstack));
    common::PadstackInfoRequest request;
    request.SelectedName = name;
    request.SourceName = library;
    request.PreviewBox = frame;
    request.Items = items;
    request.LayerNames = layerNames;
    const kernel::Map map = kernel::S_SymbolPadStackMap(padstack);
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    // The hole comes from the padstack that this search finds from the map's first position. If
    // the map yields no key or the padstack cannot be read, the request goes on without a hole.
    const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0);
    kernel::PadStackRec hole;
    if (key && kernel::S_ReadPadStack(kernel::OM_Object(map, key), hole) != 0) request.Hole = hole;
    return common::DescribePadstack(request, units);
}

}  // namespace viewer
