/*
 * Judges pin counts, T.O geometry and typed dimensions before anything is generated. The pin and
 * shape checks return the code of the message to show, or nullopt when the value may stand; the
 * acceptance rules give a plain bool. These functions keep no state between calls, so they may run
 * in any order. Only ParamMemory remembers the previous pass, and it overwrites that memory on
 * each call.
 */
#include "editor/wizards/package/package_checks.h"

#include <cmath>

#include "base/rounding.h"

namespace editor::wizards {
namespace {

std::int64_t RoundedQuarter(std::int32_t n) {
    // A quarter of a 32-bit count always fits in 64 bits, so the optional can be read without a
    // test.
    return *base::RoundHalfEven<std::int64_t>(n / 4.0);
}

std::optional<std::int32_t> CheckPlccPins(std::int32_t n) {
    const std::int64_t m = 4 * RoundedQuarter(n);
    // The minimum is tested on the rounded multiple: 5 pins give m = 4 and the minimum message,
    // while 6 give m = 8 and fail only as no multiple of 4.
    if (m < 8) return kMsgPlccMinimumPins;
    if (m != n) return kMsgPinsMultipleOf4;
    return std::nullopt;
}

std::optional<std::int32_t> CheckZigzagPins(std::int32_t n) {
    if (n < 20) return kMsgPgaMinimumPins;
    const std::int64_t quarter = RoundedQuarter(n);
    // The quarter must be whole and odd: 20 (5) and 28 (7) pass, 24 (6) does not.
    if (4 * quarter != n || quarter % 2 == 0) return kMsgPgaShape;
    return std::nullopt;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::int32_t> CheckFirstPagePins(std::int32_t packageType, std::int32_t n) {
    switch (packageType) {
        case kDip:
            return n % 2 == 0 ? std::nullopt : std::optional<std::int32_t>(kMsgDipPinsEven);
        case kSip:
            return std::nullopt;
        case kPlcc:
            return CheckPlccPins(n);
        case kPinGridArray:
            return n >= 20 ? std::nullopt : std::optional<std::int32_t>(kMsgPgaMinimumPins);
        case kZigzagGridArray:
            return CheckZigzagPins(n);
        case kDConnector:
            if (n <= 1) return kMsgPinsMoreThanOne;
            return n % 2 == 1 ? std::nullopt : std::optional<std::int32_t>(kMsgDConnectorOdd);
        case kDilConnector:
            if (n <= 1) return kMsgPinsMoreThanOne;
            return n % 2 == 0 ? std::nullopt : std::optional<std::int32_t>(kMsgDilConnectorEven);
        default:
            return n > 1 ? std::nullopt : std::optional<std::int32_t>(kMsgPinsMoreThanOne);
    }
}

std::optional<std::int32_t> CheckBottomRowPins(std::int32_t n, std::int32_t b) {
    if (b < 5) return kMsgPgaShape;
    if (n < 20) return kMsgPgaMinimumPins;
    // Widened so that 4 * rows cannot overflow. With 20 pins, 6 in the bottom row just fit (4 * 6
    // - 4 = 20).
    const std::int64_t rows = b;
    if (rows > n || 2 * rows - 2 > n || 3 * rows - 2 > n || 4 * rows - 4 > n) return kMsgPgaShape;
    return std::nullopt;
}

std::optional<std::int32_t> CheckTOPackage(const PackageParams& params) {
    // Two decimals are shown: each step may read up to half a hundredth above its true value.
    constexpr double kShownHalfDigit = 0.005;
    // For 7 pins the step shows as 51.43, a turn of 360.01, which the limit of 360.035 lets
    // through.
    const double turn = params.PinCount * params.PadAngleStep;
    if (params.PadCircleRadius <= 0 || turn > 360.0 + params.PinCount * kShownHalfDigit) return kMsgToShape;
    return std::nullopt;
}

double ProposedPadAngle(double padAngleStep, std::int32_t pinCount) {
    if (padAngleStep != 0 || pinCount <= 0) return padAngleStep;
    return 360.0 / pinCount;
}

std::string KeptPackageName(std::string_view typed) {
    const std::string name = Trimmed(typed);
    // The cut can fall just behind a space inside the name, hence the second trim.
    return Trimmed(std::string_view(name).substr(0, kPackageNameLength));
}

bool AcceptPitch(double units) {
    // Half a unit rounds to the even 0 and is refused. A value that cannot be rounded has no
    // result and is refused too.
    const auto rounded = base::RoundHalfEven<std::int64_t>(units);
    return rounded && *rounded >= 1 && *rounded <= kOneInch;
}

bool AcceptOutline(double units) {
    return std::isfinite(units) && units > 0 && units < 2.0 * kWorldLimit;
}

bool AcceptBottomRowPins(double value) {
    return std::isfinite(value) && value > 0 && value < 100;
}

bool AcceptPadAngle(double degrees) {
    return std::isfinite(degrees) && degrees >= 1 && degrees <= 360;
}

bool ParamMemory::TrackParamChanges(std::string_view name, std::int32_t type, std::int32_t pinCount) {
    // Compared before the members are overwritten below. A change is therefore reported once; the
    // same values on the next call count as unchanged.
    const bool same =
        ParamsRemembered && name == LastPackageName && type == LastPackageType && pinCount == LastPinCount;
    const bool first = !ParamsRemembered;
    ParamsRemembered = true;
    LastPackageName = std::string(name);
    LastPackageType = type;
    LastPinCount = pinCount;
    return first || same;
}

}  // namespace editor::wizards
