// Reads arbitrary bytes as a design file, once as they are and once with a checksum that fits, so
// that the fuzzer reaches the sections. Whatever is accepted must write back to bytes that read again
// to the same design.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/kernel/store/design_file.h"

namespace {

void Check(std::span<const std::byte> bytes) {
    using namespace kernel::impl;
    auto image = DecodeDesign(bytes);
    if (!image) return;
    const auto written = EncodeDesign(*image->Body, image->Tables, image->TextSizes);
    auto again = DecodeDesign(written);
    if (!again || EncodeDesign(*again->Body, again->Tables, again->TextSizes) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(std::as_bytes(std::span(data, size)));
    if (size < 4) return 0;
    std::vector<std::uint8_t> sealed(data, data + size);
    const auto crc = static_cast<std::uint32_t>(crc32(0, sealed.data(), static_cast<uInt>(size - 4)));
    for (std::size_t i = 0; i < 4; ++i) sealed[size - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    Check(std::as_bytes(std::span(sealed)));
    return 0;
}
