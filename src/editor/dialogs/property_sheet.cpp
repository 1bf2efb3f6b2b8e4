/*
 * Translates between an object's record and the labelled text rows that show it. RowDefs picks a
 * table by kind, and each table entry ties a label to a Field, the place in the record where the
 * value lives. PropertyRows runs through the table and formats each value with FieldValue;
 * SetRowValue looks a label up in the same table and parses the text back into that one field.
 * Setters change only the PropertyTarget in memory and report through RowChange, so storing it is
 * left to the caller. IsValueRejected is a separate check that SetRowValue does not repeat.
 */
#include "editor/dialogs/property_sheet.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/units.h"

namespace editor::dialogs {
namespace {

constexpr double kMaxLength = 220000000.0;
constexpr double kMaxDegrees = 360.0;
constexpr std::int32_t kFullTurn = 360000;
constexpr std::uint8_t kFilled = 16;
constexpr std::int32_t kPinTextVisible = 2;
constexpr std::int32_t kLayerColours = 96;
constexpr int kTextCells = 6;

// Names a place in the record rather than a meaning, because kinds share places: P2 is the end's Y
// offset of a line, the height of a rectangle, the first angle of an arc and the character height
// of a text. A new value needs a case in both FieldValue and SetRowValue.
enum class Field {
    X,
    Y,
    P1,
    P2,
    P3,
    P4,
    Width,
    Angle,
    AngleP2,
    AngleP3,
    Filled,
    Layer,
    Text,
    TextSize,
    PaX,
    PaY,
    PaAngle,
    EntryName,
    SimName,
    Swap,
    Visible,
    PadRotation,
    PadStack,
};

// Labels serve as lookup keys for SetRowValue and are compared by name in IsValueRejected, so
// renaming one here must be matched there.
struct RowDef {
    std::string_view Label;
    Field Which;
};

constexpr RowDef kLineRows[] = {{"StartX", Field::X},
                                {"StartY", Field::Y},
                                {"dEndX", Field::P1},
                                {"dEndY", Field::P2},
                                {"LWidth", Field::Width}};
constexpr RowDef kTriangleRows[] = {{"VtxAx", Field::X},       {"VtxAy", Field::Y},     {"dVtxBx", Field::P1},
                                    {"dVtxBy", Field::P2},     {"dVtxCx", Field::P3},   {"dVtxCy", Field::P4},
                                    {"Filled", Field::Filled}, {"LWidth", Field::Width}};
constexpr RowDef kRectangleRows[] = {
    {"PosX", Field::X},    {"PosY", Field::Y},        {"SizeX", Field::P1},    {"SizeY", Field::P2},
    {"Rot", Field::Angle}, {"Filled", Field::Filled}, {"LWidth", Field::Width}};
constexpr RowDef kCircleRows[] = {{"Centx", Field::X},
                                  {"Centy", Field::Y},
                                  {"Radius", Field::P1},
                                  {"Filled", Field::Filled},
                                  {"LWidth", Field::Width}};
// An arc holds its angles in P2 and P3, which are lengths in other kinds. They need their own
// Field values so that they are formatted and parsed as angles.
constexpr RowDef kArcRows[] = {{"Centx", Field::X},        {"Centy", Field::Y},
                               {"Radius", Field::P1},      {"AngleA", Field::AngleP2},
                               {"AngleB", Field::AngleP3}, {"LWidth", Field::Width}};
constexpr RowDef kTextRows[] = {{"Xpos", Field::X},
                                {"Ypos", Field::Y},
                                {"Rot", Field::Angle},
                                {"Text", Field::Text},
                                {"Txtsize", Field::TextSize}};
constexpr RowDef kLabelTextRows[] = {
    {"Xpos", Field::X}, {"Ypos", Field::Y}, {"Rot", Field::Angle}, {"Txtsize", Field::TextSize}};
constexpr RowDef kEntryRows[] = {
    {"Xpos", Field::X},           {"Ypos", Field::Y},         {"PAx", Field::PaX},
    {"PAy", Field::PaY},          {"PArot", Field::PaAngle},  {"Ent.Name", Field::EntryName},
    {"Sim.Name", Field::SimName}, {"Swaplevel", Field::Swap}, {"PA-Visible", Field::Visible}};
constexpr RowDef kPadRows[] = {
    {"Xpos", Field::X}, {"Ypos", Field::Y}, {"Rot", Field::PadRotation}, {"PadStack", Field::PadStack}};
constexpr RowDef kLayerRow{"Layer", Field::Layer};

// The order of a table is the order of the rows shown. An unknown kind gives an empty span, which
// leaves PropertyRows without rows and makes SetRowValue change nothing.
std::span<const RowDef> RowDefs(const PropertyTarget& target) {
    switch (target.PickedKind) {
        case 1:
            return kLineRows;
        case 2:
            return kTriangleRows;
        case 3:
            return kRectangleRows;
        case 4:
            return kCircleRows;
        case 5:
            return kArcRows;
        case 6:
            // The two tables are arrays of different lengths, so one arm is made a span explicitly
            // to give the conditional a common type.
            return IsLabelText(target) ? std::span<const RowDef>(kLabelTextRows) : kTextRows;
        case kPickedEntry:
        case kPickedPinText:
            return kEntryRows;
        case kPickedPad:
            return kPadRows;
        default:
            return {};
    }
}

// PropertyRows and SetRowValue both ask this, so a layer row that is not shown cannot be set
// either.
bool HasLayerRow(const PropertyTarget& target, const PropertyContext& context) {
    return context.EditDomain == kDomainLayout && IsItemKind(target.PickedKind) && !IsLabelText(target);
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Angles are stored in thousandths of a degree: 90000 is shown as 90 and 22500 as 22.5.
std::string AngleValue(std::int32_t angle) {
    return Trimmed(base::NumberToText(angle / 1000.0));
}

std::string Flag(bool on) {
    return on ? "True" : "False";
}

// Brings an angle into 0 to 359999. The remainder keeps the sign of the dividend in C++, so a
// negative one needs a full turn added: -90000 becomes 270000, while 360000 becomes 0.
std::int32_t AdjustAngle(std::int32_t angle) {
    const std::int32_t turned = angle % kFullTurn;
    return turned < 0 ? turned + kFullTurn : turned;
}

std::string FieldValue(const PropertyTarget& t, Field field, const PropertyContext& c) {
    const bool item = IsItemKind(t.PickedKind);
    const auto length = [&](double v) { return LengthValue(c.Settings, v); };
    switch (field) {
        // Items and entries keep their position in different records, and pads use the entry
        // record. The kind has to choose, as the other record in the target is not the one that
        // was read.
        case Field::X:
            return length(item ? t.Item.X : t.Entry.X);
        case Field::Y:
            return length(item ? t.Item.Y : t.Entry.Y);
        case Field::P1:
            return length(t.Item.P1);
        case Field::P2:
            return length(t.Item.P2);
        case Field::P3:
            return length(t.Item.P3);
        case Field::P4:
            return length(t.Item.P4);
        case Field::Width:
            return length(t.Item.Width);
        case Field::Angle:
            return AngleValue(t.Item.Angle);
        case Field::AngleP2:
            return AngleValue(t.Item.P2);
        case Field::AngleP3:
            return AngleValue(t.Item.P3);
        case Field::Filled:
            // Compares the whole byte, so a Flags value with further bits beside 16 shows as
            // False.
            return Flag(t.Item.Flags == kFilled);
        case Field::Layer: {
            // The low five bits give the layer number, so a stored 99 and a stored 3 both name
            // layer 3. The size test covers a caller that passes fewer than 32 names.
            const auto layer = static_cast<std::size_t>(t.Item.Layer & 31);
            return layer < c.LayerNames.size() ? c.LayerNames[layer] : std::string();
        }
        case Field::Text:
            return t.Text;
        case Field::TextSize:
            // The size shown is six times the stored character height: a P2 of 10 is shown as a
            // length of 60 database units. Multiplying as doubles avoids integer overflow.
            return length(static_cast<double>(kTextCells) * t.Item.P2);
        case Field::PaX:
            return length(t.Entry.PaShiftX);
        case Field::PaY:
            return length(t.Entry.PaShiftY);
        case Field::PaAngle:
            return AngleValue(t.Entry.PaAngle);
        case Field::EntryName:
            return t.EntryName;
        case Field::SimName:
            return t.SimName;
        case Field::Swap:
            return base::WholeNumberText(t.Entry.SwapLevel);
        case Field::Visible:
            return Flag((t.Entry.Mask & kPinTextVisible) != 0);
        case Field::PadRotation:
            // For a pad this field holds a rotation in thousandths of a degree, not a name
            // reference.
            return AngleValue(t.Entry.NamePtr);
        case Field::PadStack:
            // For a pad PaShiftX holds the padstack key, while the PaX case above reads the same
            // field as a length for an entry.
            return "#" + base::WholeNumberText(t.Entry.PaShiftX);
    }
    return {};
}

/// Names travel in comma lists, so a comma in one becomes a point.
std::string NameValue(std::string_view value) {
    std::string name = Trimmed(std::string(value));
    std::replace(name.begin(), name.end(), ',', '.');
    return name;
}

void SetLength(std::int32_t& field, std::string_view value, const EditorSettings& settings,
               RowChange& change) {
    // Text that gives no length leaves both the field and the change flag alone. The comparison
    // has to come before the assignment, or a change would never be noticed.
    if (const auto length = ReadLength(settings, value)) {
        change.Changed = *length != field;
        field = *length;
    }
}

void SetAngle(std::int32_t& field, std::string_view value, RowChange& change) {
    if (const auto angle = ReadAngle(value)) {
        // The angle is normalised before the comparison, so typing -90 over a stored 270000 counts
        // as no change and causes no write.
        const std::int32_t adjusted = AdjustAngle(*angle);
        change.Changed = adjusted != field;
        field = adjusted;
    }
}

// Both arguments must deduce the same T, which is why some callers cast the new value to the
// field's type.
template <typename T>
void SetValue(T& field, T value, RowChange& change) {
    change.Changed = !(field == value);
    field = std::move(value);
}

void SetLayer(PropertyTarget& t, RowChoice choice, const PropertyContext& c, RowChange& change) {
    if (c.EditDomain != kDomainLayout || choice.Index < 0 || choice.Index > 31) return;
    const std::int32_t status = t.Item.Stat & 0xFF;
    // Bits 2, 4 and 8 are the states IsLabelText tests for. Such an item keeps its layer, and no
    // layer is activated either.
    if ((status & 14) != 0) return;
    // An Hrf item keeps its layer; only the chosen layer becomes active.
    if (status != 0) SetValue(t.Item.Layer, static_cast<std::uint8_t>(choice.Index + kLayerColours), change);
    // Set even when the item already lies on the chosen layer, so the caller can see an
    // ActivatedLayer while Changed is false. The stored number is the choice plus 96: layer 3
    // becomes 99, whose low five bits are 3 again.
    change.ActivatedLayer = choice.Index;
}

void SetTextSize(PropertyTarget& t, RowChoice choice, const PropertyContext& c, RowChange& change) {
    // The choice counts from TextSizeIndex: with that at 16, choice 3 reads entry 19 of
    // EditTextSizes. The default choice of -1 is refused below, as is an index outside the list.
    const std::int32_t index = c.Settings.TextSizeIndex + choice.Index;
    if (choice.Index < 1 || choice.Index > 15 || index < 0 ||
        index >= static_cast<std::int32_t>(c.Settings.EditTextSizes.size()))
        return;
    const auto& size = c.Settings.EditTextSizes[static_cast<std::size_t>(index)];
    // Width and height change together, and a difference in either counts. Both are compared
    // before they are overwritten.
    change.Changed = t.Item.P1 != size.CharWidth || t.Item.P2 != size.CharHeight;
    t.Item.P1 = size.CharWidth;
    t.Item.P2 = size.CharHeight;
}

}  // namespace

bool IsItemKind(std::int32_t kind) {
    return kind >= 1 && kind <= 6;
}

bool IsEntryKind(std::int32_t kind) {
    return kind == kPickedEntry || kind == kPickedPinText;
}

bool IsLabelText(const PropertyTarget& target) {
    // The kMarkShown bits are removed first, so a label is recognised whether or not they are set.
    // What remains must be exactly 2, 4 or 8; a combination such as 6 is not a label.
    const std::int32_t status = target.Item.Stat & ~kernel::kMarkShown;
    return target.PickedKind == 6 && (status == 2 || status == 4 || status == 8);
}

bool SameLabel(std::string_view a, std::string_view b) {
    // Passing both end iterators makes labels of different lengths unequal without reading past
    // the shorter one. The cast to unsigned char is needed because std::tolower is undefined for
    // negative values other than EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string LengthValue(const EditorSettings& settings, double length) {
    // A unit index other than kUnitMm is treated as inches, here and in IsValueRejected.
    const auto unit = static_cast<std::size_t>(settings.UnitIndex == kUnitMm ? kUnitMm : kUnitInch);
    // Dividing by CoordScale and then multiplying by the unit's factor gives the displayed number:
    // with a CoordScale of 10000 and a factor of 1, a length of 350 is 0.035.
    return base::FormatNumber(length / settings.CoordScale * static_cast<double>(settings.UnitScale[unit]),
                              settings.NumFormats[unit]);
}

std::string PropertyTitle(const PropertyTarget& target) {
    switch (target.PickedKind) {
        case 1:
            return "LINE";
        case 2:
            return "TRIANGLE";
        case 3:
            return "RECTANGLE";
        case 4:
            return "CIRCLE";
        case 5:
            return "ARC";
        case 6:
            // A label text is titled by its own words, since it has no Text row to show them.
            return IsLabelText(target) ? Trimmed(target.Text) : "TEXT";
        case kPickedEntry:
        case kPickedPinText:
            return "ENTRY #" + base::WholeNumberText(target.PickedIndex);
        case kPickedPad:
            return "PAD #" + base::WholeNumberText(target.PickedIndex);
        default:
            return {};
    }
}

std::vector<PropertyRow> PropertyRows(const PropertyTarget& target, const PropertyContext& context) {
    std::vector<PropertyRow> rows;
    for (const auto& def : RowDefs(target))
        rows.push_back({std::string(def.Label), Trimmed(FieldValue(target, def.Which, context))});
    // The layer row always comes last, after the rows of the kind's own table.
    if (HasLayerRow(target, context))
        rows.push_back({std::string(kLayerRow.Label), Trimmed(FieldValue(target, kLayerRow.Which, context))});
    return rows;
}

bool IsValueRejected(std::string_view label, std::string_view text, const EditorSettings& settings) {
    // These rows take free text, so they must leave before the text is read as a number.
    for (const std::string_view free : {"Text", "Ent.Name", "Sim.Name"})
        if (SameLabel(label, free)) return false;
    const double number = common::ValText(text);
    // The limit is inclusive in both directions: 360 and -360 pass, 360.5 does not. SetAngle later
    // folds an accepted value into a single turn.
    for (const std::string_view angle : {"Rot", "AngleA", "AngleB", "PArot"})
        if (SameLabel(label, angle)) return std::fabs(number) > kMaxDegrees;
    const auto unit = static_cast<std::size_t>(settings.UnitIndex == kUnitMm ? kUnitMm : kUnitInch);
    // Reverses LengthValue to get database units, so the limit is the same length in either
    // display unit: with a factor of 25.4 and a CoordScale of 10000, 25.4 gives 10000.
    const double value = number / static_cast<double>(settings.UnitScale[unit]) * settings.CoordScale;
    // A line width may be 0 but not negative, whereas positions and offsets below may have either
    // sign.
    if (SameLabel(label, "LWidth")) return !(value >= 0 && value <= kMaxLength);
    // The comparison is negated as a whole so that NaN, which fails every comparison, is refused
    // too.
    return !(std::fabs(value) <= kMaxLength);
}

RowChange SetRowValue(PropertyTarget& t, std::string_view label, std::string_view value,
                      const PropertyContext& c, RowChoice choice) {
    RowChange change;
    std::optional<Field> field;
    // Searching only the table of this kind settles what a shared label means: "Rot" is Item.Angle
    // for a rectangle and the NamePtr rotation for a pad. It also stops a label text from being
    // reworded, as its table has no Text row.
    for (const auto& def : RowDefs(t))
        if (SameLabel(def.Label, label)) field = def.Which;
    if (!field && HasLayerRow(t, c) && SameLabel(label, kLayerRow.Label)) field = Field::Layer;
    if (!field) return change;
    const bool item = IsItemKind(t.PickedKind);
    const auto& s = c.Settings;
    // Only the Filled and Visible cases use this. Text other than "True", in whatever case, counts
    // as off.
    const bool on = SameLabel(Trimmed(std::string(value)), "True");
    switch (*field) {
        case Field::X:
            SetLength(item ? t.Item.X : t.Entry.X, value, s, change);
            break;
        case Field::Y:
            SetLength(item ? t.Item.Y : t.Entry.Y, value, s, change);
            break;
        case Field::P1:
            SetLength(t.Item.P1, value, s, change);
            break;
        case Field::P2:
            SetLength(t.Item.P2, value, s, change);
            break;
        case Field::P3:
            SetLength(t.Item.P3, value, s, change);
            break;
        case Field::P4:
            SetLength(t.Item.P4, value, s, change);
            break;
        case Field::Width:
            SetLength(t.Item.Width, value, s, change);
            break;
        case Field::Angle:
            SetAngle(t.Item.Angle, value, change);
            break;
        case Field::AngleP2:
            SetAngle(t.Item.P2, value, change);
            break;
        case Field::AngleP3:
            SetAngle(t.Item.P3, value, change);
            break;
        case Field::Filled:
            // The whole Flags byte becomes 16 or 0. Lines and arcs have no Filled row, so their
            // Flags are never overwritten here.
            SetValue(t.Item.Flags, static_cast<std::uint8_t>(on ? kFilled : 0), change);
            break;
        case Field::Layer:
            SetLayer(t, choice, c, change);
            break;
        case Field::Text: {
            const std::string text = Trimmed(std::string(value));
            // Blank input is ignored, so a text item cannot lose its text through this row.
            if (text.empty()) break;
            SetValue(t.Text, text, change);
            // Tells PropertyEditor::Write to replace the item instead of updating it in place.
            change.TextChanged = change.Changed;
            break;
        }
        case Field::TextSize:
            SetTextSize(t, choice, c, change);
            break;
        case Field::PaX:
            SetLength(t.Entry.PaShiftX, value, s, change);
            break;
        case Field::PaY:
            SetLength(t.Entry.PaShiftY, value, s, change);
            break;
        case Field::PaAngle:
            SetAngle(t.Entry.PaAngle, value, change);
            break;
        case Field::EntryName:
            SetValue(t.EntryName, NameValue(value), change);
            break;
        case Field::SimName:
            SetValue(t.SimName, NameValue(value), change);
            break;
        case Field::Swap:
            // A number that does not fit 32 bits gives no value and leaves the swap level as it
            // was.
            if (const auto swap = base::RoundToInt32(common::ValText(value)))
                SetValue(t.Entry.SwapLevel, *swap, change);
            break;
        case Field::Visible:
            // Just the visibility bit is switched; the other mask bits pass through, so Changed
            // depends on that bit alone.
            SetValue(t.Entry.Mask, on ? (t.Entry.Mask | kPinTextVisible) : (t.Entry.Mask & ~kPinTextVisible),
                     change);
            break;
        case Field::PadRotation:
            SetAngle(t.Entry.NamePtr, value, change);
            break;
        case Field::PadStack:
            // The key comes from the choice and the value text is not parsed. Without a positive
            // index, as with the default -1, the pad keeps its padstack.
            if (choice.Index > 0) SetValue(t.Entry.PaShiftX, choice.Index, change);
            break;
    }
    return change;
}

}  // namespace editor::dialogs
