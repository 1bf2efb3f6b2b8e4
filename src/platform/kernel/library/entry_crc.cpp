#include "platform/kernel/library/entry_crc.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kernel::impl {

namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table k gives the CRC of a byte followed by k zero bytes, so that eight bytes fold in at once.
constexpr Tables MakeTables() {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < tables.size(); ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    return tables;
}

constexpr Tables kTables = MakeTables();

/// The register after the bytes, by tables.
std::uint32_t ByTables(const std::byte* p, std::size_t n, std::uint32_t crc) {
    const auto& t = kTables;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n >= 8; p += 8, n -= 8) {
            std::uint32_t low, high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + 4, 4);
            low ^= crc;
            crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
                  t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
        }
    }
    for (; n > 0; ++p, --n) crc = t[0][(crc ^ std::uint32_t(*p)) & 0xFF] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
/// The register after `blocks` (at least 2) blocks of 16 bytes, by carry-less multiplication: each
/// block folds into the next by x^160 and x^96 mod the polynomial, and the last 128 bits are reduced
/// to 32 by Barrett's method. Constants are bit-reflected, as the CRC itself is.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t ByFolding(const std::byte* p, std::size_t blocks,
                                                                 std::uint32_t crc) {
    const __m128i fold = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x =
        _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_cvtsi32_si128(int(crc)));
    for (std::size_t i = 1; i < blocks; ++i) {
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        x = _mm_xor_si128(
            _mm_xor_si128(_mm_clmulepi64_si128(x, fold, 0x00), _mm_clmulepi64_si128(x, fold, 0x11)), next);
    }
    // 128 bits to 64, then to 32, then Barrett's reduction.
    x = _mm_xor_si128(_mm_clmulepi64_si128(x, fold, 0x10), _mm_srli_si128(x, 8));
    x = _mm_xor_si128(_mm_srli_si128(x, 4),
                      _mm_clmulepi64_si128(_mm_and_si128(x, low32), _mm_set_epi64x(0, 0x163cd6124), 0x00));
    const __m128i barrett = _mm_set_epi64x(0x1F7011641, 0x1DB710641);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    return std::uint32_t(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

}  // namespace

std::uint32_t EntryCrc(std::span<const std::byte> bytes, std::uint32_t crc) {
    crc = ~crc;
    const std::byte* p = bytes.data();
    std::size_t n = bytes.size();
#if defined(__x86_64__)
    if (n >= 32 && CanFold()) {
        const std::size_t blocks = n / 16;
        crc = ByFolding(p, blocks, crc);
        p += 16 * blocks;
        n -= 16 * blocks;
    }
#endif
    return ~ByTables(p, n, crc);
}

}  // namespace kernel::impl
