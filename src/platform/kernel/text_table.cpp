#include "platform/kernel/text_table.h"

namespace kernel::impl {

TextRef TextTable::Intern(std::string_view text) {
    if (const auto found = index_.find(text); found != index_.end()) return found->second;
    const auto& stored = texts_.emplace_back(text);
    const auto ref = static_cast<TextRef>(texts_.size() - 1);
    index_.emplace(stored, ref);
    return ref;
}

std::string_view TextTable::Lookup(TextRef ref) const {
    if (ref <= 0 || static_cast<std::size_t>(ref) >= texts_.size()) return {};
    return texts_[static_cast<std::size_t>(ref)];
}

}  // namespace kernel::impl
