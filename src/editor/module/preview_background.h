// The background of the editor's previews: the view background of the domain they show, taken
// from the colour map, as a kernel colour index and its colour.
#pragma once

#include <cstdint>

namespace editor::module {

struct PreviewBackground {
    std::int32_t Index = 0;
    std::uint32_t Colour = 0;
};

/// The schematic view background (colour map entry 31) or the layout one (entry 63).
[[nodiscard]] PreviewBackground DomainBackground(bool layout);

[[nodiscard]] inline PreviewBackground LayoutBackground() {
    return DomainBackground(true);
}

}  // namespace editor::module
