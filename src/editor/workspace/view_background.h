// The background of the edit view and of the previews: the view background of the domain shown,
// from the colour map, as a kernel colour index and its colour.
#pragma once

#include <cstdint>

namespace editor {

struct ViewBackground {
    std::int32_t Index = 0;
    std::uint32_t Colour = 0;  // 0x00BBGGRR
};

/// The schematic view background (colour map entry 31) or the layout one (entry 63).
[[nodiscard]] ViewBackground DomainBackground(bool layout);

[[nodiscard]] inline ViewBackground LayoutBackground() {
    return DomainBackground(true);
}

}  // namespace editor
