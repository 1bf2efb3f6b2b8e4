// The design objects of the current legacy hierarchy into the current 32-bit one: each object under
// its legacy id, its coordinates scaled by the run's unit factors. Each converter answers 0 when done
// and 1 when it stopped; an overflow throws ConversionOverflow.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "converter/engine.h"

namespace converter {

// The hierarchy-wide objects.
std::int32_t ConvertNets(ConversionEngine& engine);
std::int32_t ConvertBuses(ConversionEngine& engine);
std::int32_t ConvertVias(ConversionEngine& engine);
std::int32_t ConvertBendPoints(ConversionEngine& engine);
std::int32_t ConvertLayComps(ConversionEngine& engine);
std::int32_t ConvertTraces(ConversionEngine& engine);
std::int32_t ConvertLayoutTexts(ConversionEngine& engine);

/// The hierarchy's junctions, schematic components and branches by page, in map order: one walk of
/// each map serves all the page passes.
struct PageObjects {
    std::map<kvxkern16to32::Id16, std::vector<kvxkern16to32::Id16>> Junctions, SchComps, Branches;
};
[[nodiscard]] PageObjects IndexPageObjects(const kvxkern16to32::LegacyKernel& k16);

// The objects of one page among the ids given.
std::int32_t ConvertJunctions(ConversionEngine& engine, kvxkern16to32::Id16 page, const PageObjects& objects);
std::int32_t ConvertSchComps(ConversionEngine& engine, kvxkern16to32::Id16 page, const PageObjects& objects);
std::int32_t ConvertBranches(ConversionEngine& engine, kvxkern16to32::Id16 page, const PageObjects& objects);

// The texts of one object, added to the object's 32-bit text array.
std::int32_t ConvertSchCompTexts(ConversionEngine& engine, kvxkern16to32::Id16 legacyId, std::int32_t handle);
std::int32_t ConvertLayCompTexts(ConversionEngine& engine, kvxkern16to32::Id16 legacyId, std::int32_t handle);
std::int32_t ConvertBranchTexts(ConversionEngine& engine, kvxkern16to32::Id16 legacyId, std::int32_t handle);

}  // namespace converter
