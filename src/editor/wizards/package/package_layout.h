// What a generator makes of the parameters and the pad table: where each pad goes, and the outline
// items. Coordinates are worked out in 64 bits and refused beyond the world.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/wizards/package/package_params.h"
#include "kernel/records.h"

namespace editor::wizards {

struct PlacedPad {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Rotation = 0;  // thousandths of a degree, before the kernel normalises it
    bool operator==(const PlacedPad&) const = default;
};

/// The outline items of a package, on layer 0 of the outline, with a line width of `lineWidth`.
struct OutlineStyle {
    std::int32_t LineWidth = 0;
    std::int32_t Airgap = 0;
};

struct PackageLayout {
    std::vector<PlacedPad> Pads;  // pad i at index i - 1
    std::vector<kernel::ItemRec> Items;
    /// Names by row and column of a pin grid array's pads, by pad; empty for the other types.
    std::vector<std::string> PadNames;
    /// The component description text: for a pin grid array the column count and the row names
    /// from the top down, from which every reader of the package knows the pads' names.
    std::string Description = "COMPDESC";
    /// Where the reference text goes; a DIP puts it on pad 1.
    kernel::PointRec ReferenceText{};
    /// The pads by number in the order they are moved from the origin to their places.
    std::vector<std::int32_t> PlaceOrder;
    /// A DIP's texts go in just before pad 1 is moved: the reference first, then the name and the
    /// description, placed round the pads that lie at their places by then (the left column; the
    /// rest still at the origin) and the reference. 0: the texts follow the outline.
    std::int32_t TextsBeforePad = 0;
};

inline constexpr std::uint8_t kOutlineLayerByte = 0x60;
inline constexpr std::int32_t kCornerMarkAirgap = 12;

/// What every generator reads: the parameters, the pad table with its sides and normalised
/// rotations, and the values derived from them.
struct GeneratorInput {
    const PackageParams& Params;
    const PadTable& Pads;
    SideCounts Counts{};
    OutlineOffsets Offsets{};
    OutlineStyle Style{};
};

/// Collects a layout and remembers whether any value left the world.
class LayoutBuilder {
  public:
    /// Every pad starts at the origin with its own rotation, where the pad pass inserts it.
    explicit LayoutBuilder(const GeneratorInput& input);

    void Place(std::int32_t pad, double x, double y, std::int32_t rotationDegrees);
    void AddRectangle(double x, double y, double width, double height);
    /// The outline rectangle, b wide and l long downwards from the outline corner, whenever both
    /// are given. A type whose page does not ask for them keeps values typed for another type
    /// in the same run, and the corner an earlier pass left.
    void AddOutline(const GeneratorInput& input);
    void AddLine(double x, double y, double dx, double dy, std::int32_t airgap);
    void AddCircle(double radius);
    void SetReference(double x, double y);
    /// The texts go in before `pad` is moved to its place.
    void PlaceTextsBefore(std::int32_t pad) { layout_.TextsBeforePad = pad; }

    /// The layout, or nothing when a coordinate lies beyond the world.
    [[nodiscard]] std::optional<PackageLayout> Take();

  private:
    [[nodiscard]] std::int32_t Coord(double v);
    [[nodiscard]] static std::int32_t Rotation(std::int32_t degrees);
    [[nodiscard]] kernel::ItemRec Item(std::int32_t type, double x, double y);

    PackageLayout layout_;
    OutlineStyle style_;
    bool outOfWorld_ = false;
};

/// Rounds to the nearest whole number, a half to the even neighbour, in 64 bits.
[[nodiscard]] std::int64_t RoundWhole(double v);

/// Stores a rotation above 180 degrees as the same angle below 0, as the pad table keeps it.
void NormalisePadRotations(PadTable& pads, std::int32_t pinCount);

}  // namespace editor::wizards
