// "COMPDESC" and "COMPNAME", centred over, under or in the middle of the symbol's frame.
#pragma once

#include <cstdint>

#include "editor/wizards/symbol/item_builder.h"
#include "editor/wizards/symbol/symbol_sink.h"
#include "kernel/records.h"

namespace editor::wizard {

struct PlaceholderPlaces {
    std::int32_t Desc = 0;  // 0 top, 1 bottom, 2 middle; anything else: no text
    std::int32_t Name = 0;
};

/// Both texts are placed from one frame, taken before either is added.
void AddPlaceholders(SymbolSink& sink, ItemBuilder& out, const kernel::TextSizeRec& size,
                     PlaceholderPlaces places);

}  // namespace editor::wizard
