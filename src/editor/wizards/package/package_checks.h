// The checks that hold the wizard on its page, each giving the editor message it shows, and the
// acceptance rules of the dimension fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/wizards/package/package_params.h"

namespace editor::wizards {

/// Editor message codes of the wizard.
enum WizardMessage : std::int32_t {
    kMsgNameExists = 4,
    kMsgCantCreatePackage = 72,  // followed by the name
    kMsgCantCreateTempPadstack = 76,
    kMsgCantStorePadstack = 77,
    kMsgCantCreatePadstack = 83,  // followed by a text, empty here
    kMsgDipPinsEven = 120,
    kMsgPinsMultipleOf4 = 121,
    kMsgPgaMinimumPins = 122,
    kMsgPgaShape = 123,
    kMsgPinsMoreThanOne = 126,
    kMsgDConnectorOdd = 127,
    kMsgDilConnectorEven = 128,
    kMsgPlccMinimumPins = 129,
    kMsgToShape = 130,
};

inline constexpr std::size_t kPackageNameLength = 15;
inline constexpr std::int32_t kOneInch = 2540000;
inline constexpr std::int64_t kWorldLimit = 220000000;

/// The pin rule of the chosen type, checked when the first page is left; the message on failure.
[[nodiscard]] std::optional<std::int32_t> CheckFirstPagePins(std::int32_t packageType, std::int32_t pinCount);

/// The bottom row rule of a pin grid array.
[[nodiscard]] std::optional<std::int32_t> CheckBottomRowPins(std::int32_t pinCount,
                                                             std::int32_t bottomRowPins);

/// The pads of a T.O package must stand on a circle and fit in one turn. The proposed step 360/n is
/// shown with two decimals, so the turn may be passed by the rounding of the shown digits.
[[nodiscard]] std::optional<std::int32_t> CheckTOPackage(const PackageParams& params);

/// The proposed angle between the pads of a T.O package: the step kept, else 360/n.
[[nodiscard]] double ProposedPadAngle(double padAngleStep, std::int32_t pinCount);

/// The typed name as it is kept: trimmed and cut to its stored length. Uniqueness is checked on
/// this, since that is the name the package gets.
[[nodiscard]] std::string KeptPackageName(std::string_view typed);

/// A pitch or corner spacing in database units: accepted from one unit up to one inch. The test
/// looks at the rounded value, so that a typed inch that converts to a hair above passes.
[[nodiscard]] bool AcceptPitch(double units);
/// An outline length or width: above 0 and below twice the coordinate limit.
[[nodiscard]] bool AcceptOutline(double units);
[[nodiscard]] bool AcceptBottomRowPins(double value);
[[nodiscard]] bool AcceptPadAngle(double degrees);

/// Keeps `PadGridBuilt` while name, type and pin count stay those of the previous pass.
struct ParamMemory {
    bool ParamsRemembered = false;
    std::string LastPackageName;
    std::int32_t LastPackageType = 0;
    std::int32_t LastPinCount = 0;

    /// False when the pads grid must be built again.
    [[nodiscard]] bool TrackParamChanges(std::string_view name, std::int32_t type, std::int32_t pinCount);
};

}  // namespace editor::wizards
