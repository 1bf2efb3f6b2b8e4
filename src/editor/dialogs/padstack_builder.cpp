/*
 * Turns a table of layer rows into kernel items and adds them to a newly made padstack. `PadItems`
 * and `HrfArcs` only compute records; `BuildPadstack` does the changes in the kernel. It adds the
 * pads first, because the arcs are sized from the box framed around the inner pads already there.
 * Angles are in thousandths of a degree, and shapes are centred on the origin.
 */
#include "editor/dialogs/padstack_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "base/rounding.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

constexpr std::uint8_t kFilled = 0x10;
constexpr std::uint8_t kLayerColours = 0x60;
constexpr std::uint8_t kHrfLayer = 191;  // layer 31 as a contrast colour
constexpr std::int32_t kInnerMark = 0x800;
constexpr std::int32_t kFullTurn = 360000;
constexpr double kArcCentres[] = {360, 90, 180, 270};

// A value for which the rounding gives no result becomes 0.
std::int32_t Rounded(double value) {
    return base::RoundToInt32(value).value_or(0);
}

// `%` keeps the sign of the dividend, so -30000 stays negative and needs a full turn added, giving
// 330000. The result is from 0 up to, but not including, a full turn.
std::int32_t AdjustAngle(std::int32_t angle) {
    const std::int32_t turned = angle % kFullTurn;
    return turned < 0 ? turned + kFullTurn : turned;
}

std::string Upper(std::string text) {
    const auto first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

kernel::ItemRec PadItem(const PadstackRow& row, std::int32_t layer, std::int32_t airgap) {
    kernel::ItemRec item;
    item.Stat = 1;
    item.Flags = kFilled;
    item.Gap = airgap;
    // The layer number takes the low five bits, which `IsInnerLayer` masks out again, and the
    // colour bits lie above them: layer 2 becomes 0x62. A number above 31 would run into those
    // bits.
    item.Layer = static_cast<std::uint8_t>(layer | kLayerColours);
    std::int32_t a = row.X;
    std::int32_t b = row.Y;
    const std::string shape = Upper(row.Shape);
    if (shape == "ROUND") {
        item.Type = kernel::kItemCircle;
        // A round pad takes its radius from X alone; Y only has to be non-zero for the row to
        // count.
        item.P1 = Rounded(a / 2.0);
    } else if (shape == "LINE") {
        // A line pad runs along X with round ends; equal sizes would make it a dot.
        if (a == b) a += 2;
        // The round ends add half the width on each side, so the centre line is shorter than the
        // pad: 300 by 100 gives length 200, width 100 and a start at -100. Equal sizes of 100
        // become 102 by 100, a line of length 2.
        const std::int32_t length = std::max(a, b) - std::min(a, b);
        item.Type = kernel::kItemLine;
        item.P1 = length;
        item.X = Rounded(-(length / 2.0));
        item.Width = std::min(a, b);
        item.Flags = 0;
    } else {
        // Squares land here too, as does any unknown shape, with X and Y used as given.
        item.Type = kernel::kItemRectangle;
        item.P1 = a;
        item.P2 = b;
        item.X = Rounded(-(a / 2.0));
        item.Y = Rounded(-(b / 2.0));
    }
    return item;
}

}  // namespace

std::string NextShape(std::string_view shape, bool smd) {
    std::string lower(shape);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // This branch ignores case but not surrounding blanks, and hands an unknown shape back
    // unchanged. The surface branch trims first and turns anything unknown into "Rectangle".
    if (!smd) {
        if (lower == "square") return "Round";
        if (lower == "round") return "Square";
        return std::string(shape);
    }
    const std::string trimmed = Upper(lower);
    if (trimmed == "RECTANGLE") return "Round";
    if (trimmed == "ROUND") return "Line";
    return "Rectangle";
}

std::vector<kernel::ItemRec> PadItems(const PadstackSpec& spec) {
    std::vector<kernel::ItemRec> items;
    for (std::size_t n = 0; n < spec.Rows.size(); ++n) {
        const auto& row = spec.Rows[n];
        // The layer comes from the row's index, so a skipped row does not shift the layers after
        // it.
        if (row.X == 0 || row.Y == 0) continue;
        items.push_back(PadItem(row, static_cast<std::int32_t>(n) + 1, spec.Airgap));
    }
    return items;
}

