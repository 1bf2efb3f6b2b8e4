// A part entry: plain text in NUL-ended pieces, which raw readers outside the kernel parse by their
// own rules. They keep a piece only when, trimmed, it starts above "-", so the header, pins and group
// names (starting "!" or "#") are invisible to them and they see just the part text before "AS" and
// each group's symbol name before "AP". Everything from the NUL before "AS" on is what they compare to
// find equal parts, so it holds pinout and gating only; the CRC stands in the header.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "base/text_1252.h"
#include "platform/kernel/entry_codec.h"
#include "platform/kernel/library/entry_crc.h"

namespace kernel::impl {

namespace {

constexpr char kEsc = '\x7F';
constexpr std::string_view kHead = "!P1,";
constexpr std::size_t kCrcDigits = 8;
constexpr char kHex[] = "0123456789abcdef";

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// A text the readers must see as a field but could skip or take for the marker after it gets ESC.
bool NeedsEsc(std::string_view text, std::string_view marker) {
    const std::string_view t = base::TrimBlanks(text);
    if (t.empty() || t[0] == kEsc || std::uint8_t(t[0]) <= 45) return true;
    // The marker is two bytes: compared in place, where a call would cost more than the compare.
    if (t.size() > 5 || t.size() < marker.size()) return false;
    for (std::size_t i = 0; i < marker.size(); ++i)
        if (t[i] != marker[i]) return false;
    return true;
}

/// Where the first NUL at or after `from` is, or the text's size. Eight bytes are looked at a step:
/// a call to search the few bytes of a piece costs more than the search.
std::size_t FindNul(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    if constexpr (std::endian::native == std::endian::little) {
        for (; from + 8 <= text.size(); from += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + from, 8);
            // The lowest high bit set here marks the first zero byte exactly.
            if (const std::uint64_t zeros = (word - kOnes) & ~word & kHighs)
                return from + std::size_t(std::countr_zero(zeros) / 8);
        }
    }
    while (from < text.size() && text[from] != '\0') ++from;
    return from;
}

/// The bytes of an entry as it is put together, text by text, into a buffer that may be reused. The
/// room asked for is made at once and written into through a pointer held here; more is made only
/// when a text would pass its end. The entry goes after the buffer's first `at` bytes, which stay.
/// `Finish` cuts the buffer to what was written.
class EntryBytes {
  public:
    EntryBytes(std::vector<std::byte>& bytes, std::size_t at, std::size_t room) : bytes_(bytes) {
        bytes_.resize(at + room);
        to_ = bytes_.data() + at;
        end_ = bytes_.data() + bytes_.size();
    }
    EntryBytes& operator+=(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        return *this;
    }
    /// A text known where it is written, copied without a call.
    template <std::size_t N>
    EntryBytes& operator+=(const char (&text)[N]) {
        std::memcpy(Room(N - 1), text, N - 1);
        return *this;
    }
    EntryBytes& operator+=(char c) {
        *Room(1) = std::byte(c);
        return *this;
    }
    EntryBytes& operator+=(std::span<const std::byte> bytes) {
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        return *this;
    }
    void Number(std::int32_t value) {
        constexpr std::size_t kMostDigits = 11;
        char* const to = reinterpret_cast<char*>(Room(kMostDigits));
        to_ = reinterpret_cast<std::byte*>(std::to_chars(to, to + kMostDigits, value).ptr);
    }
    /// The text up to its first NUL, then a NUL: a piece. Most pieces are a few bytes, copied a byte
    /// at a time, where a search and a copy would cost two calls.
    void Piece(std::string_view text) {
        std::byte* const to = Room(text.size() + 1);
        std::size_t n = 0;
        if (text.size() >= 8) {
            n = FindNul(text, 0);
            std::memcpy(to, text.data(), n);
        } else {
            for (; n < text.size() && text[n] != '\0'; ++n) to[n] = std::byte(text[n]);
        }
        to[n] = std::byte{0};
        to_ = to + n + 1;
    }
    /// Each pin: "#", its number, ",", its entry name up to a NUL, and a NUL. Where the bytes go
    /// is kept in a local through the loop: a store of a byte may alias any member, which would
    /// then be read again after every byte.
    template <class PinList>
    void Pins(const PinList& pins) {
        constexpr std::size_t kMostDigits = 11;
        char* to = reinterpret_cast<char*>(to_);
        for (const auto& pin : pins) {
            const std::string_view name = pin.EntryName;
            const std::size_t most = 3 + kMostDigits + name.size();
            if (std::size_t(reinterpret_cast<char*>(end_) - to) < most) {
                to_ = reinterpret_cast<std::byte*>(to);
                Grow(most);
                to = reinterpret_cast<char*>(to_);
            }
            *to++ = '#';
            to = Digits(to, pin.Number);
            *to++ = ',';
            for (const char c : name) {
                if (c == '\0') break;
                *to++ = c;
            }
            *to++ = '\0';
        }
        to_ = reinterpret_cast<std::byte*>(to);
    }
    void Finish() { bytes_.resize(std::size_t(to_ - bytes_.data())); }

