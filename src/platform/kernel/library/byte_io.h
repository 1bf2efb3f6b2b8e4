// Little-endian building and bounds-checked reading of byte runs. A reader that runs past its end
// stays failed, so a decoder checks once at the end instead of after every field.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kernel::impl {

class ByteWriter {
  public:
    ByteWriter() = default;
    /// Writes into the room of `room` after its first `keep` bytes, which stay; the others do not
    /// count.
    explicit ByteWriter(std::vector<std::byte>&& room, std::size_t keep = 0)
        : bytes_(std::move(room)), start_(keep), used_(keep) {
        bytes_.resize(keep);
    }
    void U8(std::uint8_t v) { *Room(1) = std::byte{v}; }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void U32(std::uint32_t v) {
        std::byte* p = Room(4);
        for (int i = 0; i < 4; ++i) p[i] = std::byte(std::uint8_t(v >> (8 * i)));
    }
    void Raw(std::string_view text) {
        if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
    }
    /// A text of any bytes, length first.
    void Text(std::string_view text) {
        U32(std::uint32_t(text.size()));
        Raw(text);
    }
    /// Room for about this many bytes more, so that a large record grows its buffer once.
    void Reserve(std::size_t bytes) {
        if (bytes_.size() < used_ + bytes) bytes_.resize(used_ + bytes);
    }
    /// The bytes written so far; writing may go on after.
    std::vector<std::byte>& Bytes() {
        bytes_.resize(used_);
        return bytes_;
    }

  private:
    // The buffer runs ahead of what is written, so that a write is a copy and no more: into the room
    // there is, or twice what this writer wrote, but never all the room of a buffer whose first bytes
    // it keeps, which may be large.
    std::byte* Room(std::size_t n) {
        if (bytes_.size() - used_ < n)
            bytes_.resize(std::max(
                {used_ + n, start_ == 0 ? bytes_.capacity() : 0, start_ + 2 * (bytes_.size() - start_)}));
        std::byte* p = bytes_.data() + used_;
        used_ += n;
        return p;
    }
    std::vector<std::byte> bytes_;
    std::size_t start_ = 0;
    std::size_t used_ = 0;
};

/// Writes into room made for exactly what is written, so that a field costs a store and no check:
/// for a record whose size is counted first.
class SizedWriter {
  public:
    explicit SizedWriter(std::byte* room) : at_(room) {}
    void U8(std::uint8_t v) { *at_++ = std::byte{v}; }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void U32(std::uint32_t v) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at_, &v, sizeof v);
        } else {
            for (int i = 0; i < 4; ++i) at_[i] = std::byte(std::uint8_t(v >> (8 * i)));
        }
        at_ += 4;
    }
    void Raw(std::string_view text) {
        // Most texts of entries and items are empty or a few bytes, too few for a call.
        if (text.size() <= 8) {
            for (const char c : text) *at_++ = std::byte(c);
            return;
        }
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    /// A text of any bytes, length first, as ByteWriter::Text writes it.
    void Text(std::string_view text) {
        U32(std::uint32_t(text.size()));
        Raw(text);
    }
    [[nodiscard]] std::byte* At() const { return at_; }

  private:
    std::byte* at_;
};

inline std::int32_t LoadI32(const std::byte* p) {
    // One load where the machine is little-endian as the files are; directories are read slot by slot.
    std::uint32_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        for (int i = 3; i >= 0; --i) v = (v << 8) | std::to_integer<std::uint32_t>(p[i]);
    }
    return std::int32_t(v);
}

inline void StoreI32(std::byte* p, std::int32_t value) {
    const auto v = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) p[i] = std::byte(std::uint8_t(v >> (8 * i)));
}

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> data) : data_(data) {}

    bool Ok() const { return ok_; }
    std::size_t Left() const { return ok_ ? data_.size() - pos_ : 0; }
    bool AtEnd() const { return ok_ && pos_ == data_.size(); }

    std::uint8_t U8() { return Take(1) ? std::to_integer<std::uint8_t>(data_[pos_ - 1]) : 0; }
    std::int32_t I32() { return Take(4) ? LoadI32(&data_[pos_ - 4]) : 0; }
    /// A text written by ByteWriter::Text, viewing the reader's data; its length is checked against
    /// what is left.
    std::string_view Text() {
        const auto size = std::uint32_t(I32());
        if (!ok_ || size > Left()) return Fail(), std::string_view{};
        Take(size);
        return {reinterpret_cast<const char*>(data_.data() + (pos_ - size)), size};
    }
    /// A count of records each at least `minSize` bytes long, refused when they cannot all fit.
    std::size_t Count(std::size_t minSize) {
        const auto n = std::uint32_t(I32());
        if (!ok_ || n > Left() / minSize) return Fail(), 0;
        return n;
    }
    void Fail() { ok_ = false; }

  private:
    bool Take(std::size_t n) {
        if (!ok_ || n > data_.size() - pos_) return ok_ = false;
        pos_ += n;
        return true;
    }

    std::span<const std::byte> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace kernel::impl
