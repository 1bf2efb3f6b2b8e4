// The database conversion: a legacy design database, step by step, into the 32-bit database. The
// steps run in the order parts, symbols, via padstacks, hierarchies with their design objects, file
// maps; each answers -1 when done and 0 when it failed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "converter/engine.h"

namespace converter {

/// Where a database conversion shows how far it is.
class DatabasePanel {
  public:
    virtual ~DatabasePanel() = default;
    virtual void ShowStatus(const std::string& text) = 0;
};

using DatabaseStep = std::function<std::int16_t(ConversionEngine&)>;

std::int16_t ConvertDbaseDevices(ConversionEngine& engine);
std::int16_t ConvertDbaseSymbols(ConversionEngine& engine);
std::int16_t ConvertViaPadstacks(ConversionEngine& engine);
/// Every hierarchy and page with their objects; after each page, the system tables and layers.
/// A failure has been shown when it answers 0.
std::int16_t ConvertHierarchies(ConversionEngine& engine, DatabasePanel& panel);

/// Makes the 32-bit database from the open legacy one and runs the five steps; a failed step shows
/// its code (10 to 14) and ends the run, keeping what was converted. fileMaps is the last step.
void CreateDbase32(ConversionEngine& engine, DatabasePanel& panel, const DatabaseStep& fileMaps);

/// Makes "MAINHIER" and then its "MAINPAGE" current in the 32-bit database; results not tested.
void SelectMain32(ConversionEngine& engine);
/// The same in the legacy database; a name not found gives id 0, which changes nothing.
void SelectMain16(ConversionEngine& engine);

inline constexpr char kMainHier[] = "MAINHIER";
inline constexpr char kMainPage[] = "MAINPAGE";

}  // namespace converter