  private:
    std::byte* Room(std::size_t n) {
        if (std::size_t(end_ - to_) < n) Grow(n);
        std::byte* const room = to_;
        to_ += n;
        return room;
    }
    void Grow(std::size_t n) {
        const auto at = std::size_t(to_ - bytes_.data());
        bytes_.resize(std::max(2 * bytes_.size(), at + n));
        to_ = bytes_.data() + at;
        end_ = bytes_.data() + bytes_.size();
    }
    /// The number in decimal; pin numbers are mostly one or two digits.
    static char* Digits(char* to, std::int32_t value) {
        if (std::uint32_t(value) < 10) {
            *to = char('0' + value);
            return to + 1;
        }
        if (std::uint32_t(value) < 100) {
            to[0] = char('0' + value / 10);
            to[1] = char('0' + value % 10);
            return to + 2;
        }
        return std::to_chars(to, to + 11, value).ptr;
    }
    std::vector<std::byte>& bytes_;
    std::byte* to_;
    std::byte* end_;
};

// In the loop over the groups, where a call costs more than its few bytes.
__attribute__((always_inline)) inline void PutField(EntryBytes& out, std::string_view text,
                                                    std::string_view marker) {
    out += ' ';
    if (NeedsEsc(text, marker)) out += kEsc;
    out.Piece(text);
    out.Piece(marker);
}

/// The header, with room for its CRC, and the prefix and text that open every part entry.
void PutHead(EntryBytes& out, std::int32_t status, std::string_view prefix, std::string_view text) {
    out += kHead;
    out += std::string_view("00000000", kCrcDigits);
    out += ',';
    out.Number(status & ~kWorkingMarks);
    out += ',';
    out.Piece(prefix);
    PutField(out, UpToNul(text), "AS");
}

// The CRC of the bytes every entry starts with, worked out bit by bit when the code is compiled.
constexpr std::uint32_t HeadCrc() {
    std::uint32_t crc = ~0u;
    for (const char c : kHead) {
        crc ^= std::uint8_t(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

/// Over every byte but the digits themselves, of an entry that starts with the head.
std::uint32_t CrcOf(std::span<const std::byte> data) {
    constexpr std::uint32_t kHeadCrc = HeadCrc();
    return EntryCrc(data.subspan(kHead.size() + kCrcDigits), kHeadCrc);
}

/// The CRC of the entry that starts at `at`.
void PutCrc(std::vector<std::byte>& data, std::size_t at) {
    std::uint32_t crc = CrcOf(std::span(data).subspan(at));
    for (std::size_t i = 0; i < kCrcDigits; ++i, crc <<= 4)
        data[at + kHead.size() + i] = std::byte(kHex[crc >> 28]);
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The text of a field piece: one blank, then an ESC when there is one.
std::optional<std::string_view> ParseField(std::string_view piece) {
    if (!piece.starts_with(' ')) return std::nullopt;
    piece.remove_prefix(1);
    if (piece.starts_with(kEsc)) piece.remove_prefix(1);
    return piece;
}

std::optional<std::pair<std::int32_t, std::string_view>> ParsePin(std::string_view piece) {
    const auto comma = piece.find(',');
    if (!piece.starts_with('#') || comma == std::string_view::npos) return std::nullopt;
    const auto number = ParseInt(piece.substr(1, comma - 1));
    if (!number) return std::nullopt;
    return std::pair(*number, piece.substr(comma + 1));
}

/// "!P1,", eight hex digits of the CRC, ",", the status, ",", the prefix.
bool ParseHeader(std::string_view piece, std::uint32_t& crc, DeviceTexts& texts) {
    if (piece.size() < kHead.size() + kCrcDigits + 1 || piece.substr(0, kHead.size()) != kHead) return false;
    const char* at = piece.data() + kHead.size();
    const char* const end = piece.data() + piece.size();
    crc = 0;
    for (const char* digits = at + kCrcDigits; at < digits; ++at) {
        const int digit = *at >= '0' && *at <= '9'   ? *at - '0'
                          : *at >= 'a' && *at <= 'f' ? *at - 'a' + 10
                                                     : -1;
        if (digit < 0) return false;
        crc = crc << 4 | std::uint32_t(digit);
    }
    if (*at++ != ',') return false;
    const char* const comma = std::find(at, end, ',');
    if (comma == end) return false;
    const auto status = ParseInt(std::string_view(at, std::size_t(comma - at)));
    if (!status) return false;
    texts.Status = *status;
    texts.Prefix = std::string_view(comma + 1, std::size_t(end - comma - 1));
    return true;
}

/// Checks a part entry whole and walks it: its header, prefix and text first, which `texts` gets,
/// then each group (`group(name, symbolName)`) and pin (`pin(number, entryName)`) in order, a pin
/// belonging to the group before it or, before any group, to the supply pins.
template <class Group, class Pin>
bool WalkDevice(std::span<const std::byte> data, DeviceTexts& texts, Group group, Pin pin) {
    if (data.size() < kHead.size() + kCrcDigits || data.back() != std::byte{0}) return false;
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size() - 1);
    // Pieces are a few bytes each, taken one after another as the parse asks for them.
    std::size_t start = 0;
    bool last = false;
    auto next = [&]() -> std::optional<std::string_view> {
        if (last) return std::nullopt;
        const std::size_t end = FindNul(text, start);
        const std::string_view piece = text.substr(start, end - start);
        last = end == text.size();
        start = end + 1;
        return piece;
    };
    std::uint32_t crc = 0;
    const auto head = next(), field = next(), marker = next();
    if (!marker || !ParseHeader(*head, crc, texts) || crc != CrcOf(data)) return false;
    const auto partText = ParseField(*field);
    if (!partText || *marker != "AS") return false;
    texts.Text = *partText;
    texts.RestAt = std::min(start, data.size());
    while (const auto piece = next()) {
        if (piece->starts_with("!G")) {
            const auto symbolField = next(), symbolMarker = next();
            if (!symbolMarker || *symbolMarker != "AP") return false;
            const auto symbolName = ParseField(*symbolField);
            if (!symbolName) return false;
            group(piece->substr(2), *symbolName);
        } else if (const auto parsed = ParsePin(*piece)) {
            pin(parsed->first, parsed->second);
        } else {
            return false;
        }
    }
    return true;
}

// A group as a part holds it, and as one given whole.
std::string_view NameOf(const std::unique_ptr<DeviceGroup>& group) {
    return group->Name;
}
std::string_view NameOf(const DeviceGroupText& group) {
    return group.Name;
}
std::string_view SymbolNameOf(const std::unique_ptr<DeviceGroup>& group) {
    return group->SymbolName;
}
std::string_view SymbolNameOf(const DeviceGroupText& group) {
    return group.SymbolName;
}
const std::vector<DevicePin>& PinsOf(const std::unique_ptr<DeviceGroup>& group) {
    return group->Pins.Pins;
}
std::span<const DevicePinText> PinsOf(const DeviceGroupText& group) {
    return group.Pins;
}

template <class PinList, class GroupList>
void EncodePart(std::int32_t status, std::string_view prefix, std::string_view text,
                const PinList& supplyPins, const GroupList& groups, std::vector<std::byte>& data,
                std::size_t at) {
    // The most the header and groups can take, with both markers escaped, and room for pins of a
    // few digits and bytes: a pin of more makes room for itself.
    constexpr std::size_t kUsualPin = 3 + 3 + 4;
    std::size_t room = 32 + prefix.size() + text.size() + kUsualPin * std::size(supplyPins);
    for (const auto& group : groups)
        room += 9 + NameOf(group).size() + SymbolNameOf(group).size() + kUsualPin * std::size(PinsOf(group));
    EntryBytes out(data, at, room);
    PutHead(out, status, prefix, text);
    out.Pins(supplyPins);
    for (const auto& group : groups) {
        out += "!G";
        out.Piece(NameOf(group));
        PutField(out, UpToNul(SymbolNameOf(group)), "AP");
        out.Pins(PinsOf(group));
    }
    out.Finish();
    PutCrc(data, at);
}

}  // namespace

void EncodeDevice(const Device& device, std::string_view /*entryName*/, std::vector<std::byte>& data,
                  std::size_t at) {
    EncodePart(device.Status, device.Prefix, device.Text, device.SupplyPins.Pins, device.Groups, data, at);
}

void EncodeDevice(const DeviceView& device, std::vector<std::byte>& data, std::size_t at) {
    EncodePart(device.Status, device.Prefix, device.Text, device.SupplyPins, device.Groups, data, at);
}

std::vector<std::byte> EncodeDevice(const Device& device, std::string_view entryName) {
    std::vector<std::byte> data;
    EncodeDevice(device, entryName, data);
    return data;
}

std::unique_ptr<Device> DecodeDevice(std::span<const std::byte> data) {
    auto device = std::make_unique<Device>();
    DevicePinArray* pins = &device->SupplyPins;
    DeviceTexts texts;
    const bool sound = WalkDevice(
        data, texts,
        [&](std::string_view name, std::string_view symbolName) {
            auto group = std::make_unique<DeviceGroup>();
            group->Name = name;
            group->SymbolName = symbolName;
            pins = &group->Pins;
            device->Groups.push_back(std::move(group));
        },
        [&](std::int32_t number, std::string_view entryName) {
            pins->Pins.push_back({number, std::string(entryName)});
        });
    if (!sound) return nullptr;
    device->Status = texts.Status;
    device->Prefix = texts.Prefix;
    device->Text = texts.Text;
    return device;
}

std::optional<DeviceTexts> ReadDeviceTexts(std::span<const std::byte> data) {
    DeviceTexts texts;
    if (!WalkDevice(
            data, texts, [](std::string_view, std::string_view) {}, [](std::int32_t, std::string_view) {}))
        return std::nullopt;
    return texts;
}

void RewriteDeviceTexts(std::span<const std::byte> data, const DeviceTexts& texts, std::string_view prefix,
                        std::string_view text, std::vector<std::byte>& out) {
    const std::span<const std::byte> rest = data.subspan(texts.RestAt);
    EntryBytes bytes(out, 0, 32 + prefix.size() + text.size() + rest.size());
    PutHead(bytes, texts.Status, prefix, text);
    bytes += rest;
    bytes.Finish();
    PutCrc(out, 0);
}

}  // namespace kernel::impl
