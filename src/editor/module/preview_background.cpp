#include "editor/module/preview_background.h"

#include "common/design_services.h"

namespace editor::module {
namespace {

constexpr std::size_t kSchematicEntry = 31;
constexpr std::size_t kLayoutEntry = 63;
// Kernel colour indices from 32 on name the entries of the colour map.
constexpr std::int32_t kFirstMapIndex = 32;

}  // namespace

PreviewBackground DomainBackground(bool layout) {
    common::ViewTables tables;
    common::LoadSysTables(tables);
    const std::size_t entry = layout ? kLayoutEntry : kSchematicEntry;
    return {kFirstMapIndex + static_cast<std::int32_t>(entry),
            static_cast<std::uint32_t>(tables.ViewColourMap[entry].Colour)};
}

}  // namespace editor::module
