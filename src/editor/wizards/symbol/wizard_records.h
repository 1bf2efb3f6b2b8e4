// The symbol wizard's records: one per entry, per measured pin-name text and per transformer coil.
// Tables of them count from 1; element 0 exists and is never used.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace editor::wizard {

enum Side : std::int32_t { kSideNone = 0, kSideLeft = 1, kSideRight = 2, kSideTop = 3, kSideBottom = 4 };

struct WizardEntryRec {
    std::string Name;  // an inverted entry's name carries a leading "~" while the wizard shows it
    std::int32_t Side = kSideNone;
    std::int32_t Inverted = 0;
    std::int32_t PinoutVisible = -1;  // only 1 counts as visible
    std::int32_t SwapLevel = -1;
    std::string SimName;
    std::int32_t SpaceX = 0;
    std::int32_t SpaceY = 0;
};

struct WizardTextRec {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

inline constexpr std::int32_t kMaxTurns = 25;
inline constexpr std::int32_t kMaxCoils = 100;
inline constexpr std::int32_t kMaxEntries = 600;

enum CoilSide : std::int32_t { kCoilLeft = 0, kCoilRight = 1 };

struct WizardCoilRec {
    std::int32_t Turns = 2;
    std::string StartName;
    std::string EndName;
    std::int32_t Side = kCoilLeft;
    std::int32_t Polarity = 0;
    std::array<std::string, kMaxTurns + 1> TapNames{};  // by turn, 1..25
};

using EntryTable = std::vector<WizardEntryRec>;
using CoilTable = std::vector<WizardCoilRec>;

/// The last index in use of a table that counts from 1.
template <typename T>
[[nodiscard]] std::int32_t LastIndex(const std::vector<T>& table) {
    return table.empty() ? 0 : static_cast<std::int32_t>(table.size() - 1);
}

}  // namespace editor::wizard
