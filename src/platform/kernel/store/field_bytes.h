// Little-endian byte writing and bounds-checked reading for the design file. A reader that runs past
// its end, or meets a count larger than its remaining bytes could hold, turns bad and stays bad.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kernel::impl {

class OutBytes {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void U32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        Raw(std::as_bytes(std::span(text.data(), text.size())));
    }
    void Raw(std::span<const std::byte> data) {
        if (data.empty()) return;
        const std::size_t at = bytes_.size();
        bytes_.resize(at + data.size());
        std::memcpy(bytes_.data() + at, data.data(), data.size());
    }
    /// Starts a length-prefixed block; End fills in its length.
    std::size_t Begin() {
        const std::size_t at = bytes_.size();
        U32(0);
        return at;
    }
    void End(std::size_t at) {
        const auto length = static_cast<std::uint32_t>(bytes_.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<std::byte>((length >> (8 * i)) & 0xFF);
    }
    std::vector<std::byte>& Bytes() { return bytes_; }

  private:
    std::vector<std::byte> bytes_;
};

class InBytes {
  public:
    explicit InBytes(std::span<const std::byte> data) : data_(data) {}

    bool Good() const { return good_; }
    bool AtEnd() const { return pos_ == data_.size(); }
    std::size_t Remaining() const { return data_.size() - pos_; }
    void Fail() { good_ = false; }

    std::uint8_t U8() {
        if (!Need(1)) return 0;
        return std::to_integer<std::uint8_t>(data_[pos_++]);
    }
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(data_[pos_++]) << (8 * i);
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::string Text() {
        const std::uint32_t size = U32();
        if (!Need(size)) return {};
        std::string text(reinterpret_cast<const char*>(data_.data() + pos_), size);
        pos_ += size;
        return text;
    }
    std::span<const std::byte> Raw(std::size_t size) {
        if (!Need(size)) return {};
        const auto part = data_.subspan(pos_, size);
        pos_ += size;
        return part;
    }
    /// A count of elements of at least minBytes each; a count the rest could not hold turns bad.
    std::uint32_t Count(std::size_t minBytes) {
        const std::uint32_t count = U32();
        if (good_ && minBytes > 0 && count > Remaining() / minBytes) good_ = false;
        return good_ ? count : 0;
    }
    /// A length-prefixed block as a reader of its own.
    InBytes Block() {
        const std::uint32_t size = U32();
        if (!Need(size)) return InBytes({});
        InBytes block(data_.subspan(pos_, size));
        pos_ += size;
        return block;
    }

  private:
    bool Need(std::size_t size) {
        if (good_ && size <= Remaining()) return true;
        good_ = false;
        return false;
    }
    std::span<const std::byte> data_;
    std::size_t pos_ = 0;
    bool good_ = true;
};

}  // namespace kernel::impl
