// Interned texts: a TextRef stays good for the kernel's whole life, so a copied record stays good.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kernel/types.h"

namespace kernel::impl {

class TextTable {
  public:
    /// The ref of these bytes, above 0; equal texts share one ref.
    TextRef Intern(std::string_view text);
    /// The bytes of a ref; empty for 0 or an unknown ref.
    std::string_view Lookup(TextRef ref) const;

  private:
    std::deque<std::string> texts_{std::string{}};  // a deque never moves its elements
    std::unordered_map<std::string_view, TextRef> index_;
};

}  // namespace kernel::impl
