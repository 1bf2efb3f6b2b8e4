/*
 * Finds a little-endian 32-bit code and one flag bit in a raw entry, using its first NUL byte as
 * the landmark.
 */
#include "common/symbol_entry.h"

namespace common {
namespace {

// Callers must make sure that pos + 3 lies inside data. Going through unsigned char keeps bytes of
// 0x80 and above from sign-extending over the higher bytes.
std::int32_t Int32At(std::string_view data, std::size_t pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t ReadSimCode(std::string_view data) {
    constexpr std::size_t kCodeAfterNul = 2;
    if (const auto nul = data.find('\0'); nul != std::string_view::npos) {
        const std::size_t code = nul + kCodeAfterNul;
        // With the NUL at 4, the code is bytes 6 to 9 and "AI" bytes 10 and 11, so data needs at
        // least 12 bytes.
        if (code + 6 <= data.size() && data.substr(code + 4, 2) == "AI") return Int32At(data, code);
    }
    if (const auto ai = data.find("AI"); ai != std::string_view::npos && ai >= 4)
        return Int32At(data, ai - 4);
    return 0;
}

bool IsSimulatorEntry(std::string_view data) {
    constexpr unsigned char kSimulatorBit = 0x20;
    const auto nul = data.find('\0');
    if (nul == std::string_view::npos || nul + 1 >= data.size()) return false;
    return (static_cast<unsigned char>(data[nul + 1]) & kSimulatorBit) != 0;
}

}  // namespace common
