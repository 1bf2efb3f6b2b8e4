// Legacy library items into the legacy work database, and where a legacy symbol or part is used.
#pragma once

#include <string>

#include "platform/legacy16/legacy_kernel.h"

namespace converter {

/// Loads the named item of a symbol-type library under the work id and gives it the name exactly
/// as passed; the id it was loaded under, 0 when the library, the item or the load failed. No
/// library is left open.
kvxkern16to32::Id16 LoadLibSymbol16(kvxkern16to32::LegacyKernel& k16, const std::string& path,
                                    const std::string& name, kvxkern16to32::Id16 id);
/// A run's legacy symbol-type library, opened once for the items that come from the same file
/// rather than once for each, and closed at its end.
class LegacySymbolSource {
  public:
    explicit LegacySymbolSource(kvxkern16to32::LegacyKernel& k16) : k16_(k16) {}
    ~LegacySymbolSource();
    LegacySymbolSource(const LegacySymbolSource&) = delete;
    LegacySymbolSource& operator=(const LegacySymbolSource&) = delete;
    /// What LoadLibSymbol16 gives for the same arguments. A library that could not be opened is
    /// tried again at the next load.
    kvxkern16to32::Id16 Load(const std::string& path, const std::string& name, kvxkern16to32::Id16 id);

  private:
    kvxkern16to32::LegacyKernel& k16_;
    std::string path_;
    kvxkern16to32::Handle library_ = 0;
};

/// The same for a part of a part library; a part already under the id is replaced.
kvxkern16to32::Id16 LoadDevFromLib16(kvxkern16to32::LegacyKernel& k16, const std::string& path,
                                     const std::string& name, kvxkern16to32::Id16 id);

/// The first use found over the hierarchies. Component -1: a schematic symbol no component
/// places, whose name a hierarchy bears.
struct UseFound16 {
    kvxkern16to32::Id16 Component = 0;
    std::string ComponentName;
    kvxkern16to32::Id16 Hierarchy = 0;
    std::string HierarchyName;
};
/// kind 1 searches schematic components, 0 layout ones. The current hierarchy is kept.
[[nodiscard]] UseFound16 FindSymbolUse16(kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Id16 kind,
                                         kvxkern16to32::Id16 symbol);
/// Layout components first, then schematic ones, hierarchy by hierarchy.
[[nodiscard]] UseFound16 FindDeviceUse16(kvxkern16to32::LegacyKernel& k16, kvxkern16to32::Id16 part);

}  // namespace converter
