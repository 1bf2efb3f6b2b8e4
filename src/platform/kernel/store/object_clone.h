// Deep copies of design objects. A copy has no handles of its own until it is asked for them.
#pragma once

#include <memory>

#include "platform/kernel/model.h"

namespace kernel::impl {

std::unique_ptr<Item> CloneItem(const Item& item);
std::unique_ptr<PadStack> ClonePadStack(const PadStack& padstack);
/// Name, simulation code, every status bit, entries with their padstack keys, items and padstacks.
std::unique_ptr<Symbol> CloneSymbol(const Symbol& symbol);

}  // namespace kernel::impl
