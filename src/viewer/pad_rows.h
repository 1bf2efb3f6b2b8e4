// The pad table of a package and the descriptions of its padstacks, as the pad window and the
// padstack listing show them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/padstack_description.h"
#include "kernel/types.h"

namespace viewer {

inline constexpr int kPadColumns = 9;
using PadRowCells = std::array<std::string, kPadColumns>;

/// The number of pads of the package; nothing when it is not there.
[[nodiscard]] std::optional<std::int32_t> PadCount(kernel::SymbolId package);

/// One row a pad, handed to `add` with its number from 1: name, X, Y, padstack number, overall size
/// X and Y, rotation, hole diameter and hole category. Fields a pad cannot give stay empty. False
/// when the package is not there.
bool ReadPadRows(kernel::SymbolId package, const common::LengthUnits& units,
                 const std::function<void(std::int32_t pad, PadRowCells& cells)>& add);

/// The description of pad n's padstack: title, padstack number and its items layer by layer.
[[nodiscard]] std::string DescribePadPadstack(kernel::SymbolId package, std::string_view packageName,
                                              std::int32_t pad, std::span<const std::string> layerNames,
                                              const common::LengthUnits& units);

/// The listing of a padstack library element: title, hole, Hrf items, then items layer by layer.
[[nodiscard]] std::string ListPadstackInfo(kernel::SymbolId padstack, std::string_view name,
                                           std::string_view library, const kernel::ExtentRec& frame,
                                           std::span<const std::string> layerNames,
                                           const common::LengthUnits& units);

}  // namespace viewer