bool IsInnerLayer(const kernel::ItemRec& item) {
    const int layer = item.Layer & 31;
    return layer >= 2 && layer <= 29;
}

std::vector<kernel::ItemRec> HrfArcs(const kernel::ExtentRec& box, std::int32_t gap) {
    const double width = static_cast<double>(box.Xmax) - box.Xmin;
    const double height = static_cast<double>(box.Ymax) - box.Ymin;
    double d = width;
    if (d == 0 || height < d) d = height;
    if (d <= 0) return {};
    // The arc's line is `gap` wide and centred on this radius, so its inner edge lies at d / 2,
    // where d is the box's smaller side, or its height when the width is 0.
    const double radius = gap / 2.0 + d / 2.0;
    if (radius <= 0) return {};
    // Each quarter turn loses an opening of gap + d / 4, measured along the radius and converted
    // to degrees. With d = 1000 and gap = 200 the radius is 600, the opening 450 or about 42.97
    // degrees, and the sweep about 47.03. A gap of about 2.5 times d or more leaves no sweep,
    // hence no arcs.
    const double sweep = 90.0 - (gap + d / 4.0) * 180.0 / (std::numbers::pi * radius);
    if (sweep <= 0) return {};
    std::vector<kernel::ItemRec> arcs;
    for (const double centre : kArcCentres) {
        kernel::ItemRec arc;
        arc.Type = kernel::kItemArc;
        arc.Layer = kHrfLayer;
        arc.Width = gap;
        arc.P1 = Rounded(radius);
        // P2 is the start angle and P3 the sweep: in the example above, the arc centred on 360
        // degrees starts at 336486.
        arc.P2 = AdjustAngle(Rounded((centre - sweep / 2.0) * 1000.0));
        arc.P3 = AdjustAngle(Rounded(sweep * 1000.0));
        arcs.push_back(arc);
    }
    return arcs;
}

std::optional<kernel::Key> BuildPadstack(kernel::SymbolId symbol, bool padstackEditing,
                                         const PadstackSpec& spec) {
    const auto made = MakeSymbolPadstack(symbol, 0, spec.Category, spec.Hole);
    if (!made) return std::nullopt;
    // Must be the array that `add` fills in the same mode, since the indexes `add` returns are
    // looked up in it below.
    const kernel::Array array =
        padstackEditing ? kernel::S_SymbolItemArray(symbol) : kernel::S_PadStackItemArray(made->Padstack);
    const auto add = [&](const kernel::ItemRec& item) {
        return padstackEditing ? AddItemToOwner(OwnerKind::Symbol, symbol, item, "")
                               : AddPadstackItem(made->Padstack, item);
    };
    std::vector<std::int32_t> inner;
    for (const auto& item : PadItems(spec)) {
        const auto n = add(item);
        if (!n) return std::nullopt;
        if (IsInnerLayer(item)) inner.push_back(*n);
    }
    if (!spec.MakeHrf) return made->Key;

    // The mark is cleared before use so that only the inner pads just added are framed, and
    // cleared again after framing so that none stays on the items.
    kernel::OA_MaskAll(array, 0, kInnerMark);
    for (const auto n : inner) kernel::O_Mask(kernel::OA_Object(array, n), kInnerMark, kInnerMark);
    kernel::ExtentRec box;
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::S_SetPadLocation(0, 0, 0);
    const std::int32_t framed = padstackEditing ? kernel::S_FrameSymbolItems(symbol, kInnerMark, box)
                                                : kernel::S_FramePadStack(made->Padstack, kInnerMark, box);
    kernel::OA_MaskAll(array, 0, kInnerMark);
    // Without framed inner pads there is nothing to surround, and the padstack counts as complete
    // without arcs.
    if (framed == 0) return made->Key;
    bool whole = true;
    // `add` stands left of `&&` so that the remaining arcs are still added after one fails.
    for (const auto& arc : HrfArcs(box, spec.HrfGap)) whole = add(arc).has_value() && whole;
    return whole ? std::optional(made->Key) : std::nullopt;
}

}  // namespace editor::dialogs
