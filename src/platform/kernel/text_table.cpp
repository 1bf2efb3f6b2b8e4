/*
 * Gives equal texts one number, through a hash table with linear probing over a list that holds
 * the texts themselves. Intern and InternAll make room first and then call Find, which adds a text
 * it does not meet. Find ends its search at a free slot, so the table must never be full when it
 * runs.
 */
#include "platform/kernel/text_table.h"

#include <array>
#include <functional>

namespace kernel::impl {
namespace {

std::uint64_t HashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// Never 0 for a stored text, since texts_ starts with one entry and new refs therefore begin at 1.
std::uint64_t Slot(std::uint64_t hash, TextRef ref) {
    return (hash & 0xFFFFFFFF00000000ULL) | static_cast<std::uint32_t>(ref);
}

}  // namespace

TextRef TextTable::Intern(std::string_view text) {
    // Keeps the table at most half full. An empty table grows to 1024 slots here, before Find
    // takes its mask.
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    return Find(text, HashOf(text));
}

void TextTable::InternAll(std::span<const std::string_view> texts, std::span<TextRef> refs) {
    // Far enough ahead for a slot to arrive from memory before its text is looked up.
    constexpr std::size_t kAhead = 8;
    while ((used_ + texts.size()) * 2 > slots_.size()) Grow();
    // The size is 1024 doubled some number of times, so size - 1 works as a mask. Growing up front
    // for all the texts keeps the mask and the prefetched addresses good throughout the loop.
    const std::size_t mask = slots_.size() - 1;
    std::array<std::uint64_t, kAhead> hashes{};
    for (std::size_t i = 0; i < texts.size() + kAhead; ++i) {
        // The old hash must be used before the new one takes its place in the ring. The extra
        // kAhead rounds finish the last texts.
        if (i >= kAhead) refs[i - kAhead] = Find(texts[i - kAhead], hashes[i % kAhead]);
        if (i < texts.size()) {
            hashes[i % kAhead] = HashOf(texts[i]);
            __builtin_prefetch(&slots_[hashes[i % kAhead] & mask]);
        }
    }
}

TextRef TextTable::Find(std::string_view text, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0) {
            texts_.emplace_back(text);
            const auto ref = static_cast<TextRef>(texts_.size() - 1);
            slots_[at] = Slot(hash, ref);
            ++used_;
            return ref;
        }
        const auto ref = static_cast<TextRef>(static_cast<std::uint32_t>(slot));
        // The hash halves are compared first, which spares most string comparisons.
        if ((slot ^ hash) >> 32 == 0 && texts_[static_cast<std::size_t>(ref)] == text) return ref;
    }
}

void TextTable::Grow() {
    std::vector<std::uint64_t> slots(slots_.empty() ? 1024 : slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (const std::uint64_t slot : slots_) {
        if (slot == 0) continue;
        const auto ref = static_cast<std::uint32_t>(slot);
        // A slot keeps just the high half of the hash, so the place has to be worked out from the
        // text again.
        std::size_t at = HashOf(texts_[ref]) & mask;
        while (slots[at] != 0) at = (at + 1) & mask;
        slots[at] = slot;
    }
    slots_ = std::move(slots);
}

std::string_view TextTable::Lookup(TextRef ref) const {
    if (ref <= 0 || static_cast<std::size_t>(ref) >= texts_.size()) return {};
    return texts_[static_cast<std::size_t>(ref)];
}

}  // namespace kernel::impl
