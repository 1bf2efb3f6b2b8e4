// The package wizard's state: the parameters of the package to generate and one record per pad.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace editor::wizards {

enum PackageType : std::int32_t {
    kDip = 0,
    kSip = 1,
    kPlcc = 2,
    kPinGridArray = 3,
    kZigzagGridArray = 4,
    kDConnector = 5,
    kDilConnector = 6,
    kFingerConnector = 7,
    kToSeries = 8,
};
inline constexpr std::int32_t kPackageTypeCount = 9;

enum Orientation : std::int32_t { kHorizontal = 0, kVertical = 1 };

enum PadSide : std::int32_t { kNoSide = 0, kLeftColumn = 1, kRightColumn = 2, kTopRow = 3, kBottomRow = 4 };

enum PadstackKind : std::int32_t { kExplicitPadstack = 0, kLibraryPadstack = 2, kSymbolPadstack = 3 };

inline constexpr std::int32_t kMaxPins = 600;
inline constexpr int kLayerSlots = 32;

/// One layer of an explicit padstack: "ROUND", "LINE" or any other name for a rectangle; a size of
/// 0 means no pad on that layer.
struct WizardLayerShape {
    std::string ShapeName;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    bool operator==(const WizardLayerShape&) const = default;
};

struct WizardPadRec {
    std::string PadstackRef;  // name, "/" and its source; empty for an explicit padstack
    std::int32_t PadSide = kNoSide;
    std::string PadstackLibrary;
    std::array<WizardLayerShape, kLayerSlots> PadLayers{};
    std::int32_t HoleDiameter = 0;
    std::int32_t HoleCategory = 0;
    std::int32_t PadAirgap = 0;
    std::int32_t HrfItems = 0;
    std::int32_t LayerRows = 0;
    std::int32_t PadstackKind = kExplicitPadstack;
    std::int32_t SeparateSizes = 0;
    std::int32_t PadRotation = 0;  // whole degrees
};

/// Element i is pad i; element 0 is no pad.
using PadTable = std::vector<WizardPadRec>;

/// Lengths in database units.
struct PackageParams {
    std::int32_t PackageType = kDip;
    std::int32_t PinCount = 0;
    std::int32_t PadPitch = 0;
    std::int32_t RowPitch = 0;
    double CornerSpacing = 0;
    std::int32_t BottomRowPins = 0;
    std::int32_t OutlineLength = 0;
    std::int32_t OutlineWidth = 0;
    std::int32_t CaseDiameter = 0;
    std::int32_t PadCircleRadius = 0;
    double PadAngleStep = 0;  // degrees
    std::int32_t Orientation = kHorizontal;
};

/// Where the outline rectangle lies relative to pad 1.
struct OutlineOffsets {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct SideCounts {
    std::array<std::int32_t, 4> SidePadCount{};  // sides 1..4
    std::int32_t RowPadsMax = 0;
};

}  // namespace editor::wizards
