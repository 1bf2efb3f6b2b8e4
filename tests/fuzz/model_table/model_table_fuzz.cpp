// Reads arbitrary text as a model table and walks the image as a caller would: every address an
// export leads to must lie inside the image.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/kernel/store/model_table.h"

namespace {

using kernel::impl::ModelImage;

// Builds the value from single bytes, lowest first, so the result is the same on a host of either
// byte order. Fewer than four bytes left at the address means the image led the caller past its
// end, which ends the run.
std::int32_t IntAt(const ModelImage& image, std::int32_t address) {
    const auto bytes = image.From(address);
    if (bytes.size() < 4) std::abort();
    std::uint32_t value = 0;
    // Bytes 01 02 00 00 give 1 + (2 << 8) = 513.
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void CheckText(const ModelImage& image, std::int32_t address) {
    const auto bytes = image.From(address);
    for (const std::byte byte : bytes)
        if (byte == std::byte{0}) return;
    std::abort();  // a text without its NUL
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto models = kernel::impl::ParseModelTable(text);
    if (!models) return 0;
    ModelImage image;
    if (!image.Build(*models)) return 0;
    // The export holds the address of the status block, not the block itself, hence the second
    // read for the count.
    const std::int32_t status = IntAt(image, image.FindExport("ExportStatus"));
    const std::int32_t count = IntAt(image, status);
    if (count != static_cast<std::int32_t>(models->size())) std::abort();
    for (std::int32_t i = 1; i <= count; ++i) {
        // The count fills the first four bytes of the block, so with i = 1 the first name address
        // is read at status + 4.
        const std::int32_t nameAddress = IntAt(image, status + 4 * i);
        CheckText(image, nameAddress);
        // The view looks for its own NUL, so CheckText has to come first.
        const std::string_view name(reinterpret_cast<const char*>(image.From(nameAddress).data()));
        const std::int32_t record = IntAt(image, image.FindExport(name));
        CheckText(image, IntAt(image, record));
        const auto itemCount = std::to_integer<std::int32_t>(image.From(record)[11]);
        const std::int32_t items = IntAt(image, record + 16);
        // Items lie 8 bytes apart and start with their text address: n = 2 reads at items + 16.
        for (std::int32_t n = 0; n < itemCount; ++n) CheckText(image, IntAt(image, items + 8 * n));
    }
    return 0;
}
