#include "platform/kernel/compact_text.h"

#include <ostream>

namespace kernel::impl {

CompactText& CompactText::assign(std::string_view text) {
    // The new bytes are made whole before the old ones go, as `text` may view them.
    unsigned char made[sizeof raw_] = {};
    if (text.size() <= kInlineMax && !text.empty()) {
        made[0] = static_cast<unsigned char>((text.size() << 1) | 1u);
        std::memcpy(made + 1, text.data(), text.size());
    } else if (!text.empty()) {
        const std::size_t size = text.size();
        char* block = new char[sizeof size + size];
        std::memcpy(block, &size, sizeof size);
        std::memcpy(block + sizeof size, text.data(), size);
        std::memcpy(made, &block, sizeof block);
    }
    Release();
    std::memcpy(raw_, made, sizeof raw_);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) {
    return out << text.View();
}

}  // namespace kernel::impl
