// Interned texts: a TextRef stays good for the kernel's whole life, so a copied record stays good.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"

namespace kernel::impl {

class TextTable {
  public:
    /// The ref of these bytes, above 0; equal texts share one ref.
    TextRef Intern(std::string_view text);
    /// The refs of several texts, as Intern gives them one by one: while one text is looked up the
    /// table is already fetching the places of those after it, as a library's names come in a run.
    void InternAll(std::span<const std::string_view> texts, std::span<TextRef> refs);
    /// The bytes of a ref; empty for 0 or an unknown ref.
    std::string_view Lookup(TextRef ref) const;

  private:
    TextRef Find(std::string_view text, std::uint64_t hash);
    void Grow();
    std::deque<std::string> texts_{std::string{}};  // a deque never moves its elements
    // An open table of the texts: each slot holds a ref in its low half and the high half of the
    // text's hash above it, 0 when free. Listing a library interns every name of it, so a lookup
    // costs one probe of one array, mostly, rather than a walk through nodes of their own.
    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

}  // namespace kernel::impl
