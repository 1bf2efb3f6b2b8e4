// Any bytes as a symbol or part entry, with the CRC made right so the decoders see the damage itself.
// Whatever decodes must encode and decode again.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/kernel/entry_codec.h"

namespace {

// Continues from crc, so one checksum can run over separate pieces.
std::uint32_t Crc(const std::byte* p, std::size_t n, std::uint32_t crc = 0) {
    return std::uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(p), uInt(n)));
}

// The checksum covers all but the last four bytes and is stored there, lowest byte first.
void FixSymbolCrc(std::vector<std::byte>& bytes) {
    if (bytes.size() < 4) return;
    const std::uint32_t crc = Crc(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + std::size_t(i)] = std::byte(std::uint8_t(crc >> (8 * i)));
}

// The checksum is eight hex digits after the first four bytes and skips itself: it runs over the
// head and then over what follows the digits. The top four bits go first, so 0x1234abcd is written
// as 1234abcd.
void FixPartCrc(std::vector<std::byte>& bytes) {
    constexpr std::size_t head = 4, digits = 8;
    if (bytes.size() < head + digits) return;
    std::uint32_t crc = Crc(bytes.data(), head);
    crc = Crc(bytes.data() + head + digits, bytes.size() - head - digits, crc);
    for (std::size_t i = 0; i < digits; ++i, crc <<= 4)
        bytes[head + i] = std::byte("0123456789abcdef"[crc >> 28]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kernel::impl;
    if (size == 0) return 0;
    std::vector<std::byte> bytes(size - 1);
    // An empty vector may have a null data pointer, which memcpy must not get even for no bytes.
    if (size > 1) std::memcpy(bytes.data(), data + 1, size - 1);
    // The first input byte chooses the form: odd is a part, even a symbol.
    if (data[0] & 1) {
        FixPartCrc(bytes);
        if (const auto part = DecodeDevice(bytes))
            if (!DecodeDevice(EncodeDevice(*part, "P"))) std::abort();
    } else {
        FixSymbolCrc(bytes);
        if (const auto symbol = DecodeSymbol(bytes))
            if (!DecodeSymbol(EncodeSymbol(*symbol, symbol->Name))) std::abort();
    }
    return 0;
}
