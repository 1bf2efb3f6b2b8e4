// A text of the object model in eight bytes. A library load makes a million entries and items whose
// names and texts are mostly empty or a few bytes long, so a 32-byte std::string in each would weigh
// more than the objects' own fields. Up to seven bytes stay in place; a longer text has one heap block
// of its own, and an empty text owns nothing. Read it as a std::string_view.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string_view>

namespace kernel::impl {

class CompactText {
  public:
    CompactText() = default;
    CompactText(std::string_view text) { assign(text); }  // implicit, as std::string's
    CompactText(const CompactText& other) : CompactText(other.View()) {}
    CompactText(CompactText&& other) noexcept { Take(other); }
    CompactText& operator=(const CompactText& other) { return assign(other.View()); }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) Release(), Take(other);
        return *this;
    }
    CompactText& operator=(std::string_view text) { return assign(text); }
    ~CompactText() { Release(); }

    /// Safe when `text` views this very text.
    CompactText& assign(std::string_view text);

    std::string_view View() const {
        if (IsInline()) return {reinterpret_cast<const char*>(raw_ + 1), std::size_t(raw_[0] >> 1)};
        const char* block = Block();
        if (!block) return {};
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof size);
        return {block + sizeof size, size};
    }
    operator std::string_view() const { return View(); }
    bool empty() const { return Block() == nullptr && !IsInline(); }
    std::size_t size() const { return View().size(); }
    const char* data() const { return View().data(); }

    friend bool operator==(const CompactText& a, const CompactText& b) { return a.View() == b.View(); }
    friend bool operator==(const CompactText& a, std::string_view b) { return a.View() == b; }

  private:
    // In place, byte 0 holds the length times two plus one and the bytes follow it. Otherwise the
    // eight bytes are a pointer to the block (size, then bytes), which is aligned, so its lowest
    // bit, byte 0's lowest bit on this little-endian machine, is clear; null is the empty text.
    static_assert(std::endian::native == std::endian::little && sizeof(char*) == 8);
    static constexpr std::size_t kInlineMax = 7;

    bool IsInline() const { return (raw_[0] & 1u) != 0; }
    char* Block() const {
        if (IsInline()) return nullptr;
        char* block = nullptr;
        std::memcpy(&block, raw_, sizeof block);
        return block;
    }
    void Take(CompactText& other) {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        std::memset(other.raw_, 0, sizeof other.raw_);
    }
    void Release() {
        delete[] Block();
        std::memset(raw_, 0, sizeof raw_);
    }

    alignas(8) unsigned char raw_[8] = {};
};

std::ostream& operator<<(std::ostream& out, const CompactText& text);

}  // namespace kernel::impl
